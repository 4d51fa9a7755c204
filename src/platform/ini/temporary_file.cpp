/*
 * Creates a new file beside a target, renames it into place or deletes it on destruction, and
 * sweeps up files left under the same naming pattern. Make builds the names and IsTemporaryNameFor
 * recognises them, so the two must change together or leftovers would stay. RenameTo settles what
 * the destructor does: after a failed rename the file is still removed.
 */
#include "platform/ini/temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".tmp";

bool IsNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `name` is one that TemporaryFile::Make gives a temporary file for the file named
// `fileName`: "<fileName>.tmp<digits>" or "<fileName>.tmp<digits>.<digits>".
bool IsTemporaryNameFor(std::string_view name, std::string_view fileName)
{
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(kTemporaryMark)) {
        return false;
    }
    const std::string_view numbers = name.substr(fileName.size() + kTemporaryMark.size());
    const std::size_t dot = numbers.find('.');
    // For "a.ini", the name "a.ini.tmp12.3" splits into 12 and 3 and matches; "a.ini.tmp12." does
    // not, as nothing follows the dot.
    return IsNumber(numbers.substr(0, dot)) && (dot == std::string_view::npos || IsNumber(numbers.substr(dot + 1)));
}

}  // namespace

TemporaryFile::~TemporaryFile()
{
    if (!m_kept) {
        ::unlink(m_path.c_str());
    }
}

std::optional<TemporaryFile> TemporaryFile::Make(const fs::path& file, std::error_code& error)
{
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        fs::path temp = file;
        temp += std::string(kTemporaryMark) + std::to_string(::getpid()) +
                (attempt == 0 ? "" : "." + std::to_string(attempt));
        // O_EXCL makes the open fail if the name exists, even as a link, so nothing already there
        // is overwritten. The umask narrows 0666.
        UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.IsOpen()) {
            // Built in place because the type can be neither copied nor moved.
            return std::optional<TemporaryFile>(std::in_place, std::move(fd), std::move(temp));
        }
        // A taken name is the one failure that another name can cure.
        if (errno != EEXIST) {
            break;
        }
    }
    error = LastError();
    return std::nullopt;
}

bool TemporaryFile::RenameTo(const fs::path& file)
{
    m_kept = ::rename(m_path.c_str(), file.c_str()) == 0;
    return m_kept;
}

void RemoveLeftoverTemporaryFiles(int folder, const std::string& fileName)
{
    alignas(dirent64) char buffer[16 * 1024];
    for (;;) {
        const ssize_t size = ::getdents64(folder, buffer, sizeof buffer);
        // Zero means the end of the folder and a negative size an error; both end the sweep.
        if (size <= 0) {
            return;
        }
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            // Entries vary in length, so each one's own size leads to the next.
            offset += entry->d_reclen;
            struct stat status {};
            if (IsTemporaryNameFor(entry->d_name, fileName) &&
                ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
                ::unlinkat(folder, entry->d_name, 0);
            }
        }
    }
}

}  // namespace platform
