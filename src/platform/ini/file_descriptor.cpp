/*
 * Closes owned descriptors, turns errno into error codes, and moves whole buffers to and from a
 * file. The read and write loops use positioned calls and keep their own place, so the
 * descriptor's file offset is neither used nor moved. LastError reads errno, so it has to run
 * before another call can change it.
 */
#include "platform/ini/file_descriptor.h"

#include <cerrno>
#include <new>
#include <stdexcept>

#include <unistd.h>

namespace platform {

std::error_code LastError() { return {errno, std::generic_category()}; }

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        if (IsOpen()) {
            ::close(m_fd);
        }
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

UniqueFd::~UniqueFd()
{
    if (IsOpen()) {
        ::close(m_fd);
    }
}

bool UniqueFd::Close()
{
    const int fd = m_fd;
    // The descriptor is given up before the close, so that the destructor does not close the same
    // number again, even when this close fails.
    m_fd = -1;
    return ::close(fd) == 0;
}

bool IsRegularFile(const struct stat& status, std::error_code& error)
{
    if (S_ISREG(status.st_mode)) {
        return true;
    }
    error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    return false;
}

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
        // A short write is no failure: when 3 of 10 bytes were taken, the next turn writes the
        // other 7 at offset + 3.
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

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
        // The count of bytes gathered is the next offset to read, and only an answer of 0 ends the
        // loop, so a wrong size hint does not cut the text short.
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

}  // namespace platform
