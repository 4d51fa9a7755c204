// How a settings file's text is stored: its encoding, told by the byte-order mark it begins
// with, its lines with their line ends, and the conversion of its text to and from UTF-8.
// A file without a mark, or with the UTF-8 one, is 8-bit text used as it stands (UTF-8 or the
// user's 8-bit code page alike); a file without a mark is never guessed to be UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TextEncoding {
    Bytes,    // no mark, or the UTF-8 mark EF BB BF: 8-bit text
    Utf16Le,  // mark FF FE: UTF-16, little-endian
    Utf16Be,  // mark FE FF: UTF-16, big-endian
};

// One line as stored: its text, then its line end (LF, CR LF or a lone CR; empty for a last
// line without one). Both are bytes in the file's encoding.
struct StoredLine {
    std::string_view text;
    std::string_view ending;
};

// A stored text taken apart. Its parts joined in order (mark, body, incomplete unit) give back
// the stored bytes exactly.
struct StoredText {
    TextEncoding encoding = TextEncoding::Bytes;
    std::string_view byteOrderMark;   // as stored; empty when there is none
    std::string_view body;            // the lines with their line ends (see StoredLineReader)
    std::string_view incompleteUnit;  // the last byte of a UTF-16 text of an odd number of bytes
};

// Takes `bytes` apart; the result points into `bytes`.
StoredText SplitStoredText(std::string_view bytes);

// The lines of a stored text's body, one at a time and without copying them, so that a file of
// many short lines costs no memory per line. Line ends are found among the encoding's code
// units, so a UTF-16 unit never ends a line by one of its bytes alone. The lines' text and line
// ends joined in order give back the body.
class StoredLineReader {
public:
    StoredLineReader(std::string_view body, TextEncoding encoding) : m_rest(body), m_encoding(encoding) {}

    // The next line, pointing into the body; nullopt after the last one.
    std::optional<StoredLine> Next();

private:
    std::string_view m_rest;
    TextEncoding m_encoding;
};

// Stored text as UTF-8: UTF-16 is converted (an unpaired surrogate, or a byte that makes no
// whole code unit, becomes U+FFFD); 8-bit text is returned as it stands.
std::string DecodeText(std::string_view stored, TextEncoding encoding);

// UTF-8 `text` as the encoding stores it (UTF-16 without a mark); 8-bit text takes any bytes
// as they stand. nullopt when `text` is not valid UTF-8 and the encoding is UTF-16.
std::optional<std::string> EncodeText(std::string_view text, TextEncoding encoding);

// The longest start of `text` of at most `maxBytes` bytes that splits no UTF-8 character: a
// well-formed sequence that the limit would cut is left out whole. Bytes that are not UTF-8 (an
// 8-bit code page's text) are cut at the limit.
std::string_view CutWithoutSplittingUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace platform
