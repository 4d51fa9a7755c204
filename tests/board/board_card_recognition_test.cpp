// Card recognition over the practice table's own card renders, and the two questions about the
// trick history and the trick on the table.
#include "board/euchre_board.h"

#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace board_test {
namespace {

// In capture coordinates. The capture starts at game point (136, 6), so a card found here reports
// (286, 54).
constexpr POINT kNorthSlot{150, 48};

site::TableView NorthShows(site::SlotKind kind, site::CardFace face = {})
{
    site::TableView view;
    view.slots[site::kNorth] = site::Slot{kind, face};
    return view;
}

class CardRecognitionTest : public BoardTest {};

TEST_F(CardRecognitionTest, EveryFaceCardIsReadAtItsRowFromOneRowAboveOrBelow)
{
    // The loop needs the suit constants to run without gaps from diamonds to clubs and to have the
    // same values in the site and in Card.
    for (int suit = site::kDiamonds; suit <= site::kClubs; ++suit) {
        for (int rank = 9; rank <= 14; ++rank) {
            const screen::CExtBitmap capture = CaptureOf(NorthShows(site::SlotKind::kFace, {rank, suit}));
            // Rows 47, 48 and 49 are asked, yet the card's point has y 54 each time: it comes from
            // the row where the card was found, 48 + 6, and not from the row asked for.
            for (int rowAsked = kNorthSlot.y - 1; rowAsked <= kNorthSlot.y + 1; ++rowAsked) {
                SCOPED_TRACE(testing::Message() << "rank " << rank << " suit " << suit << " asked at row " << rowAsked);
                Card card;
                ASSERT_TRUE(board.RecognizeCard(kNorthSlot.x, rowAsked, capture, card));
                EXPECT_EQ(card.m_nRank, rank);
                EXPECT_EQ(card.m_nSuit, suit);
                EXPECT_EQ(card.m_pt, (POINT{kNorthSlot.x + 136, kNorthSlot.y + 6}));
                EXPECT_TRUE(card.m_bBright);
                EXPECT_FALSE(card.m_bHighlighted);
            }
        }
    }
}

TEST_F(CardRecognitionTest, HandCardsCarryTheirPlayableFlag)
{
    site::TableView view;
    view.hand = {{{9, site::kHearts}, true},   {{11, site::kClubs}, false},  {{14, site::kDiamonds}, true},
                 {{12, site::kSpades}, false}, {{13, site::kHearts}, false}, {{10, site::kClubs}, true}};
    const screen::CExtBitmap capture = CaptureOf(view);
    for (std::size_t i = 0; i < view.hand.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "hand card " << i);
        // Hand cards stand 30 apart from x 40, so card 0 reports x 176 and card 5 reports x 326.
        // The board reads the playable flag off the picture as m_bBright.
        const int x = 40 + 30 * static_cast<int>(i);
        Card card;
        ASSERT_TRUE(board.RecognizeCard(x, 280, capture, card));
        EXPECT_EQ(card.m_nRank, view.hand[i].card.rank);
        EXPECT_EQ(card.m_nSuit, view.hand[i].card.suit);
        EXPECT_EQ(card.m_bBright, view.hand[i].playable);
        EXPECT_EQ(card.m_pt, (POINT{x + 136, 286}));
    }
}

TEST_F(CardRecognitionTest, AFaceDownCardKeepsTheSlotsSuitAndTakesTheBackTag)
{
    // The same Card goes through both readings. A back shows no suit, so the hearts of the first
    // reading must survive, while rank and tag are replaced and the bright flag is cleared.
    Card slot;
    ASSERT_TRUE(board.RecognizeCard(kNorthSlot.x, kNorthSlot.y,
                                    CaptureOf(NorthShows(site::SlotKind::kFace, {12, site::kHearts})), slot));
    ASSERT_TRUE(board.RecognizeCard(kNorthSlot.x, kNorthSlot.y, CaptureOf(NorthShows(site::SlotKind::kBack)), slot));
    EXPECT_EQ(slot.m_nRank, Card::kRankBack);
    EXPECT_EQ(slot.m_nSuit, Card::kSuitHearts);
    EXPECT_EQ(slot.m_crTag, Card::kBackTag);
    EXPECT_FALSE(slot.m_bBright);
}

TEST_F(CardRecognitionTest, AGreyedBackIsRankFifteenAndKeepsItsSuitWithoutAGlyph)
{
    Card slot;
    // Set by hand because the greyed back has no glyph to read a suit from. Asking at row 49 still
    // gives the point of row 48.
    slot.SetSuit(Card::kSuitClubs);
    ASSERT_TRUE(
        board.RecognizeCard(kNorthSlot.x, kNorthSlot.y + 1, CaptureOf(NorthShows(site::SlotKind::kGreyed)), slot));
    EXPECT_EQ(slot.m_nRank, Card::kRankGreyed);
    EXPECT_EQ(slot.m_nSuit, Card::kSuitClubs);
    EXPECT_EQ(slot.m_pt, (POINT{286, 54}));
}

TEST_F(CardRecognitionTest, NothingThereLeavesTheCardUntouched)
{
    // RecognizeCard returns false and writes nothing, so a caller who reuses a Card still sees its
    // old values and has to go by the result.
    const screen::CExtBitmap capture = CaptureOf(NorthShows(site::SlotKind::kEmpty));
    Card fresh;
    EXPECT_FALSE(board.RecognizeCard(kNorthSlot.x, kNorthSlot.y, capture, fresh));
    EXPECT_EQ(fresh.m_nRank, 0);
    EXPECT_EQ(fresh.m_nSuit, 0);
    EXPECT_EQ(fresh.m_crTag, 0u);
    EXPECT_EQ(fresh.m_pt, (POINT{}));
    EXPECT_FALSE(fresh.m_bBright);
}

// The capture of the north slot showing the ace of spades, with one pixel area changed.
screen::CExtBitmap AceOfSpadesWith(RECT area, COLORREF color)
{
    // The area is in capture coordinates with right and bottom exclusive, and it is not checked
    // against the image size. PixelFromColor turns the COLORREF into the image's own pixel format.
    platform::Image pixels = site::RenderCapture(NorthShows(site::SlotKind::kFace, {14, site::kSpades}));
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) pixels.At(x, y) = platform::PixelFromColor(color);
    return CaptureOf(pixels);
}

TEST_F(CardRecognitionTest, OnlyAnExactlyWhiteCornerIsBright)
{
    // A single pixel, one right of and one below the slot's corner, decides the flag. A red or
    // blue value of 254 instead of 255 is enough to lose it, while the card itself is still
    // recognised.
    const RECT brightPixel{kNorthSlot.x + 1, kNorthSlot.y + 1, kNorthSlot.x + 2, kNorthSlot.y + 2};
    const struct {
        COLORREF corner;
        bool bright;
    } cases[] = {{RGB(255, 255, 255), true}, {RGB(254, 255, 255), false}, {RGB(255, 255, 254), false}};
    for (const auto& c : cases) {
        Card card;
        ASSERT_TRUE(board.RecognizeCard(kNorthSlot.x, kNorthSlot.y, AceOfSpadesWith(brightPixel, c.corner), card));
        EXPECT_EQ(card.m_bBright, c.bright) << std::hex << c.corner;
    }
}

TEST_F(CardRecognitionTest, AFaceWithoutARecognisedSuitKeepsThePreviousSuit)
{
    // Painting this 10 by 10 area white hides the suit but leaves the rank glyph, so the reading
    // succeeds with rank 14. The suit is then whatever the Card held before: none in the fresh
    // one, diamonds in the second.
    const RECT suitGlyph{kNorthSlot.x + 2, kNorthSlot.y + 15, kNorthSlot.x + 12, kNorthSlot.y + 25};
    const screen::CExtBitmap capture = AceOfSpadesWith(suitGlyph, RGB(255, 255, 255));

    Card fresh;
    ASSERT_TRUE(board.RecognizeCard(kNorthSlot.x, kNorthSlot.y, capture, fresh));
    EXPECT_EQ(fresh.m_nRank, 14);
    EXPECT_EQ(fresh.m_nSuit, Card::kSuitNone);

    Card slot;
    slot.SetSuit(Card::kSuitDiamonds);
    ASSERT_TRUE(board.RecognizeCard(kNorthSlot.x, kNorthSlot.y, capture, slot));
    EXPECT_EQ(slot.m_nSuit, Card::kSuitDiamonds);
}

// --- The trick history and the trick on the table ---

Card FaceCard(int rank, int suit)
{
    Card card;
    card.SetRank(rank);
    card.SetSuit(suit);
    return card;
}

TEST_F(CardRecognitionTest, WasPlayedLooksOnlyUpToTheTrickIndex)
{
    TableState& state = board.m_state;
    // The second index is the trick, and the cards lie in three different rows to show that more
    // than one seat is searched. The trick index itself is included: at trick 3 the ace of clubs
    // in column 4 is not yet seen, at trick 4 it is. Rank and suit have to match together.
    state.m_history[TableState::kRowWest][0] = FaceCard(9, Card::kSuitHearts);
    state.m_history[TableState::kRowEast][2] = FaceCard(10, Card::kSuitSpades);
    state.m_history[TableState::kRowSouth][4] = FaceCard(14, Card::kSuitClubs);

    // clang-format off
    const struct {
        int trick, rank, suit;
        bool played;
    } cases[] = {
        {0, 9, Card::kSuitHearts, true},   {0, 10, Card::kSuitSpades, false}, {0, 14, Card::kSuitClubs, false},
        {2, 10, Card::kSuitSpades, true},  {2, 10, Card::kSuitClubs, false},  {3, 14, Card::kSuitClubs, false},
        {4, 14, Card::kSuitClubs, true},   {4, 13, Card::kSuitClubs, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        state.m_nTrick = c.trick;
        EXPECT_EQ(board.WasPlayed(c.rank, c.suit), c.played)
            << "trick " << c.trick << ", rank " << c.rank << ", suit " << c.suit;
    }
}

TEST_F(CardRecognitionTest, ATrickIsFullWhenEverySeatShowsAFaceOrAGreyedBack)
{
    // Each of the three flags is enough to deny a full trick, even when all four seats show a
    // face.
    enum Flag { kNone, kOrderUp, kNameTrump, kDiscard };
    // clang-format off
    const struct {
        int north, east, south, west;
        Flag flag;
        bool full;
    } cases[] = {
        {9, 14, 11, 12, kNone, true},
        {15, 14, 11, 12, kNone, true},   // a seat sitting out counts as present
        {9, 14, 1, 12, kNone, false},    // our card still face down
        {9, 100, 11, 12, kNone, false},  // an empty slot
        {9, 14, 11, 0, kNone, false},    // never read
        {9, 14, 11, 12, kOrderUp, false},
        {9, 14, 11, 12, kNameTrump, false},
        {9, 14, 11, 12, kDiscard, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        TableState& state = board.m_state;
        // A fresh state for each case, so that no rank or flag of the case before carries over.
        state = TableState{};
        state.m_north.SetRank(c.north);
        state.m_east.SetRank(c.east);
        state.m_south.SetRank(c.south);
        state.m_west.SetRank(c.west);
        state.m_bOrderUpPanel = c.flag == kOrderUp;
        state.m_bNameTrumpPanel = c.flag == kNameTrump;
        state.m_bDiscardPhase = c.flag == kDiscard;
        EXPECT_EQ(board.IsTrickFull(), c.full)
            << c.north << " " << c.east << " " << c.south << " " << c.west << " flag " << c.flag;
    }
}

}  // namespace
}  // namespace board_test
