#include "platform/ini/file_contents.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Owns one open file descriptor.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Get() const { return m_fd; }
    // Closes now and reports whether the close succeeded (a late write error shows here).
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAllAt(int fd, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// Everything from the start of an open regular file of `size` bytes (the size is a hint: the
// file may have changed since).
std::optional<std::string> ReadAll(int fd, off_t size, std::error_code& error)
{
    std::string contents;
    try {
        contents.reserve(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        error = std::make_error_code(std::errc::not_enough_memory);
        return std::nullopt;
    } catch (const std::length_error&) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(contents.size()));
        if (count == 0) {
            return contents;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = LastError();
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

// Whether the file of this status is a regular file; the reason it may not be written when not.
bool IsRegularFile(const struct stat& status, std::error_code& error)
{
    if (S_ISREG(status.st_mode)) {
        return true;
    }
    error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    return false;
}

// The status of an open regular file; false, with the reason, for anything else.
bool StatusOfRegularFile(int fd, struct stat& status, std::error_code& error)
{
    if (::fstat(fd, &status) != 0) {
        error = LastError();
        return false;
    }
    return IsRegularFile(status, error);
}

// The file a path names once every symbolic link on its last component has been followed
// (a link's relative target counts from the link's folder); nullopt for a chain of links that
// does not end (a loop).
std::optional<fs::path> FollowSymlinks(fs::path file, std::error_code& error)
{
    constexpr int kMaxLinks = 40;  // as the kernel allows in one path
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (!fs::is_symlink(file, error)) {
            error.clear();
            return file;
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

// Whether this process may write the file, whose status is given (none for a file that is not
// there yet, which may be made). A file without any write permission bit is read-only whoever
// asks: root passes the access check, yet the file's owner has marked it as not to be changed.
bool MayWrite(const fs::path& file, const std::optional<struct stat>& existing, std::error_code& error)
{
    if (!existing) {
        return true;
    }
    constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    if ((existing->st_mode & kAnyWriteBit) == 0) {
        error = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        error = LastError();
        return false;
    }
    return true;
}

// A new file beside the file it will replace, named after it and this process, open for
// writing and made with the permission bits a new file gets here (the process's mask applied);
// removed again unless it is kept.
class TemporaryFile {
public:
    TemporaryFile(int fd, fs::path path) : m_fd(fd), m_path(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!m_kept) {
            ::unlink(m_path.c_str());
        }
    }

    // Makes one beside `file`; never a file or link that is there already.
    static std::optional<TemporaryFile> Make(const fs::path& file, std::error_code& error)
    {
        constexpr int kTries = 100;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            fs::path temp = file;
            temp += ".tmp" + std::to_string(::getpid()) + (attempt == 0 ? "" : "." + std::to_string(attempt));
            const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                return std::optional<TemporaryFile>(std::in_place, fd, std::move(temp));
            }
            if (errno != EEXIST) {
                break;
            }
        }
        error = LastError();
        return std::nullopt;
    }

    int Fd() const { return m_fd.Get(); }
    // Closes the file, reporting whether the close succeeded.
    bool Close() { return m_fd.Close(); }
    // Renames the file to `file` and keeps it there.
    bool RenameTo(const fs::path& file)
    {
        m_kept = ::rename(m_path.c_str(), file.c_str()) == 0;
        return m_kept;
    }

private:
    UniqueFd m_fd;
    fs::path m_path;
    bool m_kept = false;
};

// Gives a file this process has just made the owner, group and permission bits of `of`.
bool TakeOwnerAndMode(int fd, const struct stat& of, std::error_code& error)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        error = LastError();
        return false;
    }
    // The owner first: a change of owner clears the set-id bits that the mode then restores.
    const bool owned =
        (made.st_uid == of.st_uid && made.st_gid == of.st_gid) || ::fchown(fd, of.st_uid, of.st_gid) == 0;
    if (!owned || ::fchmod(fd, of.st_mode & 07777) != 0) {
        error = LastError();
        return false;
    }
    return true;
}

// Flushes a folder's entries, so that a rename in it outlives a crash. Best effort: the rename
// itself has succeeded whatever this says.
void SyncFolder(const fs::path& folder)
{
    const UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

// The crash-safe way: a temporary file beside the target, given the existing file's owner,
// group and permission bits, flushed, then renamed over it.
bool ReplaceThroughTemporaryFile(const fs::path& file, const std::optional<struct stat>& existing,
                                 std::string_view contents, std::error_code& error)
{
    std::optional<TemporaryFile> temp = TemporaryFile::Make(file, error);
    if (!temp || (existing && !TakeOwnerAndMode(temp->Fd(), *existing, error))) {
        return false;
    }
    if (!WriteAllAt(temp->Fd(), contents, 0) || ::fsync(temp->Fd()) != 0 || !temp->Close() || !temp->RenameTo(file)) {
        error = LastError();
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

// Puts a file's old bytes and size back after a failed rewrite in place.
void PutBack(int fd, std::string_view old)
{
    WriteAllAt(fd, old, 0);
    if (::ftruncate(fd, static_cast<off_t>(old.size())) == 0) {
        ::fsync(fd);
    }
}

// Rewrites an existing regular file where it stands: needs only the file to be writable. The
// room for a longer text is taken first, so that a full disk fails before a byte changes, and
// any failure puts the old size and bytes back. A crash in the middle of the rewrite can
// leave a mixture of the two.
bool OverwriteInPlace(const fs::path& file, std::string_view contents, std::error_code& error)
{
    const UniqueFd fd(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.Get() < 0) {
        error = LastError();
        return false;
    }
    if (!StatusOfRegularFile(fd.Get(), status, error)) {
        return false;
    }
    const std::optional<std::string> old = ReadAll(fd.Get(), status.st_size, error);
    if (!old) {
        return false;
    }
    const auto size = static_cast<off_t>(contents.size());
    if (contents.size() > old->size()) {
        // A failed allocation may still have grown the file by what it got.
        if (const int result = ::posix_fallocate(fd.Get(), 0, size); result != 0) {
            error = {result, std::generic_category()};
            PutBack(fd.Get(), *old);
            return false;
        }
    }
    if (!WriteAllAt(fd.Get(), contents, 0) || ::ftruncate(fd.Get(), size) != 0 || ::fsync(fd.Get()) != 0) {
        error = LastError();
        PutBack(fd.Get(), *old);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFileContents(const fs::path& file, std::error_code& error)
{
    error.clear();
    // Non-blocking open, so that a FIFO in the file's place cannot stall the caller.
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        error = LastError();
        return std::nullopt;
    }
    struct stat status {};
    if (!StatusOfRegularFile(fd.Get(), status, error)) {
        return std::nullopt;
    }
    return ReadAll(fd.Get(), status.st_size, error);
}

std::optional<std::string> ReadFileContents(const fs::path& file)
{
    std::error_code ignored;
    return ReadFileContents(file, ignored);
}

bool ReplaceFileContents(const fs::path& file, std::string_view contents, std::error_code& error)
{
    error.clear();
    const auto target = FollowSymlinks(file, error);
    if (!target) {
        return false;
    }
    std::optional<struct stat> existing;
    if (struct stat status{}; ::stat(target->c_str(), &status) == 0) {
        existing = status;
    } else if (errno != ENOENT) {
        error = LastError();
        return false;
    }
    // Checked first: the temporary file would replace a read-only file too.
    if (!MayWrite(*target, existing, error)) {
        return false;
    }
    if (!existing) {
        return ReplaceThroughTemporaryFile(*target, existing, contents, error);
    }
    if (!IsRegularFile(*existing, error)) {
        return false;
    }
    // A file with other names is written where it stands, so that every name shows the change.
    const bool oneName = existing->st_nlink <= 1;
    if (oneName && ReplaceThroughTemporaryFile(*target, existing, contents, error)) {
        return true;
    }
    error.clear();
    return OverwriteInPlace(*target, contents, error);
}

bool ReplaceFileContents(const fs::path& file, std::string_view contents)
{
    std::error_code ignored;
    return ReplaceFileContents(file, contents, ignored);
}

}  // namespace platform
