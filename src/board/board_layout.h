// Where the board's picture puts things, in board client coordinates (pixels, (0, 0) at the
// board's top-left corner; rectangles exclude their right and bottom edges).
#pragma once

#include "cards/card.h"
#include "platform/win_types.h"

#include <array>

namespace board {

// One small card of the picture: 16 x 28 pixels.
constexpr int kCardWidth = 16;
constexpr int kCardHeight = 28;

// The button picture of a site's box, with the arrow placed by its size.
constexpr POINT kButtonHintAt{162, 152};
constexpr POINT kButtonHintArrowBase{154, 152};  // + half the picture's width and height
constexpr POINT kResetPlaqueAt{186, 75};
// The rectangle that a click resets the reading in: it encloses the 20 x 74 plaque with a margin.
constexpr RECT kResetPlaqueRect{181, 75, 210, 150};

// The counters.
constexpr RECT kGamesTextRect{9, 207, 99, 225};
constexpr RECT kWonTextRect{118, 207, 208, 225};
constexpr COLORREF kCounterTextColor = RGB(255, 255, 255);

// The tracker: four blocks of six cells, ace first, each cell 17 pixels right of the last.
struct TrackerBlock {
    int suit;
    POINT topLeft;
};
constexpr std::array<TrackerBlock, 4> kTrackerBlocks{{
    {Card::kSuitSpades, {10, 16}},
    {Card::kSuitClubs, {10, 45}},
    {Card::kSuitDiamonds, {116, 16}},
    {Card::kSuitHearts, {116, 45}},
}};
constexpr int kTrackerCellStep = 17;
constexpr int kTrackerCells = 6;

// The cell of rank 14 - k in a block.
constexpr RECT TrackerCell(const TrackerBlock& block, int k)
{
    const int left = block.topLeft.x + kTrackerCellStep * k;
    return RECT{left, block.topLeft.y, left + kCardWidth, block.topLeft.y + kCardHeight};
}

// The hand: card i at (160 + 11 i, 150).
constexpr POINT kHandFirstCard{160, 150};
constexpr int kHandCardStep = 11;

// The trick history: the centre of column t, and each seat's card around it.
constexpr POINT HistoryColumnCentre(int trick)
{
    return trick < 3 ? POINT{28 + 60 * trick, 88} : POINT{28 + 60 * trick - 180, 146};
}
constexpr int kHistoryVerticalOffset = 14;    // north above, south below
constexpr int kHistoryHorizontalOffset = 18;  // east right, west left

constexpr POINT kTrumpIconAt{146, 168};

// The bidding pictures while a panel is up and the hint is shown.
constexpr POINT kOrderUpPictureAt{10, 32};
constexpr POINT kOrderUpAlonePictureAt{76, 32};
constexpr POINT kPassPictureAt{180, 32};
constexpr POINT kChosenSuitPictureAt{170, 32};

}  // namespace board
