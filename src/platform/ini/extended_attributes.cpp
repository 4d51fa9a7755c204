#include "platform/ini/extended_attributes.h"

#include "platform/ini/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include <sys/xattr.h>

namespace platform {
namespace {

// Reads a variable-sized answer: `read(buffer, size)` answers as the xattr calls do (the size
// needed when `size` is 0, ERANGE when the buffer is too small). Most answers fit a first
// buffer, which saves asking for the size. nullopt, with errno set, when the call fails.
template <typename Read>
std::optional<std::string> ReadGrowing(Read read)
{
    constexpr std::size_t kFirstBuffer = 1024;
    std::string answer(kFirstBuffer, '\0');
    for (;;) {
        const ssize_t size = read(answer.data(), answer.size());
        if (size >= 0) {
            answer.resize(static_cast<std::size_t>(size));
            return answer;
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
        const ssize_t needed = read(nullptr, 0);
        if (needed <= 0) {
            return needed < 0 ? std::nullopt : std::optional<std::string>(std::in_place);  // gone since
        }
        answer.assign(static_cast<std::size_t>(needed), '\0');
    }
}

bool NoAttributesHere(int error) { return error == ENOTSUP || error == ENOSYS; }

// The names of an open file's extended attributes; empty on a file system without them.
std::optional<std::vector<std::string>> AttributeNames(int fd, std::error_code& error)
{
    const std::optional<std::string> list =
        ReadGrowing([fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!list) {
        if (NoAttributesHere(errno)) {
            return std::vector<std::string>();
        }
        error = LastError();
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list->size();) {
        const std::size_t end = list->find('\0', start);
        names.push_back(list->substr(start, end - start));
        start = end == std::string::npos ? list->size() : end + 1;
    }
    return names;
}

// The value of one attribute; nullopt, with errno set, when it cannot be read (ENODATA when the
// file has no attribute of that name).
std::optional<std::string> AttributeValue(int fd, const std::string& name)
{
    return ReadGrowing([&](char* buffer, std::size_t size) { return ::fgetxattr(fd, name.c_str(), buffer, size); });
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool CopyExtendedAttributes(int from, int to, std::error_code& error)
{
    const std::optional<std::vector<std::string>> names = AttributeNames(from, error);
    if (!names) {
        return false;
    }
    for (const std::string& name : *names) {
        const std::optional<std::string> value = AttributeValue(from, name);
        if (!value) {
            if (errno == ENODATA) {
                continue;  // removed since the names were listed
            }
            error = LastError();
            return false;
        }
        if (AttributeValue(to, name) == value) {
            continue;  // already there (a security label the new file was given, say)
        }
        if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) {
            error = LastError();
            return false;
        }
    }
    const std::optional<std::vector<std::string>> ownNames = AttributeNames(to, error);
    if (!ownNames) {
        return false;
    }
    for (const std::string& name : *ownNames) {
        if (!Contains(*names, name) && ::fremovexattr(to, name.c_str()) != 0) {
            error = LastError();
            return false;
        }
    }
    return true;
}

}  // namespace platform
