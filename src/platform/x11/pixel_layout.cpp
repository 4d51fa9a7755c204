/*
 * Converts rows of raw screen pixels to 0x00RRGGBB values, by a direct copy, a palette lookup or
 * channel masks. A layout must pass IsSupported before ConvertRow sees it: ConvertRow does not
 * check the masks, and an empty one would make Channel divide by zero.
 */
#include "platform/x11/pixel_layout.h"

#include <bit>
#include <cstring>

namespace platform::x11 {
namespace {

bool IsContiguous(std::uint32_t mask)
{
    // Tested first because countr_zero of 0 is 32, and shifting a 32-bit value by 32 is undefined.
    if (mask == 0) {
        return false;
    }
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    // An unbroken run of ones shares no bit with itself plus one: 0x7E0 shifts to 0x3F, and 0x3F &
    // 0x40 is 0, while 5 & 6 leaves 4.
    return (shifted & (shifted + 1)) == 0;
}

std::uint32_t ReadPixelValue(const std::uint8_t* pixel, int bytesPerPixel, bool mostSignificantFirst)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytesPerPixel; ++i) {
        // Bytes are taken from most to least significant, so 34 12 in little-endian order gives
        // 0x1234.
        const int byteIndex = mostSignificantFirst ? i : bytesPerPixel - 1 - i;
        value = (value << 8) | pixel[byteIndex];
    }
    return value;
}

// One channel of a direct-colour pixel, scaled to 0..255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask)
{
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const std::uint32_t raw = (value & mask) >> shift;
    // Wide channels keep their top eight bits.
    if (bits >= 8) {
        return raw >> (bits - 8);
    }
    const std::uint32_t maximum = (1u << bits) - 1;
    // Adding half the maximum rounds to nearest: for five bits, raw 16 gives (4080 + 15) / 31 =
    // 132, and 31 gives 255.
    return (raw * 255 + maximum / 2) / maximum;
}

// The host must be little-endian as well, since the fast path reads each pixel in native byte
// order.
bool IsPlainLittleEndianRgb32(const PixelLayout& layout)
{
    return layout.palette.empty() && layout.bitsPerPixel == 32 && !layout.mostSignificantByteFirst &&
           layout.redMask == 0xFF0000 && layout.greenMask == 0x00FF00 && layout.blueMask == 0x0000FF &&
           std::endian::native == std::endian::little;
}

}  // namespace

bool IsSupported(const PixelLayout& layout)
{
    const int bits = layout.bitsPerPixel;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return false;
    }
    // Palette pixels are indexes, so the masks play no part and are not checked.
    if (!layout.palette.empty()) {
        return true;
    }
    return IsContiguous(layout.redMask) && IsContiguous(layout.greenMask) && IsContiguous(layout.blueMask);
}

void ConvertRow(const std::uint8_t* row, int widthPx, const PixelLayout& layout, std::uint32_t* out)
{
    if (IsPlainLittleEndianRgb32(layout)) {
        // The common screen format: copy with the unused byte cleared, in one pass.
        for (int x = 0; x < widthPx; ++x) {
            std::uint32_t value = 0;
            std::memcpy(&value, row + static_cast<std::size_t>(x) * 4, sizeof value);
            out[x] = value & 0x00FFFFFF;
        }
        return;
    }
    const int bytesPerPixel = layout.bitsPerPixel / 8;
    for (int x = 0; x < widthPx; ++x) {
        const std::uint32_t value = ReadPixelValue(row + static_cast<std::size_t>(x) * bytesPerPixel, bytesPerPixel,
                                                   layout.mostSignificantByteFirst);
        if (!layout.palette.empty()) {
            // An index past the end of the palette becomes black.
            out[x] = value < layout.palette.size() ? layout.palette[value] : 0;
            continue;
        }
        out[x] = (Channel(value, layout.redMask) << 16) | (Channel(value, layout.greenMask) << 8) |
                 Channel(value, layout.blueMask);
    }
}

}  // namespace platform::x11
