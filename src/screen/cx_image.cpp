#include "screen/cx_image.h"

#include <cstddef>
#include <limits>
#include <new>
#include <utility>

namespace screen {

namespace {

// An image may take at most this many bytes of 24-bit pixels divided by 256 ...
constexpr std::uint64_t kMaxMemory = 256'000'000;
// ... which is every width x height up to this product: (w * h * 24) / 256 <= kMaxMemory.
constexpr std::uint64_t kMaxPixels = (kMaxMemory * 256 + 255) / 24;

// Bytes of one row: three a pixel, padded to a multiple of four.
constexpr std::int64_t RowBytesFor(int width) { return ((std::int64_t{width} * 24 + 31) / 32) * 4; }

// The 32-bit pixel 0x00RRGGBB as its blue, green and red bytes.
void WriteBgr(std::uint32_t pixel, std::uint8_t* out)
{
    out[0] = static_cast<std::uint8_t>(pixel & 0xFF);
    out[1] = static_cast<std::uint8_t>((pixel >> 8) & 0xFF);
    out[2] = static_cast<std::uint8_t>((pixel >> 16) & 0xFF);
}

}  // namespace

void CxImage::Clear()
{
    m_header = BitmapInfoHeader{};
    m_rowBytes = 0;
    m_rows = {};
}

bool CxImage::Fail(const char* reason)
{
    Clear();
    m_lastError = reason;
    return false;
}

const BitmapInfoHeader* CxImage::Create(int width, int height)
{
    Clear();
    if (width <= 0 || height <= 0) {
        Fail("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    const std::int64_t rowBytes = RowBytesFor(width);
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPixels ||
        rowBytes > std::numeric_limits<int>::max()) {
        Fail("CXIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }
    try {
        m_rows.assign(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        Fail("CxImage::Create can't allocate memory");
        return nullptr;
    }
    m_rowBytes = static_cast<int>(rowBytes);
    m_header.width = width;
    m_header.height = height;
    m_header.sizeImage = static_cast<std::uint32_t>(m_rows.size());
    return &m_header;
}

bool CxImage::CopyFromBitmap(const platform::Image& bitmap)
{
    Clear();
    if (bitmap.Empty()) return false;
    if (!Create(bitmap.width, bitmap.height)) return false;
    if (bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
        return Fail("GetDIBits failed");
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* row = GetRowBits(bitmap.height - 1 - y);
        for (int x = 0; x < bitmap.width; ++x) WriteBgr(bitmap.At(x, y), row + static_cast<std::ptrdiff_t>(x) * 3);
    }
    return true;
}

const std::uint8_t* CxImage::GetRowBits(int row) const
{
    if (row < 0 || row >= m_header.height) return nullptr;
    return m_rows.data() + static_cast<std::ptrdiff_t>(row) * m_rowBytes;
}

std::uint8_t* CxImage::GetRowBits(int row) { return const_cast<std::uint8_t*>(std::as_const(*this).GetRowBits(row)); }

}  // namespace screen
