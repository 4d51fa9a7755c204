// What the settings-file tests ask of files and folders beside their contents.
#pragma once

#include <filesystem>

#include <sys/types.h>

namespace test_support {

bool IsRoot();
// The file's inode number (0 when it is not there): a file replaced by another has a new one.
ino_t InodeOf(const std::filesystem::path& file);
// How many names a folder holds.
int EntriesIn(const std::filesystem::path& folder);

}  // namespace test_support
