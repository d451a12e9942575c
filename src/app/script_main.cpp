// velora-script: plays Velora Grand Prix from a script, with its real windows on
// Qt's offscreen platform and a virtual clock, and prints what the player would
// have seen.
//   velora-script [--seed N] [--app-folder DIR] [SCRIPT_FILE]
//   velora-script --version | --help
// The script comes from the file, or from standard input. DIR is the program folder
// the game sees: its pictures are in DIR/pic and its save file is DIR/data.if1. By
// default the game finds its folders as the game itself does (beside the program in
// the build folder; share/velora and the player's data folder when installed).
// Exit status: 0 the script or the game came to its end, 1 bad arguments, 2 the
// script failed (its line and the reason are printed).
#include "GameFolders.h"
#include "ScriptRunner.h"
#include "WindowManager.h"

#include <QApplication>

#include <fstream>
#include <iostream>
#include <optional>

namespace {

struct Arguments {
    uint32_t seed = 0x50000;
    std::string folder;
    std::string script;
    bool version = false;
    bool help = false;
};

constexpr const char* kUsage = "usage: velora-script [--seed N] [--app-folder DIR] [SCRIPT_FILE]\n"
                               "       velora-script --version | --help\n";

bool parse(int argc, char* argv[], Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--app-folder" || arg == "--folder") && i + 1 < argc)
            args.folder = argv[++i];
        else if (arg == "--version")
            args.version = true;
        else if (arg == "--help")
            args.help = true;
        else if (arg == "--seed" && i + 1 < argc)
            args.seed = static_cast<uint32_t>(std::stoul(argv[++i], nullptr, 0));
        else if (!arg.empty() && arg[0] != '-' && args.script.empty())
            args.script = arg;
        else
            return false;
    }
    return true;
}

// The arguments, or the exit status when they ask for no play (bad ones, --version, --help).
std::optional<int> readArguments(int argc, char* argv[], Arguments& args) {
    try {
        if (!parse(argc, argv, args)) {
            std::cerr << kUsage;
            return 1;
        }
    } catch (const std::exception&) {
        std::cerr << "velora-script: the seed must be a number\n";
        return 1;
    }
    if (args.version || args.help) {
        std::cout << (args.version ? "velora-script " VELORA_VERSION "\n" : kUsage);
        return 0;
    }
    return std::nullopt;
}

// --app-folder holds both the pictures and the save; otherwise the game's own rule.
velora::GameFolders foldersFor(const Arguments& args) {
    if (args.folder.empty())
        return velora::locateGameFolders(QCoreApplication::applicationDirPath());
    return {QString::fromStdString(args.folder), QString::fromStdString(args.folder)};
}

// Plays the script with real windows; 0 when it came to its end, 2 when it failed.
int play(std::istream& script, const std::string& scriptName, const Arguments& args) {
    const velora::GameFolders folders = foldersFor(args);
    const std::string saveFolder = folders.saveFolder.toStdString();
    // Each start of the game (a restart too) gets its save folder and its windows.
    auto prepare = [&saveFolder](velora::Game& game) {
        game.state.saveFolder = saveFolder;
        return std::shared_ptr<void>(std::make_shared<velora::WindowManager>(game));
    };
    velora::ScriptRunner runner(std::cout, folders.gameFolder.toStdString(), args.seed, prepare);
    // The windows post events (repaints, layout requests, deferred deletions) for the
    // event loop, which a script does not run: without this they would pile up for
    // the whole script, some 20 MB a season.
    runner.setAfterEachCommand([] { QCoreApplication::sendPostedEvents(); });
    try {
        runner.run(script);
    } catch (const velora::ScriptError& e) {
        std::cout.flush();
        std::cerr << "velora-script: " << scriptName << ": " << e.what() << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    Arguments args;
    if (const std::optional<int> status = readArguments(argc, argv, args))
        return *status;
    // The windows are real but never on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velora::nameApplication();
    if (args.script.empty())
        return play(std::cin, "<stdin>", args);
    std::ifstream file(args.script);
    if (!file) {
        std::cerr << "velora-script: cannot read " << args.script << '\n';
        return 1;
    }
    return play(file, args.script, args);
}
