/*
 * Paints one button face per call, choosing colours and offsets by state. Each state lays down the
 * body first and the caption last, since the body fill would hide the text. The states without a
 * pressed frame also get their corner pixels set back to the metal colour, which has to follow the
 * body because its edge covers them.
 */
#include "tools/art/buttons.h"

#include "tools/art/canvas.h"
#include "tools/art/palette.h"
#include "tools/art/text.h"

namespace art {
namespace {

using namespace palette;

// Rounds the four corners by one pixel in the colour of the surface behind the button.
void RoundCorners(platform::Image& image, Pixel behind)
{
    const int right = image.width - 1;
    const int bottom = image.height - 1;
    Plot(image, 0, 0, behind);
    Plot(image, right, 0, behind);
    Plot(image, 0, bottom, behind);
    Plot(image, right, bottom, behind);
}

// Edge, gradient face and a shine line under the top edge.
void PaintBody(platform::Image& image, int inset, Pixel edge, Pixel top, Pixel bottom, Pixel shine)
{
    const int right = image.width - inset;
    const int lower = image.height - inset;
    FrameRect(image, inset, inset, right, lower, edge);
    // The gradient stays inside the edge; the shine then replaces its first row, except for one
    // pixel at each end. With inset 0 the gradient covers rows 1 to 27 and the shine lies on row
    // 1, columns 2 to 98.
    FillVerticalGradient(image, inset + 1, inset + 1, right - 1, lower - 1, top, bottom);
    FillRect(image, inset + 2, inset + 1, right - 2, inset + 2, shine);
}

}  // namespace

platform::Image ButtonFace(std::string_view caption, FaceState state)
{
    platform::Image face = MakeImage(kFaceWidth, kFaceHeight, kMetal);
    const int w = kFaceWidth;
    const int h = kFaceHeight;
    switch (state) {
    case FaceState::Normal:
        PaintBody(face, 0, kOrangeEdge, kOrangeTop, kOrangeBottom, kOrangeShine);
        RoundCorners(face, kMetal);
        DrawTextCentred(face, 0, 0, w, h - 1, caption, kCaptionDark, FontWeight::Bold);
        break;
    case FaceState::Hover:
        PaintBody(face, 0, kOrangeEdge, kHoverTop, kHoverBottom, kWhite);
        // The gloss: the upper half a step lighter than the gradient below it.
        for (int y = 2; y < h / 2; ++y) {
            // One sample at column 1 stands for the whole row because the gradient varies only
            // vertically. Starting at row 2 leaves the shine line alone.
            FillRect(face, 1, y, w - 1, y + 1, Mix(face.At(1, y), kWhite, 1, 3));
        }
        RoundCorners(face, kMetal);
        // The shadow lies one pixel right and down, and must be drawn before the pale caption that
        // partly covers it.
        DrawTextCentred(face, 1, 1, w + 1, h, caption, kCaptionShadow, FontWeight::Bold);
        DrawTextCentred(face, 0, 0, w, h - 1, caption, kCaptionPale, FontWeight::Bold);
        break;
    case FaceState::Down:
        FrameRect(face, 0, 0, w, h, kPressedFrame);
        FrameRect(face, 1, 1, w - 1, h - 1, kPressedFrame);
        // Inset 2 keeps clear of the two frame rings. The gradient runs the other way round from
        // Normal, darker at the top, so the face looks sunken.
        PaintBody(face, 2, kOrangeEdge, kOrangeBottom, kOrangeTop, kOrangeBottom);
        DrawTextCentred(face, 1, 1, w + 1, h, caption, kCaptionDark, FontWeight::Bold);
        break;
    case FaceState::Disabled:
        PaintBody(face, 0, kGreyEdge, kGreyTop, kGreyBottom, kGreyTop);
        RoundCorners(face, kMetal);
        DrawTextCentred(face, 0, 0, w, h - 1, caption, kCaptionGrey, FontWeight::Bold);
        break;
    }
    return face;
}

}  // namespace art
