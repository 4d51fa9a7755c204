// An open file descriptor owned by one object, and the whole-buffer reads and writes the
// settings file's save is made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// The reason the last system call failed, from errno.
std::error_code LastError();

// Owns one open file descriptor (or none, below 0) and closes it when it goes.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Closes now and reports whether the close succeeded (a late write error shows here).
    bool Close();

private:
    int m_fd;
};

// Whether a file of this status is a regular file; the reason it may not be read or saved when
// not.
bool IsRegularFile(const struct stat& status, std::error_code& error);

// Writes all of `bytes` at `offset`; false, with errno set, when a write fails.
bool WriteAllAt(int fd, std::string_view bytes, off_t offset);

// Everything from the start of an open regular file of `size` bytes (the size is a hint: the
// file may have changed since); nullopt, with the reason, when it cannot be read or held.
std::optional<std::string> ReadAll(int fd, off_t size, std::error_code& error);

}  // namespace platform
