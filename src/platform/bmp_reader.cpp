/*
 * Decodes in two stages: the header fields and the extent of the pixel data are checked first, and
 * only then are pixels copied, row by row, into a top-down image. Each failed check returns an
 * empty image. The small read helpers build little-endian numbers byte by byte, so the host's byte
 * order and alignment do not matter.
 */
#include "platform/bmp_reader.h"

#include <cstddef>

namespace platform {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kMinInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

// Does no bounds check of its own: the caller must know that offset + 3 lies inside the span.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(ReadU32(bytes, offset));
}

}  // namespace

Image DecodeBmp(std::span<const std::uint8_t> fileBytes)
{
    // These 54 bytes cover every header read below, the last of which ends at byte 33.
    if (fileBytes.size() < kFileHeaderSize + kMinInfoHeaderSize || fileBytes[0] != 'B' || fileBytes[1] != 'M') {
        return {};
    }
    const std::uint64_t pixelOffset = ReadU32(fileBytes, 10);
    const std::uint32_t infoSize = ReadU32(fileBytes, 14);
    const std::int64_t width = ReadI32(fileBytes, 18);
    // Held in 64 bits so that negating the lowest 32-bit height cannot overflow.
    const std::int64_t signedHeight = ReadI32(fileBytes, 22);
    const std::uint16_t planes = ReadU16(fileBytes, 26);
    const std::uint16_t bitsPerPixel = ReadU16(fileBytes, 28);
    const std::uint32_t compression = ReadU32(fileBytes, 30);

    const bool topDown = signedHeight < 0;
    const std::int64_t height = topDown ? -signedHeight : signedHeight;
    if (infoSize < kMinInfoHeaderSize || planes != 1 || (bitsPerPixel != 24 && bitsPerPixel != 32) ||
        compression != kUncompressed || width <= 0 || height <= 0 || width > kMaxBmpDimension ||
        height > kMaxBmpDimension) {
        return {};
    }

    const std::uint64_t bytesPerPixel = bitsPerPixel / 8u;
    // Rounds up to a multiple of 4: 5 pixels of 3 bytes make 15, stored as 16.
    const std::uint64_t rowStride = (static_cast<std::uint64_t>(width) * bytesPerPixel + 3u) / 4u * 4u;
    const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * bytesPerPixel;
    // The last row counts without its padding, so a file that omits it still decodes.
    if (pixelOffset < kFileHeaderSize + infoSize ||
        pixelOffset + rowStride * static_cast<std::uint64_t>(height - 1) + rowBytes > fileBytes.size()) {
        return {};
    }

    Image image{static_cast<int>(width), static_cast<int>(height), {}};
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < image.height; ++y) {
        // Bottom-up with height 3: y = 0 reads file row 2.
        const int fileRow = topDown ? y : image.height - 1 - y;
        std::size_t at = static_cast<std::size_t>(pixelOffset + rowStride * static_cast<std::uint64_t>(fileRow));
        for (int x = 0; x < image.width; ++x, at += bytesPerPixel) {
            const std::uint32_t blue = fileBytes[at];
            const std::uint32_t green = fileBytes[at + 1];
            const std::uint32_t red = fileBytes[at + 2];
            image.At(x, y) = (red << 16) | (green << 8) | blue;
        }
    }
    return image;
}

}  // namespace platform
