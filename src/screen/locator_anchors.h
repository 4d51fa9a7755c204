// The anchor pictures that fix the table's origin inside the game window, and the orange-edged
// button of the site's boxes, searched for in the game window's snapshot.
// All points and areas are window-relative; areas are inclusive on all four sides.
// Thread rule: no state of its own; the FinderState behind a search follows its owner's rule.
#pragma once

#include "platform/desktop.h"
#include "platform/image.h"
#include "platform/win_types.h"
#include "screen/finder_state.h"

#include <functional>
#include <map>
#include <optional>

namespace screen {

// The anchor pictures by resource id.
constexpr int kTableCornerPicture = 157;    // 13 x 13 corner of the table's light-green panel
constexpr int kButtonEdgePicture = 158;     // 7 x 23 left edge of an orange-edged yellow button
constexpr int kButtonEdgeAltPicture = 159;  // 8 x 23 the same edge in other colours
constexpr int kHelpBadgePicture = 160;      // 11 x 11 question mark on orange-yellow

// The table origin lies this far up and left of the help badge's centre.
constexpr POINT kHelpBadgeToOrigin{88, 163};

// Per-channel tolerances of the anchor searches.
constexpr int kTableAnchorTolerance = 25;
constexpr int kButtonEdgeTolerance = 35;

// Gives the picture of a resource id; an empty picture when there is none.
using PictureLoader = std::function<platform::Image(int resourceId)>;

// The pictures of a loader, each loaded once, at its first use.
// Thread rule: not thread-safe; its owner serialises every use.
class PictureCache {
public:
    explicit PictureCache(PictureLoader load);
    // The picture of the resource id; an empty picture when there is none.
    const platform::Image& Get(int resourceId);

private:
    PictureLoader m_load;
    std::map<int, platform::Image> m_pictures;
};

// Sets the search's match tolerance for the lifetime of the guard and puts it back to 0 after.
class ScopedMatchTolerance {
public:
    ScopedMatchTolerance(FinderState& state, int tolerance);
    ~ScopedMatchTolerance();
    ScopedMatchTolerance(const ScopedMatchTolerance&) = delete;
    ScopedMatchTolerance& operator=(const ScopedMatchTolerance&) = delete;

private:
    FinderState& m_state;
};

// The searches of one board update over the game window's snapshot.
struct SnapshotSearch {
    const platform::Desktop& desktop;
    FinderState& state;
    HWND window;
    PictureCache& pictures;

    // The centre of the first match of the picture in the area, with the state's tolerance.
    std::optional<POINT> FindPicture(int resourceId, const RECT& area) const;
    // The number of pixels of the area within tolerance of the colour.
    int CountColor(COLORREF color, const RECT& area, int tolerance) const;
};

// A button edge (picture 158, else 159) in the area, with the state's tolerance as it stands.
std::optional<POINT> FindButtonEdge(const SnapshotSearch& search, const RECT& area);

// Whether a button edge found at `hit` belongs to a button: a dark label to its right, and an
// orange edge below it or above it.
bool PassesButtonTests(const SnapshotSearch& search, POINT hit);

// Searches the area for the table origin: the table corner (origin = its centre), else the help
// badge (origin = its centre - kHelpBadgeToOrigin), else a button edge that passes the button
// tests (origin = its centre). Every anchor found, even one that fails the button tests, is
// stored in lastHit. Leaves the match tolerance at 0.
std::optional<POINT> FindTableOrigin(const SnapshotSearch& search, const RECT& area, POINT& lastHit);

// Where the orange button of a box is looked for, around the table origin.
RECT OrangeButtonSearchArea(POINT origin);

// The part of the game window that one update may search when its table search looks in
// searchArea: the area itself, the button tests of a hit in it, and the search for the orange
// button around any origin that such a hit gives, with that button's tests. Window-relative and
// inclusive, not cut to the window.
RECT SnapshotPartFor(const RECT& searchArea);

// The orange button's rectangle (right and bottom excluded) from the hit of its edge.
RECT OrangeButtonRect(POINT edgeHit);

}  // namespace screen
