#include "GameFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace velora {

namespace {

bool hasPictures(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/pic")).isDir();
}

QString playerDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

} // namespace

void nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Velora"));
    QCoreApplication::setApplicationName(QStringLiteral("Velora Grand Prix"));
    // The menu entry's name: lets the desktop match the windows to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velora"));
}

GameFolders locateGameFolders(const QString& programFolder) {
    const QString installedData =
        QDir::cleanPath(programFolder + QStringLiteral("/" VELORA_DATA_FROM_BIN));
    if (!hasPictures(programFolder) && hasPictures(installedData))
        return {installedData, playerDataFolder(), true};
    // The build folder, or a copy of it: everything beside the program, unless that
    // folder cannot be written.
    const QString saves =
        QFileInfo(programFolder).isWritable() ? programFolder : playerDataFolder();
    return {programFolder, saves, false};
}

} // namespace velora
