// CConfig: the one way in and out of the settings file "Euchre.ini" beside the program.
// Build one for one operation (a load, a save, one menu rebuild) and drop it: it holds only the
// file's path. Nothing is cached: every read goes to the file and every write reaches the file
// at once. Missing files, sections and keys read as the caller's defaults. A write that fails
// leaves the file as it was and says so on standard error, naming the setting, the file and
// the reason; the caller goes on with its value, and the next start reads the old one.
// Thread rules: user-interface thread only. Reads and saves lock the file, so that another copy
// of the program saving at the same moment loses nothing of this one's saves, nor this one of its.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kSettingsFileName[] = "Euchre.ini";

class CConfig {
public:
    // The room a string read from the file has, its closing NUL included.
    static constexpr std::size_t kStringBufferChars = 32'767;

    // The settings file "Euchre.ini" in the program's folder.
    CConfig();
    // Another settings file: for tests and tools.
    explicit CConfig(std::filesystem::path settingsFile);

    int GetInt(std::string_view section, std::string_view key, int nDefault) const;
    // The value, or `szDefault` when the key is missing; an empty value gives "". Either is
    // cut at its first NUL and to at most kStringBufferChars - 1 bytes, never inside a UTF-8
    // character.
    std::string GetString(std::string_view section, std::string_view key, std::string_view szDefault) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    // Writes the value in decimal ("%d": -500 as "-500").
    void WriteInt(std::string_view section, std::string_view key, int value) const;
    // Refills `keys` and `values` with the section's entries in file order (entry i at index i
    // in both; an entry without '=' has an empty value) and returns their number.
    int GetSection(std::string_view section, std::vector<std::string>& keys, std::vector<std::string>& values) const;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
