// art_generator <resource folder>: writes the program's own pictures as 24-bit BMP files,
// bitmaps to <folder>/bmp/<id>.bmp and icons to <folder>/icons/<id>.bmp. The output depends on
// nothing but this program, so a second run gives the same bytes.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/art/art_catalog.h"
#include "tools/common/bmp_writer.h"

namespace {

bool WriteAll(const std::filesystem::path& folder, const std::vector<art::ArtPicture>& pictures)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "art_generator: cannot create " << folder << ": " << error.message() << '\n';
        return false;
    }
    for (const art::ArtPicture& picture : pictures) {
        const tools::BmpWriteResult result =
            tools::WriteBmp24(folder / (std::to_string(picture.id) + ".bmp"), picture.image);
        if (!result.ok) {
            std::cerr << "art_generator: " << result.status << '\n';
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: art_generator <resource folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const bool ok = WriteAll(root / "bmp", art::ProgramBitmaps()) && WriteAll(root / "icons", art::ProgramIcons());
    return ok ? 0 : 1;
}
