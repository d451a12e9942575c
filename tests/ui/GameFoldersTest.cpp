// Where the game looks for its pictures and keeps its save: beside the program in the
// build folder, share/velora and the player's data folder once installed.
#include "GameFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GameFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        velora::nameApplication();
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", oldDataHome); }

    QString path(const QString& relative) const { return root.filePath(relative); }
    void makeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }

    QTemporaryDir root;
    QByteArray oldDataHome;
};

TEST_F(GameFoldersTest, BuildFolderKeepsPicturesAndSaveBesideTheProgram) {
    makeFolder("build/bin/pic");
    // Even with an installed tree next to it, pictures beside the program win.
    makeFolder("build/share/velora/pic");
    const velora::GameFolders folders = velora::locateGameFolders(path("build/bin"));
    EXPECT_EQ(folders.gameFolder, path("build/bin"));
    EXPECT_EQ(folders.saveFolder, path("build/bin"));
    EXPECT_FALSE(folders.installed);
}

TEST_F(GameFoldersTest, InstalledCopySavesInTheDataFolderEvenWhenItsFolderIsWritable) {
    makeFolder("prefix/bin");
    makeFolder("prefix/share/velora/pic");
    ASSERT_TRUE(QFileInfo(path("prefix/bin")).isWritable());
    const velora::GameFolders folders = velora::locateGameFolders(path("prefix/bin"));
    EXPECT_EQ(folders.gameFolder, path("prefix/share/velora"));
    EXPECT_EQ(folders.saveFolder, path("data/Velora/Velora Grand Prix"));
    EXPECT_TRUE(QFileInfo(folders.saveFolder).isDir());
    EXPECT_TRUE(folders.installed);
}

TEST_F(GameFoldersTest, ProgramWithoutPicturesAnywhereStaysInItsOwnFolder) {
    makeFolder("lonely");
    const velora::GameFolders folders = velora::locateGameFolders(path("lonely"));
    EXPECT_EQ(folders.gameFolder, path("lonely"));
    EXPECT_EQ(folders.saveFolder, path("lonely"));
    EXPECT_FALSE(folders.installed);
}

} // namespace
