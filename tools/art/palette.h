// The colours of the program's own art, named by where they appear.
#pragma once

#include "tools/art/canvas.h"

namespace art::palette {

// Skin of the main window.
constexpr Pixel kFelt = Rgb(22, 92, 52);
constexpr Pixel kFeltDark = Rgb(16, 74, 41);
constexpr Pixel kFeltLabel = Rgb(96, 160, 116);
constexpr Pixel kFrameOuter = Rgb(12, 12, 14);
constexpr Pixel kFrameLight = Rgb(120, 128, 120);
constexpr Pixel kStatsPanel = Rgb(0, 0, 0);
constexpr Pixel kStatsLabel = Rgb(110, 110, 110);
constexpr Pixel kMetal = Rgb(54, 56, 64);
constexpr Pixel kMetalDark = Rgb(40, 42, 48);
constexpr Pixel kStatusStrip = Rgb(0, 60, 30);
constexpr Pixel kStatusStripEdge = Rgb(0, 104, 52);

// The main window's picture buttons.
constexpr Pixel kOrangeEdge = Rgb(150, 72, 0);
constexpr Pixel kOrangeTop = Rgb(255, 176, 48);
constexpr Pixel kOrangeBottom = Rgb(226, 116, 0);
constexpr Pixel kOrangeShine = Rgb(255, 214, 140);
constexpr Pixel kCaptionDark = Rgb(48, 22, 0);
constexpr Pixel kHoverTop = Rgb(255, 226, 150);
constexpr Pixel kHoverBottom = Rgb(255, 150, 30);
constexpr Pixel kCaptionPale = Rgb(255, 250, 226);
constexpr Pixel kCaptionShadow = Rgb(112, 48, 0);
constexpr Pixel kPressedFrame = Rgb(36, 18, 0);
constexpr Pixel kGreyEdge = Rgb(104, 104, 104);
constexpr Pixel kGreyTop = Rgb(184, 184, 184);
constexpr Pixel kGreyBottom = Rgb(150, 150, 150);
constexpr Pixel kCaptionGrey = Rgb(112, 112, 112);

// Cards, suits and glyphs.
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kPureRed = Rgb(255, 0, 0);
constexpr Pixel kHighlightBlue = Rgb(35, 146, 255);

// The hint arrow.
constexpr Pixel kArrowGround = Rgb(127, 127, 127);
constexpr Pixel kArrowFill = Rgb(0, 96, 255);
constexpr Pixel kArrowOutline = Rgb(0, 0, 150);

// The reset plaque; its corners carry a colour found nowhere else, so they drop out when drawn.
constexpr Pixel kPlaqueCorner = Rgb(255, 0, 255);
constexpr Pixel kWoodEdge = Rgb(88, 48, 20);
constexpr Pixel kWood = Rgb(186, 126, 68);
constexpr Pixel kWoodGrain = Rgb(166, 108, 54);
constexpr Pixel kWoodLight = Rgb(222, 170, 104);
constexpr Pixel kWoodLetter = Rgb(62, 30, 8);

}  // namespace art::palette
