// A settings file of the test's own in a fresh temporary folder.
#pragma once

#include "app/settings/config.h"
#include "platform/ini/file_contents.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class SettingsFile {
public:
    std::filesystem::path Path() const { return m_dir.Path() / kSettingsFileName; }
    CConfig Config() const { return CConfig(Path()); }
    void Write(const std::string& text) const { ASSERT_TRUE(platform::ReplaceFileContents(Path(), text)); }
    bool Exists() const { return std::filesystem::exists(Path()); }

private:
    test_support::TemporaryFolder m_dir;
};
