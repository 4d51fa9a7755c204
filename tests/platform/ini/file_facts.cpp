#include "tests/platform/ini/file_facts.h"

#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

bool IsRoot() { return ::geteuid() == 0; }

ino_t InodeOf(const std::filesystem::path& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

int EntriesIn(const std::filesystem::path& folder)
{
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    return entries;
}

}  // namespace test_support
