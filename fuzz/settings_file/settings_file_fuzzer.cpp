// Fuzzes the settings-file functions with any file, then one write.
//
// Input: "section\0key\0value\0" followed by the file's bytes; an input with fewer than three
// NULs is the file alone, written to as [OPTIONS] PlaySpeed=1500.
// Checked:
// - reading any file neither fails nor returns a string longer than the read buffer;
// - a write either is refused and leaves the file as it was, or changes exactly one of its
//   lines (a key replaced), or adds one line (a new key) or two (a new section with its key)
//   and leaves every other line byte for byte as it was (the last line may gain the line end
//   that it lacked); a UTF-8 byte-order mark stays;
// - reading the key after a write gives the value written (exactly, for a value without
//   surrounding blanks or quotes).
#include "app/settings/config.h"
#include "platform/ini/file_contents.h"
#include "platform/ini/private_profile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\v\f";

// A folder for the settings file, on a memory file system where there is one (the writes
// flush to the disk), removed at exit.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "euchre-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

void Require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

struct FuzzInput {
    std::string section = "OPTIONS";
    std::string key = "PlaySpeed";
    std::string value = "1500";
    std::string file;
};

FuzzInput Split(std::string_view bytes)
{
    FuzzInput input;
    std::vector<std::string_view> fields;
    std::string_view rest = bytes;
    for (int i = 0; i < 3; ++i) {
        const auto nul = rest.find('\0');
        if (nul == std::string_view::npos) {
            input.file = std::string(bytes);
            return input;
        }
        fields.push_back(rest.substr(0, nul));
        rest.remove_prefix(nul + 1);
    }
    return {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(rest)};
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The file's lines, each with its line end ("\n" or "\r\n"; none for a last line without one).
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::string_view Ending(std::string_view line)
{
    if (line.ends_with("\r\n")) {
        return line.substr(line.size() - 2);
    }
    return line.ends_with('\n') ? line.substr(line.size() - 1) : std::string_view();
}

std::string_view Content(std::string_view line) { return line.substr(0, line.size() - Ending(line).size()); }

// `after` holds `before`'s lines in order with `added` lines inserted at `at`; a last line of
// `before` without a line end may have gained one.
bool SameLinesExceptInsertion(const std::vector<std::string_view>& before,
                              const std::vector<std::string_view>& after, std::size_t at, std::size_t added)
{
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::string_view moved = after[i < at ? i : i + added];
        const std::string_view gained = moved.starts_with(before[i]) ? moved.substr(before[i].size()) : "";
        const bool gainedEnding = i + 1 == before.size() && Ending(before[i]).empty() && at == before.size() &&
                                  (gained == "\n" || gained == "\r\n");
        if (moved != before[i] && !gainedEnding) {
            return false;
        }
    }
    return true;
}

// Exactly one line changed, its line end kept, and it now holds the value.
bool OneLineReplaced(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
                     std::string_view entryValue)
{
    if (after.size() != before.size()) {
        return false;
    }
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] == before[i]) {
            continue;
        }
        ++changed;
        if (Ending(after[i]) != Ending(before[i]) || !Content(after[i]).ends_with("=" + std::string(entryValue))) {
            return false;
        }
    }
    return changed <= 1;
}

bool OneEntryAdded(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
                   std::string_view entry)
{
    if (after.size() != before.size() + 1) {
        return false;
    }
    for (std::size_t at = 1; at < after.size(); ++at) {
        if (Content(after[at]) == entry && SameLinesExceptInsertion(before, after, at, 1)) {
            return true;
        }
    }
    return false;
}

bool SectionAdded(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
                  std::string_view header, std::string_view entry)
{
    const std::size_t at = before.size();
    return after.size() == at + 2 && Content(after[at]) == header && Content(after[at + 1]) == entry &&
           SameLinesExceptInsertion(before, after, at, 2);
}

bool IsPlainValue(std::string_view value)
{
    if (value != Trim(value)) {
        return false;
    }
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return !quoted;
}

void CheckReads(const fs::path& file, const FuzzInput& input)
{
    const CConfig config(file);
    const std::string text = config.GetString(input.section, input.key, "");
    Require(text.size() < CConfig::kStringBufferChars && text.find('\0') == std::string::npos);
    (void)config.GetInt(input.section, input.key, 0);
    std::vector<std::string> keys;
    std::vector<std::string> values;
    Require(config.GetSection(input.section, keys, values) == static_cast<int>(keys.size()) &&
            keys.size() == values.size());
}

void CheckWrite(const fs::path& file, const FuzzInput& input)
{
    const bool written = platform::WritePrivateProfileString(input.section, input.key, input.value, file);
    const std::string after = platform::ReadFileContents(file).value();
    if (!written) {
        Require(after == input.file);
        return;
    }
    const bool hadMark = std::string_view(input.file).starts_with(kByteOrderMark);
    Require(std::string_view(after).starts_with(kByteOrderMark) == hadMark);
    const std::size_t markSize = hadMark ? kByteOrderMark.size() : 0;
    const auto linesBefore = Lines(std::string_view(input.file).substr(markSize));
    const auto linesAfter = Lines(std::string_view(after).substr(markSize));
    const std::string entry = std::string(Trim(input.key)) + "=" + std::string(Trim(input.value));
    const std::string header = "[" + std::string(Trim(input.section)) + "]";
    Require(OneLineReplaced(linesBefore, linesAfter, Trim(input.value)) ||
            OneEntryAdded(linesBefore, linesAfter, entry) || SectionAdded(linesBefore, linesAfter, header, entry));

    const std::string missing(1, '\0');  // no written value holds a NUL
    const std::string read = platform::GetPrivateProfileString(input.section, input.key, missing, file);
    Require(read != missing);
    if (IsPlainValue(input.value)) {
        Require(read == input.value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    const FuzzInput input = Split(std::string_view(reinterpret_cast<const char*>(data), size));
    const fs::path file = folder.Path() / "Euchre.ini";
    Require(platform::ReplaceFileContents(file, input.file));
    CheckReads(file, input);
    CheckWrite(file, input);
    return 0;
}
