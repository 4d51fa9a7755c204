#include "platform/ini/file_contents.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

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

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteSyncedFile(const std::filesystem::path& temp, const std::filesystem::path& file, std::string_view contents)
{
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.Get() < 0) {
        return false;
    }
    struct stat existing {};
    if (::stat(file.c_str(), &existing) == 0 && ::fchmod(fd.Get(), existing.st_mode & 07777) != 0) {
        return false;
    }
    return WriteAll(fd.Get(), contents) && ::fsync(fd.Get()) == 0 && fd.Close();
}

// The file a path names once every symbolic link on its last component has been followed
// (a link's relative target counts from the link's folder); nullopt for a chain of links that
// does not end (a loop).
std::optional<std::filesystem::path> FollowSymlinks(std::filesystem::path file)
{
    constexpr int kMaxLinks = 40;  // as the kernel allows in one path
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(file, error)) {
            return file;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            return std::nullopt;
        }
        file = file.parent_path() / target;  // an absolute target replaces the folder
    }
    return std::nullopt;
}

// Whether this process may write the file; a file that is not there yet may be made. A file
// without any write permission bit is read-only whoever asks: root passes the access check,
// yet the file's owner has marked it as not to be changed.
bool MayWrite(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    return (status.st_mode & kAnyWriteBit) != 0 && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

// The crash-safe way: a temporary file beside the target, flushed, then renamed over it.
// Needs a folder that takes new files.
bool ReplaceThroughTemporaryFile(const std::filesystem::path& file, std::string_view contents)
{
    std::filesystem::path temp = file;
    temp += ".tmp" + std::to_string(::getpid());
    std::error_code error;
    if (!WriteSyncedFile(temp, file, contents)) {
        std::filesystem::remove(temp, error);
        return false;
    }
    std::filesystem::rename(temp, file, error);
    if (error) {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

// Rewrites an existing regular file where it is: needs only the file to be writable. The room
// for a longer text is taken first, so that a full disk leaves the old text whole; a crash in
// the middle of the rewrite can leave a mixture of the two.
bool OverwriteInPlace(const std::filesystem::path& file, std::string_view contents)
{
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    const auto size = static_cast<off_t>(contents.size());
    if (size > status.st_size && ::posix_fallocate(fd.Get(), 0, size) != 0) {
        return false;
    }
    return WriteAll(fd.Get(), contents) && ::ftruncate(fd.Get(), size) == 0 && ::fsync(fd.Get()) == 0 && fd.Close();
}

}  // namespace

std::optional<std::string> ReadFileContents(const std::filesystem::path& file)
{
    // Non-blocking open, so that a FIFO in the file's place cannot stall the caller.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count == 0) {
            return contents;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents)
{
    const auto target = FollowSymlinks(file);
    // The temporary file would replace a read-only file too: it is refused first.
    return target && MayWrite(*target) &&
           (ReplaceThroughTemporaryFile(*target, contents) || OverwriteInPlace(*target, contents));
}

}  // namespace platform
