#include "picture_search.h"

#include <algorithm>
#include <cstdlib>

namespace e2e {
namespace {

bool ChannelsNear(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift : {0, 8, 16}) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > tolerance) return false;
    }
    return true;
}

}  // namespace

bool PictureAt(const platform::Image& capture, const platform::Image& picture, POINT at, int tolerance)
{
    if (picture.Empty() || at.x < 0 || at.y < 0 || at.x + picture.width > capture.width ||
        at.y + picture.height > capture.height)
        return false;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (!ChannelsNear(capture.At(at.x + x, at.y + y), picture.At(x, y), tolerance)) return false;
    return true;
}

std::optional<POINT> FindPicture(const platform::Image& capture, const platform::Image& picture, int tolerance)
{
    for (int y = 0; y + picture.height <= capture.height; ++y)
        for (int x = 0; x + picture.width <= capture.width; ++x)
            if (PictureAt(capture, picture, POINT{x, y}, tolerance)) return POINT{x, y};
    return std::nullopt;
}

platform::Image Crop(const platform::Image& image, const RECT& rect)
{
    const int left = std::clamp(static_cast<int>(rect.left), 0, image.width);
    const int top = std::clamp(static_cast<int>(rect.top), 0, image.height);
    const int right = std::clamp(static_cast<int>(rect.right), left, image.width);
    const int bottom = std::clamp(static_cast<int>(rect.bottom), top, image.height);
    platform::Image part;
    part.width = right - left;
    part.height = bottom - top;
    part.pixels.reserve(static_cast<std::size_t>(part.width) * part.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) part.pixels.push_back(image.At(x, y));
    if (part.Empty()) return {};
    return part;
}

}  // namespace e2e
