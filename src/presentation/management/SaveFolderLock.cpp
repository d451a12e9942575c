/*
 * Opens or creates velora.lock and tries an exclusive flock without waiting; held_ is whether it
 * got it, and true when the file cannot be opened. The destructor's close releases it.
 */
#include "presentation/management/SaveFolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velora {

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    const std::string path = (folder.empty() ? std::string(".") : folder) + "/velora.lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        held_ = true;
        return;
    }
    held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0)
        ::close(fd_); // closing the file drops the lock
}

} // namespace velora
