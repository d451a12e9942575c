// One running game per save folder: a second copy finds the folder taken, and the
// folder is free again when the first ends, however it ends.
#include "presentation/management/SaveFolderLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace velora {
namespace {

TEST(SaveFolderLock, ASecondCopyFindsTheFolderTakenUntilTheFirstEnds) {
    test::TempFolder folder;
    test::TempFolder other;
    {
        const SaveFolderLock first(folder.path());
        ASSERT_TRUE(first.held());
        EXPECT_FALSE(SaveFolderLock(folder.path()).held());
        EXPECT_TRUE(SaveFolderLock(other.path()).held()) << "another folder is free";
    }
    EXPECT_TRUE(SaveFolderLock(folder.path()).held()) << "free again after the first ends";
}

TEST(SaveFolderLock, ACopyThatDiesLeavesTheFolderFree) {
    test::TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const SaveFolderLock lock(folder.path());
        const char held = lock.held() ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        pause(); // killed below, without running any destructor
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(SaveFolderLock(folder.path()).held()) << "the running copy holds it";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(SaveFolderLock(folder.path()).held());
    close(ready[0]);
    close(ready[1]);
}

} // namespace
} // namespace velora
