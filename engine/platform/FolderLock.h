#pragma once
// Keeps a second copy of the game off a data folder while the first one plays on it:
// two copies would overwrite each other's progress, and a start-up clears the
// temporary files that an interrupted save left, which would be the other copy's save
// in progress.
//
// The lock is an advisory flock on kFileName in the folder, which holds the holder's
// process id for the refusal message. The kernel drops the lock when its process ends
// in any way, a kill included, so a lock file left by a killed copy is no lock: the
// next copy takes it over. Locks are per open file, so one process also cannot lock the
// same folder twice; tools that run many games in one process give each its own folder.
//
// A folder that cannot hold the lock file (read-only, not a folder, a file system
// without locks) is not refused: nothing can be saved there either, which the game
// tells the player, so there is nothing a second copy could spoil. Acquire then gives
// a lock that holds nothing, and logs one warning.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "critter-bench.lock";

    // The folder's lock (the folder is made when missing), or null when another process
    // holds it, with the one-line reason in `refusal`.
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder, std::string* refusal);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False for the lock of a folder that could not hold the lock file.
    bool held() const { return fd_ >= 0; }

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
