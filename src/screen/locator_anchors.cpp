#include "screen/locator_anchors.h"

#include "screen/template_search.h"

#include <algorithm>
#include <utility>

namespace screen {

namespace {

// The label test: this many near-black pixels in the label area to the right of the edge.
constexpr int kMinLabelPixels = 50;
constexpr int kLabelTolerance = 5;
constexpr COLORREF kLabelGrey = RGB(33, 33, 33);
constexpr COLORREF kLabelBlack = RGB(0, 0, 0);

// The edge test: this many orange pixels below the hit, or else above it.
constexpr int kMinEdgePixels = 10;
constexpr int kEdgeTolerance = 35;
constexpr COLORREF kEdgeOrange = RGB(255, 150, 0);

RECT LabelArea(POINT hit) { return RECT{hit.x + 35, hit.y - 8, hit.x + 140, hit.y + 10}; }
RECT EdgeAreaBelow(POINT hit) { return RECT{hit.x + 20, hit.y + 12, hit.x + 30, hit.y + 28}; }
RECT EdgeAreaAbove(POINT hit) { return RECT{hit.x + 20, hit.y - 23, hit.x + 30, hit.y - 7}; }

POINT Minus(POINT point, POINT offset) { return POINT{point.x - offset.x, point.y - offset.y}; }

RECT Union(const RECT& a, const RECT& b)
{
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Every point of the area of `areaAt` for any point of `points` (all rectangles inclusive).
RECT Sweep(RECT (*areaAt)(POINT), const RECT& points)
{
    return Union(areaAt(POINT{points.left, points.top}), areaAt(POINT{points.right, points.bottom}));
}

// Every point that the button tests may count for a button edge hit anywhere in `hits`.
RECT ButtonTestReach(const RECT& hits)
{
    return Union(Sweep(&LabelArea, hits), Union(Sweep(&EdgeAreaBelow, hits), Sweep(&EdgeAreaAbove, hits)));
}

}  // namespace

PictureCache::PictureCache(PictureLoader load) : m_load(std::move(load)) {}

const platform::Image& PictureCache::Get(int resourceId)
{
    auto found = m_pictures.find(resourceId);
    if (found == m_pictures.end()) found = m_pictures.emplace(resourceId, m_load(resourceId)).first;
    return found->second;
}

ScopedMatchTolerance::ScopedMatchTolerance(FinderState& state, int tolerance) : m_state(state)
{
    m_state.matchTolerance = tolerance;
}

ScopedMatchTolerance::~ScopedMatchTolerance() { m_state.matchTolerance = 0; }

std::optional<POINT> SnapshotSearch::FindPicture(int resourceId, const RECT& area) const
{
    POINT hit;
    if (!FindTemplateInArea(desktop, state, window, pictures.Get(resourceId), hit, area.left, area.top, area.right,
                            area.bottom))
        return std::nullopt;
    return hit;
}

int SnapshotSearch::CountColor(COLORREF color, const RECT& area, int tolerance) const
{
    return CountColorInArea(desktop, state, window, color, area, tolerance);
}

std::optional<POINT> FindButtonEdge(const SnapshotSearch& search, const RECT& area)
{
    if (const std::optional<POINT> hit = search.FindPicture(kButtonEdgePicture, area)) return hit;
    return search.FindPicture(kButtonEdgeAltPicture, area);
}

bool PassesButtonTests(const SnapshotSearch& search, POINT hit)
{
    const RECT label = LabelArea(hit);
    const bool hasLabel = search.CountColor(kLabelGrey, label, kLabelTolerance) >= kMinLabelPixels ||
                          search.CountColor(kLabelBlack, label, kLabelTolerance) >= kMinLabelPixels;
    return hasLabel && (search.CountColor(kEdgeOrange, EdgeAreaBelow(hit), kEdgeTolerance) >= kMinEdgePixels ||
                        search.CountColor(kEdgeOrange, EdgeAreaAbove(hit), kEdgeTolerance) >= kMinEdgePixels);
}

std::optional<POINT> FindTableOrigin(const SnapshotSearch& search, const RECT& area, POINT& lastHit)
{
    {
        const ScopedMatchTolerance tolerance(search.state, kTableAnchorTolerance);
        if (const std::optional<POINT> corner = search.FindPicture(kTableCornerPicture, area)) {
            lastHit = *corner;
            return corner;
        }
        if (const std::optional<POINT> badge = search.FindPicture(kHelpBadgePicture, area)) {
            lastHit = *badge;
            return Minus(*badge, kHelpBadgeToOrigin);
        }
    }
    const ScopedMatchTolerance tolerance(search.state, kButtonEdgeTolerance);
    const std::optional<POINT> edge = FindButtonEdge(search, area);
    if (!edge) return std::nullopt;
    lastHit = *edge;
    if (!PassesButtonTests(search, *edge)) return std::nullopt;
    return edge;
}

RECT OrangeButtonSearchArea(POINT origin) { return RECT{origin.x - 69, origin.y - 24, origin.x + 142, origin.y + 69}; }

RECT SnapshotPartFor(const RECT& searchArea)
{
    // Anchor hits lie inside the search area; the origin is a hit, or a help badge's hit less its
    // offset; the orange button's edge is looked for around the origin.
    const POINT badgeOriginsFrom = Minus(POINT{searchArea.left, searchArea.top}, kHelpBadgeToOrigin);
    const POINT badgeOriginsTo = Minus(POINT{searchArea.right, searchArea.bottom}, kHelpBadgeToOrigin);
    const RECT origins =
        Union(searchArea, RECT{badgeOriginsFrom.x, badgeOriginsFrom.y, badgeOriginsTo.x, badgeOriginsTo.y});
    const RECT orangeButtonArea = Sweep(&OrangeButtonSearchArea, origins);
    return Union(Union(searchArea, ButtonTestReach(searchArea)),
                 Union(orangeButtonArea, ButtonTestReach(orangeButtonArea)));
}

RECT OrangeButtonRect(POINT edgeHit) { return RECT{edgeHit.x + 11, edgeHit.y - 6, edgeHit.x + 123, edgeHit.y + 21}; }

}  // namespace screen
