/*
 * Paints the program's three icons over a magenta ground that marks the transparent area. Each one
 * is built from back to front, so later shapes hide parts of earlier ones. No shape may touch the
 * top-left pixel, because that is where the transparent colour is read from.
 */
#include "tools/art/icons.h"

#include "tools/art/canvas.h"
#include "tools/art/palette.h"

namespace art {
namespace {

using namespace palette;

constexpr Pixel kIconKey = Rgb(255, 0, 255);
constexpr Pixel kCardEdge = Rgb(40, 40, 40);
constexpr Pixel kFolderEdge = Rgb(120, 80, 10);
constexpr Pixel kFolderBack = Rgb(214, 166, 54);
constexpr Pixel kFolderFront = Rgb(248, 212, 100);
constexpr Pixel kPlayFill = Rgb(20, 150, 40);
constexpr Pixel kPlayEdge = Rgb(0, 80, 16);

void Card(platform::Image& image, int left, int top)
{
    FillRect(image, left, top, left + 18, top + 26, kWhite);
    FrameRect(image, left, top, left + 18, top + 26, kCardEdge);
}

}  // namespace

platform::Image ProgramIcon()
{
    platform::Image icon = MakeImage(32, 32, kIconKey);
    Card(icon, 3, 2);
    // Sits in columns 5 to 9, the part of the back card that stays visible once the front card
    // covers everything from column 11.
    Stamp(icon, 5, 4, {".#.#.", "#####", "#####", ".###.", "..#.."}, kPureRed);
    Card(icon, 11, 5);
    Stamp(icon, 13, 11,
          {".......#.......", "......###......", ".....#####.....", "....#######....", "...#########...",
           "..###########..", "..###########..", "...####.####...", ".......#.......", "......###......"},
          kBlack);
    return icon;
}

platform::Image FolderIcon()
{
    platform::Image icon = MakeImage(16, 16, kIconKey);
    FillRect(icon, 1, 3, 7, 5, kFolderBack);
    FillRect(icon, 1, 4, 14, 13, kFolderBack);
    FrameRect(icon, 1, 4, 14, 13, kFolderEdge);
    Stamp(icon, 1, 2, {".#####"}, kFolderEdge);
    // The front flap leans: its left end moves from column 4 on row 7 to column 1 on row 12. It
    // covers part of the back's frame, so the two edge lines below must follow it.
    Stamp(icon, 1, 7,
          {"...############", "..############.", "..###########..", ".###########...", ".##########....",
           "###########...."},
          kFolderFront);
    Stamp(icon, 0, 7, {"....###########"}, kFolderEdge);
    Stamp(icon, 0, 12, {".##########"}, kFolderEdge);
    return icon;
}

platform::Image PlayIcon()
{
    platform::Image icon = MakeImage(16, 16, kIconKey);
    for (int column = 0; column < 9; ++column) {
        // Both edges close in by two pixels every three columns, multiplied first to keep the
        // slope even: column 0 spans rows 2 to 13, column 8 only rows 7 and 8.
        const int top = 2 + column * 6 / 9;
        const int bottom = 14 - column * 6 / 9;
        FillRect(icon, 4 + column, top, 5 + column, bottom, kPlayFill);
        Plot(icon, 4 + column, top, kPlayEdge);
        Plot(icon, 4 + column, bottom - 1, kPlayEdge);
    }
    FillRect(icon, 4, 2, 5, 14, kPlayEdge);
    return icon;
}

}  // namespace art
