// The site's reference pictures, cut from the practice table's own renders: the card and trump
// pictures the reader matches (white is their key colour), the box and panel pictures the
// detector matches (pure red is their key colour) and the anchors the locator searches for.
#pragma once

#include "platform/image.h"

#include <vector>

namespace cutter {

struct SitePicture {
    int id = 0;
    platform::Image image;
};

// Every site picture, in ascending id order. Deterministic: the same pixels on every run.
std::vector<SitePicture> CutSitePictures();

}  // namespace cutter
