// A Windows-style INI file kept line by line, so that changing one value rewrites one line and
// leaves every other byte (comments, blank lines, junk lines, line ends, odd bytes) as it was.
//
// How the file is stored (see text_encoding.h): a UTF-16 file (little- or big-endian, told by
// its byte-order mark) is read as UTF-8 text and written back in UTF-16; any other file is
// 8-bit text used as it stands. A byte-order mark is no part of the first line and is kept.
// A line ends at LF, at CR LF, or at a CR that no LF follows (CR CR LF is a line ended by CR
// and an empty line ended by CR LF).
//
// How lines are read:
// - A line whose first non-blank character is '[' and which holds a ']' starts a section; the
//   section's name is the text between the '[' and the last ']', blanks trimmed.
// - A line whose first non-blank character is ';' is a comment: kept, never read.
// - Any other non-blank line is an entry of its section. An entry with '=' is a key: its name
//   is the text before the first '=', its value the text after it, both with blanks trimmed.
//   An entry without '=' (a key whose '=' and value were deleted by hand) is no key: looking
//   its name up finds nothing, but the section's list of entries holds it, the whole trimmed
//   line as its name and an empty value.
// - Section and key names match without regard to ASCII case; the first match wins.
// - Lines before the first section belong to no section and are never read.
// - Names asked for are trimmed of blanks as the names in the file are.
// Not thread-safe: one owner at a time.
#pragma once

#include "platform/ini/text_encoding.h"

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
    // The file's bytes as stored (empty for a file that is not there yet).
    explicit IniDocument(std::string_view bytes = {});

    // The value of the first key named `key` in the first section named `section`.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;

    // The entries of the first section named `section`, in file order (empty when missing).
    std::vector<IniEntry> SectionEntries(std::string_view section) const;

    // Replaces the value of an existing key (its name keeps its spelling, its line its line
    // end), or adds the key after the last entry of its section, or adds the section with the
    // key at the end. An entry without '=' of the key's name is no key: it stays as it is, and
    // the key is added. An added line takes the file's first line end (LF in a file without
    // one), except that a lone CR becomes CR LF before an empty line ended by LF, which the CR
    // would otherwise join.
    // Refused: names and values that would change the file's structure (a line break anywhere,
    // an empty key, a key with '=' or starting with '[' or ';', a section with ']'), and text
    // that is not valid UTF-8 for a UTF-16 file. Returns false, changing nothing, when refused.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file as stored, in its own encoding, with the changes made since.
    std::string Bytes() const;

private:
    struct Line {
        std::string text;          // as read, in UTF-8 for a UTF-16 file; no line end
        std::string storedText;    // the same text as the file stores it
        std::string storedEnding;  // its line end as the file stores it; "" for a last line without
    };

    // Index of the header line of the first section named `section`, if any.
    std::optional<std::size_t> FindSection(std::string_view section) const;
    // One past the last line of the section whose header is at `header`.
    std::size_t SectionEnd(std::size_t header) const;
    // A new line holding `text`; nullopt when the file's encoding cannot hold it.
    std::optional<Line> MakeLine(std::string text) const;
    void InsertLine(std::size_t index, Line line);

    TextEncoding m_encoding = TextEncoding::Bytes;
    std::string m_byteOrderMark;  // as stored, or empty
    std::vector<Line> m_lines;
    std::string m_incompleteUnit;  // a UTF-16 file's odd last byte, kept at the very end
    std::string m_newLineEnding;   // as stored: the file's first line end, used for added lines
};

}  // namespace platform
