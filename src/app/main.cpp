// Velora Grand Prix: opens the splash, builds the opening world and hands over to
// the management screen; from then on the game lives in the window event loop.
#include "GameFolders.h"
#include "QtHost.h"
#include "Theme.h"
#include "WindowManager.h"
#include "presentation/management/SaveFolderLock.h"
#include "presentation/screens/StartUp.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <cstring>

namespace {

// Answers --version and --help without opening a window; false when the game should
// start.
bool answeredOption(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("velora %s\n", VELORA_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: velora [--version] [--help]\n"
                        "Starts Velora Grand Prix. See velora(6).\n");
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (answeredOption(argc, argv))
        return 0;
    QApplication app(argc, argv);
    velora::nameApplication();
    // The game's own windows decide when the program ends.
    app.setQuitOnLastWindowClosed(false);
    velora::applyTheme(app);

    velora::QtHost host;
    velora::Game game(host);
    velora::WindowManager windows(game);
    host.setDialogParent([&windows] { return windows.activeWindow(); });
    host.setCloseAllWindows([&windows] { windows.closeAll(); });

    const velora::GameFolders folders =
        velora::locateGameFolders(QCoreApplication::applicationDirPath());
    game.state.saveFolder = folders.saveFolder.toStdString();
    // A second copy on the same save folder says so and stops before anything is shown.
    const velora::SaveFolderLock lock(
        game.state.saveFolder.empty() ? folders.gameFolder.toStdString() : game.state.saveFolder);
    if (!lock.held()) {
        QMessageBox::warning(nullptr, QStringLiteral("Velora Grand Prix"),
                             QString::fromUtf8(velora::kFolderInUse));
        return 1;
    }
    // Installed, the menu's icon; from the build folder, the flag among the pictures.
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("velora"),
                                       QIcon(folders.gameFolder + QStringLiteral("/pic/f20.ico"))));
    velora::startUp(game, folders.gameFolder.toStdString());
    if (host.ended())
        return 0;
    return app.exec();
}
