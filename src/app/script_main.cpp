// velora-script: plays Velora Grand Prix from a script, without windows.
//   velora-script [--folder DIR] SCRIPT
// DIR is the program folder the game sees (the save file lives there); by default
// the current folder. Exit status: 0 played to the end, 1 bad arguments, 2 the
// script failed (the line and the reason are printed).
#include "ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char* argv[]) {
    std::string folder = std::filesystem::current_path().string();
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--folder" && i + 1 < argc)
            folder = argv[++i];
        else
            scriptPath = arg;
    }
    if (scriptPath.empty()) {
        std::cerr << "usage: velora-script [--folder DIR] SCRIPT\n";
        return 1;
    }
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "velora-script: cannot read " << scriptPath << '\n';
        return 1;
    }
    velora::ScriptRunner runner(std::cout, folder);
    try {
        runner.run(script);
    } catch (const velora::ScriptError& e) {
        std::cout.flush();
        std::cerr << "velora-script: " << scriptPath << ": " << e.what() << '\n';
        return 2;
    }
    return 0;
}
