// The settings-file functions with the Windows private-profile semantics, over a file path.
// Nothing is cached: every read parses the file afresh, and every write replaces the file at
// once (see UpdateFileContents), keeping every other line of it byte for byte.
// Line syntax, name matching and the file's encodings: see IniDocument. A missing file reads as
// an empty one. Text comes and goes as UTF-8 for a UTF-16 file, as the file's bytes otherwise.
// Thread rules: any thread. A write holds the file's exclusive lock from its read to its write
// and a read its shared lock (see file_lock.h), so that writes by this process and others follow
// one another and no read sees a write half done.
#pragma once

#include "platform/ini/ini_document.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// The value of `key` in `section`, with one pair of matching quotes ('...' or "...") around it
// removed; `defaultValue` when the file, the section or the key is missing (a line of the
// key's name without '=' is no key). An empty value is returned as it is (empty), not as the
// default.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    const std::filesystem::path& file);

// The value of `key` in `section` (quotes removed as above) read as a decimal integer from its
// leading characters: an optional sign and digits, the rest ignored ("12abc" is 12), saturated
// at the int range; 0 when it does not start with a number ("off"). `defaultValue` when the
// file, the section or the key is missing, or the value is empty.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file);

// Every entry of `section` in file order, as written (quotes kept), a line without '=' among
// them with an empty value; empty when missing.
std::vector<IniEntry> GetPrivateProfileSection(std::string_view section, const std::filesystem::path& file);

// Sets `key` in `section` to `value`, creating the file and the section as needed (see
// IniDocument::SetValue and UpdateFileContents). Returns false, with the reason in `error`,
// when the write was refused or failed; the file is then unchanged. A file that is there but
// cannot be read is never replaced.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file, std::error_code& error);
// The same, for a caller that needs no reason.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file);

// The leading decimal integer of `text` (optional sign, then digits), saturated at the int
// range; nullopt when `text` does not start with one.
std::optional<int> ParseLeadingInt(std::string_view text);

}  // namespace platform
