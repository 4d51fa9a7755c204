// The practice table's colours, as 0x00RRGGBB image pixels. Every pixel the renderer paints is
// one of these: no blending, no anti-aliasing.
#pragma once

#include <cstdint>

namespace site::palette {

constexpr std::uint32_t Rgb(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF));
}

constexpr std::uint32_t kTable = Rgb(153, 204, 153);      // the table's felt
constexpr std::uint32_t kTableLine = Rgb(204, 230, 204);  // tick marks at the table's left edge
constexpr std::uint32_t kPage = Rgb(255, 255, 204);       // the page around the table
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);            // card borders, the table's left border
constexpr std::uint32_t kFace = Rgb(255, 255, 255);       // bright card faces
constexpr std::uint32_t kFaceDim = Rgb(192, 192, 192);    // unplayable hand cards
constexpr std::uint32_t kGlyphBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kGlyphRed = Rgb(255, 0, 0);
constexpr std::uint32_t kGlyphDimBlack = Rgb(64, 64, 64);
constexpr std::uint32_t kGlyphDimRed = Rgb(192, 64, 64);
constexpr std::uint32_t kBack = Rgb(104, 104, 206);  // card-back interior
constexpr std::uint32_t kBackEdge = Rgb(0, 0, 128);
constexpr std::uint32_t kGrey = Rgb(146, 146, 146);  // greyed-back interior
constexpr std::uint32_t kGreyEdge = Rgb(96, 96, 96);
constexpr std::uint32_t kButtonFace = Rgb(0, 51, 102);
constexpr std::uint32_t kButtonLight = Rgb(153, 204, 255);
constexpr std::uint32_t kButtonMid = Rgb(102, 153, 204);
constexpr std::uint32_t kButtonDark = Rgb(0, 25, 51);
constexpr std::uint32_t kButtonText = Rgb(255, 255, 255);
constexpr std::uint32_t kNavy = Rgb(0, 0, 128);       // box title bars
constexpr std::uint32_t kBox = Rgb(255, 255, 204);    // box bodies
constexpr std::uint32_t kText = Rgb(1, 1, 1);         // box text
constexpr std::uint32_t kKhaki = Rgb(204, 204, 153);  // join-request box
constexpr std::uint32_t kStripYellow = Rgb(255, 204, 0);
constexpr std::uint32_t kStripDark = Rgb(51, 51, 51);
constexpr std::uint32_t kOrangeEdge = Rgb(238, 145, 12);   // edge columns of the orange button
constexpr std::uint32_t kOrange = Rgb(255, 150, 0);        // orange button borders
constexpr std::uint32_t kYellowTop = Rgb(250, 221, 2);     // orange button face, top row
constexpr std::uint32_t kYellowBottom = Rgb(231, 195, 0);  // orange button face, bottom rows
constexpr std::uint32_t kPaleYellow = Rgb(242, 225, 78);   // the other orange button's face
constexpr std::uint32_t kOrangeLabel = Rgb(33, 33, 33);
constexpr std::uint32_t kOtherScreen = Rgb(0, 0, 128);    // background of a page without table
constexpr std::uint32_t kHelpBadge = Rgb(255, 204, 102);  // the help question mark's badge
constexpr std::uint32_t kHelpMark = Rgb(51, 51, 51);

// Key colours painted into reference pictures: pixels of these colours are not compared.
constexpr std::uint32_t kKeyRed = Rgb(255, 0, 0);
constexpr std::uint32_t kKeyWhite = Rgb(255, 255, 255);

}  // namespace site::palette
