#pragma once
// An exclusive lock on a lock file in a data folder, held while this object lives: flock on the
// open file, so the kernel drops it when the process ends, even on a kill.
//
//   engine::FolderLock lock;
//   if (lock.Acquire(dir + "/orv3.lock", why) != engine::FolderLock::Result::Held) fail(why);
#include <string>

namespace engine {

class FolderLock {
public:
    enum class Result { Held, Busy, Failed };

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Creates the lock file when missing and locks it without waiting. Busy: another process
    // holds it; Failed: the file cannot be opened or locked. `error` says which, naming the file.
    Result Acquire(const std::string& path, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace engine
