// Advisory whole-file locks on the settings file itself, which keep its readers and savers, in
// this process and in others, from meeting: a save holds an exclusive lock from its read to its
// write, a read a shared one. A lock is waited for a few seconds at most; a save that cannot
// have it fails with the reason, as other failures do. On a file system that has no locks (a
// network file system without its lock service) files are read and saved unlocked.
//
// The lock is taken on the file, not on a file beside it, which a folder the saver may not
// write would refuse. A save that renames a new file over the old one leaves a waiting saver
// holding the lock of a file that no longer has the name: it locks the named file anew.
#pragma once

#include "platform/ini/file_descriptor.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/stat.h>

namespace platform {

// Takes a shared lock on an open file; false, with the reason, when it is not had in time.
bool LockForReading(int fd, std::error_code& error);

// The regular file that a path names once its symbolic links are followed, open for reading
// and writing and locked exclusively, with its status as it was once locked. A file that is not
// there is made, empty, with the permission bits a new file gets here.
class FileLockedForSaving {
public:
    // Opens and locks the file `file` names, again as long as the name has come to name another
    // file while the lock was waited for. Refused: a chain of links that loops, anything but a
    // regular file, a file this process may not write, and a file without any write permission
    // bit (also when root, who may write it, runs the program: its owner has marked it as not
    // to be changed).
    static std::optional<FileLockedForSaving> Open(const std::filesystem::path& file, std::error_code& error);

    int Fd() const { return m_fd.Get(); }
    const struct stat& Status() const { return m_status; }
    // The path of the file itself, its links followed: where a file replacing it goes.
    const std::filesystem::path& Path() const { return m_path; }
    // Removes the file again when Open made it, so that a save that failed leaves no file where
    // there was none.
    void RemoveIfMade() const;

private:
    FileLockedForSaving(UniqueFd fd, const struct stat& status, std::filesystem::path path, bool made)
        : m_fd(std::move(fd)), m_status(status), m_path(std::move(path)), m_made(made)
    {}

    UniqueFd m_fd;
    struct stat m_status;
    std::filesystem::path m_path;
    bool m_made;
};

}  // namespace platform
