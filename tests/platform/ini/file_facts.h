// What the settings-file tests ask of files and folders beside their contents.
#pragma once

#include <filesystem>

#include <sys/stat.h>
#include <sys/types.h>

namespace test_support {

bool IsRoot();
// The status of what a path names, its links followed (all zero when it is not there).
struct stat StatusOf(const std::filesystem::path& path);
// The file's inode number (0 when it is not there): a file replaced by another has a new one.
ino_t InodeOf(const std::filesystem::path& file);
// How many names a folder holds.
int EntriesIn(const std::filesystem::path& folder);

}  // namespace test_support
