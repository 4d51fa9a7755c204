// One small card of the board's picture, for every rank code: the frame, the inner colour, the
// corner pixels, the rank glyph cell drawn whole and the suit icon, and nothing outside 16 x 28.
#include "board/board_canvas.h"
#include "board/board_layout.h"
#include "board/card_pictures.h"
#include "cards/card.h"
#include "platform/image.h"
#include "tests/board/paint_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace board_test {
namespace {

// Draws single cards onto a small canvas filled with a marker colour and checks the result pixel
// by pixel. All tests but the clipping one have Drawn put a card at kAt on a fresh canvas; they
// then probe points in card coordinates, compare the glyph cell and suit icon with the pictures
// they come from, or compare the whole pixel buffer with one built another way. The marker colour
// tells drawn pixels from untouched ones, so it must differ from the colours a card uses.
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Card pixel (x, y) lands on canvas pixel (x + 4, y + 4), so the card's last pixel, (15, 27), is
// at (19, 31) of the 24 x 36 canvas.
constexpr POINT kAt{4, 4};

struct Probe {
    int x;  // relative to the card's top-left corner
    int y;
    COLORREF color;
};

class CardDrawTest : public PaintTest {
protected:
    // A canvas with a margin of 4 pixels around the card, in a colour no drawing uses.
    static platform::Image Canvas()
    {
        // The extra 8 pixels each way leave room on all four sides: a stroke running past the card
        // is caught there, while one beyond the canvas edge would leave no trace.
        platform::Image canvas = board::MakeCanvas(SIZE{board::kCardWidth + 8, board::kCardHeight + 8});
        board::FillRect(canvas, RECT{0, 0, canvas.width, canvas.height}, kUntouched);
        return canvas;
    }

    static platform::Image Drawn(const Card& card)
    {
        platform::Image canvas = Canvas();
        card.Draw(canvas, kAt);
        return canvas;
    }

    static COLORREF At(const platform::Image& canvas, int x, int y)
    {
        return platform::ColorFromPixel(canvas.At(kAt.x + x, kAt.y + y));
    }

    // Nothing outside the card's 16 x 28 area changed.
    static bool MarginUntouched(const platform::Image& canvas)
    {
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                // The right and bottom bounds are exclusive: columns 4 to 19 and rows 4 to 31
                // belong to the card, column 20 and row 32 already to the margin.
                const bool inCard =
                    x >= kAt.x && x < kAt.x + board::kCardWidth && y >= kAt.y && y < kAt.y + board::kCardHeight;
                if (!inCard && canvas.At(x, y) != platform::PixelFromColor(kUntouched)) return false;
            }
        return true;
    }

    // Whether the glyph cell of the list stands whole at (3, 3) of the card.
    static bool ShowsGlyph(const platform::Image& canvas, const board::ImageList& list, int index)
    {
        const platform::Image& cell = list.GetImage(index);
        // An empty cell would skip both loops and pass as a match, so a missing glyph has to fail
        // here.
        if (cell.Empty()) return false;
        // The cell's background is compared too, unlike in ShowsPicture, which skips the
        // transparent colour.
        for (int y = 0; y < cell.height; ++y)
            for (int x = 0; x < cell.width; ++x)
                if (canvas.At(kAt.x + 3 + x, kAt.y + 3 + y) != cell.At(x, y)) return false;
        return true;
    }
};

// The back, empty and greyed cards have a one-pixel frame, so (1, 1) already shows the inner
// colour. The unset bar covers rows 0 to 2 without a lower edge: (14, 2) is still white and (0, 3)
// untouched. The yellow card's frame is two pixels thick at the top left, and the corners of its
// inner area are black, so (2, 2) is black beside yellow at (3, 2).
TEST_F(CardDrawTest, EveryRankCodeWithoutAFaceDrawsItsFrameAndInner)
{
    const COLORREF yellow = RGB(255, 242, 148);
    // clang-format off
    const struct {
        const char* name;
        int rank;
        std::vector<Probe> probes;
    } cases[] = {
        {"card back", Card::kRankBack,
         {{0, 0, kBlack}, {15, 27, kBlack}, {1, 1, RGB(104, 104, 206)}, {14, 26, RGB(104, 104, 206)}, {15, 1, kBlack}}},
        {"no card", Card::kRankNone, {{0, 0, kBlack}, {15, 27, kBlack}, {1, 1, kWhite}, {14, 26, kWhite}, {8, 0, kBlack}}},
        {"greyed back", Card::kRankGreyed,
         {{0, 0, kBlack}, {1, 1, RGB(146, 146, 146)}, {14, 26, RGB(146, 146, 146)}, {0, 27, kBlack}}},
        {"unset: a thin bar only", Card::kRankUnset,
         {{0, 0, kBlack}, {15, 2, kBlack}, {1, 1, kWhite}, {14, 2, kWhite}, {0, 3, kUntouched}, {8, 14, kUntouched},
          {15, 27, kUntouched}}},
        {"plain yellow", Card::kRankPlainYellow,
         {{0, 0, kBlack}, {1, 1, kBlack}, {2, 2, kBlack}, {14, 2, kBlack}, {14, 25, kBlack}, {2, 25, kBlack},
          {3, 2, yellow}, {13, 25, yellow}, {5, 5, yellow}, {15, 26, kBlack}, {14, 26, kBlack}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Image canvas = Drawn(MakeCard(c.rank, Card::kSuitHearts));
        for (const Probe& probe : c.probes)
            EXPECT_EQ(At(canvas, probe.x, probe.y), probe.color) << "at " << probe.x << "," << probe.y;
        EXPECT_TRUE(MarginUntouched(canvas));
    }
}

TEST_F(CardDrawTest, ANegativeRankDrawsNothing)
{
    // Comparing whole buffers covers the card's own area as well as the margin.
    EXPECT_EQ(Drawn(MakeCard(-1, Card::kSuitSpades)).pixels, Canvas().pixels);
}

TEST_F(CardDrawTest, EveryFaceShowsItsFaceColourGlyphCellAndSuitIcon)
{
    // The order must follow the suit codes, since the icon is looked up as suit - 1: diamonds,
    // code 1, come first and clubs, code 4, last.
    const screen::CExtBitmap* icons[] = {&board::g_bmpDiamond, &board::g_bmpHeart, &board::g_bmpSpade,
                                         &board::g_bmpClub};
    // Highlighting wins over brightness, so both highlighted rows expect the same face; bright
    // matters only for a card that is not highlighted.
    const struct {
        const char* name;
        bool bright;
        bool highlighted;
        COLORREF face;
    } looks[] = {
        {"highlighted", false, true, RGB(35, 146, 255)},
        {"highlighted and bright", true, true, RGB(35, 146, 255)},
        {"bright", true, false, kWhite},
        {"dim", false, false, RGB(204, 204, 153)},
    };
    for (const auto& look : looks) {
        for (int suit = Card::kSuitDiamonds; suit <= Card::kSuitClubs; ++suit) {
            // Diamonds and hearts have the two lowest codes, 1 and 2, so one comparison separates
            // red from black.
            const bool red = suit <= Card::kSuitHearts;
            const board::ImageList& list =
                look.highlighted ? (red ? board::g_ilRedRanksHighlighted : board::g_ilBlackRanksHighlighted)
                                 : (red ? board::g_ilRedRanks : board::g_ilBlackRanks);
            for (int rank = Card::kRankNine; rank <= Card::kRankAce; ++rank) {
                SCOPED_TRACE(testing::Message() << look.name << " rank " << rank << " suit " << suit);
                const platform::Image canvas = Drawn(MakeCard(rank, suit, look.bright, look.highlighted));
                EXPECT_EQ(At(canvas, 0, 0), kBlack);
                EXPECT_EQ(At(canvas, 1, 1), kBlack);
                // Each black corner of the face area is paired with a neighbour in the face
                // colour, which proves that the corner is a single pixel in that direction and not
                // a thicker frame.
                for (const Probe corner : {Probe{2, 2, kBlack}, Probe{14, 2, kBlack}, Probe{14, 25, kBlack},
                                           Probe{2, 25, kBlack}, Probe{3, 2, look.face}, Probe{2, 3, look.face},
                                           Probe{13, 25, look.face}, Probe{14, 24, look.face}})
                    EXPECT_EQ(At(canvas, corner.x, corner.y), corner.color) << corner.x << "," << corner.y;
                // The cells count from rank 2, so the nine is cell 7 and the ace cell 12.
                EXPECT_TRUE(ShowsGlyph(canvas, list, rank - 2));
                // The icon starts on row 16, directly below the glyph cell, which ends on row 15.
                EXPECT_TRUE(ShowsPicture(canvas, *icons[suit - 1], POINT{kAt.x + 3, kAt.y + 16}));
                EXPECT_TRUE(MarginUntouched(canvas));
            }
        }
    }
}

TEST_F(CardDrawTest, ADimFaceKeepsTheWhiteBoxOfItsGlyph)
{
    // Only a face that is not white can show where the glyph cell ends: it fills columns 3 to 13
    // and rows 3 to 15, and the dim colour begins again at column 14.
    const platform::Image canvas = Drawn(MakeCard(Card::kRankKing, Card::kSuitSpades, false, false));
    EXPECT_EQ(At(canvas, 3, 2), RGB(204, 204, 153));
    EXPECT_EQ(At(canvas, 3, 3), kWhite);    // the glyph cell's own background
    EXPECT_EQ(At(canvas, 13, 15), kWhite);  // its bottom-right pixel
    EXPECT_EQ(At(canvas, 14, 15), RGB(204, 204, 153));
}

TEST_F(CardDrawTest, AFaceWithoutASuitOrAboveTheAceHasNoGlyph)
{
    const COLORREF bright = kWhite;
    // No known suit: the face alone.
    platform::Image expected = Drawn(MakeCard(Card::kRankPlainYellow, Card::kSuitNone));
    // The yellow card lends its frame. The fill covers columns 2 to 14 and rows 2 to 25, as the
    // rectangle's right and bottom are exclusive.
    board::FillRect(expected, RECT{kAt.x + 2, kAt.y + 2, kAt.x + 15, kAt.y + 26}, bright);
    // The fill has also painted over the four black corner pixels, so they are put back.
    for (const POINT corner : {POINT{2, 2}, POINT{14, 2}, POINT{14, 25}, POINT{2, 25}})
        board::SetPixel(expected, kAt.x + corner.x, kAt.y + corner.y, kBlack);
    EXPECT_EQ(Drawn(MakeCard(Card::kRankQueen, Card::kSuitNone)).pixels, expected.pixels);
    EXPECT_EQ(Drawn(MakeCard(Card::kRankQueen, 5)).pixels, expected.pixels);

    // Rank 16 of hearts: the face and the suit icon, no glyph.
    platform::Image withIcon = expected;
    board::g_bmpHeart.DrawTransparent(withIcon, kAt.x + 3, kAt.y + 16, 0, false);
    EXPECT_EQ(Drawn(MakeCard(16, Card::kSuitHearts)).pixels, withIcon.pixels);
}

TEST_F(CardDrawTest, ACardPartlyOffTheCanvasIsClipped)
{
    platform::Image canvas = Canvas();
    // At this offset only the card's pixel (15, 27) reaches the canvas, at (0, 0).
    MakeCard(Card::kRankAce, Card::kSuitClubs).Draw(canvas, POINT{-15, -27});
    // Three columns and three rows of the back remain visible, so the canvas's last pixel is card
    // pixel (2, 2), which has the inner colour.
    MakeCard(Card::kRankBack, Card::kSuitClubs).Draw(canvas, POINT{canvas.width - 3, canvas.height - 3});
    EXPECT_EQ(platform::ColorFromPixel(canvas.At(0, 0)), kBlack);  // the ace's bottom-right frame pixel
    EXPECT_EQ(platform::ColorFromPixel(canvas.At(canvas.width - 1, canvas.height - 1)), RGB(104, 104, 206));
}

}  // namespace
}  // namespace board_test
