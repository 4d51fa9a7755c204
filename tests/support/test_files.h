// Files that tests make and read: a fresh folder of a test's own, and the text of a file.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A fresh folder under the temporary folder, whose name starts with `prefix`, removed with
// everything in it when the object goes. A folder that cannot be made throws
// std::filesystem::filesystem_error, which fails the test that asked for it.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "euchre-test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The whole text of a file; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

}  // namespace test_support
