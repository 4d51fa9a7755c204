// The table reader on the practice table's screens: the hand with its playable cards, the trick
// slots, the discard phase and the trump indicator at each of its places.
#include "board/euchre_board.h"

#include "board/picture_ids.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "tests/board/reader_fixture.h"

#include <gtest/gtest.h>

namespace board_test {
namespace {

using site::CardFace;
using site::SlotKind;

class TableReaderTest : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        OpenTable();
    }
};

// The base screen that tests below copy and alter: our turn, with the ten of hearts and the king
// of clubs dim, cards from north and west on the table and hearts as trump.
site::TableView PlayingScreen()
{
    site::TableView view;
    view.hand = HandOf({{9, site::kSpades}, {10, site::kHearts}, {11, site::kDiamonds}, {13, site::kClubs}});
    view.hand[1].playable = false;
    view.hand[3].playable = false;
    view.slots[site::kSouth] = KindSlot(SlotKind::kBack);
    // The south slot shows a card back, which together with the strip means a turn to play.
    // Clearing the strip alone turns the same screen into the discard phase, as two of the cases
    // below do.
    view.discardStrip = true;
    view.slots[site::kNorth] = FaceSlot(14, site::kHearts);
    view.slots[site::kWest] = FaceSlot(12, site::kDiamonds);
    view.trump = site::TrumpIndicator{site::kHearts, site::kEast, 1};
    return view;
}

TEST_F(TableReaderTest, ReadsEveryKindOfScreenAsTheSiteShowsIt)
{
    site::TableView fan = PlayingScreen();
    fan.handLayout = site::HandLayout::kFan;
    // clang-format off
    fan.hand = HandOf({{9, site::kClubs}, {10, site::kClubs}, {11, site::kClubs}, {12, site::kClubs},
                       {13, site::kClubs}, {14, site::kClubs}});
    // clang-format on
    fan.discardStrip = false;

    site::TableView greyed = PlayingScreen();
    greyed.slots[site::kWest] = KindSlot(SlotKind::kGreyed);
    greyed.slots[site::kEast] = FaceSlot(9, site::kDiamonds);
    greyed.slots[site::kSouth] = FaceSlot(10, site::kSpades);
    greyed.hand = HandOf({{12, site::kSpades}, {14, site::kDiamonds}}, false);

    site::TableView spreadSix = PlayingScreen();
    // clang-format off
    spreadSix.hand = HandOf({{9, site::kDiamonds}, {10, site::kHearts}, {11, site::kSpades}, {12, site::kClubs},
                             {13, site::kDiamonds}, {14, site::kHearts}});
    // clang-format on
    spreadSix.discardStrip = false;

    const struct {
        const char* name;
        site::TableView view;
    } cases[] = {
        {"our turn to play, dim and bright cards", PlayingScreen()},
        {"discard phase with a fanned hand of six", fan},
        {"discard phase with a spread hand of six", spreadSix},
        {"a greyed seat, our card played", greyed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Read(c.view));
        ExpectReadAs(board.m_state, c.view);
        EXPECT_EQ(board.GetStatusText(), "Monitoring game");
    }
}

TEST_F(TableReaderTest, TrumpIsReadAtEveryPlaceAndRow)
{
    for (const site::Seat place : {site::kEast, site::kSouth, site::kWest, site::kNorth}) {
        for (int row = 0; row < 3; ++row) {
            // Counts through the suit codes, which must run without a gap from diamonds to clubs.
            for (int suit = site::kDiamonds; suit <= site::kClubs; ++suit) {
                site::TableView view;
                view.trump = site::TrumpIndicator{suit, place, row};
                // A reading that finds no indicator leaves the trump as it was, so it is cleared
                // first: a miss then shows as kSuitNone and not as the suit of the round before.
                board.m_state.m_nTrump = Card::kSuitNone;
                Read(view);
                EXPECT_EQ(board.m_state.m_nTrump, suit) << "place " << place << ", row " << row;
            }
        }
    }
}

TEST_F(TableReaderTest, TheLaterTrumpPlaceDecides)
{
    // Hearts beside the east slot, spades copied in beside the west slot: west comes later.
    site::TableView hearts;
    hearts.trump = site::TrumpIndicator{site::kHearts, site::kEast, 0};
    site::TableView spades;
    spades.trump = site::TrumpIndicator{site::kSpades, site::kWest, 2};
    Read(hearts, CopiedFrom(spades, RECT{110, 120, 140, 150}));
    EXPECT_EQ(board.m_state.m_nTrump, site::kSpades);
}

TEST_F(TableReaderTest, NothingRecognisedLeavesBlankSlotsAndTheTrumpAsItWas)
{
    site::TableView before = PlayingScreen();
    // South needs a face here so that it has a suit to keep. Clubs differs from the hearts trump,
    // so the two checks on kept suits cannot be confused. The bidding rules count the up suit from
    // this kept suit.
    before.slots[site::kSouth] = FaceSlot(11, site::kClubs);
    Read(before);
    EXPECT_TRUE(Read(site::TableView{}));
    const TableState& state = board.m_state;
    EXPECT_EQ(state.m_hand.GetSize(), 0);
    // These three seats lose rank, suit and point, unlike south, which loses its rank but holds on
    // to its suit.
    for (const Card* seat : {&state.m_north, &state.m_west, &state.m_east}) {
        EXPECT_EQ(seat->m_nRank, Card::kRankNone);
        EXPECT_EQ(seat->m_nSuit, Card::kSuitNone);
        EXPECT_EQ(seat->m_pt, POINT{});
    }
    EXPECT_EQ(state.m_south.m_nRank, Card::kRankNone);
    EXPECT_EQ(state.m_south.m_nSuit, site::kClubs) << "the south slot keeps its last suit";
    EXPECT_EQ(state.m_nTrump, site::kHearts);
    EXPECT_FALSE(state.m_bDiscardPhase);
}

TEST_F(TableReaderTest, DiscardPhaseIsOurFaceDownCardWithoutTheStrip)
{
    const struct {
        site::Slot south;
        bool strip;
        bool discardPhase;
    } cases[] = {
        {KindSlot(SlotKind::kBack), false, true},   {KindSlot(SlotKind::kBack), true, false},
        {FaceSlot(9, site::kHearts), false, false}, {KindSlot(SlotKind::kGreyed), false, false},
        {KindSlot(SlotKind::kEmpty), false, false},
    };
    // The one case that expects the discard phase comes first and all cases share a board, so the
    // four that follow also need the flag to be cleared again.
    for (const auto& c : cases) {
        site::TableView view;
        view.slots[site::kSouth] = c.south;
        view.discardStrip = c.strip;
        Read(view);
        EXPECT_EQ(board.m_state.m_bDiscardPhase, c.discardPhase)
            << "south rank " << RankShownBy(c.south) << (c.strip ? " with" : " without") << " the strip";
    }
}

TEST_F(TableReaderTest, HandCardsGetTheirClickPointsLeftToRight)
{
    site::TableView view = PlayingScreen();
    view.handLayout = site::HandLayout::kFan;
    Read(view);
    ASSERT_EQ(board.m_state.m_hand.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        // The click point is the card's top left corner, turned from capture into game
        // coordinates, not its middle.
        const POINT corner = site::HandCardTopLeft(site::HandLayout::kFan, i);
        EXPECT_EQ(board.m_state.m_hand[i].m_pt, site::CaptureToGame(corner)) << "card " << i;
    }
}

// A card-back corner laid into the hand row at capture column x, with the near-black edge on the
// two rows that the hand scan screens.
TouchUp PhantomBackAt(int x)
{
    // Captures x by value, so the returned function stays valid after this call has ended.
    return [x](platform::Image& page) {
        // Where capture column 0, row 0 falls on the page: through game coordinates to window
        // coordinates with the default table origin. Every pixel written below is shifted by it.
        const POINT offset = site::GameToWindow(site::CaptureToGame(POINT{0, 0}), site::kDefaultTableOrigin);
        const platform::Image corner = platform::LoadBitmapResource(static_cast<int>(board::IDB_CARD_BACK));
        for (int y = 0; y < corner.height; ++y)
            for (int dx = 0; dx < corner.width; ++dx) page.At(offset.x + x + dx, offset.y + 280 + y) = corner.At(dx, y);
        // Comes after the loops above so that the corner cannot paint over the edge. Counted from
        // the corner's top at 280, rows 285 and 286 are its sixth and seventh.
        for (const int row : {285, 286}) page.At(offset.x + x, offset.y + row) = platform::PixelFromColor(RGB(0, 0, 0));
    };
}

// The real card is read at column 40 and the scan goes on 13 columns further, at 53. A card back
// starting at 52 is therefore passed over, while one at 53 is read as a second card.
TEST_F(TableReaderTest, TheHandScanJumpsPastACardItHasRead)
{
    site::TableView view;
    view.hand = HandOf({{9, site::kSpades}});  // its left edge at column 40
    Read(view, PhantomBackAt(52));
    EXPECT_EQ(board.m_state.m_hand.GetSize(), 1) << "column 52 lies inside the jump";
    Read(view, PhantomBackAt(53));
    ASSERT_EQ(board.m_state.m_hand.GetSize(), 2) << "column 53 is the next one tried";
    EXPECT_EQ(board.m_state.m_hand[1].m_nRank, Card::kRankBack);
}

TEST_F(TableReaderTest, OrderUpPanelResetsAndReadsTheTurnedUpCardAsPlayed)
{
    site::TableView view;
    view.orderUpPanel = true;
    // clang-format off
    view.hand = HandOf({{9, site::kSpades}, {10, site::kSpades}, {11, site::kSpades}, {12, site::kSpades},
                        {13, site::kSpades}});
    // clang-format on
    view.slots[site::kSouth] = FaceSlot(14, site::kHearts);
    board.m_state.m_nTrump = site::kClubs;
    board.m_state.m_nTrick = 3;
    board.m_ptOrderUpAnchor = POINT{1, 1};

    EXPECT_TRUE(Read(view));
    EXPECT_EQ(FirstScanOf(view).scan, board::Scan::kOrderUpPanel);
    EXPECT_EQ(FirstScanOf(view).at, (POINT{160, 95}));
    // The anchor is kept 100 columns to the left of where the scan found the panel: 160 - 100 =
    // 60, in the same row.
    EXPECT_EQ(board.m_ptOrderUpAnchor, (POINT{60, 95}));
    const TableState& state = board.m_state;
    EXPECT_TRUE(state.m_bOrderUpPanel);
    EXPECT_EQ(state.m_nTrick, 0);
    ExpectReadAs(state, view);
    EXPECT_TRUE(board.m_bTableShown);
    EXPECT_EQ(board.GetStatusText(), "Monitoring game");
    // The tracker is indexed by rank less nine and suit code less one, so the ace is row 5. The
    // nine of spades, still in our hand, stays unplayed.
    EXPECT_FALSE(state.m_bUnplayed[14 - 9][site::kHearts - 1]) << "the turned-up card counts as played";
    EXPECT_TRUE(state.m_bUnplayed[9 - 9][site::kSpades - 1]);
}

}  // namespace
}  // namespace board_test
