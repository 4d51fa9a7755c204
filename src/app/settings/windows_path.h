// Windows path syntax as pure string functions: drive letters, backslash separators ('/' is
// accepted as one too), and the split of a path into drive, directory, name and extension.
#pragma once

#include <string>
#include <string_view>

struct WindowsPathParts {
    std::string drive;      // "C:" or empty
    std::string directory;  // up to and including the last separator, or empty
    std::string name;
    std::string extension;  // from the last '.' after the directory, '.' included, or empty
    friend bool operator==(const WindowsPathParts&, const WindowsPathParts&) = default;
};

// Longest directory, name or extension that SplitWindowsPath accepts, in characters.
inline constexpr std::size_t kMaxWindowsPathPart = 255;

// True when the path's second character is ':' ("C:\x", "d:x").
bool HasDrive(std::string_view path);

// Splits `path` into its four parts; when the directory, name or extension would be longer
// than kMaxWindowsPathPart, all four parts are empty.
WindowsPathParts SplitWindowsPath(std::string_view path);

// Joins the parts: the drive letter and ':', the directory with a backslash added unless it
// ends in a separator, the name, the extension with a '.' added unless it starts with one.
std::string MakeWindowsPath(const WindowsPathParts& parts);

// Resolves `file` against `folder`. A file with a drive is returned unchanged. Otherwise the
// folder is normalised ('/' becomes '\', one '\' is appended, every run of '\' becomes one)
// and the file's directory, name and extension, as they stand, are joined under it; a file
// that begins with '\' is placed under the folder too. C:\Games + x.wav gives C:\Games\x.wav.
std::string MakeAbsoluteWindowsPath(std::string_view folder, std::string_view file);
