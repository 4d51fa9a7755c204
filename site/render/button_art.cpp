/*
 * Draws a push button as overlapping fills, face first and bevel after, then centres the label on
 * it; RenderButton does the same in a fresh image.
 */
#include "site/render/button_art.h"

#include "site/render/palette.h"
#include "site/render/pixel_font.h"

namespace site {

void DrawButton(Canvas& canvas, const RECT& rect, std::string_view label, int labelTop)
{
    canvas.Fill(rect, palette::kButtonFace);
    // The order settles the shared corners: the light row covers the top of the mid column, and
    // the dark fills, coming last, take the bottom-left and top-right corners.
    canvas.Fill(RECT{rect.left + 1, rect.top, rect.left + 2, rect.bottom}, palette::kButtonMid);
    canvas.Fill(RECT{rect.left, rect.top, rect.right, rect.top + 1}, palette::kButtonLight);
    canvas.Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, palette::kButtonLight);
    canvas.Fill(RECT{rect.left, rect.bottom - 2, rect.right, rect.bottom}, palette::kButtonDark);
    canvas.Fill(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, palette::kButtonDark);
    const int left = rect.left + (rect.Width() - TextWidth(label)) / 2;
    DrawText(canvas, left, rect.top + labelTop, label, palette::kButtonText);
}

platform::Image RenderButton(int width, std::string_view label)
{
    constexpr int kHeight = 22;
    platform::Image image = FilledImage(width, kHeight, palette::kButtonFace);
    Canvas canvas(image, POINT{0, 0});
    DrawButton(canvas, RECT{0, 0, width, kHeight}, label);
    return image;
}

}  // namespace site
