// Fuzzes the BMP reader.
//
// Input: the file's bytes. Checked (besides the sanitizers' watch on every read): a picture
// read from them holds width x height pixels with nothing in their unused top byte, and the
// same picture written as a 24-bit BMP reads back unchanged.
#include "platform/bmp_reader.h"
#include "tools/common/bmp_writer.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::Image image = platform::DecodeBmp(std::span(data, size));
    if (image.Empty()) {
        Require(image.width == 0 && image.height == 0 && image.pixels.empty());
        return 0;
    }
    Require(image.width <= platform::kMaxBmpDimension && image.height <= platform::kMaxBmpDimension);
    Require(image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (const std::uint32_t pixel : image.pixels) {
        Require((pixel >> 24) == 0);
    }
    const platform::Image again = platform::DecodeBmp(tools::EncodeBmp24(image));
    Require(again.width == image.width && again.height == image.height && again.pixels == image.pixels);
    return 0;
}
