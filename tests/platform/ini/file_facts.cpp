/*
 * Answers by one system call or one directory walk; any failed stat, not just a missing path,
 * reads as all zeros and thus as inode 0, while an unreadable folder throws.
 */
#include "tests/platform/ini/file_facts.h"

#include <unistd.h>

namespace test_support {

bool IsRoot() { return ::geteuid() == 0; }

struct stat StatusOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        status = {};
    }
    return status;
}

ino_t InodeOf(const std::filesystem::path& file) { return StatusOf(file).st_ino; }

int EntriesIn(const std::filesystem::path& folder)
{
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    return entries;
}

}  // namespace test_support
