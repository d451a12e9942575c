#pragma once
// Where the game finds its pictures and keeps its save file.
//
// Run from the build folder, the pictures (pic/) sit beside the program and so does
// data.if1. Installed, the program lives in bin/ and its pictures in share/velora/,
// found relative to the program so an unpacked copy works wherever it lies; the save
// file then lives in the player's data folder (QStandardPaths::AppDataLocation, which
// follows XDG_DATA_HOME), never beside the program.
#include <QString>

namespace velora {

struct GameFolders {
    QString gameFolder; // holds pic/
    QString saveFolder; // holds data.if1
    bool installed = false;
};

// Both programs share one name, and with it one data folder.
void nameApplication();

// The folders for a program started from programFolder; the data folder is created
// when the game needs it.
GameFolders locateGameFolders(const QString& programFolder);

} // namespace velora
