// A test fixture with the layout the settings-save tests share: a folder "settings", made before
// each test, in a fresh temporary folder of the test's own, for the settings file "Euchre.ini"
// (not made). `Base` is the GoogleTest fixture it extends (a parameterised one, say).
#pragma once

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

template <typename Base = ::testing::Test>
class SettingsFolderTestOf : public Base {
protected:
    std::filesystem::path Folder() const { return m_dir.Path() / "settings"; }
    std::filesystem::path File() const { return Folder() / "Euchre.ini"; }
    void SetUp() override { std::filesystem::create_directory(Folder()); }
    // Lets other users reach the settings folder (the test's own folder is private).
    void OpenToOtherUsers() const { ASSERT_EQ(::chmod(m_dir.Path().c_str(), 0755), 0); }

    test_support::TemporaryFolder m_dir;
};

using SettingsFolderTest = SettingsFolderTestOf<>;
