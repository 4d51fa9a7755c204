// Fuzzes the settings-file functions with any file, then one write.
//
// Input: "section\0key\0value\0" followed by the file's bytes; an input with fewer than three
// NULs is the file alone, written to as [OPTIONS] PlaySpeed=1500.
// Checked:
// - reading any file neither fails nor returns a string longer than the read buffer;
// - a write either is refused and leaves the file as it was, or changes exactly one of its
//   lines (a key replaced), or adds one line (a new key) or two (a new section with its key)
//   and leaves every other line unit for unit as it was (the last line may gain the line end
//   that it lacked); the byte-order mark stays, and so does a UTF-16 file's odd last byte.
//   Lines are compared as code units of the file's encoding (16-bit units after a UTF-16 mark
//   FF FE or FE FF, bytes otherwise) and end at LF, CR LF or a lone CR. The changed or added
//   line's text is compared where these checks can spell it: in an 8-bit file, or ASCII text
//   in a UTF-16 file;
// - reading the key after a write gives the value written (exactly, for a value without
//   surrounding blanks or quotes), in a UTF-16 file as in any other.
#include "app/settings/config.h"
#include "platform/ini/file_contents.h"
#include "platform/ini/private_profile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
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

// A file as these checks see it: its byte-order mark, its text as code units, and the odd
// last byte of a UTF-16 file.
struct StoredUnits {
    std::string_view mark;
    bool utf16 = false;
    std::u16string units;
    std::string_view incompleteUnit;
};

StoredUnits ReadUnits(std::string_view bytes)
{
    StoredUnits file;
    const bool littleEndian = bytes.starts_with(kUtf16LeMark);
    file.utf16 = littleEndian || bytes.starts_with(kUtf16BeMark);
    const std::size_t markSize = file.utf16 ? 2 : bytes.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    file.mark = bytes.substr(0, markSize);
    bytes.remove_prefix(markSize);
    const std::size_t unitSize = file.utf16 ? 2 : 1;
    file.incompleteUnit = bytes.substr(bytes.size() - bytes.size() % unitSize);
    const auto byte = [&](std::size_t at) { return static_cast<char16_t>(static_cast<unsigned char>(bytes[at])); };
    for (std::size_t i = 0; i + unitSize <= bytes.size(); i += unitSize) {
        if (!file.utf16) {
            file.units += byte(i);
        } else {
            file.units += littleEndian ? static_cast<char16_t>(byte(i) | byte(i + 1) << 8)
                                       : static_cast<char16_t>(byte(i) << 8 | byte(i + 1));
        }
    }
    return file;
}

// Written text as the file's code units; nullopt for text beyond ASCII in a UTF-16 file, which
// these checks do not spell out.
std::optional<std::u16string> AsUnits(std::string_view text, bool utf16)
{
    std::u16string units;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (utf16 && byte >= 0x80) {
            return std::nullopt;
        }
        units += static_cast<char16_t>(byte);
    }
    return units;
}

// The text's lines, each with its line end (LF, CR LF or a lone CR; none for a last line
// without one).
std::vector<std::u16string_view> Lines(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        if (text[i] == u'\n' || text[i] == u'\r') {
            lines.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

std::u16string_view Ending(std::u16string_view line)
{
    if (line.ends_with(u"\r\n")) {
        return line.substr(line.size() - 2);
    }
    return line.ends_with(u'\n') || line.ends_with(u'\r') ? line.substr(line.size() - 1) : std::u16string_view();
}

std::u16string_view Content(std::u16string_view line) { return line.substr(0, line.size() - Ending(line).size()); }

// Whether a line's content is `expected`, or may be when the checks cannot spell it.
bool MayBe(std::u16string_view content, const std::optional<std::u16string>& expected)
{
    return !expected || content == *expected;
}

// `after` holds `before`'s lines in order with `added` lines inserted at `at`; a last line of
// `before` without a line end may have gained one.
bool SameLinesExceptInsertion(const std::vector<std::u16string_view>& before,
                              const std::vector<std::u16string_view>& after, std::size_t at, std::size_t added)
{
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::u16string_view moved = after[i < at ? i : i + added];
        const std::u16string_view gained = moved.starts_with(before[i]) ? moved.substr(before[i].size()) : u"";
        const bool gainedEnding = i + 1 == before.size() && Ending(before[i]).empty() && at == before.size() &&
                                  (gained == u"\n" || gained == u"\r\n" || gained == u"\r");
        if (moved != before[i] && !gainedEnding) {
            return false;
        }
    }
    return true;
}

// Exactly one line changed, its line end kept, and it now holds the value.
bool OneLineReplaced(const std::vector<std::u16string_view>& before, const std::vector<std::u16string_view>& after,
                     const std::optional<std::u16string>& entryValue)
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
        const std::u16string_view content = Content(after[i]);
        const bool holdsValue = !entryValue || content.ends_with(u"=" + *entryValue);
        if (Ending(after[i]) != Ending(before[i]) || !holdsValue) {
            return false;
        }
    }
    return changed <= 1;
}

bool OneEntryAdded(const std::vector<std::u16string_view>& before, const std::vector<std::u16string_view>& after,
                   const std::optional<std::u16string>& entry)
{
    if (after.size() != before.size() + 1) {
        return false;
    }
    for (std::size_t at = 1; at < after.size(); ++at) {
        if (MayBe(Content(after[at]), entry) && SameLinesExceptInsertion(before, after, at, 1)) {
            return true;
        }
    }
    return false;
}

bool SectionAdded(const std::vector<std::u16string_view>& before, const std::vector<std::u16string_view>& after,
                  const std::optional<std::u16string>& header, const std::optional<std::u16string>& entry)
{
    const std::size_t at = before.size();
    return after.size() == at + 2 && MayBe(Content(after[at]), header) && MayBe(Content(after[at + 1]), entry) &&
           SameLinesExceptInsertion(before, after, at, 2);
}

bool IsPlainValue(std::string_view value)
{
    if (value != Trim(value)) {
        return false;
    }
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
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
    const StoredUnits before = ReadUnits(input.file);
    const StoredUnits rewritten = ReadUnits(after);
    Require(rewritten.mark == before.mark && rewritten.incompleteUnit == before.incompleteUnit);
    const auto linesBefore = Lines(before.units);
    const auto linesAfter = Lines(rewritten.units);
    const auto entry = AsUnits(std::string(Trim(input.key)) + "=" + std::string(Trim(input.value)), before.utf16);
    const auto header = AsUnits("[" + std::string(Trim(input.section)) + "]", before.utf16);
    const auto value = AsUnits(Trim(input.value), before.utf16);
    Require(OneLineReplaced(linesBefore, linesAfter, value) || OneEntryAdded(linesBefore, linesAfter, entry) ||
            SectionAdded(linesBefore, linesAfter, header, entry));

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
