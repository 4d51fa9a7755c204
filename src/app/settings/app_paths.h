// Where the program lives, and how file names taken from the settings are resolved against it.
#pragma once

#include <string>
#include <string_view>

// The folder that holds the program file, without a trailing separator; empty when the
// program's own path cannot be read (the settings file then lies in the current folder).
std::string GetAppFolder();

// Resolves a file name from the settings (the start-up sound) against `folder`.
// A POSIX folder (one that starts with '/', or has no drive and no backslash) takes the file
// under it unless the file is absolute itself (starts with '/' or has a drive).
// Any other folder is in Windows syntax and follows MakeAbsoluteWindowsPath.
std::string MakeAbsolutePath(std::string_view folder, std::string_view file);
