/*
 * Splits a file's bytes into byte-order mark, body and odd last byte, cuts the body into lines,
 * and converts between UTF-8 and stored UTF-16. The encoding found by SplitStoredText sets the
 * unit size by which lines are scanned, so offsets stay on unit boundaries. Decoding is lenient
 * and puts U+FFFD for what it cannot read, while encoding is strict and returns nothing for
 * malformed UTF-8. The pieces and lines are views into the caller's bytes, which must outlive
 * them.
 */
#include "platform/ini/text_encoding.h"

#include <algorithm>

namespace platform {
namespace {

struct ByteOrderMark {
    std::string_view bytes;
    TextEncoding encoding;
};
// No mark here is a prefix of another, so their order does not matter. The UTF-8 mark selects
// Bytes, as such text needs no conversion.
constexpr ByteOrderMark kByteOrderMarks[] = {
    {"\xEF\xBB\xBF", TextEncoding::Bytes},
    {"\xFF\xFE", TextEncoding::Utf16Le},
    {"\xFE\xFF", TextEncoding::Utf16Be},
};

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::size_t UnitSize(TextEncoding encoding) { return encoding == TextEncoding::Bytes ? 1 : 2; }

// The code unit that starts at byte `offset`; the unit must lie whole within `stored`.
char32_t UnitAt(std::string_view stored, std::size_t offset, TextEncoding encoding)
{
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended, which would
    // spoil the OR below.
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(stored[i])); };
    switch (encoding) {
    case TextEncoding::Utf16Le: return byte(offset) | byte(offset + 1) << 8;
    case TextEncoding::Utf16Be: return byte(offset) << 8 | byte(offset + 1);
    case TextEncoding::Bytes: break;
    }
    return byte(offset);
}

void AppendUtf16Unit(std::string& out, char32_t unit, TextEncoding encoding)
{
    // The unit must fit in 16 bits; higher bits would be lost, so larger code points have to be
    // split into surrogates first.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += encoding == TextEncoding::Utf16Le ? low : high;
    out += encoding == TextEncoding::Utf16Le ? high : low;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    const auto put = [&](char32_t byte) { out += static_cast<char>(byte); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | codePoint >> 6);
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits go into the lead byte, then six bits into
        // each continuation byte.
        put(0xE0 | codePoint >> 12);
        put(0x80 | (codePoint >> 6 & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | codePoint >> 18);
        put(0x80 | (codePoint >> 12 & 0x3F));
        put(0x80 | (codePoint >> 6 & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

// The forms of a UTF-8 sequence, told by its lead byte: (lead & leadMask) == leadBits.
struct Utf8Form {
    unsigned char leadMask;
    unsigned char leadBits;
    std::size_t length;
    char32_t smallest;  // below it, the form is over-long
};
// A byte matches at most one form. A continuation byte (10xxxxxx) matches none, so it is rejected
// as a lead.
constexpr Utf8Form kUtf8Forms[] = {
    {0x80, 0x00, 1, 0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

// Takes the first code point off non-empty UTF-8 `text`; nullopt when it is not well formed
// (a bad lead byte, a bad or missing continuation byte, an over-long form, a surrogate, a code
// point beyond U+10FFFF).
std::optional<char32_t> TakeUtf8CodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    for (const Utf8Form& form : kUtf8Forms) {
        if ((lead & form.leadMask) != form.leadBits) {
            continue;
        }
        if (text.size() < form.length) {
            return std::nullopt;
        }
        // The inverted mask leaves the lead's payload bits: 0xE2 with mask 0xF0 gives 2.
        char32_t codePoint = lead & static_cast<unsigned char>(~form.leadMask);
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        // C0 80 decodes to 0, below the two-byte form's smallest 0x80, and is refused as
        // over-long.
        if (codePoint < form.smallest || codePoint > kLastCodePoint || IsHighSurrogate(codePoint) ||
            IsLowSurrogate(codePoint)) {
            return std::nullopt;
        }
        // The view shrinks on success alone, and by the whole sequence; CutWithoutSplittingUtf8
        // measures a character's length by this.
        text.remove_prefix(form.length);
        return codePoint;
    }
    return std::nullopt;
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string_view CutWithoutSplittingUtf8(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return text;
    }
    // The lead byte of the character that the cut falls into lies at most three bytes back.
    std::size_t lead = maxBytes;
    // Stops with `lead` just after the nearest byte that is no continuation byte, having stepped
    // back over three at most.
    while (lead > 0 && maxBytes - lead < 3 && IsUtf8Continuation(text[lead - 1])) {
        --lead;
    }
    // No lead byte is within reach, so there is no character to keep whole and the cut stays at
    // the limit.
    if (lead == 0 || IsUtf8Continuation(text[lead - 1])) {
        return text.substr(0, maxBytes);
    }
    --lead;
    std::string_view character = text.substr(lead);
    const std::size_t before = character.size();
    const bool wellFormed = TakeUtf8CodePoint(character).has_value();
    // Cutting 61 E2 82 AC at 3 finds the lead at 1; the character ends at 4, past the limit, so
    // the result is 61 alone. A character ending exactly at the limit is kept, and malformed bytes
    // are cut at the limit.
    const bool split = wellFormed && lead + (before - character.size()) > maxBytes;
    return text.substr(0, split ? lead : maxBytes);
}

StoredText SplitStoredText(std::string_view bytes)
{
    StoredText stored;
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (bytes.starts_with(mark.bytes)) {
            stored.encoding = mark.encoding;
            stored.byteOrderMark = bytes.substr(0, mark.bytes.size());
            bytes.remove_prefix(mark.bytes.size());
            break;
        }
    }
    const std::size_t unit = UnitSize(stored.encoding);
    // Five bytes of UTF-16 leave one here; with one-byte units the remainder is always zero.
    stored.incompleteUnit = bytes.substr(bytes.size() - bytes.size() % unit);
    bytes.remove_suffix(stored.incompleteUnit.size());
    stored.body = bytes;
    return stored;
}

std::optional<StoredLine> StoredLineReader::Next()
{
    // A body that ends with a line end gives no extra empty line after it.
    if (m_rest.empty()) {
        return std::nullopt;
    }
    const std::size_t unit = UnitSize(m_encoding);
    const auto unitIs = [&](std::size_t offset, char32_t wanted) {
        return offset < m_rest.size() && UnitAt(m_rest, offset, m_encoding) == wanted;
    };
    std::size_t offset = 0;
    if (m_encoding == TextEncoding::Bytes) {
        // With no line end left, the search gives npos, which min turns into the remaining size.
        offset = std::min(m_rest.find_first_of("\r\n"), m_rest.size());
    } else {
        // Whole units are compared because a 0x0A byte can be half of another character, such as
        // U+010A.
        while (offset < m_rest.size() && !unitIs(offset, '\r') && !unitIs(offset, '\n')) {
            offset += unit;
        }
    }
    std::size_t endingSize = 0;
    if (offset < m_rest.size()) {
        // A CR as the last unit stands alone, since unitIs is false past the end.
        endingSize = unitIs(offset, '\r') && unitIs(offset + unit, '\n') ? 2 * unit : unit;
    }
    const StoredLine line{m_rest.substr(0, offset), m_rest.substr(offset, endingSize)};
    m_rest.remove_prefix(offset + endingSize);
    return line;
}

std::string DecodeText(std::string_view stored, TextEncoding encoding)
{
    if (encoding == TextEncoding::Bytes) {
        return std::string(stored);
    }
    std::string text;
    std::size_t offset = 0;
    for (; offset + 2 <= stored.size(); offset += 2) {
        const char32_t unit = UnitAt(stored, offset, encoding);
        const bool pairFollows = offset + 4 <= stored.size() && IsLowSurrogate(UnitAt(stored, offset + 2, encoding));
        if (IsHighSurrogate(unit) && pairFollows) {
            // Steps onto the low surrogate, which the next line reads; the loop then moves past
            // it. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            offset += 2;
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (UnitAt(stored, offset, encoding) - 0xDC00));
        } else {
            // An unpaired surrogate uses up just its own unit, so the one after it is still read.
            AppendUtf8(text, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementCharacter : unit);
        }
    }
    // An odd trailing byte becomes one replacement character.
    if (offset < stored.size()) {
        AppendUtf8(text, kReplacementCharacter);
    }
    return text;
}

std::optional<std::string> EncodeText(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Bytes) {
        return std::string(text);
    }
    std::string stored;
    while (!text.empty()) {
        const auto codePoint = TakeUtf8CodePoint(text);
        if (!codePoint) {
            // One malformed sequence rejects the whole text, and what was encoded so far is
            // dropped.
            return std::nullopt;
        }
        if (*codePoint < 0x10000) {
            AppendUtf16Unit(stored, *codePoint, encoding);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give D83D, its lower ten 0x200
            // give DE00.
            AppendUtf16Unit(stored, 0xD800 + ((*codePoint - 0x10000) >> 10), encoding);
            AppendUtf16Unit(stored, 0xDC00 + ((*codePoint - 0x10000) & 0x3FF), encoding);
        }
    }
    return stored;
}

}  // namespace platform
