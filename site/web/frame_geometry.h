// The part of the table's page that the web page shows as its picture: the felt with a margin of
// the page colour around it (the table locator's corner anchor needs the column left of the felt).
#pragma once

#include "platform/win_types.h"

namespace site {

// The picture's size, and where the table origin lies in it: game point (0, 0) is 20 pixels in
// from its top-left corner, and the felt (570 x 410) ends 20 pixels before its far edges.
constexpr SIZE kFrameSize{610, 450};
constexpr POINT kFrameTableOrigin{25, 232};

}  // namespace site
