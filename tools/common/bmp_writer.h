// Encodes pictures as uncompressed 24-bit BMP files, byte-for-byte the same on every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image.h"

namespace tools {

// The whole file: a 14-byte file header, a 40-byte info header, then bottom-up rows of
// blue, green, red bytes, each row padded to a multiple of 4 bytes. The resolution
// fields are 0 and the padding bytes are 0, so equal images give equal bytes.
// An empty image encodes as an empty vector.
std::vector<std::uint8_t> EncodeBmp24(const platform::Image& image);

struct BmpWriteResult {
    bool ok = false;
    std::string status;  // empty when ok, otherwise what went wrong and where
};

// Writes EncodeBmp24(image) to `path`, replacing any file there.
BmpWriteResult WriteBmp24(const std::filesystem::path& path, const platform::Image& image);

}  // namespace tools
