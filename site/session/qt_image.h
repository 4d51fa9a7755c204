// The renderer's images as Qt images, pixel for pixel.
#pragma once

#include "platform/image.h"

#include <QImage>

namespace site {

// An opaque 32-bit copy of `image`.
QImage ToQImage(const platform::Image& image);

}  // namespace site
