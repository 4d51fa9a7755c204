/*
 * Answers ids from the compiled-in table; a missing id reaches the BMP decoder as empty bytes,
 * with no check here.
 */
#include "platform/resources.h"

#include "platform/bmp_reader.h"
#include "platform/resource_table.h"

namespace platform {

std::span<const std::uint8_t> BitmapResourceBytes(int id) { return FindBitmap(CompiledResources(), id); }

Image LoadBitmapResource(int id) { return DecodeBmp(BitmapResourceBytes(id)); }

std::string_view LoadStringResource(int id) { return FindString(CompiledResources(), id); }

}  // namespace platform
