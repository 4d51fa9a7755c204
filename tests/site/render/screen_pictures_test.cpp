// The box and panel pictures against the rendered screens: on every screen the detector's scan
// meant for it hits first, at the place meant, and the plain table in any situation hits no scan
// before the table marker.
#include "board/euchre_board.h"
#include "board/screen_detector_scans.h"
#include "platform/services.h"
#include "platform/sim/fake_clock.h"
#include "platform/sim/scripted_random.h"
#include "platform/sim/sim_desktop.h"
#include "screen/picture_matcher.h"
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
#include <stdexcept>
#include <string>
#include <vector>

namespace site {
namespace {

using board::Scan;
using testing::CaptureOf;
using testing::kRedKey;
using testing::MatchesAt;

struct Hit {
    Scan scan;
    POINT at;
    friend bool operator==(const Hit&, const Hit&) = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& hit)
{
    return out << "scan " << static_cast<int>(hit.scan) << " at (" << hit.at.x << ", " << hit.at.y << ")";
}

// The detector's scan of that number; throws when it has none (the orange box, the name-trump panel).
const board::PictureScan& ScanOf(Scan scan)
{
    for (const board::PictureScan& entry : board::Scans()) {
        if (entry.scan == scan && entry.picture != nullptr) return entry;
    }
    throw std::out_of_range("no picture scan " + std::to_string(static_cast<int>(scan)));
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
        {BoxKind::kNotice, {Scan::kNoticePanel, {100, 150}}},
        {BoxKind::kGameEndWon, {Scan::kGameEnd, {40, 105}}},
        {BoxKind::kGameEndLost, {Scan::kGameEnd, {40, 105}}},
        {BoxKind::kJoinRequest, {Scan::kJoinRequest, {150, 120}}},
        {BoxKind::kEmptySeat, {Scan::kSeatEmpty, {300, 250}}},
        {BoxKind::kOkOverTable, {Scan::kOkOverTable, {150, 305}}},
        {BoxKind::kPlayAgain, {Scan::kPlayAgainBox, {150, 208}}},
        {BoxKind::kNoBox, {Scan::kNoBox, {120, 120}}},
        {BoxKind::kFixedOk, {Scan::kFixedOk, {242, 262}}},
        {BoxKind::kOtherScreen, {Scan::kOtherScreen, {4, 172}}},
        {BoxKind::kFixedOk2, {Scan::kFixedOk2, {249, 262}}},
        {BoxKind::kYesBox, {Scan::kYesBox, {223, 250}}},
        {BoxKind::kPlayAgainFixed, {Scan::kPlayAgainFixed, {16, 215}}},
        {BoxKind::kStartGame, {Scan::kStartGame, {160, 258}}},
        {BoxKind::kOkOrYes, {Scan::kOkOrYes, {290, 262}}},
        {BoxKind::kOkOrYesYesVariant, {Scan::kOkOrYes, {290, 262}}},
    };
    return hits;
}

bool IsOrangeBox(BoxKind box) { return box == BoxKind::kOrangeBox || box == BoxKind::kOrangeBoxPale; }

// The hit a screen must give: its box's, else its bidding panel's (the name-trump panel is hit
// at its right-most button inside the scan), else the table marker's.
Hit ExpectedHit(const TableView& view)
{
    if (view.box != BoxKind::kNone) return BoxHits().at(view.box);
    if (view.orderUpPanel) return Hit{Scan::kOrderUpPanel, {160, 95}};
    if (view.nameTrump.shown) {
        if (view.nameTrump.passOffered) return Hit{Scan::kNameTrumpPanel, {231, 55}};
        if (view.nameTrump.offered[kClubs]) return Hit{Scan::kNameTrumpPanel, {100, 55}};
        return Hit{Scan::kNameTrumpPanel, {43, 55}};
    }
    return Hit{Scan::kTableMarker, {0, 0}};
}

// The screen detector's board with its pictures, on a desktop without a game window: the orange
// box, which is looked for in the game window, is never seen.
class ScreenPictures : public ::testing::Test {
protected:
    // The first hit of one scan.
    std::optional<POINT> FirstHitOf(Scan scan, const screen::CExtBitmap& capture) const
    {
        const board::PictureScan& entry = ScanOf(scan);
        return board::FindInArea(board.*entry.picture, capture, entry.area, entry.tolerance);
    }

    // The first hit of the detector's scans in their order.
    Hit FirstHit(const screen::CExtBitmap& capture)
    {
        const board::ScanHit hit = board::FindFirstScreen(board, capture);
        return Hit{hit.scan, hit.at};
    }

    // Checks the screen against its expected hit; an orange box only has to pass scans 1 and 2.
    void ExpectDetected(const TableView& view)
    {
        const screen::CExtBitmap capture = CaptureOf(view);
        if (IsOrangeBox(view.box)) {
            EXPECT_EQ(FirstHitOf(Scan::kNoticePanel, capture), std::nullopt);
            EXPECT_EQ(FirstHitOf(Scan::kGameEnd, capture), std::nullopt);
            return;
        }
        EXPECT_EQ(FirstHit(capture), ExpectedHit(view)) << "box " << static_cast<int>(view.box);
        if (view.box == BoxKind::kNone && !view.orderUpPanel) {
            EXPECT_EQ(FirstHitOf(Scan::kTableMarker, capture), (POINT{0, 0})) << "table marker";
        }
    }

    platform::SimDesktop desktop;
    platform::FakeClock clock;
    platform::ScriptedRandom random;
    platform::Services services{desktop, clock, random};
    board::CEuchreBoard board{services};
};

TEST_F(ScreenPictures, EachBoxAndPanelIsHitFirstByItsOwnScanAtItsOwnPlace)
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
    nameTrump.nameTrump.offered[kHearts] = nameTrump.nameTrump.offered[kSpades] =
        nameTrump.nameTrump.offered[kDiamonds] = true;
    ExpectDetected(nameTrump);
}

// A picture found more than once in its area could be answered at the wrong place (one row off,
// or at a neighbouring button).
TEST_F(ScreenPictures, EachBoxPictureOccursOnceInItsScanArea)
{
    for (const auto& [box, hit] : BoxHits()) {
        const screen::CExtBitmap capture = CaptureOf(BoxOverBusyTable(box));
        const board::PictureScan& scan = ScanOf(hit.scan);
        const screen::PictureMatcher matcher(board.*scan.picture, scan.tolerance, board::kDetectorKeyColor);
        const screen::ScanArea& area = scan.area;
        int matches = 0;
        for (int y = std::min(area.rowFirst, area.rowLast); y <= std::max(area.rowFirst, area.rowLast); ++y) {
            for (int x = std::min(area.colFirst, area.colLast); x <= std::max(area.colFirst, area.colLast); ++x) {
                matches += matcher.MatchesAt(capture, x, y);
            }
        }
        EXPECT_EQ(matches, 1) << "box " << static_cast<int>(box);
    }
}

TEST_F(ScreenPictures, EveryScreenOfASeededGameIsDetectedAsWhatItShows)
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

TEST_F(ScreenPictures, GameEndBoxShowsTheLossMarkOnlyWhenLostAndItsOkPart)
{
    for (const bool lost : {false, true}) {
        const screen::CExtBitmap capture =
            CaptureOf(BoxOverBusyTable(lost ? BoxKind::kGameEndLost : BoxKind::kGameEndWon));
        EXPECT_EQ(MatchesAt(5163, capture, 40 + 54, 105 + 26, kRedKey, 70.0), lost);
        // The box's OK button is found in the area where the detector looks for it.
        const screen::ScanArea okArea = board::ScanRow(Scan::kGameEnd).box->button.press.area;
        EXPECT_EQ(board::FindInArea(testing::Picture(156), capture, okArea), (POINT{150, 230}));
    }
}

TEST_F(ScreenPictures, YesLabelMarksOnlyTheYesVariantOfTheOkOrYesBox)
{
    for (const bool yes : {false, true}) {
        const screen::CExtBitmap capture =
            CaptureOf(BoxOverBusyTable(yes ? BoxKind::kOkOrYesYesVariant : BoxKind::kOkOrYes));
        EXPECT_EQ(MatchesAt(5050, capture, 290 + 12, 262 - 3, kRedKey, 70.0), yes);
    }
}

TEST_F(ScreenPictures, OtherScreenHidesTheTableMarker)
{
    EXPECT_FALSE(MatchesAt(587, CaptureOf(BoxOverBusyTable(BoxKind::kOtherScreen)), 0, 0, kRedKey, 70.0));
}

// The name-trump panel as the detector reads it: at the hit each picture is tried again on its
// own, then the strip of game x 0..557 from the hit's row is searched right to left and the
// first picture matching at a position takes it, the left-most position winning.
struct NameTrumpReading {
    std::vector<int> atHit;                     // pictures matching at the hit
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
    strip.Attach(
        Crop(RenderPage(view), RECT{stripTopLeft.x, stripTopLeft.y, stripTopLeft.x + 558, stripTopLeft.y + 70}));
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

TEST_F(ScreenPictures, NameTrumpButtonsAreFoundWhereTheirClicksLand)
{
    struct Case {
        std::vector<int> offered;
        bool pass;
        POINT hit;
        std::vector<int> atHit;
        std::vector<std::pair<int, POINT>> points;
    };
    // clang-format off
    const Case cases[] = {
        {{kDiamonds, kHearts, kSpades, kClubs}, true, {231, 55}, {5057},
         {{5057, {372, 60}}, {5159, {133, 60}}, {5160, {241, 60}}, {5161, {184, 60}}, {5162, {61, 60}}}},
        {{kHearts, kSpades, kClubs}, false, {100, 55}, {5160},
         {{5159, {133, 60}}, {5160, {241, 60}}, {5161, {184, 60}}}},
        {{kDiamonds}, true, {231, 55}, {5057}, {{5057, {372, 60}}, {5162, {61, 60}}}},
    };
    // clang-format on
    for (const Case& test : cases) {
        TableView view;
        view.nameTrump.shown = true;
        view.nameTrump.passOffered = test.pass;
        for (int suit : test.offered) view.nameTrump.offered[suit] = true;
        EXPECT_EQ(FirstHit(CaptureOf(view)), (Hit{Scan::kNameTrumpPanel, test.hit}));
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

TEST_F(ScreenPictures, ThePlainTableHitsNoScanAndShowsTheMarker)
{
    for (const TableView& view : PlainTables()) {
        EXPECT_EQ(FirstHit(CaptureOf(view)), (Hit{Scan::kTableMarker, {0, 0}}));
    }
}

}  // namespace
}  // namespace site
