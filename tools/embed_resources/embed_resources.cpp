// Build tool: writes a C++ source file that holds BMP files and a table of texts as constant data,
// with a function returning a platform::ResourceTable over them.
//
// Usage: embed_resources <output.cpp> <function name> <strings file or -> [<id>.bmp ...]
//
// The strings file holds one text per line: the id, one space or tab, then the text, where \n,
// \t and \\ stand for a line break, a tab and a backslash. Blank lines and lines starting with #
// are skipped. Every error names the file (and line) and fails the build.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct EmbedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<int> ParseId(std::string_view text)
{
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || id < 0) {
        return std::nullopt;
    }
    return id;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw EmbedError(path.string() + ": cannot be read");
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Unescape(std::string_view text, const std::string& where)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const char next = i + 1 < text.size() ? text[++i] : '\0';
        switch (next) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        default: throw EmbedError(where + ": unknown escape (use \\n, \\t or \\\\)");
        }
    }
    return out;
}

std::map<int, std::string> ReadStrings(const fs::path& path)
{
    std::map<int, std::string> strings;
    std::istringstream in(ReadFile(path));
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string where = path.string() + ":" + std::to_string(lineNumber);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t separator = line.find_first_of(" \t");
        const auto id = ParseId(std::string_view(line).substr(0, separator));
        if (!id) {
            throw EmbedError(where + ": a line must start with a numeric id");
        }
        const std::string_view text =
            separator == std::string::npos ? "" : std::string_view(line).substr(separator + 1);
        if (!strings.emplace(*id, Unescape(text, where)).second) {
            throw EmbedError(where + ": id " + std::to_string(*id) + " appears twice");
        }
    }
    return strings;
}

std::map<int, std::string> ReadBitmaps(const std::vector<fs::path>& paths)
{
    std::map<int, std::string> bitmaps;
    for (const fs::path& path : paths) {
        const auto id = ParseId(path.stem().string());
        if (!id || path.extension() != ".bmp") {
            throw EmbedError(path.string() + ": a picture must be named <id>.bmp");
        }
        std::string bytes = ReadFile(path);
        if (bytes.empty()) {
            throw EmbedError(path.string() + ": the file is empty");
        }
        if (!bitmaps.emplace(*id, std::move(bytes)).second) {
            throw EmbedError(path.string() + ": id " + std::to_string(*id) + " appears twice");
        }
    }
    return bitmaps;
}

// A string literal in which every byte outside plain printable ASCII is an octal escape.
std::string Literal(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                   static_cast<char>('0' + ((byte >> 3) & 7)), static_cast<char>('0' + (byte & 7)),
                                   '\0'};
            out += digits;
        }
    }
    return out + "\"";
}

std::string Generate(const std::string& functionName, const std::map<int, std::string>& bitmaps,
                     const std::map<int, std::string>& strings)
{
    std::ostringstream out;
    out << "// Written by embed_resources at build time. Do not edit.\n"
        << "#include \"platform/resource_table.h\"\n\n#include <cstdint>\n\nnamespace {\n\n";
    for (const auto& [id, bytes] : bitmaps) {
        out << "const std::uint8_t kBitmap" << id << "[] = {";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            out << (i % 20 == 0 ? "\n    " : " ") << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ',';
        }
        out << "\n};\n";
    }
    if (!bitmaps.empty()) {
        out << "\nconst platform::BitmapResource kBitmaps[] = {\n";
        for (const auto& [id, bytes] : bitmaps) {
            out << "    {" << id << ", kBitmap" << id << "},\n";
        }
        out << "};\n";
    }
    if (!strings.empty()) {
        out << "\nconst platform::StringResource kStrings[] = {\n";
        for (const auto& [id, text] : strings) {
            out << "    {" << id << ", " << Literal(text) << "},\n";
        }
        out << "};\n";
    }
    out << "\n}  // namespace\n\nconst platform::ResourceTable& " << functionName << "()\n{\n"
        << "    static const platform::ResourceTable table{" << (bitmaps.empty() ? "{}" : "kBitmaps") << ", "
        << (strings.empty() ? "{}" : "kStrings") << "};\n"
        << "    return table;\n}\n";
    return out.str();
}

// Rewrites the output only when it changes, so an unchanged table does not trigger a rebuild.
void WriteIfChanged(const fs::path& path, const std::string& content)
{
    if (fs::exists(path) && ReadFile(path) == content) {
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        throw EmbedError(path.string() + ": cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: embed_resources <output.cpp> <function name> <strings file or -> [<id>.bmp ...]\n";
        return 2;
    }
    try {
        const std::string stringsFile = argv[3];
        const auto strings = stringsFile == "-" ? std::map<int, std::string>() : ReadStrings(stringsFile);
        const auto bitmaps = ReadBitmaps(std::vector<fs::path>(argv + 4, argv + argc));
        WriteIfChanged(argv[1], Generate(argv[2], bitmaps, strings));
    } catch (const std::exception& error) {
        std::cerr << "embed_resources: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
