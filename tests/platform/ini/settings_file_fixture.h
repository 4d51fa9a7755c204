// A test fixture with one settings file, not yet there, in a fresh temporary folder; the file
// is written and read as bytes.
#pragma once

#include "platform/ini/file_contents.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class SettingsFileTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_dir.Path() / "settings.ini"; }
    void WriteText(const std::string& bytes) const { ASSERT_TRUE(platform::ReplaceFileContents(File(), bytes)); }
    std::string Text() const { return platform::ReadFileContents(File()).value_or("<no file>"); }

    test_support::TemporaryFolder m_dir;
};
