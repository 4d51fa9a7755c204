// The box and panel pictures against the rendered screens: on every screen the scan meant for it
// hits first, at the place meant, and the plain table in any situation hits no scan before the
// table marker.
#include "site/engine/practice_engine.h"
#include "site/render/click_map.h"
#include "site/render/layout.h"
#include "site/render/table_renderer.h"
#include "tests/site/render/picture_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace site {
namespace {

using testing::CaptureOf;
using testing::kRedKey;
using testing::MatchesAt;

// One scan of the detector: pictures tried at each position (in this order), rows first..last
// and within a row columns first..last, either direction, both ends included.
struct Scan {
    int number;
    std::vector<int> pictures;
    int firstRow, lastRow, firstColumn, lastColumn;
    double tolerance = 70.0;
};

const std::vector<Scan>& ScansBeforeTheMarker()
{
    static const std::vector<Scan> scans = {
        {1, {5055}, 80, 289, 70, 349},
        {2, {5052}, 40, 214, 22, 167},
        {4, {5056}, 278, 30, 337, 131},
        {5, {614}, 375, 120, 385, 126},
        {6, {156}, 175, 379, 75, 274},
        {7, {5057, 5159, 5161, 5160, 5162}, 49, 71, 402, 7, 165.0},
        {8, {5060}, 90, 299, 36, 309},
        {9, {5164}, 160, 21, 337, 71},
        {10, {133}, 262, 262, 242, 242},
        {11, {5030}, 172, 172, 4, 4},
        {12, {133}, 262, 262, 249, 249},
        {13, {617}, 250, 250, 223, 223},
        {14, {5053}, 215, 215, 16, 16},
        {15, {5054}, 115, 374, 57, 334},
        {16, {156}, 250, 274, 200, 309},
        {17, {5029}, 54, 151, 40, 369, 140.0},
    };
    return scans;
}

struct Hit {
    int scan;
    int picture;
    POINT at;
    friend bool operator==(const Hit&, const Hit&) = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& hit)
{
    return out << "scan " << hit.scan << " picture " << hit.picture << " at (" << hit.at.x << ", " << hit.at.y << ")";
}

int Step(int first, int last) { return first <= last ? 1 : -1; }

std::optional<Hit> FirstHitOf(const Scan& scan, const screen::CExtBitmap& capture)
{
    for (int y = scan.firstRow;; y += Step(scan.firstRow, scan.lastRow)) {
        for (int x = scan.firstColumn;; x += Step(scan.firstColumn, scan.lastColumn)) {
            for (int picture : scan.pictures) {
                if (MatchesAt(picture, capture, x, y, kRedKey, scan.tolerance)) return Hit{scan.number, picture, {x, y}};
            }
            if (x == scan.lastColumn) break;
        }
        if (y == scan.lastRow) break;
    }
    return std::nullopt;
}

std::optional<Hit> FirstHit(const screen::CExtBitmap& capture)
{
    for (const Scan& scan : ScansBeforeTheMarker()) {
        if (std::optional<Hit> hit = FirstHitOf(scan, capture)) return hit;
    }
    return std::nullopt;
}

TableView BoxOverBusyTable(BoxKind box)
{
    TableView view = testing::BusyTable();
    view.box = box;
    return view;
}

// Where the detector must first hit each box (the orange-edged boxes are found by their button
// on the window, by a scan after scan 2).
const std::map<BoxKind, Hit>& BoxHits()
{
    static const std::map<BoxKind, Hit> hits = {
        {BoxKind::kNotice, {1, 5055, {100, 150}}},
        {BoxKind::kGameEndWon, {2, 5052, {40, 105}}},
        {BoxKind::kGameEndLost, {2, 5052, {40, 105}}},
        {BoxKind::kJoinRequest, {4, 5056, {150, 120}}},
        {BoxKind::kEmptySeat, {5, 614, {300, 250}}},
        {BoxKind::kOkOverTable, {6, 156, {150, 305}}},
        {BoxKind::kPlayAgain, {8, 5060, {150, 208}}},
        {BoxKind::kNoBox, {9, 5164, {120, 120}}},
        {BoxKind::kFixedOk, {10, 133, {242, 262}}},
        {BoxKind::kOtherScreen, {11, 5030, {4, 172}}},
        {BoxKind::kFixedOk2, {12, 133, {249, 262}}},
        {BoxKind::kYesBox, {13, 617, {223, 250}}},
        {BoxKind::kPlayAgainFixed, {14, 5053, {16, 215}}},
        {BoxKind::kStartGame, {15, 5054, {160, 258}}},
        {BoxKind::kOkOrYes, {16, 156, {290, 262}}},
        {BoxKind::kOkOrYesYesVariant, {16, 156, {290, 262}}},
    };
    return hits;
}

bool IsOrangeBox(BoxKind box) { return box == BoxKind::kOrangeBox || box == BoxKind::kOrangeBoxPale; }

// The hit a screen must give: its box's, else its bidding panel's (the name-trump panel is hit
// at its right-most button inside the scan), else none.
std::optional<Hit> ExpectedHit(const TableView& view)
{
    if (view.box != BoxKind::kNone) return BoxHits().at(view.box);
    if (view.orderUpPanel) return Hit{17, 5029, {160, 95}};
    if (view.nameTrump.shown) {
        if (view.nameTrump.passOffered) return Hit{7, 5057, {231, 55}};
        if (view.nameTrump.offered[kClubs]) return Hit{7, 5160, {100, 55}};
        return Hit{7, 5161, {43, 55}};
    }
    return std::nullopt;
}

// Checks the screen against its expected hit; an orange box only has to pass scans 1 and 2.
void ExpectDetected(const TableView& view)
{
    const screen::CExtBitmap capture = CaptureOf(view);
    if (IsOrangeBox(view.box)) {
        EXPECT_EQ(FirstHitOf(ScansBeforeTheMarker()[0], capture), std::nullopt);
        EXPECT_EQ(FirstHitOf(ScansBeforeTheMarker()[1], capture), std::nullopt);
        return;
    }
    EXPECT_EQ(FirstHit(capture), ExpectedHit(view)) << "box " << static_cast<int>(view.box);
    if (view.box == BoxKind::kNone && !view.orderUpPanel && view.box != BoxKind::kOtherScreen) {
        EXPECT_TRUE(MatchesAt(587, capture, 0, 0, kRedKey, 70.0)) << "table marker";
    }
}

TEST(ScreenPictures, EachBoxAndPanelIsHitFirstByItsOwnScanAtItsOwnPlace)
{
    for (const auto& [box, hit] : BoxHits()) ExpectDetected(BoxOverBusyTable(box));
    ExpectDetected(BoxOverBusyTable(BoxKind::kOrangeBox));
    ExpectDetected(BoxOverBusyTable(BoxKind::kOrangeBoxPale));

    TableView orderUp = testing::BusyTable();
    orderUp.orderUpPanel = true;
    orderUp.slots[kSouth] = Slot{SlotKind::kFace, CardFace{11, kClubs}};
    orderUp.discardStrip = false;
    orderUp.trump.suit = kNoSuit;
    ExpectDetected(orderUp);
    TableView nameTrump = orderUp;
    nameTrump.orderUpPanel = false;
    nameTrump.slots[kSouth] = Slot{};
    nameTrump.nameTrump.shown = true;
    nameTrump.nameTrump.offered[kHearts] = nameTrump.nameTrump.offered[kSpades] = nameTrump.nameTrump.offered[kDiamonds] = true;
    ExpectDetected(nameTrump);
}

// A picture found more than once in its area could be answered at the wrong place (one row off,
// or at a neighbouring button).
TEST(ScreenPictures, EachBoxPictureOccursOnceInItsScanArea)
{
    for (const auto& [box, hit] : BoxHits()) {
        const screen::CExtBitmap capture = CaptureOf(BoxOverBusyTable(box));
        const auto scan = std::find_if(ScansBeforeTheMarker().begin(), ScansBeforeTheMarker().end(),
                                       [&](const Scan& candidate) { return candidate.number == hit.scan; });
        ASSERT_NE(scan, ScansBeforeTheMarker().end());
        int matches = 0;
        for (int y = std::min(scan->firstRow, scan->lastRow); y <= std::max(scan->firstRow, scan->lastRow); ++y) {
            for (int x = std::min(scan->firstColumn, scan->lastColumn); x <= std::max(scan->firstColumn, scan->lastColumn);
                 ++x) {
                matches += MatchesAt(hit.picture, capture, x, y, kRedKey, scan->tolerance);
            }
        }
        EXPECT_EQ(matches, 1) << "box " << static_cast<int>(box);
    }
}

// The screens of a real game, boxes at every occasion, south answering through the click map.
TEST(ScreenPictures, EveryScreenOfASeededGameIsDetectedAsWhatItShows)
{
    EngineOptions options;
    options.seed = 5;
    options.boxRate = 1.0;
    PracticeEngine engine(options, nullptr);
    DWORD nowMs = 0;
    std::vector<TableView> seen;
    for (int step = 0; step < 3000 && seen.size() < 80; ++step) {
        const TableView view = engine.View();
        if (std::find(seen.begin(), seen.end(), view) == seen.end()) {
            seen.push_back(view);
            ExpectDetected(view);
        }
        if (!engine.AwaitingSouth()) {
            nowMs += 5000;
            engine.Tick(nowMs);
            continue;
        }
        if (IsOrangeBox(view.box)) {
            engine.Apply(ActionAt(view, POINT{100, 240}, ClickKind::kSingle));
            continue;
        }
        const std::vector<ButtonSpec> buttons = ButtonsOf(view);
        if (!buttons.empty()) {
            engine.Apply(buttons.back().action);
            continue;
        }
        for (std::size_t index = 0; index < view.hand.size(); ++index) {
            if (view.hand[index].playable) {
                engine.Apply(ActionAt(view, CaptureToGame(HandCardTopLeft(view.handLayout, static_cast<int>(index))),
                                      ClickKind::kDouble));
                break;
            }
        }
    }
    EXPECT_EQ(seen.size(), 80u);
}

TEST(ScreenPictures, GameEndBoxShowsTheLossMarkOnlyWhenLostAndItsOkPart)
{
    for (const bool lost : {false, true}) {
        const screen::CExtBitmap capture = CaptureOf(BoxOverBusyTable(lost ? BoxKind::kGameEndLost : BoxKind::kGameEndWon));
        EXPECT_EQ(MatchesAt(5163, capture, 40 + 54, 105 + 26, kRedKey, 70.0), lost);
        EXPECT_EQ(FirstHitOf(Scan{2, {156}, 200, 299, 100, 309}, capture), (Hit{2, 156, {150, 230}}));
    }
}

TEST(ScreenPictures, YesLabelMarksOnlyTheYesVariantOfTheOkOrYesBox)
{
    for (const bool yes : {false, true}) {
        const screen::CExtBitmap capture = CaptureOf(BoxOverBusyTable(yes ? BoxKind::kOkOrYesYesVariant : BoxKind::kOkOrYes));
        EXPECT_EQ(MatchesAt(5050, capture, 290 + 12, 262 - 3, kRedKey, 70.0), yes);
    }
}

TEST(ScreenPictures, OtherScreenHidesTheTableMarker)
{
    EXPECT_FALSE(MatchesAt(587, CaptureOf(BoxOverBusyTable(BoxKind::kOtherScreen)), 0, 0, kRedKey, 70.0));
}

// The name-trump panel as the detector reads it: at the hit each picture is tried again on its
// own, then the strip of game x 0..557 from the hit's row is searched right to left and the
// first picture matching at a position takes it, the left-most position winning.
struct NameTrumpReading {
    std::vector<int> atHit;          // pictures matching at the hit
    std::vector<std::pair<int, POINT>> points;  // picture and its game click point, left-most last
};

NameTrumpReading ReadNameTrump(const TableView& view, POINT hit)
{
    constexpr int kOrder[] = {5057, 5159, 5161, 5160, 5162};
    NameTrumpReading reading;
    const screen::CExtBitmap capture = CaptureOf(view);
    for (int picture : kOrder) {
        if (MatchesAt(picture, capture, hit.x, hit.y, kRedKey, 165.0)) reading.atHit.push_back(picture);
    }
    const POINT stripTopLeft = GameToWindow(POINT{0, hit.y + kCaptureInGame.y}, kDefaultTableOrigin);
    screen::CExtBitmap strip;
    strip.Attach(Crop(RenderPage(view), RECT{stripTopLeft.x, stripTopLeft.y, stripTopLeft.x + 558, stripTopLeft.y + 70}));
    std::map<int, POINT> points;
    for (int x = 558; x >= 0; --x) {
        for (int picture : kOrder) {
            if (MatchesAt(picture, strip, x, 0, kRedKey, 165.0)) {
                points[picture] = POINT{x + 5, hit.y + 5};
                break;
            }
        }
    }
    for (const auto& [picture, point] : points) reading.points.emplace_back(picture, point);
    return reading;
}

TEST(ScreenPictures, NameTrumpButtonsAreFoundWhereTheirClicksLand)
{
    struct Case {
        std::vector<int> offered;
        bool pass;
        POINT hit;
        std::vector<int> atHit;
        std::vector<std::pair<int, POINT>> points;
    };
    const Case cases[] = {
        {{kDiamonds, kHearts, kSpades, kClubs}, true, {231, 55}, {5057},
         {{5057, {372, 60}}, {5159, {133, 60}}, {5160, {241, 60}}, {5161, {184, 60}}, {5162, {61, 60}}}},
        {{kHearts, kSpades, kClubs}, false, {100, 55}, {5160},
         {{5159, {133, 60}}, {5160, {241, 60}}, {5161, {184, 60}}}},
        {{kDiamonds}, true, {231, 55}, {5057}, {{5057, {372, 60}}, {5162, {61, 60}}}},
    };
    for (const Case& test : cases) {
        TableView view;
        view.nameTrump.shown = true;
        view.nameTrump.passOffered = test.pass;
        for (int suit : test.offered) view.nameTrump.offered[suit] = true;
        EXPECT_EQ(FirstHit(CaptureOf(view)), (Hit{7, test.atHit.front(), test.hit}));
        const NameTrumpReading reading = ReadNameTrump(view, test.hit);
        EXPECT_EQ(reading.atHit, test.atHit);
        EXPECT_EQ(reading.points, test.points);
    }
}

// Every situation the table can be in without a box or panel: each card in every slot and the
// hand, backs and greyed backs, six cards, the fan, and each trump place and offset.
std::vector<TableView> PlainTables()
{
    std::vector<TableView> views;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        for (int rank = 9; rank <= 14; ++rank) {
            TableView view;
            for (Slot& slot : view.slots) slot = Slot{SlotKind::kFace, CardFace{rank, suit}};
            for (int index = 0; index < 6; ++index) {
                view.hand.push_back(HandCard{CardFace{rank, suit}, index % 2 == 0});
            }
            view.handLayout = rank % 2 == 0 ? HandLayout::kSpread : HandLayout::kFan;
            view.trump = TrumpIndicator{suit, static_cast<Seat>(rank % 4), rank % 3};
            views.push_back(view);
        }
    }
    for (const SlotKind kind : {SlotKind::kBack, SlotKind::kGreyed, SlotKind::kEmpty}) {
        for (int suit = kDiamonds; suit <= kClubs; ++suit) {
            for (Seat place : {kEast, kSouth, kWest, kNorth}) {
                for (int rowOffset = 0; rowOffset <= 2; ++rowOffset) {
                    TableView view = testing::BusyTable();
                    for (Slot& slot : view.slots) slot.kind = kind;
                    view.discardStrip = kind == SlotKind::kBack && rowOffset != 1;
                    view.trump = TrumpIndicator{suit, place, rowOffset};
                    view.handLayout = rowOffset == 2 ? HandLayout::kFan : HandLayout::kSpread;
                    views.push_back(view);
                }
            }
        }
    }
    return views;
}

TEST(ScreenPictures, ThePlainTableHitsNoScanAndShowsTheMarker)
{
    for (const TableView& view : PlainTables()) {
        const screen::CExtBitmap capture = CaptureOf(view);
        const std::optional<Hit> hit = FirstHit(capture);
        EXPECT_FALSE(hit.has_value()) << *hit;
        EXPECT_TRUE(MatchesAt(587, capture, 0, 0, kRedKey, 70.0));
    }
}

}  // namespace
}  // namespace site
