// A 24-bit image buffer: a picture's copy as bottom-up rows of blue, green, red bytes, each row
// padded with zero bytes to a multiple of four, described by a bitmap-info header.
// Thread rule: an image is used by one thread at a time.
#pragma once

#include "platform/image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace screen {

// The 40-byte header that describes a device-independent bitmap's layout.
struct BitmapInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: the bottom row comes first
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;  // uncompressed RGB
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 3780;  // 96 dots per inch
    std::int32_t yPelsPerMeter = 3780;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

class CxImage {
public:
    // Replaces the image by a zero-filled one of width x height pixels; the header that describes
    // it, or null (the image left empty, the reason in GetLastError) when the size is refused.
    const BitmapInfoHeader* Create(int width, int height);

    // The image becomes a 24-bit copy of the picture; false (the image left empty) for an empty
    // or malformed picture.
    bool CopyFromBitmap(const platform::Image& bitmap);

    int GetImageWidth() const { return m_header.width; }
    int GetImageHeight() const { return m_header.height; }
    int GetRowBytes() const { return m_rowBytes; }
    // Start of a memory row, row 0 being the picture's bottom row; null while the image is empty
    // or for a row outside 0 .. height - 1.
    const std::uint8_t* GetRowBits(int row) const;
    std::uint8_t* GetRowBits(int row);

    const BitmapInfoHeader& GetHeader() const { return m_header; }
    // The text of the last failure; empty while nothing has failed.
    const std::string& GetLastError() const { return m_lastError; }

private:
    void Clear();
    bool Fail(const char* reason);

    BitmapInfoHeader m_header{};  // width and height 0 while the image is empty
    int m_rowBytes = 0;
    std::vector<std::uint8_t> m_rows;  // height rows of m_rowBytes, bottom row first
    std::string m_lastError;
};

}  // namespace screen
