/*
 * Builds a complete BMP file in memory, then writes it to disk in one call. The encoder appends
 * the fields strictly in file order through two little-endian helpers, so adding or moving one
 * shifts everything behind it. The writer takes an empty encoding to mean an empty picture and
 * reports each failure it detects in its result.
 */
#include "tools/common/bmp_writer.h"

#include <fstream>

namespace tools {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr int kBitsPerPixel = 24;

// Only the low 16 bits go out, low byte first; PutLe32 relies on this to write its low half before
// its high half.
void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const platform::Image& image)
{
    if (image.Empty()) return {};
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    // Rounds up to a multiple of 4: a row of 227 pixels needs 681 bytes, and 681 + 3 with the two
    // low bits cleared is 684.
    const std::size_t rowBytes = (width * 3 + 3) & ~std::size_t{3};
    const std::size_t pixelBytes = rowBytes * height;
    const std::size_t headerBytes = kFileHeaderBytes + kInfoHeaderBytes;

    std::vector<std::uint8_t> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, static_cast<std::uint32_t>(headerBytes + pixelBytes));
    PutLe32(out, 0);  // two reserved words
    // Offset of the first pixel byte, 14 + 40 = 54, since no palette lies between.
    PutLe32(out, static_cast<std::uint32_t>(headerBytes));

    PutLe32(out, kInfoHeaderBytes);
    PutLe32(out, static_cast<std::uint32_t>(image.width));
    PutLe32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up rows
    PutLe16(out, 1);                                         // planes
    PutLe16(out, kBitsPerPixel);
    PutLe32(out, 0);  // no compression
    PutLe32(out, static_cast<std::uint32_t>(pixelBytes));
    PutLe32(out, 0);  // horizontal resolution
    PutLe32(out, 0);  // vertical resolution
    PutLe32(out, 0);  // palette entries
    PutLe32(out, 0);  // important colours

    // The last image row goes first to match the positive height in the header; changing one
    // without the other turns the picture upside down.
    for (int y = image.height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.At(x, y);
            out.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
            out.push_back(static_cast<std::uint8_t>((pixel >> 8) & 0xFF));
            out.push_back(static_cast<std::uint8_t>((pixel >> 16) & 0xFF));
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

BmpWriteResult WriteBmp24(const std::filesystem::path& path, const platform::Image& image)
{
    const std::vector<std::uint8_t> bytes = EncodeBmp24(image);
    // Tested before the file is opened, because opening truncates: an empty image leaves an
    // existing file as it was.
    if (bytes.empty()) return {false, "empty image for " + path.string()};
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return {false, "cannot open " + path.string() + " for writing"};
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) return {false, "write failed for " + path.string()};
    return {true, {}};
}

}  // namespace tools
