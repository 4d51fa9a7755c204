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
    // The file's bytes as stored (empty for a file that is not there yet). The document keeps
    // them as they are and reads its lines from them as it goes: it holds no copy of each line,
    // so a file of millions of empty lines costs no more than its bytes.
    explicit IniDocument(std::string bytes = {});

    // The value of the first key named `key` in the first section named `section`.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;

    // The entries of the first section named `section`, in file order (empty when missing).
    std::vector<IniEntry> SectionEntries(std::string_view section) const;

    // Replaces the first entry of the key's name in its section, keeping the name's spelling
    // and the line's line end: a key's line, or an entry without '=' (which thus becomes the
    // key, as a reader that takes such a line for the key would expect). Without one, adds the
    // key after the last entry of its section, or the section with the key at the end. An added
    // line takes the file's first line end (LF in a file without one), except that a lone CR
    // becomes CR LF before an empty line ended by LF, which the CR would otherwise join.
    // Refused: names and values that would change the file's structure (a line break anywhere,
    // an empty key, a key with '=' or starting with '[' or ';', a section with ']'), and text
    // that is not valid UTF-8 for a UTF-16 file. Returns false, changing nothing, when refused.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file as stored, in its own encoding, with the changes made since.
    const std::string& Bytes() const { return m_bytes; }

private:
    // One line of the file, where it stands in the stored bytes.
    struct Line {
        std::size_t offset;  // of its stored text
        std::string_view storedText;
        std::string_view storedEnding;  // empty for a last line without a line end
        std::string_view text;          // as read: UTF-8 for a UTF-16 file; valid for one visit

        std::size_t End() const { return offset + storedText.size() + storedEnding.size(); }
    };
    // Where a write goes within the first section of a name.
    struct KeyPlace;

    // Calls `visit` with each line in file order until it returns false.
    template <typename Visit>
    void ForEachLine(Visit visit) const;
    // Calls `visit` with each line of the first section named `section` after its header, and
    // that line's reading, until `visit` returns false or the section ends. Returns where the
    // section's header line ends; nullopt when there is no such section.
    template <typename Visit>
    std::optional<std::size_t> ForEachLineOfSection(std::string_view section, Visit visit) const;
    KeyPlace FindKeyPlace(std::string_view section, std::string_view key) const;

    // Puts `text` on a line of its own at byte `offset`, where a line begins or the body ends.
    // False when the file's encoding cannot hold the text.
    bool InsertLine(std::size_t offset, std::string_view text);
    // Whether the last line has a line end (false for an empty body).
    bool EndsWithLineEnd() const;
    std::optional<std::string> Encode(std::string_view text) const;
    // The stored lines: the bytes between the byte-order mark and a UTF-16 file's odd last byte.
    std::string_view Body() const;
    // Where the lines end in the stored bytes.
    std::size_t BodyEnd() const;

    std::string m_bytes;
    TextEncoding m_encoding = TextEncoding::Bytes;
    std::size_t m_bodyBegin = 0;           // the byte-order mark's size
    std::size_t m_incompleteUnitSize = 0;  // a UTF-16 file's odd last byte, kept at the very end
    std::string m_newLineEnding;           // as stored: the file's first line end, used for added lines
};

}  // namespace platform
