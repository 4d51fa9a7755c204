#include "platform/ini/ini_document.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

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
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

enum class LineKind { Blank, Comment, Section, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string_view name;   // section name or entry name
    std::string_view value;  // entry value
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
        return {LineKind::Entry, line, {}};
    }
    return {LineKind::Entry, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniDocument::IniDocument(std::string_view text)
{
    if (text.starts_with(kUtf8ByteOrderMark)) {
        m_byteOrderMark = kUtf8ByteOrderMark;
        text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    bool endingSeen = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.text = std::string(text);
            text = {};
        } else {
            const bool crlf = newline > 0 && text[newline - 1] == '\r';
            line.text = std::string(text.substr(0, crlf ? newline - 1 : newline));
            line.ending = crlf ? "\r\n" : "\n";
            text.remove_prefix(newline + 1);
            if (!endingSeen) {
                m_newLineEnding = line.ending;
                endingSeen = true;
            }
        }
        m_lines.push_back(std::move(line));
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
        if (parsed.kind == LineKind::Entry && EqualsIgnoringCase(parsed.name, key)) {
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
        if (parsed.kind == LineKind::Entry) {
            entries.push_back({std::string(parsed.name), std::string(parsed.value)});
        }
    }
    return entries;
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view trimmedSection = Trim(section);
    const std::string_view trimmedKey = Trim(key);
    const bool refused = HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
                         trimmedKey.empty() || trimmedKey.find('=') != std::string_view::npos ||
                         trimmedKey.front() == '[' || trimmedKey.front() == ';' ||
                         trimmedSection.find(']') != std::string_view::npos;
    if (refused) {
        return false;
    }
    const std::string_view trimmedValue = Trim(value);

    const auto header = FindSection(trimmedSection);
    if (!header) {
        InsertLine(m_lines.size(), "[" + std::string(trimmedSection) + "]");
        InsertLine(m_lines.size(), std::string(trimmedKey) + "=" + std::string(trimmedValue));
        return true;
    }
    const std::size_t end = SectionEnd(*header);
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < end; ++i) {
        const ParsedLine parsed = ParseLine(m_lines[i].text);
        if (parsed.kind != LineKind::Entry) {
            continue;
        }
        if (EqualsIgnoringCase(parsed.name, trimmedKey)) {
            m_lines[i].text = std::string(parsed.name) + "=" + std::string(trimmedValue);
            return true;
        }
        insertAt = i + 1;
    }
    InsertLine(insertAt, std::string(trimmedKey) + "=" + std::string(trimmedValue));
    return true;
}

void IniDocument::InsertLine(std::size_t index, std::string text)
{
    if (index > 0 && m_lines[index - 1].ending.empty()) {
        m_lines[index - 1].ending = m_newLineEnding;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index), Line{std::move(text), m_newLineEnding});
}

std::string IniDocument::Text() const
{
    std::string text = m_byteOrderMark;
    for (const Line& line : m_lines) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

}  // namespace platform
