#include "platform/ini/in_place_rewrite.h"

#include "platform/ini/file_descriptor.h"
#include "platform/ini/text_encoding.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Takes the disk room for a file of `size` bytes without changing its size. A file system that
// cannot take room ahead is left to fail the write itself, which the caller undoes.
bool TakeRoomKeepingTheSize(int fd, std::size_t size, std::error_code& error)
{
    int result = 0;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EOPNOTSUPP) {
        error = LastError();
        return false;
    }
    return true;
}

// `contents` followed by line feeds in its own encoding up to `size` bytes (a byte that makes no
// whole UTF-16 unit is a line feed byte of its own).
std::string PaddedWithBlankLines(std::string_view contents, std::size_t size)
{
    const std::string lineFeed = EncodeText("\n", SplitStoredText(contents).encoding).value_or("\n");
    std::string padded(contents);
    padded.reserve(size);
    while (padded.size() + lineFeed.size() <= size) {
        padded += lineFeed;
    }
    padded.resize(size, '\n');
    return padded;
}

// Puts a file's old bytes and size back after a failed rewrite.
void PutBack(int fd, std::string_view old)
{
    WriteAllAt(fd, old, 0);
    if (::ftruncate(fd, static_cast<off_t>(old.size())) == 0) {
        ::fsync(fd);
    }
}

}  // namespace

bool RewriteInPlace(int fd, std::string_view old, std::string_view contents, std::error_code& error)
{
    if (contents.size() > old.size() && !TakeRoomKeepingTheSize(fd, contents.size(), error)) {
        return false;
    }
    const bool shorter = contents.size() < old.size();
    const std::string padded = shorter ? PaddedWithBlankLines(contents, old.size()) : std::string();
    const bool written =
        WriteAllAt(fd, shorter ? std::string_view(padded) : contents, 0) &&
        (!shorter || (::fsync(fd) == 0 && ::ftruncate(fd, static_cast<off_t>(contents.size())) == 0)) &&
        ::fsync(fd) == 0;
    if (!written) {
        error = LastError();
        PutBack(fd, old);
    }
    return written;
}

}  // namespace platform
