/*
 * Keeps INI text as its stored bytes and edits it by splicing single lines, so that the comments,
 * spacing and encoding around an edit survive. There is no index: a lookup walks the body line by
 * line, decodes and parses each line, and hands it to a visitor that returns false to stop.
 * SetValue uses the same walk to find a byte offset, then replaces or inserts encoded bytes there.
 * Offsets count from the start of m_bytes, byte order mark included, and hold only until the next
 * edit.
 */
#include "platform/ini/ini_document.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Only the letters A to Z are folded; other bytes must match exactly, whatever the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

enum class LineKind {
    Blank,
    Comment,
    Section,
    Key,      // name=value
    NameOnly  // an entry without '=': listed with its section, never found as a key
};

bool IsEntry(LineKind kind) { return kind == LineKind::Key || kind == LineKind::NameOnly; }

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string_view name;   // section name or entry name
    std::string_view value;  // a key's value
};

// The name and value are views into `raw`, so they last no longer than the text they were parsed
// from.
ParsedLine ParseLine(std::string_view raw)
{
    const std::string_view line = Trim(raw);
    if (line.empty()) {
        return {};
    }
    if (line.front() == ';') {
        return {LineKind::Comment, {}, {}};
    }
    if (line.front() == '[') {
        // The last ']' closes the header and what follows it is ignored: "[Main] x" names Main.
        // Without a ']' the line is read as an entry, so "[a=b" is a key named "[a".
        const auto close = line.rfind(']');
        if (close != std::string_view::npos) {
            return {LineKind::Section, Trim(line.substr(1, close - 1)), {}};
        }
    }
    // The first '=' splits the line, so "a=b=c" is the key a with the value "b=c".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return {LineKind::NameOnly, line, {}};
    }
    return {LineKind::Key, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

struct IniDocument::KeyPlace {
    // The entry to replace: where its stored text lies, and its name as the file spells it.
    std::optional<std::size_t> entryOffset;
    std::size_t entrySize = 0;
    std::string entryName;
    // Where a new key goes: past the section's last entry, or past its header; none when there
    // is no such section.
    std::optional<std::size_t> insertAt;
};

IniDocument::IniDocument(std::string bytes) : m_bytes(std::move(bytes))
{
    const StoredText stored = SplitStoredText(m_bytes);
    m_encoding = stored.encoding;
    m_bodyBegin = stored.byteOrderMark.size();
    // Bytes at the end that make no whole unit are kept out of the body, so new lines go before
    // them and they stay last.
    m_incompleteUnitSize = stored.incompleteUnit.size();
    StoredLineReader reader(stored.body, m_encoding);
    // The first line end found is the one added lines will use, in its stored form; a body without
    // one gets an encoded line feed.
    while (const auto line = reader.Next()) {
        if (!line->ending.empty()) {
            m_newLineEnding = line->ending;
            break;
        }
    }
    if (m_newLineEnding.empty()) {
        m_newLineEnding = EncodeText("\n", m_encoding).value_or("\n");
    }
}

template <typename Visit>
void IniDocument::ForEachLine(Visit visit) const
{
    StoredLineReader reader(Body(), m_encoding);
    std::string decoded;
    while (const auto stored = reader.Next()) {
        std::string_view text = stored->text;
        if (m_encoding != TextEncoding::Bytes) {
            // One buffer serves all lines, so the decoded text a visitor gets is overwritten by
            // the next line; what it wants to keep it must copy.
            decoded = DecodeText(stored->text, m_encoding);
            text = decoded;
        }
        // Body() is a view of m_bytes, so the distance between the pointers is the line's offset
        // there. A visitor must therefore not change m_bytes.
        const auto offset = static_cast<std::size_t>(stored->text.data() - m_bytes.data());
        if (!visit(Line{offset, stored->text, stored->ending, text})) {
            return;
        }
    }
}

// Visits the lines after the first header of that name, up to the next header. The result is where
// the header line ends, even when the visitor stopped early, and nullopt when there is no such
// header.
template <typename Visit>
std::optional<std::size_t> IniDocument::ForEachLineOfSection(std::string_view section, Visit visit) const
{
    section = Trim(section);
    std::optional<std::size_t> headerEnd;
    ForEachLine([&](const Line& line) {
        const ParsedLine parsed = ParseLine(line.text);
        if (parsed.kind == LineKind::Section) {
            if (headerEnd) {
                return false;  // the first section of the name has ended
            }
            if (EqualsIgnoringCase(parsed.name, section)) {
                headerEnd = line.End();
            }
            return true;
        }
        return !headerEnd || visit(line, parsed);
    });
    return headerEnd;
}

std::optional<std::string> IniDocument::FindValue(std::string_view section, std::string_view key) const
{
    key = Trim(key);
    std::optional<std::string> value;
    ForEachLineOfSection(section, [&](const Line&, const ParsedLine& parsed) {
        // The first key of the name wins. "key=" gives an empty string, while a bare "key" is
        // passed over and, alone, gives nullopt.
        if (parsed.kind == LineKind::Key && EqualsIgnoringCase(parsed.name, key)) {
            value = std::string(parsed.value);
            return false;
        }
        return true;
    });
    return value;
}

std::vector<IniEntry> IniDocument::SectionEntries(std::string_view section) const
{
    std::vector<IniEntry> entries;
    ForEachLineOfSection(section, [&](const Line&, const ParsedLine& parsed) {
        if (IsEntry(parsed.kind)) {
            entries.push_back({std::string(parsed.name), std::string(parsed.value)});
        }
        return true;
    });
    return entries;
}

IniDocument::KeyPlace IniDocument::FindKeyPlace(std::string_view section, std::string_view key) const
{
    KeyPlace place;
    std::optional<std::size_t> lastEntryEnd;
    const auto headerEnd = ForEachLineOfSection(section, [&](const Line& line, const ParsedLine& parsed) {
        if (!IsEntry(parsed.kind)) {
            return true;
        }
        // Unlike FindValue, this also matches an entry without '=', so setting a bare "key" turns
        // that line into "key=value" and adds no second one.
        if (EqualsIgnoringCase(parsed.name, key)) {
            place.entryOffset = line.offset;
            place.entrySize = line.storedText.size();
            place.entryName = parsed.name;
            return false;
        }
        // Only entries move this mark, so blank lines and comments that end a section stay below a
        // new key. In "[A]\nx=1\n\n[B]" the key goes in at offset 8, before the empty line.
        lastEntryEnd = line.End();
        return true;
    });
    if (headerEnd) {
        place.insertAt = lastEntryEnd.value_or(*headerEnd);
    }
    return place;
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view trimmedSection = Trim(section);
    const std::string_view trimmedKey = Trim(key);
    // These inputs could not be read back as given: the key "a=b" set to 1 would be read as a with
    // the value "b=1". Line breaks are looked for before trimming, because Trim would quietly drop
    // a CR at either end.
    const bool refused = HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || trimmedKey.empty() ||
                         trimmedKey.find('=') != std::string_view::npos || trimmedKey.front() == '[' ||
                         trimmedKey.front() == ';' || trimmedSection.find(']') != std::string_view::npos;
    if (refused) {
        return false;
    }
    const std::string trimmedValue(Trim(value));
    const KeyPlace place = FindKeyPlace(trimmedSection, trimmedKey);
    if (place.entryOffset) {
        const auto replacement = Encode(place.entryName + "=" + trimmedValue);
        if (!replacement) {
            return false;
        }
        // The whole stored text of the line is replaced but not its line end: "  Key = 1" set to 2
        // becomes "Key=2", in the file's own spelling of the name.
        m_bytes.replace(*place.entryOffset, place.entrySize, *replacement);
        return true;
    }
    const std::string entry = std::string(trimmedKey) + "=" + trimmedValue;
    if (place.insertAt) {
        return InsertLine(*place.insertAt, entry);
    }
    const std::string header = "[" + std::string(trimmedSection) + "]";
    // Both lines are encoded once ahead of the edit, so that an entry the encoding cannot hold
    // does not leave a new header with nothing under it.
    if (!Encode(header) || !Encode(entry)) {
        return false;
    }
    // BodyEnd() is asked again for the entry, since inserting the header has moved the end.
    return InsertLine(BodyEnd(), header) && InsertLine(BodyEnd(), entry);
}

std::optional<std::string> IniDocument::Encode(std::string_view text) const { return EncodeText(text, m_encoding); }

std::size_t IniDocument::BodyEnd() const { return m_bytes.size() - m_incompleteUnitSize; }

std::string_view IniDocument::Body() const
{
    return std::string_view(m_bytes).substr(m_bodyBegin, BodyEnd() - m_bodyBegin);
}

bool IniDocument::InsertLine(std::size_t offset, std::string_view text)
{
    auto stored = Encode(text);
    if (!stored) {
        return false;
    }
    const std::string_view body = Body();
    const std::string_view after = body.substr(offset - m_bodyBegin);
    const auto isEnding = [&](std::string_view stored, std::string_view ending) {
        return DecodeText(stored, m_encoding) == ending;
    };
    // The line before has no line end only where the body ends without one.
    const bool previousUnended = offset > m_bodyBegin && after.empty() && !EndsWithLineEnd();
    // A last line without an end gets one first: adding "b=2" to the body "[S]\na=1" gives
    // "[S]\na=1\nb=2\n", not "a=1b=2".
    std::string lines = previousUnended ? m_newLineEnding : std::string();
    lines += *stored;
    lines += m_newLineEnding;
    // A line ended by a lone CR, put before an empty line ended by LF, would make one CR LF of
    // the two and so lose the empty line: the added line ends with CR and that LF instead.
    const auto next = StoredLineReader(after, m_encoding).Next();
    if (next && next->text.empty() && isEnding(next->ending, "\n") && isEnding(m_newLineEnding, "\r")) {
        lines += next->ending;
    }
    // The insertion comes last because it may move the bytes that `body`, `after` and `next` view.
    m_bytes.insert(offset, lines);
    return true;
}

bool IniDocument::EndsWithLineEnd() const
{
    const std::string_view body = Body();
    // Outside the Bytes encoding a whole two-byte unit is decoded, since half of one can look like
    // a line feed: U+0A41 in little-endian UTF-16 ends with the byte 0A.
    const std::size_t unit = m_encoding == TextEncoding::Bytes ? 1 : 2;
    if (body.size() < unit) {
        return false;
    }
    const std::string last = DecodeText(body.substr(body.size() - unit), m_encoding);
    return last == "\n" || last == "\r";
}

}  // namespace platform
