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
        const auto close = line.rfind(']');
        if (close != std::string_view::npos) {
            return {LineKind::Section, Trim(line.substr(1, close - 1)), {}};
        }
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return {LineKind::NameOnly, line, {}};
    }
    return {LineKind::Key, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniDocument::IniDocument(std::string_view bytes)
{
    const StoredText stored = SplitStoredText(bytes);
    m_encoding = stored.encoding;
    m_byteOrderMark = stored.byteOrderMark;
    m_incompleteUnit = stored.incompleteUnit;
    for (const StoredLine& line : stored.lines) {
        m_lines.push_back({DecodeText(line.text, m_encoding), std::string(line.text), std::string(line.ending)});
        if (m_newLineEnding.empty()) {
            m_newLineEnding = line.ending;
        }
    }
    if (m_newLineEnding.empty()) {
        m_newLineEnding = EncodeText("\n", m_encoding).value_or("\n");
    }
}

std::optional<std::size_t> IniDocument::FindSection(std::string_view section) const
{
    section = Trim(section);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const ParsedLine parsed = ParseLine(m_lines[i].text);
        if (parsed.kind == LineKind::Section && EqualsIgnoringCase(parsed.name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t IniDocument::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < m_lines.size() && ParseLine(m_lines[i].text).kind != LineKind::Section) {
        ++i;
    }
    return i;
}

std::optional<std::string> IniDocument::FindValue(std::string_view section, std::string_view key) const
{
    const auto header = FindSection(section);
    if (!header) {
        return std::nullopt;
    }
    key = Trim(key);
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const ParsedLine parsed = ParseLine(m_lines[i].text);
        if (parsed.kind == LineKind::Key && EqualsIgnoringCase(parsed.name, key)) {
            return std::string(parsed.value);
        }
    }
    return std::nullopt;
}

std::vector<IniEntry> IniDocument::SectionEntries(std::string_view section) const
{
    std::vector<IniEntry> entries;
    const auto header = FindSection(section);
    if (!header) {
        return entries;
    }
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const ParsedLine parsed = ParseLine(m_lines[i].text);
        if (IsEntry(parsed.kind)) {
            entries.push_back({std::string(parsed.name), std::string(parsed.value)});
        }
    }
    return entries;
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view trimmedSection = Trim(section);
    const std::string_view trimmedKey = Trim(key);
    const bool refused = HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || trimmedKey.empty() ||
                         trimmedKey.find('=') != std::string_view::npos || trimmedKey.front() == '[' ||
                         trimmedKey.front() == ';' || trimmedSection.find(']') != std::string_view::npos;
    if (refused) {
        return false;
    }
    const std::string trimmedValue(Trim(value));
    const std::string entry = std::string(trimmedKey) + "=" + trimmedValue;

    const auto header = FindSection(trimmedSection);
    if (!header) {
        auto headerLine = MakeLine("[" + std::string(trimmedSection) + "]");
        auto entryLine = MakeLine(entry);
        if (!headerLine || !entryLine) {
            return false;
        }
        InsertLine(m_lines.size(), std::move(*headerLine));
        InsertLine(m_lines.size(), std::move(*entryLine));
        return true;
    }
    const std::size_t end = SectionEnd(*header);
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < end; ++i) {
        const ParsedLine parsed = ParseLine(m_lines[i].text);
        if (parsed.kind == LineKind::Key && EqualsIgnoringCase(parsed.name, trimmedKey)) {
            auto replacement = MakeLine(std::string(parsed.name) + "=" + trimmedValue);
            if (!replacement) {
                return false;
            }
            replacement->storedEnding = std::move(m_lines[i].storedEnding);
            m_lines[i] = std::move(*replacement);
            return true;
        }
        // An entry without '=' counts for the place of a new key, which thus comes last in the
        // section's list of entries too.
        if (IsEntry(parsed.kind)) {
            insertAt = i + 1;
        }
    }
    auto line = MakeLine(entry);
    if (!line) {
        return false;
    }
    InsertLine(insertAt, std::move(*line));
    return true;
}

std::optional<IniDocument::Line> IniDocument::MakeLine(std::string text) const
{
    auto stored = EncodeText(text, m_encoding);
    if (!stored) {
        return std::nullopt;
    }
    return Line{std::move(text), std::move(*stored), m_newLineEnding};
}

void IniDocument::InsertLine(std::size_t index, Line line)
{
    if (index > 0 && m_lines[index - 1].storedEnding.empty()) {
        m_lines[index - 1].storedEnding = m_newLineEnding;
    }
    // A line ended by a lone CR, put before an empty line ended by LF, would make one CR LF of
    // the two and so lose the empty line: the added line ends with CR and that LF instead.
    const auto endsWith = [&](const Line& of, std::string_view ending) {
        return DecodeText(of.storedEnding, m_encoding) == ending;
    };
    if (index < m_lines.size() && m_lines[index].text.empty() && endsWith(m_lines[index], "\n") &&
        endsWith(line, "\r")) {
        line.storedEnding += m_lines[index].storedEnding;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

std::string IniDocument::Bytes() const
{
    std::string bytes = m_byteOrderMark;
    for (const Line& line : m_lines) {
        bytes += line.storedText;
        bytes += line.storedEnding;
    }
    return bytes + m_incompleteUnit;
}

}  // namespace platform
