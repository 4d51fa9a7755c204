/*
 * Checks how a folder and a file name are joined into one path, how a Windows path is split and
 * rebuilt, and where the running program's folder lies. The path tests walk tables of inputs and
 * expected texts and compare text only, so none of those files has to exist. The Windows joins go
 * through two functions that must agree, the POSIX joins through MakeAbsolutePath alone. The last
 * test is the one that touches the real file system.
 */
#include "app/settings/app_paths.h"
#include "app/settings/windows_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

// For readable failures; found by the test framework beside the type.
void PrintTo(const WindowsPathParts& parts, std::ostream* out)
{
    *out << '[' << parts.drive << '|' << parts.directory << '|' << parts.name << '|' << parts.extension << ']';
}

namespace {

struct PathCase {
    std::string folder;
    std::string file;
    std::string expected;
};

TEST(MakeAbsolutePathTest, ResolvesWindowsPaths)
{
    const std::string longName(300, 'n');
    // Slashes in the folder become single backslashes, but those in the file are kept, and a file
    // that starts with a drive comes back as given. The 300-character name adds nothing, so only
    // the folder and its separator remain.
    const PathCase cases[] = {
        {R"(C:\Games\Euchre)", "Morvane.wav", R"(C:\Games\Euchre\Morvane.wav)"},
        {R"(C:/Games//Euchre/)", R"(sounds\ding.wav)", R"(C:\Games\Euchre\sounds\ding.wav)"},
        {R"(C:\Games\Euchre)", R"(D:\Media/ding.wav)", R"(D:\Media/ding.wav)"},
        {R"(C:\Games\Euchre)", "d:ding.wav", "d:ding.wav"},
        {R"(C:\Games\Euchre)", R"(\ding.wav)", R"(C:\Games\Euchre\\ding.wav)"},
        {R"(C:\Games\Euchre)", "ding", R"(C:\Games\Euchre\ding)"},
        {R"(\\server\share\app)", "ding.wav", R"(\server\share\app\ding.wav)"},
        {R"(C:\Games\Euchre)", "sounds/ding.wav", R"(C:\Games\Euchre\sounds/ding.wav)"},
        {R"(C:\Games\Euchre)", longName + ".wav", R"(C:\Games\Euchre\)"},
        {R"(C:\)", "", R"(C:\)"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.folder + " + " + c.file);
        EXPECT_EQ(MakeAbsolutePath(c.folder, c.file), c.expected);
        EXPECT_EQ(MakeAbsoluteWindowsPath(c.folder, c.file), c.expected);
    }
}

TEST(MakeAbsolutePathTest, ResolvesPosixPaths)
{
    // An empty folder adds no separator, so the file name comes back as it is.
    const PathCase cases[] = {
        {"/opt/euchre", "Morvane.wav", "/opt/euchre/Morvane.wav"},
        {"/opt/euchre/", "sounds/ding.wav", "/opt/euchre/sounds/ding.wav"},
        {"/opt/euchre", "/usr/share/sounds/ding.wav", "/usr/share/sounds/ding.wav"},
        {"/opt/euchre", R"(D:\Media\ding.wav)", R"(D:\Media\ding.wav)"},
        {"", "ding.wav", "ding.wav"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.folder + " + " + c.file);
        EXPECT_EQ(MakeAbsolutePath(c.folder, c.file), c.expected);
    }
}

TEST(SplitWindowsPathTest, SplitsIntoFourParts)
{
    // A directory or an extension may have 255 characters, counting its separator or dot. At 256
    // every part comes back empty, not just the long one.
    const struct {
        std::string path;
        WindowsPathParts expected;
    } cases[] = {
        {R"(C:\Games\Euchre\program.exe)", {"C:", R"(\Games\Euchre\)", "program", ".exe"}},
        {"d:ding.wav", {"d:", "", "ding", ".wav"}},
        {"a.b/c.d.e", {"", "a.b/", "c.d", ".e"}},
        {R"(dir.x\name)", {"", R"(dir.x\)", "name", ""}},
        {"", {}},
        {std::string(255, 'd') + R"(\x.y)", {}},
        {std::string(254, 'd') + R"(\x.y)", {"", std::string(254, 'd') + "\\", "x", ".y"}},
        {std::string(256, 'n') + ".y", {}},
        {"x." + std::string(254, 'e'), {"", "", "x", "." + std::string(254, 'e')}},
        {"x." + std::string(255, 'e'), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 40));
        EXPECT_EQ(SplitWindowsPath(c.path), c.expected);
    }
    // A missing backslash after the directory and a missing dot before the extension are added,
    // while a forward slash already there is kept.
    EXPECT_EQ(MakeWindowsPath({"C:", "dir", "name", "ext"}), R"(C:dir\name.ext)");
    EXPECT_EQ(MakeWindowsPath({"", "dir/", "name", ".ext"}), "dir/name.ext");
}

TEST(GetAppFolderTest, IsTheFolderOfTheRunningProgram)
{
    const std::string folder = GetAppFolder();
    // Calling back() on an empty string is undefined, so this has to stop the test first.
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "app_settings_tests"));
}

}  // namespace
