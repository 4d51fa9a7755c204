// A table of pictures and texts compiled into the program, as the resource embedder writes it.
// The program's own table is CompiledResources(); tests may embed tables of their own.
// Thread rule: tables are constant data; every function here is thread-safe.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

struct BitmapResource {
    int id;
    std::span<const std::uint8_t> fileBytes;  // a whole BMP file
};

struct StringResource {
    int id;
    std::string_view text;
};

// Both lists are sorted by id, without duplicates.
struct ResourceTable {
    std::span<const BitmapResource> bitmaps;
    std::span<const StringResource> strings;
};

// The program's resources: res/bmp/<id>.bmp and res/strings.txt, embedded at build time.
const ResourceTable& CompiledResources();

// Look-ups in one table; empty when the id is missing.
std::span<const std::uint8_t> FindBitmap(const ResourceTable& table, int id);
std::string_view FindString(const ResourceTable& table, int id);

}  // namespace platform
