/*
 * Draws the suit icons and rank strips that cards are made of. A suit icon is a character pattern
 * stamped in its ink on white, while a rank strip is a row of equal cells with one centred label
 * each. Both rely on table order: the suit's enum value picks its pattern, and a label's position
 * fixes its cell.
 */
#include "tools/art/card_pictures.h"

#include <array>
#include <string_view>

#include "tools/art/palette.h"
#include "tools/art/text.h"

namespace art {
namespace {

constexpr int kIconWidth = 11;
constexpr int kIconHeight = 9;
constexpr int kCellWidth = 11;
constexpr int kCellHeight = 13;
constexpr int kStripHeight = 14;

// A label's index times 11 is the left edge of its cell, so \"10\", at index 8, starts at x = 88.
// Reordering the labels moves the glyphs in every strip.
constexpr std::array<std::string_view, 13> kRankLabels = {"2", "3",  "4", "5", "6", "7", "8",
                                                          "9", "10", "J", "Q", "K", "A"};

struct SuitShape {
    std::array<std::string_view, kIconHeight> rows;
    Pixel ink;
};

// In the order of Suit: diamonds, hearts, spades, clubs.
constexpr SuitShape kSuitShapes[] = {
    {{".....#.....", "....###....", "...#####...", "..#######..", ".#########.", "..#######..", "...#####...",
      "....###....", ".....#....."},
     palette::kPureRed},
    {{"..##...##..", ".####.####.", ".#########.", ".#########.", "..#######..", "...#####...", "....###....",
      ".....#.....", "..........."},
     palette::kPureRed},
    {{".....#.....", "....###....", "...#####...", "..#######..", ".#########.", ".#########.", "..##.#.##..",
      ".....#.....", "....###...."},
     palette::kBlack},
    {{"....###....", "...#####...", "...#####...", ".##.###.##.", "###########", ".##..#..##.", ".....#.....",
      "....###....", "..........."},
     palette::kBlack},
};

}  // namespace

platform::Image SuitIcon(Suit suit)
{
    platform::Image icon = MakeImage(kIconWidth, kIconHeight, palette::kWhite);
    // The enum value is used directly as the index, so a new or moved Suit needs the same change
    // in kSuitShapes.
    const SuitShape& shape = kSuitShapes[static_cast<std::size_t>(suit)];
    Stamp(icon, 0, 0, shape.rows, shape.ink);
    return icon;
}

platform::Image RankStrip(Pixel glyph, Pixel background)
{
    platform::Image strip = MakeImage(kCellWidth * static_cast<int>(kRankLabels.size()), kStripHeight, background);
    int left = 0;
    for (std::string_view label : kRankLabels) {
        // Both digits of \"10\" go into one cell, so the spacing stays even for all labels.
        DrawTextCentred(strip, left, 0, left + kCellWidth, kCellHeight, label, glyph, FontWeight::Regular);
        left += kCellWidth;
    }
    return strip;
}

}  // namespace art
