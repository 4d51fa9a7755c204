/*
 * Paints two fixed-size board decorations from rectangles, single pixels and text. Both work from
 * back to front on a filled image, so later calls overwrite earlier ones and their order matters.
 * The sizes are constants, but some offsets are tuned to them and must change with them.
 */
#include "tools/art/board_pictures.h"

#include <string_view>

#include "tools/art/canvas.h"
#include "tools/art/palette.h"
#include "tools/art/text.h"

namespace art {
namespace {

using namespace palette;

constexpr int kArrowSize = 23;
constexpr int kPlaqueWidth = 20;
constexpr int kPlaqueHeight = 74;

}  // namespace

platform::Image HintArrow()
{
    platform::Image arrow = MakeImage(kArrowSize, kArrowSize, kArrowGround);
    constexpr int kApexRow = 2;
    constexpr int kBaseRow = 20;
    constexpr int kCentre = kArrowSize / 2;
    for (int y = kApexRow; y <= kBaseRow; ++y) {
        // Half the width, rounded up: row 2 gives 0, rows 3 and 4 give 1, and row 20 gives 9.
        const int half = (y - kApexRow) / 2 + (y - kApexRow) % 2;  // widens one pixel each side per row pair
        FillRect(arrow, kCentre - half, y, kCentre + half + 1, y + 1, kArrowFill);
        Plot(arrow, kCentre - half, y, kArrowOutline);
        Plot(arrow, kCentre + half, y, kArrowOutline);
    }
    // The 9 repeats the half width at the base row, closing the outline over columns 2 to 20.
    FillRect(arrow, kCentre - 9, kBaseRow, kCentre + 10, kBaseRow + 1, kArrowOutline);
    return arrow;
}

platform::Image ResetPlaque()
{
    const int w = kPlaqueWidth;
    const int h = kPlaqueHeight;
    platform::Image plaque = MakeImage(w, h, kWood);
    for (int x = 3; x < w - 2; x += 4) FillRect(plaque, x, 2, x + 1, h - 2, kWoodGrain);
    FrameRect(plaque, 0, 0, w, h, kWoodEdge);
    FillRect(plaque, 1, 1, w - 1, 2, kWoodLight);
    FillRect(plaque, 1, 1, 2, h - 1, kWoodLight);
    for (int corner = 0; corner < 4; ++corner) {
        const int x = (corner % 2 == 0) ? 0 : w - 1;
        const int y = (corner < 2) ? 0 : h - 1;
        // Comes after the frame and highlights, which would otherwise cover the corner colour.
        Plot(plaque, x, y, kPlaqueCorner);
    }

    constexpr std::string_view kWord = "RESET";
    constexpr int kLetterPitch = 13;
    // The last letter has no gap below it, so one gap is taken off: 13 * 5 - (13 - cap height).
    const int wordHeight = kLetterPitch * static_cast<int>(kWord.size()) - (kLetterPitch - kFontCapHeight);
    int y = (h - wordHeight) / 2;
    for (char letter : kWord) {
        const std::string_view one(&letter, 1);
        DrawTextCentred(plaque, 0, y, w, y + kFontCapHeight, one, kWoodLetter, FontWeight::Bold);
        y += kLetterPitch;
    }
    return plaque;
}

}  // namespace art
