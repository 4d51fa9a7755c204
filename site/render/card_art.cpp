/*
 * Draws cards, backs and the trump plate by filling rectangles and then putting ink patterns on
 * top. Patterns set only ink pixels, so the ground has to be painted first. The sizes of rank
 * glyphs and trump icons are read from the pattern strings and follow a changed glyph, while the
 * suit pictures have a size table of their own. Ranks run from 9 to 14 and suits from 1 to 4, and
 * both index the tables unchecked.
 */
#include "site/render/card_art.h"

#include "site/render/palette.h"

#include <array>
#include <cstring>

namespace site {
namespace {

// A pixel pattern: rows of '#' (ink) and '.' (background), all rows as wide as the first.
using Pattern = std::array<const char*, 11>;

int PatternWidth(const Pattern& pattern) { return static_cast<int>(std::strlen(pattern[0])); }
// Unused entries of the array are null and end the pattern. The size test comes first, since the
// diamond trump icon uses all 11 rows and has no null behind it.
int PatternHeight(const Pattern& pattern)
{
    int height = 0;
    while (height < static_cast<int>(pattern.size()) && pattern[static_cast<std::size_t>(height)] != nullptr) ++height;
    return height;
}

void DrawPattern(Canvas& canvas, POINT topLeft, const Pattern& pattern, std::uint32_t ink)
{
    for (int row = 0; row < PatternHeight(pattern); ++row) {
        const char* bits = pattern[static_cast<std::size_t>(row)];
        for (int column = 0; bits[column] != '\0'; ++column) {
            if (bits[column] == '#') canvas.Put(topLeft.x + column, topLeft.y + row, ink);
        }
    }
}

// Rank glyphs, nine to ace. Black and red glyphs differ in shape and size; no glyph's ink covers
// another glyph's ink, nor its own one row up or down, so each reading picture matches only its rank.
constexpr Pattern kBlackRanks[6] = {
    {".#####.", "##...##", "##...##", ".######", ".....##", ".....##", ".....##", "##...##", ".#####."},
    {"##.####", ".#.#..#", ".#.#..#", ".#.#..#", ".#.#..#", ".#.#..#", ".#.#..#", ".#.#..#", "##.####"},
    {"..#####", "....##.", "....##.", "....##.", "....##.", "....##.", "##..##.", "##..##.", ".####.."},
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####.", "...##.", "....##"},
    {"##..##", "##.##.", "####..", "###...", "###...", "####..", "##.##.", "##..##", "##..##"},
    {"..##..", ".####.", "##..##", "##..##", "######", "##..##", "##..##", "##..##"},
};
// The tallest glyphs of either colour have nine rows, so from row 4 of the card they end at row
// 12, above the suit symbol's start at row 16.
constexpr Pattern kRedRanks[6] = {
    {".####.", "#....#", "#....#", ".#####", ".....#", ".....#", "#....#", ".####."},
    {"#.####", "#.#..#", "#.#..#", "#.#..#", "#.#..#", "#.#..#", "#.#..#", "#.####"},
    {"...####", ".....#.", ".....#.", ".....#.", ".....#.", ".....#.", "#....#.", "#....#.", ".####.."},
    {".####.", "#....#", "#....#", "#....#", "#....#", "#....#", ".####.", "...#..", "....##"},
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},
    {"..##..", ".#..#.", "#....#", "#....#", "######", "#....#", "#....#", "#....#"},
};

// Suit symbols under the rank, diamonds to clubs.
constexpr Pattern kSuitSymbols[4] = {
    {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},
    {".##.##.", "#######", "#######", "#######", ".#####.", "..###..", "...#..."},
    {"...#...", "..###..", ".#####.", "#######", "##.#.##", "...#...", "..###.."},
    {"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."},
};
// Width and height of each suit's reading picture, cut from the symbol's left part.
constexpr SIZE kSuitPictureSizes[4] = {{3, 7}, {6, 6}, {4, 6}, {4, 7}};

// Trump indicator icons, diamonds to clubs.
// clang-format off
constexpr Pattern kTrumpIcons[4] = {
    {"....##....", "...####...", "..######..", ".########.", "##########", "##########", "##########",
     ".########.", "..######..", "...####...", "....##...."},
    {".##..##.", "########", "########", "########", "########", ".######.", "..####..", "..####..", "...##...",
     "...##..."},
    {"...##...", "..####..", ".######.", "########", "########", ".##..##.", "...##...", "..####.."},
    {"..####..", "..####..", "##.##.##", "########", "########", "##.##.##", "...##...", "..####.."},
};
// clang-format on

const Pattern& RankPattern(int rank, bool red) { return (red ? kRedRanks : kBlackRanks)[rank - 9]; }

// Three nested fills: 24 by 30 in black, 22 by 28 in the edge colour, then an interior of 21 by 27
// that starts one pixel further in but ends at the same right and bottom. The edge colour is left
// only as a line one pixel wide along the left and top.
void DrawFramedBlank(Canvas& canvas, POINT topLeft, std::uint32_t edge, std::uint32_t interior)
{
    canvas.Fill(RECT{topLeft.x, topLeft.y, topLeft.x + kCardWidth, topLeft.y + kCardHeight}, palette::kBlack);
    canvas.Fill(RECT{topLeft.x + 1, topLeft.y + 1, topLeft.x + kCardWidth - 1, topLeft.y + kCardHeight - 1}, edge);
    canvas.Fill(RECT{topLeft.x + 2, topLeft.y + 2, topLeft.x + kCardWidth - 1, topLeft.y + kCardHeight - 1}, interior);
}

}  // namespace

// The size depends on colour as well as rank: a black nine is 7 by 9, a red one 6 by 8.
SIZE RankGlyphSize(int rank, bool red)
{
    const Pattern& pattern = RankPattern(rank, red);
    return SIZE{PatternWidth(pattern), PatternHeight(pattern)};
}

// Suits count from 1, so suit 1 reads entry 0, and a suit of 0 would read before the table.
SIZE SuitPictureSize(int suit) { return kSuitPictureSizes[suit - 1]; }

SIZE TrumpIconSize(int suit)
{
    const Pattern& pattern = kTrumpIcons[suit - 1];
    return SIZE{PatternWidth(pattern), PatternHeight(pattern)};
}

void DrawCard(Canvas& canvas, POINT topLeft, const CardFace& card, bool bright)
{
    // Edge and interior get the same colour, so a face shows no inner line; a dim card changes
    // both its ground and its ink.
    DrawFramedBlank(canvas, topLeft, bright ? palette::kFace : palette::kFaceDim,
                    bright ? palette::kFace : palette::kFaceDim);
    const bool red = IsRed(card.suit);
    const std::uint32_t ink = red ? (bright ? palette::kGlyphRed : palette::kGlyphDimRed)
                                  : (bright ? palette::kGlyphBlack : palette::kGlyphDimBlack);
    DrawPattern(canvas, POINT{topLeft.x + kRankGlyphOffset.x, topLeft.y + kRankGlyphOffset.y},
                RankPattern(card.rank, red), ink);
    DrawPattern(canvas, POINT{topLeft.x + kSuitGlyphOffset.x, topLeft.y + kSuitGlyphOffset.y},
                kSuitSymbols[card.suit - 1], ink);
}

void DrawCardBack(Canvas& canvas, POINT topLeft)
{
    DrawFramedBlank(canvas, topLeft, palette::kBackEdge, palette::kBack);
}

void DrawGreyedBack(Canvas& canvas, POINT topLeft)
{
    DrawFramedBlank(canvas, topLeft, palette::kGreyEdge, palette::kGrey);
}

void DrawTrumpIndicator(Canvas& canvas, POINT iconTopLeft, int suit)
{
    // The plate is 12 by 13 pixels, which leaves one pixel of white around the largest icon, the
    // 10 by 11 diamond. Smaller icons keep the same top-left corner and leave more white to the
    // right and below: the 8 by 8 spade leaves three columns and four rows.
    canvas.Fill(RECT{iconTopLeft.x - 1, iconTopLeft.y - 1, iconTopLeft.x + 11, iconTopLeft.y + 12}, palette::kFace);
    DrawPattern(canvas, iconTopLeft, kTrumpIcons[suit - 1], IsRed(suit) ? palette::kGlyphRed : palette::kGlyphBlack);
}

}  // namespace site
