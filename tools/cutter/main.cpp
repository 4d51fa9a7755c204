// Cuts the site's reference pictures from the practice table's renders into <id>.bmp files.
//   site_cutter --out DIR                 write every picture into DIR
//   site_cutter --out DIR --compare REF   also compare each written file byte for byte with REF/<id>.bmp
// Exit status 0 on success, 1 when a file cannot be written or differs, 2 on a usage error.
#include "tools/common/bmp_writer.h"
#include "tools/cutter/site_pictures.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<char> ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

int Usage()
{
    std::cerr << "usage: site_cutter --out DIR [--compare REFERENCE_DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path outDir;
    std::filesystem::path compareDir;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string_view option = argv[index];
        if (option == "--out") {
            outDir = argv[index + 1];
        } else if (option == "--compare") {
            compareDir = argv[index + 1];
        } else {
            return Usage();
        }
    }
    if (outDir.empty() || argc % 2 == 0) return Usage();

    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    int failures = 0;
    for (const cutter::SitePicture& picture : cutter::CutSitePictures()) {
        const std::string name = std::to_string(picture.id) + ".bmp";
        const tools::BmpWriteResult written = tools::WriteBmp24(outDir / name, picture.image);
        if (!written.ok) {
            std::cerr << written.status << '\n';
            ++failures;
            continue;
        }
        if (!compareDir.empty() && ReadAll(outDir / name) != ReadAll(compareDir / name)) {
            std::cerr << name << " differs from " << (compareDir / name).string() << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
