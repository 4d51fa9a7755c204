/*
 * Finds the program's folder through Linux's /proc and resolves settings file names against a
 * folder, choosing POSIX or Windows rules by the folder's syntax.
 */
#include "app/settings/app_paths.h"

#include "app/settings/windows_path.h"

#include <filesystem>
#include <system_error>

namespace {

bool IsPosixFolder(std::string_view folder)
{
    return (!folder.empty() && folder.front() == '/') ||
           (!HasDrive(folder) && folder.find('\\') == std::string_view::npos);
}

}  // namespace

std::string GetAppFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

std::string MakeAbsolutePath(std::string_view folder, std::string_view file)
{
    if (!IsPosixFolder(folder)) {
        return MakeAbsoluteWindowsPath(folder, file);
    }
    // The drive test is needed because a POSIX path takes "C:\a.wav" as relative and would join it
    // to the folder. An empty folder leaves the name as it is.
    if (HasDrive(file) || (!file.empty() && file.front() == '/') || folder.empty()) {
        return std::string(file);
    }
    return (std::filesystem::path(folder) / std::filesystem::path(file)).string();
}
