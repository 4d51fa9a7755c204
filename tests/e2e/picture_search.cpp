#include "picture_search.h"

#include "screen/template_search.h"
#include "screen/window_snapshot.h"

#include <algorithm>

namespace e2e {

bool PictureAt(const platform::Image& capture, const platform::Image& picture, POINT at, int tolerance)
{
    // The capture's part under the picture is smaller than the picture where the picture sticks
    // out of the capture, and the search then finds nothing.
    const platform::Image under = Crop(capture, RECT{at.x, at.y, at.x + picture.width, at.y + picture.height});
    POINT centre;
    return screen::FindTemplate(under, picture, centre, tolerance);
}

std::optional<POINT> FindPicture(const platform::Image& capture, const platform::Image& picture, int tolerance)
{
    POINT centre;
    if (!screen::FindTemplate(capture, picture, centre, tolerance)) return std::nullopt;
    return POINT{centre.x - picture.width / 2, centre.y - picture.height / 2};
}

platform::Image Crop(const platform::Image& image, const RECT& rect)
{
    const RECT inside{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, image.width),
                      std::min(rect.bottom, image.height)};
    platform::Image part;
    screen::CropBitmap(image, inside.left, inside.top, inside.right - 1, inside.bottom - 1, part);
    return part;
}

}  // namespace e2e
