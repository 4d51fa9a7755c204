/*
 * Creates uniquely named folders for program output and reads text files back.
 */
#include "test_files.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace platform::x11::testing {

std::filesystem::path MakeTemporaryFolder(const std::string& prefix)
{
    // mkdtemp replaces the six X characters inside this buffer, so the string must be writable and
    // is turned into a path only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace platform::x11::testing
