// Decodes the BMP files the program carries: uncompressed 24-bit or 32-bit pictures, stored
// bottom-up or top-down, rows padded to 4 bytes.
#pragma once

#include "platform/image.h"

#include <cstdint>
#include <span>

namespace platform {

// Every dimension of a picture we accept, in pixels; larger files are treated as broken.
constexpr int kMaxBmpDimension = 16384;

// The picture in the file, or an empty image when the bytes are not such a BMP (wrong signature,
// depth or compression, truncated data, offsets past the end, zero, negative or absurd sizes).
// Never reads outside `fileBytes`.
Image DecodeBmp(std::span<const std::uint8_t> fileBytes);

}  // namespace platform
