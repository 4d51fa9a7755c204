#include "tools/art/skin.h"

#include "tools/art/buttons.h"
#include "tools/art/canvas.h"
#include "tools/art/palette.h"
#include "tools/art/text.h"

namespace art {
namespace {

using namespace palette;

// Rows where each band of the skin begins; the collapsed window shows the skin from the
// button area down.
constexpr int kStatsTop = 196;
constexpr int kButtonAreaTop = 234;
constexpr int kStatusStripTop = 306;

// Top-left corners of the four buttons in the expanded window.
constexpr int kButtonLefts[] = {10, 116};
constexpr int kButtonTops[] = {236, 268};

void PaintBoardArea(platform::Image& skin)
{
    FillRect(skin, 0, 0, kSkinWidth, kStatsTop, kFelt);
    // A faint woven pattern: a dot every 4 pixels, shifted by 2 on alternate rows of dots.
    for (int y = 2; y < kStatsTop - 2; y += 4) {
        for (int x = 2 + (y / 4 % 2) * 2; x < kSkinWidth - 2; x += 4) Plot(skin, x, y, kFeltDark);
    }
    FrameRect(skin, 0, 0, kSkinWidth, kStatsTop, kFrameOuter);
    DrawTextCentred(skin, 0, 4, kSkinWidth, 4 + kFontCapHeight, "DISPLAY", kFeltLabel, FontWeight::Regular);
}

void PaintStatsPanel(platform::Image& skin)
{
    FillRect(skin, 0, kStatsTop, kSkinWidth, kButtonAreaTop, kStatsPanel);
    FillRect(skin, 0, kStatsTop, kSkinWidth, kStatsTop + 1, kFrameLight);
    constexpr int kLabelRight = kSkinWidth - 6;
    DrawText(skin, kLabelRight - TextWidth("STATS", FontWeight::Regular), 210, "STATS", kStatsLabel,
             FontWeight::Regular);
}

void PaintButtonArea(platform::Image& skin)
{
    FillRect(skin, 0, kButtonAreaTop, kSkinWidth, kStatusStripTop, kMetal);
    for (int y = kButtonAreaTop + 1; y < kStatusStripTop; y += 3) FillRect(skin, 0, y, kSkinWidth, y + 1, kMetalDark);
    const platform::Image blank = ButtonFace("", FaceState::Normal);
    for (int top : kButtonTops) {
        for (int left : kButtonLefts) Blit(skin, left, top, blank);
    }
}

void PaintStatusStrip(platform::Image& skin)
{
    FillRect(skin, 0, kStatusStripTop, kSkinWidth, kSkinHeight, kStatusStrip);
    FillRect(skin, 0, kStatusStripTop, kSkinWidth, kStatusStripTop + 1, kStatusStripEdge);
}

}  // namespace

platform::Image Skin()
{
    platform::Image skin = MakeImage(kSkinWidth, kSkinHeight, kMetal);
    PaintBoardArea(skin);
    PaintStatsPanel(skin);
    PaintButtonArea(skin);
    PaintStatusStrip(skin);
    return skin;
}

}  // namespace art
