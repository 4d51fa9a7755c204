// A Windows-style INI text kept line by line, so that changing one value rewrites one line and
// leaves every other byte (comments, blank lines, junk lines, line ends) as it was.
//
// How lines are read:
// - A line whose first non-blank character is '[' and which holds a ']' starts a section; the
//   section's name is the text between the '[' and the last ']', blanks trimmed.
// - A line whose first non-blank character is ';' is a comment: kept, never read.
// - Any other non-blank line is an entry: its name is the text before the first '=', its value
//   the text after it, both with blanks trimmed. A line without '=' is an entry with that name
//   and an empty value.
// - Section and entry names match without regard to ASCII case; the first match wins.
// - Lines before the first section belong to no section and are never read.
// - A UTF-8 byte-order mark at the very start is no part of the first line; it is kept.
// - Names asked for are trimmed of blanks as the names in the file are.
// Not thread-safe: one owner at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct IniEntry {
    std::string name;
    std::string value;
    friend bool operator==(const IniEntry&, const IniEntry&) = default;
};

class IniDocument {
public:
    explicit IniDocument(std::string_view text = {});

    // The value of the first entry named `key` in the first section named `section`.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;

    // The entries of the first section named `section`, in file order (empty when missing).
    std::vector<IniEntry> SectionEntries(std::string_view section) const;

    // Replaces the value of an existing entry (its name keeps its spelling), or adds the entry
    // after the last entry of its section, or adds the section with the entry at the end.
    // Names and values that would change the file's structure are refused: a line break
    // anywhere, an empty key, a key with '=' or starting with '[' or ';', a section with ']'.
    // Returns false, changing nothing, when refused.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole text, as read with the changes made since.
    std::string Text() const;

private:
    struct Line {
        std::string text;    // without its line end
        std::string ending;  // "\n", "\r\n", or "" for a last line without one
    };

    // Index of the header line of the first section named `section`, if any.
    std::optional<std::size_t> FindSection(std::string_view section) const;
    // One past the last line of the section whose header is at `header`.
    std::size_t SectionEnd(std::size_t header) const;
    void InsertLine(std::size_t index, std::string text);

    std::string m_byteOrderMark;  // the UTF-8 mark the text began with, or empty
    std::vector<Line> m_lines;
    std::string m_newLineEnding = "\n";  // the file's first line end, used for added lines
};

}  // namespace platform
