/*
 * Paints a view back to front through nested canvases: the window page, the game area shifted into
 * it, and the capture area shifted into that. The felt goes down first, then the slots, hand and
 * buttons, and last the box. A capture is not drawn separately but cropped from a full default
 * page, so both show the same pixels.
 */
#include "site/render/table_renderer.h"

#include "site/render/box_art.h"
#include "site/render/button_art.h"
#include "site/render/canvas.h"
#include "site/render/card_art.h"
#include "site/render/layout.h"
#include "site/render/palette.h"
#include "site/render/pixel_font.h"

namespace site {
namespace {

// The felt, its left border, the tick marks beside the origin and the help badge (game coordinates).
void DrawFelt(Canvas& game)
{
    // The felt fill has to come first, since the border, ticks and badge lie inside its rectangle.
    game.Fill(kTableInGame, palette::kTable);
    game.Fill(RECT{0, kTableInGame.top, 1, kTableInGame.bottom}, palette::kBlack);
    // The table origin is game point (5, 212), so the ticks run 3 rows above and 2 rows below it.
    for (int y : {209, 214}) game.Fill(RECT{1, y, 12, y + 1}, palette::kTableLine);

    constexpr const char* kQuestionMark[11] = {
        "...........", "...#####...", "..##...##..", "..##...##..", ".......##..", "......##...",
        ".....##....", ".....##....", "...........", ".....##....", ".....##....",
    };
    constexpr POINT kBadge{88, 370};
    game.Fill(RECT{kBadge.x, kBadge.y, kBadge.x + 11, kBadge.y + 11}, palette::kHelpBadge);
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 11; ++column) {
            if (kQuestionMark[row][column] == '#') game.Put(kBadge.x + column, kBadge.y + row, palette::kHelpMark);
        }
    }
}

void DrawSlot(Canvas& capture, const Slot& slot, POINT topLeft)
{
    switch (slot.kind) {
    case SlotKind::kEmpty: break;
    case SlotKind::kFace: DrawCard(capture, topLeft, slot.card, true); break;
    case SlotKind::kBack: DrawCardBack(capture, topLeft); break;
    case SlotKind::kGreyed: DrawGreyedBack(capture, topLeft); break;
    }
}

void DrawDiscardStrip(Canvas& capture)
{
    const RECT& strip = kDiscardStrip;
    for (int y = strip.top; y < strip.bottom; ++y) {
        for (int x = strip.left; x < strip.right; ++x) {
            // A checkerboard counted from the strip's own corner: the top row starts yellow and
            // the second row dark, wherever the strip lies.
            const bool yellow = ((x - strip.left) + (y - strip.top)) % 2 == 0;
            capture.Put(x, y, yellow ? palette::kStripYellow : palette::kStripDark);
        }
    }
}

void DrawTableContents(Canvas& capture, const TableView& view)
{
    // Another page replaces the slots, hand and buttons, so nothing else is drawn. RenderPage has
    // already painted the felt, which stays visible wherever the box art does not cover it.
    if (view.box == BoxKind::kOtherScreen) {
        DrawBox(capture, view);
        return;
    }
    for (Seat seat : {kSouth, kWest, kNorth, kEast}) DrawSlot(capture, view.slots[seat], SlotTopLeft(seat));
    if (view.discardStrip) DrawDiscardStrip(capture);
    if (view.trump.suit != kNoSuit) {
        DrawTrumpIndicator(capture, TrumpIconTopLeft(view.trump.position, view.trump.rowOffset), view.trump.suit);
    }
    // Left to right matters in the fan: each card is painted over the right part of the one
    // before, leaving a 14-pixel strip of it. The reverse order would hide the wrong side.
    for (int index = 0; index < static_cast<int>(view.hand.size()); ++index) {
        const HandCard& card = view.hand[static_cast<std::size_t>(index)];
        DrawCard(capture, HandCardTopLeft(view.handLayout, index), card.card, card.playable);
    }
    for (const ButtonSpec& button : PanelButtons(view)) DrawButton(capture, button.rect, button.label, button.labelTop);
    // Drawn last so that a box lies over the cards and panel buttons; the call is made for kNone
    // too.
    DrawBox(capture, view);
}

}  // namespace

platform::Image RenderPage(const TableView& view, SIZE windowSize, POINT tableOrigin)
{
    platform::Image page = FilledImage(windowSize.cx, windowSize.cy, palette::kPage);
    Canvas window(page, POINT{0, 0});
    DrawText(window, 20, 20, "Practice Table", palette::kText);
    // For the default origin (200, 300) the game area starts at window point (195, 88), and the
    // capture area below at (331, 94).
    Canvas game = window.Shifted(GameToWindow(POINT{0, 0}, tableOrigin));
    DrawFelt(game);
    Canvas capture = game.Shifted(kCaptureInGame);
    DrawTableContents(capture, view);
    return page;
}

platform::Image RenderCapture(const TableView& view)
{
    // Must use the same default origin as the RenderPage call below, or the cut would miss the
    // game area. The cut runs from (331, 94) to (741, 484), exclusive, inside the 1000 x 750 page.
    const POINT topLeft = GameToWindow(kCaptureInGame, kDefaultTableOrigin);
    return Crop(RenderPage(view), RECT{topLeft.x, topLeft.y, topLeft.x + kCaptureSize.cx, topLeft.y + kCaptureSize.cy});
}

platform::Image Crop(const platform::Image& image, const RECT& rect)
{
    platform::Image out = FilledImage(rect.Width(), rect.Height(), palette::kBlack);
    // The negative offset lets the loop use image coordinates on both sides: pixel (rect.left,
    // rect.top) lands on (0, 0) of the result.
    Canvas canvas(out, POINT{-rect.left, -rect.top});
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            // Skipped pixels keep the black fill, so the rectangle may reach past the image on any
            // side.
            if (x >= 0 && y >= 0 && x < image.width && y < image.height) canvas.Put(x, y, image.At(x, y));
        }
    }
    return out;
}

}  // namespace site
