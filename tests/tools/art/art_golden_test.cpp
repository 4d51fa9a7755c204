// Runs the generator into a fresh folder and compares every file it writes, byte for byte, with
// the pictures checked in under res/. A difference means the checked-in art is stale: run
// `art_generator <repository>/res` and check the result in.

#include "tools/art/art_catalog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<char> ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ArtGolden : public testing::Test {
protected:
    void SetUp() override
    {
        m_output = fs::temp_directory_path() / ("art-golden-" + std::to_string(::getpid()));
        fs::remove_all(m_output);
    }
    void TearDown() override { fs::remove_all(m_output); }

    fs::path m_output;
};

TEST_F(ArtGolden, FreshRunMatchesTheCheckedInPictures)
{
    const std::string command = std::string("'") + ART_GENERATOR_PATH + "' '" + m_output.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path checkedIn = EUCHRE_RES_DIR;
    const std::size_t expectedFiles = art::ProgramBitmaps().size() + art::ProgramIcons().size();
    std::size_t compared = 0;
    for (const char* folder : {"bmp", "icons"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(m_output / folder)) {
            const fs::path relative = fs::path(folder) / entry.path().filename();
            SCOPED_TRACE(relative.string());
            ASSERT_TRUE(fs::exists(checkedIn / relative)) << "not checked in";
            EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(checkedIn / relative)) << "differs from the checked-in file";
            ++compared;
        }
    }
    EXPECT_EQ(compared, expectedFiles);
}

}  // namespace
