// The new file that a save writes beside the settings file and then renames over it, and the
// removal of such files that a save cut short has left behind.
#pragma once

#include "platform/ini/file_descriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

// A new file beside the file it will replace, named after it and this process
// ("<file>.tmp<pid>", or "<file>.tmp<pid>.<n>" when that name is taken), open for writing and
// made with the permission bits a new file gets here; removed again unless it is kept.
class TemporaryFile {
public:
    TemporaryFile(UniqueFd fd, std::filesystem::path path) : m_fd(std::move(fd)), m_path(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Makes one beside `file`; never a file or link that is there already.
    static std::optional<TemporaryFile> Make(const std::filesystem::path& file, std::error_code& error);

    int Fd() const { return m_fd.Get(); }
    // Closes the file, reporting whether the close succeeded.
    bool Close() { return m_fd.Close(); }
    // Renames the file to `file` and keeps it there.
    bool RenameTo(const std::filesystem::path& file);

private:
    UniqueFd m_fd;
    std::filesystem::path m_path;
    bool m_kept = false;
};

// Removes the regular files in the open folder `folder` that bear a temporary file's name for
// its file `fileName`, left by saves that were killed before their rename. Only for a caller that
// holds the file's save lock, which every save of it holds while its temporary file exists. Best
// effort: what cannot be removed stays.
void RemoveLeftoverTemporaryFiles(int folder, const std::string& fileName);

}  // namespace platform
