#pragma once
// One running game per save folder. Two copies saving into one folder race for
// data.if1 (each sweeps the other's temporary file away), so the game holds a lock
// on velora.lock in the folder while it runs. The lock belongs to the open file: the
// system drops it when the program ends, however it ends, so a crash never leaves
// the folder locked.
#include <string>

namespace velora {

class SaveFolderLock {
public:
    // Takes the lock on `folder` (the program folder when empty), without waiting.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // False when another copy holds the folder. A folder where no lock file can be
    // made (read-only) counts as held: nothing can be saved there to race for.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// What the game says when another copy holds the folder.
inline constexpr const char* kFolderInUse =
    "このセーブデータは、もう一つ起動しているVelora Grand Prixが使っています。そちらを終了してから起動してください。";

} // namespace velora
