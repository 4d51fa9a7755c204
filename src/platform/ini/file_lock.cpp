#include "platform/ini/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long a read or a save waits for another save (or, for a save, for reads) to end.
constexpr auto kLockWait = std::chrono::seconds(5);

// Whether a lock's failure says that the file system has no locks (a network file system without
// its lock service): there the file is read and saved unlocked, as nothing else can be done.
bool HasNoLocks(int lockError) { return lockError == ENOLCK || lockError == EOPNOTSUPP || lockError == EINVAL; }

// Takes a flock() lock (LOCK_SH or LOCK_EX) before `deadline`, asking again after ever longer
// pauses; the reason of a lock not had in time is the lock's own (EWOULDBLOCK).
bool LockBefore(int fd, int operation, Clock::time_point deadline, std::error_code& error)
{
    constexpr auto kLongestPause = std::chrono::milliseconds(2);
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0 || HasNoLocks(errno)) {
            return true;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= deadline) {
            error = LastError();
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, kLongestPause);
    }
}

// A file without any write permission bit is read-only whoever asks.
bool HasWriteBit(const struct stat& status, std::error_code& error)
{
    constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    if ((status.st_mode & kAnyWriteBit) == 0) {
        error = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    return true;
}

// A path, and the status of what it names when that could be had.
struct NamedFile {
    fs::path path;
    std::optional<struct stat> status;
};

// The file a path names once every symbolic link on its last component has been followed
// (a link's relative target counts from the link's folder); nullopt for a chain of links that
// does not end (a loop).
std::optional<NamedFile> FollowSymlinks(fs::path file, std::error_code& error)
{
    constexpr int kMaxLinks = 40;  // as the kernel allows in one path
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0) {
            return NamedFile{std::move(file), std::nullopt};  // opening it tells why
        }
        if (!S_ISLNK(status.st_mode)) {
            return NamedFile{std::move(file), status};
        }
        const fs::path target = fs::read_symlink(file, error);
        if (error) {
            return std::nullopt;
        }
        file = file.parent_path() / target;  // an absolute target replaces the folder
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

// Opens the regular file at `named` (no link: a name that has just turned into one fails with
// ELOOP) for reading and writing, or makes it when it is not there; `made` tells which. Anything
// but a regular file is refused before it is opened, so that opening has no effect of its own.
UniqueFd OpenOrMake(const NamedFile& named, bool& made, std::error_code& error)
{
    made = false;
    if (named.status && !IsRegularFile(*named.status, error)) {
        return UniqueFd();
    }
    const fs::path& path = named.path;
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    UniqueFd fd(::open(path.c_str(), kFlags));
    if (!fd.IsOpen() && errno == ENOENT) {
        fd = UniqueFd(::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0666));
        made = fd.IsOpen();
    }
    if (!fd.IsOpen()) {
        error = LastError();
    }
    return fd;
}

// Whether `file` (its links followed) still names the file of this status.
bool StillNames(const fs::path& file, const struct stat& locked)
{
    struct stat named {};
    return ::stat(file.c_str(), &named) == 0 && named.st_dev == locked.st_dev && named.st_ino == locked.st_ino;
}

// Whether the name changed under a saver in a way that another try may get past: it turned
// into a link (ELOOP), or was made by another saver at the same moment (EEXIST).
bool NameChangedUnderfoot(const std::error_code& error)
{
    return error == std::errc::too_many_symbolic_link_levels || error == std::errc::file_exists;
}

}  // namespace

bool LockForReading(int fd, std::error_code& error) { return LockBefore(fd, LOCK_SH, Clock::now() + kLockWait, error); }

std::optional<FileLockedForSaving> FileLockedForSaving::Open(const fs::path& file, std::error_code& error)
{
    const Clock::time_point deadline = Clock::now() + kLockWait;
    for (;;) {
        const std::optional<NamedFile> named = FollowSymlinks(file, error);
        if (!named) {
            return std::nullopt;
        }
        bool made = false;
        UniqueFd fd = OpenOrMake(*named, made, error);
        if (!fd.IsOpen()) {
            if (NameChangedUnderfoot(error) && Clock::now() < deadline) {
                error.clear();
                continue;
            }
            return std::nullopt;
        }
        if (!LockBefore(fd.Get(), LOCK_EX, deadline, error)) {
            return std::nullopt;
        }
        struct stat status {};
        if (::fstat(fd.Get(), &status) != 0) {
            error = LastError();
            return std::nullopt;
        }
        if (!IsRegularFile(status, error)) {
            return std::nullopt;
        }
        if (StillNames(file, status)) {
            if (!made && !HasWriteBit(status, error)) {
                return std::nullopt;
            }
            return FileLockedForSaving(std::move(fd), status, named->path, made);
        }
        // Replaced or removed by another save while the lock was waited for: lock what the name
        // names now.
        if (Clock::now() >= deadline) {
            error = std::make_error_code(std::errc::resource_unavailable_try_again);
            return std::nullopt;
        }
    }
}

void FileLockedForSaving::RemoveIfMade() const
{
    if (m_made) {
        ::unlink(m_path.c_str());
    }
}

}  // namespace platform
