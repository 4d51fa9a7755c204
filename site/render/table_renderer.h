// Paints what the practice table shows, pixel for pixel: the page, the felt with its anchors,
// the cards, the bidding panels and the boxes.
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"
#include "site/render/table_view.h"

namespace site {

constexpr SIZE kDefaultWindowSize{1000, 750};
constexpr POINT kDefaultTableOrigin{200, 300};  // window point of the table origin

// The whole window page (window-relative pixels) with the table origin at `tableOrigin`.
platform::Image RenderPage(const TableView& view, SIZE windowSize = kDefaultWindowSize,
                           POINT tableOrigin = kDefaultTableOrigin);

// The 410 x 390 game area alone (capture coordinates), cut from the default page.
platform::Image RenderCapture(const TableView& view);

// The pixels of `rect` (image coordinates); pixels outside the image are black.
platform::Image Crop(const platform::Image& image, const RECT& rect);

}  // namespace site
