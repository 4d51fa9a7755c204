// The program's own pictures and texts, compiled into the program and looked up by id.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace platform {

// The bytes of the BMP file compiled in under this id; empty when there is none.
std::span<const std::uint8_t> BitmapResourceBytes(int id);

// The decoded picture of that id; an empty image when the id is missing or the file is broken.
Image LoadBitmapResource(int id);

// The text compiled in under this id; empty when there is none.
std::string_view LoadStringResource(int id);

}  // namespace platform
