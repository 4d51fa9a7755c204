// The program's pictures as Qt images.
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"

#include <QImage>
#include <QRect>

namespace ui {

// A copy of `image` in QImage::Format_RGB32; a null QImage for an empty image.
QImage ToQImage(const platform::Image& image);

// The bitmap compiled in under `id`; a null QImage when there is none.
QImage LoadPicture(int id);

// The same area as a QRect (whose right and bottom edges are inclusive).
QRect ToQRect(const RECT& rect);

}  // namespace ui
