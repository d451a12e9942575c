// Velora Grand Prix: opens the splash, builds the opening world and hands over to
// the management screen; from then on the game lives in the window event loop.
#include "QtHost.h"
#include "Theme.h"
#include "WindowManager.h"
#include "data/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

namespace {

// The save file lives beside the program; an installed copy usually cannot write
// there, and then it lives in the player's data folder.
std::string saveFolderFor(const QString& programFolder) {
    if (QFileInfo(programFolder).isWritable())
        return programFolder.toStdString();
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data.toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velora Grand Prix"));
    app.setOrganizationName(QStringLiteral("Velora"));
    // The game's own windows decide when the program ends.
    app.setQuitOnLastWindowClosed(false);
    velora::applyTheme(app);

    velora::QtHost host;
    velora::Game game(host);
    velora::WindowManager windows(game);
    host.setDialogParent([&windows] { return windows.activeWindow(); });
    host.setCloseAllWindows([&windows] { windows.closeAll(); });

    const QString programFolder = QCoreApplication::applicationDirPath();
    game.state.saveFolder = saveFolderFor(programFolder);
    app.setWindowIcon(QIcon(programFolder + QStringLiteral("/pic/f20.ico")));
    velora::startUp(game, programFolder.toStdString());
    if (host.ended())
        return 0;
    return app.exec();
}
