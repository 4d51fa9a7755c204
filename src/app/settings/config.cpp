/*
 * Turns each settings call into one operation on the profile file at m_path, with no state kept
 * between calls. Reads tidy what comes back, and both kinds of write end in WriteString, the one
 * place where a failed save is reported.
 */
#include "app/settings/config.h"

#include "app/settings/app_paths.h"
#include "platform/ini/private_profile.h"
#include "platform/ini/text_encoding.h"

#include <algorithm>
#include <iostream>
#include <system_error>

CConfig::CConfig() : m_path(std::filesystem::path(GetAppFolder()) / kSettingsFileName) {}

CConfig::CConfig(std::filesystem::path settingsFile) : m_path(std::move(settingsFile)) {}

int CConfig::GetInt(std::string_view section, std::string_view key, int nDefault) const
{
    return platform::GetPrivateProfileInt(section, key, nDefault, m_path);
}

std::string CConfig::GetString(std::string_view section, std::string_view key, std::string_view szDefault) const
{
    std::string value = platform::GetPrivateProfileString(section, key, szDefault, m_path);
    // Without a NUL, find gives npos, the largest size, so min keeps the whole value.
    value.resize(std::min(value.size(), value.find('\0')));
    // The limit is 32766 bytes, one less than the buffer size, which counts the closing NUL. The
    // cut may fall a few bytes shorter to keep a UTF-8 character whole.
    value.resize(platform::CutWithoutSplittingUtf8(value, kStringBufferChars - 1).size());
    return value;
}

void CConfig::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    std::error_code error;
    // A failure is only logged and nothing is returned, so callers such as ProgramOptions::Save
    // carry on with their next key.
    if (!platform::WritePrivateProfileString(section, key, value, m_path, error)) {
        std::cerr << "euchre_assistant: the setting " << section << "/" << key << " could not be saved to " << m_path
                  << ": " << error.message() << "\n";
    }
}

void CConfig::WriteInt(std::string_view section, std::string_view key, int value) const
{
    WriteString(section, key, std::to_string(value));
}

int CConfig::GetSection(std::string_view section, std::vector<std::string>& keys,
                        std::vector<std::string>& values) const
{
    // Cleared first, so entries from an earlier call do not remain when the section is missing or
    // empty.
    keys.clear();
    values.clear();
    for (platform::IniEntry& entry : platform::GetPrivateProfileSection(section, m_path)) {
        keys.push_back(std::move(entry.name));
        values.push_back(std::move(entry.value));
    }
    keys.shrink_to_fit();
    values.shrink_to_fit();
    return static_cast<int>(keys.size());
}
