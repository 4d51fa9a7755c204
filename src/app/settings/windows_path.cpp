/*
 * Splits Windows paths into parts, joins parts back, and resolves a file against a folder using
 * both. MakeAbsoluteWindowsPath tidies the folder, splits the file, and hands the combined parts
 * to MakeWindowsPath. All functions work on text alone and never ask the file system whether a
 * path exists.
 */
#include "app/settings/windows_path.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string NormalisedFolder(std::string_view folder)
{
    std::string normalised;
    normalised.reserve(folder.size() + 1);
    // The appended separator goes through the same collapsing as the rest, so "C:/Games" and
    // "C:\Games\\" both end as "C:\Games\". An empty folder becomes a single backslash.
    for (const char c : std::string(folder) + '\\') {
        const char separatorOrChar = (c == '/') ? '\\' : c;
        if (separatorOrChar == '\\' && !normalised.empty() && normalised.back() == '\\') {
            continue;
        }
        normalised += separatorOrChar;
    }
    return normalised;
}

}  // namespace

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

WindowsPathParts SplitWindowsPath(std::string_view path)
{
    WindowsPathParts parts;
    if (HasDrive(path)) {
        parts.drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    std::size_t nameStart = 0;
    // i stays one past the character examined, so the unsigned index cannot wrap below zero, and
    // the separator found falls into the directory.
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsSeparator(path[i - 1])) {
            nameStart = i;
            break;
        }
    }
    const std::string_view directory = path.substr(0, nameStart);
    std::string_view rest = path.substr(nameStart);
    // Searching only behind the directory keeps folder dots out: "a.b\c" has no extension. ".cfg"
    // gives an empty name and the extension ".cfg".
    const auto dot = rest.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : rest.substr(dot);
    const std::string_view name = rest.substr(0, rest.size() - extension.size());
    if (directory.size() > kMaxWindowsPathPart || name.size() > kMaxWindowsPathPart ||
        extension.size() > kMaxWindowsPathPart) {
        // A fresh value is returned because parts may already hold the drive.
        return {};
    }
    parts.directory = std::string(directory);
    parts.name = std::string(name);
    parts.extension = std::string(extension);
    return parts;
}

std::string MakeWindowsPath(const WindowsPathParts& parts)
{
    std::string path;
    if (!parts.drive.empty()) {
        path += parts.drive.front();
        path += ':';
    }
    path += parts.directory;
    // An empty directory gets no separator, so "C:x.wav" stays relative to the drive's current
    // folder.
    if (!parts.directory.empty() && !IsSeparator(parts.directory.back())) {
        path += '\\';
    }
    path += parts.name;
    if (!parts.extension.empty() && parts.extension.front() != '.') {
        path += '.';
    }
    path += parts.extension;
    return path;
}

std::string MakeAbsoluteWindowsPath(std::string_view folder, std::string_view file)
{
    const std::string base = NormalisedFolder(folder);
    const WindowsPathParts fileParts = SplitWindowsPath(file);
    if (!fileParts.drive.empty()) {
        return std::string(file);
    }
    // The normalised folder ends with its separator: all of it after the drive is directory.
    WindowsPathParts joined;
    // The base is cut here without SplitWindowsPath, so kMaxWindowsPathPart does not limit the
    // folder's length.
    std::string_view baseDirectory = base;
    if (HasDrive(base)) {
        joined.drive = base.substr(0, 2);
        baseDirectory.remove_prefix(2);
    }
    joined.directory = std::string(baseDirectory) + fileParts.directory;
    joined.name = fileParts.name;
    joined.extension = fileParts.extension;
    return MakeWindowsPath(joined);
}
