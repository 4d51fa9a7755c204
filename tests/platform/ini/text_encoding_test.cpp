/*
 * Checks the conversion between stored bytes and UTF-8 text in three stages: splitting a file into
 * mark, lines and leftover byte, decoding stored text, and encoding text for storage. Each test
 * runs a table of cases, named in failures through SCOPED_TRACE. Splitting must lose nothing, so
 * its parts are joined again and compared with the input. Decoding replaces what it cannot read,
 * while encoding to UTF-16 refuses malformed input outright.
 */
#include "platform/ini/text_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;

// Owns copies of a line's text and its ending, both still in the file's encoding; the defaulted
// comparison lets whole vectors of lines be compared.
struct Line {
    std::string text;
    std::string ending;
    friend bool operator==(const Line&, const Line&) = default;
};

// One input and the parts expected from it. incompleteUnit is the odd byte left at the end of a
// UTF-16 file, and stays empty for 8-bit text.
struct SplitCase {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    std::string byteOrderMark;
    std::vector<Line> lines;
    std::string incompleteUnit;
};

// UTF-16 line ends count only as whole code units. In the case "line end across two units" the
// little-endian bytes 61 0D 00 0A are the units 0D61 and 0A00: the 0D 00 in the middle looks like
// a CR but straddles both, so the line goes on. Literals with NUL bytes need the s suffix, or the
// string would stop at the first NUL.
TEST(TextEncodingTest, SplitsAtTheLineEndsOfTheFilesOwnEncoding)
{
    // clang-format off
    const SplitCase cases[] = {
        {"empty", "", TextEncoding::Bytes, "", {}, ""},
        {"LF, CR LF, lone CR", "a\nb\r\nc\rd", TextEncoding::Bytes, "",
         {{"a", "\n"}, {"b", "\r\n"}, {"c", "\r"}, {"d", ""}}, ""},
        {"CR CR LF: CR, then an empty line", "a\r\r\n", TextEncoding::Bytes, "", {{"a", "\r"}, {"", "\r\n"}}, ""},
        {"LF CR: two line ends", "a\n\rb", TextEncoding::Bytes, "", {{"a", "\n"}, {"", "\r"}, {"b", ""}}, ""},
        {"UTF-8 mark", "\xEF\xBB\xBFx\n", TextEncoding::Bytes, "\xEF\xBB\xBF", {{"x", "\n"}}, ""},
        {"odd count of 8-bit bytes is whole", "abc", TextEncoding::Bytes, "", {{"abc", ""}}, ""},
        {"UTF-16LE", "\xFF\xFE" "a\0\r\0\n\0b\0\r\0c\0"s, TextEncoding::Utf16Le, "\xFF\xFE",
         {{"a\0"s, "\r\0\n\0"s}, {"b\0"s, "\r\0"s}, {"c\0"s, ""}}, ""},
        {"UTF-16BE", "\xFE\xFF" "\0a\0\n"s, TextEncoding::Utf16Be, "\xFE\xFF", {{"\0a"s, "\0\n"s}}, ""},
        // U+0A0D is stored as 0D 0A little-endian: its bytes look like CR LF but end no line.
        {"unit whose bytes look like CR LF", "\xFF\xFE\r\n\n\0"s, TextEncoding::Utf16Le, "\xFF\xFE",
         {{"\r\n", "\n\0"s}}, ""},
        {"line end across two units", "\xFF\xFE" "a\r\0\n"s, TextEncoding::Utf16Le, "\xFF\xFE", {{"a\r\0\n"s, ""}}, ""},
        {"odd last byte", "\xFF\xFE" "a\0\n\0b"s, TextEncoding::Utf16Le, "\xFF\xFE", {{"a\0"s, "\n\0"s}}, "b"},
        {"mark and odd byte alone", "\xFE\xFF\x01", TextEncoding::Utf16Be, "\xFE\xFF", {}, "\x01"},
    };
    // clang-format on
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const StoredText stored = SplitStoredText(c.bytes);
        EXPECT_EQ(stored.encoding, c.encoding);
        EXPECT_EQ(stored.byteOrderMark, c.byteOrderMark);
        EXPECT_EQ(stored.incompleteUnit, c.incompleteUnit);
        std::vector<Line> lines;
        // Collects the mark, then each line with its ending; with the incomplete unit added at the
        // end it must equal the input byte for byte.
        std::string joined(stored.byteOrderMark);
        StoredLineReader reader(stored.body, stored.encoding);
        while (const auto line = reader.Next()) {
            lines.push_back({std::string(line->text), std::string(line->ending)});
            joined += std::string(line->text) + std::string(line->ending);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(joined + std::string(stored.incompleteUnit), c.bytes);
    }
}

// The pair case, worked through: the units are D83C and DCA1, so 10000 + (3C << 10) + A1 in hex
// gives U+1F0A1, which is F0 9F 82 A1 in UTF-8. A surrogate without its partner, or an odd last
// byte, becomes U+FFFD (EF BF BD), and the text after it is still decoded.
TEST(TextEncodingTest, Utf16DecodesToUtf8WithUnpairedSurrogatesReplaced)
{
    const struct {
        const char* what;
        std::string stored;  // UTF-16LE
        std::string text;
    } cases[] = {
        {"ASCII", "a\0=\0"s, "a="},
        {"two-byte", "\xE9\0"s, "\xC3\xA9"},
        {"three-byte", "\xAC\x20", "\xE2\x82\xAC"},
        {"pair", "\x3C\xD8\xA1\xDC", "\xF0\x9F\x82\xA1"},
        {"high alone", "\x3C\xD8x\0"s, "\xEF\xBF\xBDx"},
        {"high last", "a\0\x3C\xD8"s, "a\xEF\xBF\xBD"},
        {"low alone", "\xA1\xDC\x3C\xD8\xA1\xDC", "\xEF\xBF\xBD\xF0\x9F\x82\xA1"},
        {"NUL kept", "\0\0"s, "\0"s},
        {"odd byte", "a\0b"s, "a\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeText(c.stored, TextEncoding::Utf16Le), c.text);
        std::string bigEndian = c.stored;
        // Swaps the bytes of each whole unit to get the big-endian form of the same case. The
        // bound i + 1 leaves an odd last byte where it is, so 61 00 62 becomes 00 61 62.
        for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2) {
            std::swap(bigEndian[i], bigEndian[i + 1]);
        }
        EXPECT_EQ(DecodeText(bigEndian, TextEncoding::Utf16Be), c.text);
    }
    // 8-bit text passes through unchanged, even bytes that are not valid UTF-8.
    EXPECT_EQ(DecodeText("\xFF\x01", TextEncoding::Bytes), "\xFF\x01");
}

TEST(TextEncodingTest, EncodesOnlyWellFormedUtf8AsUtf16)
{
    EXPECT_EQ(EncodeText("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1", TextEncoding::Utf16Le),
              "a\0\xE9\0\xAC\x20\x3C\xD8\xA1\xDC"s);
    EXPECT_EQ(EncodeText("a\xC3\xA9\xF0\x9F\x82\xA1", TextEncoding::Utf16Be), "\0a\0\xE9\xD8\x3C\xDC\xA1"s);
    // The highest code point uses the last pair: 10FFFF less 10000 is FFFFF, whose two halves of
    // ten bits are both 3FF, giving DBFF and DFFF.
    EXPECT_EQ(EncodeText("\xF4\x8F\xBF\xBF", TextEncoding::Utf16Le), "\xFF\xDB\xFF\xDF");  // U+10FFFF
    const struct {
        const char* what;
        std::string text;
    } malformed[] = {
        {"lone continuation", "\x80"},
        {"bad lead", "\xFF"},
        {"cut short", "\xE2\x82"},
        {"bad continuation", "\xC3("},
        {"over-long slash", "\xC0\xAF"},
        {"over-long three-byte", "\xE0\x80\xAF"},
        {"over-long four-byte", "\xF0\x80\x80\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80"},
    };
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.what);
        // The valid "ok" in front shows that one malformed sequence voids the whole result: no
        // half-encoded text comes back.
        EXPECT_EQ(EncodeText("ok" + c.text, TextEncoding::Utf16Le), std::nullopt);
        EXPECT_EQ(EncodeText("ok" + c.text, TextEncoding::Utf16Be), std::nullopt);
        EXPECT_EQ(EncodeText(c.text, TextEncoding::Bytes), c.text);  // 8-bit text takes any bytes
    }
}

}  // namespace
}  // namespace platform
