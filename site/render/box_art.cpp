/*
 * Paints the box a table view asks for, in capture coordinates. DrawBox gets the body, title bar
 * and text from SpecOf and paints them in that order, then the buttons, whose places come from the
 * layout, and last the details that only some boxes have. Later steps draw over earlier ones, so
 * the order matters. The bodies here and the button places in the layout are separate numbers and
 * have to be moved together.
 */
#include "site/render/box_art.h"

#include "site/render/button_art.h"
#include "site/render/layout.h"
#include "site/render/palette.h"
#include "site/render/pixel_font.h"

#include <string>
#include <string_view>
#include <vector>

namespace site {
namespace {

struct TextLine {
    POINT topLeft;
    std::string text;
    std::uint32_t pixel = palette::kText;
};

// A box: its body, an optional title bar, its text; the buttons come from the layout.
struct BoxSpec {
    RECT body;
    std::uint32_t bodyPixel = palette::kBox;
    // Stays empty for a box without a title; DrawBox fills it regardless, and an empty rectangle
    // covers no pixel.
    RECT titleBar{};
    std::vector<TextLine> lines;
};

constexpr std::string_view kDefaultNotice = "The next game starts soon.";

// The box kind alone picks the result line; the scores are printed, as in "Us 10   Them 6", but
// not compared.
BoxSpec GameEndBox(const TableView& view)
{
    BoxSpec spec{Span(30, 300, 100, 260),
                 palette::kBox,
                 Span(30, 300, 100, 118),
                 {{POINT{40, 102}, "Game Over", palette::kButtonText}}};
    if (view.box == BoxKind::kGameEndLost) {
        spec.lines.push_back({POINT{94, 128}, "Sorry, you lost."});
    } else {
        spec.lines.push_back({POINT{40, 128}, "You won!"});
    }
    spec.lines.push_back(
        {POINT{40, 150}, "Us " + std::to_string(view.scoreUs) + "   Them " + std::to_string(view.scoreThem)});
    return spec;
}

BoxSpec SpecOf(const TableView& view)
{
    switch (view.box) {
    case BoxKind::kNotice:
        // An empty notice falls back to the default text. The explicit std::string is needed:
        // without it the conditional would give a string_view, which does not convert implicitly
        // to the line's string.
        return {Span(80, 330, 130, 200),
                palette::kBox,
                {},
                {{POINT{100, 147}, "Message from the host:"},
                 {POINT{100, 165}, view.notice.empty() ? std::string(kDefaultNotice) : view.notice}}};
    case BoxKind::kGameEndWon:
    case BoxKind::kGameEndLost: return GameEndBox(view);
    case BoxKind::kJoinRequest:
        return {Span(100, 300, 100, 245),
                palette::kKhaki,
                {},
                {{POINT{110, 117}, "A player asks to join your table."}, {POINT{110, 140}, "Let them in?"}}};
    case BoxKind::kEmptySeat:
        return {Span(90, 330, 200, 275), palette::kBox, {}, {{POINT{100, 210}, "A seat at your table is empty."}}};
    case BoxKind::kOkOverTable:
        return {Span(120, 260, 280, 330), palette::kBox, {}, {{POINT{126, 285}, "Trick complete."}}};
    case BoxKind::kPlayAgain:
        return {Span(110, 280, 150, 235), palette::kBox, {}, {{POINT{120, 165}, "Play another game?"}}};
    case BoxKind::kNoBox:
        return {Span(80, 300, 100, 175), palette::kBox, {}, {{POINT{100, 117}, "Do you want to leave the table?"}}};
    case BoxKind::kFixedOk:
        return {Span(200, 320, 230, 300), palette::kBox, {}, {{POINT{210, 240}, "Settings saved."}}};
    case BoxKind::kFixedOk2:
        // Seven pixels to the right of kFixedOk, text included; the layout moves the Close button
        // by the same seven, from 242 to 249.
        return {Span(207, 327, 230, 300), palette::kBox, {}, {{POINT{217, 240}, "Settings saved."}}};
    case BoxKind::kYesBox: return {Span(180, 320, 210, 290), palette::kBox, {}, {{POINT{190, 220}, "Keep this seat?"}}};
    case BoxKind::kPlayAgainFixed: return {Span(5, 150, 170, 240), palette::kBox, {}, {{POINT{12, 180}, "Rematch?"}}};
    case BoxKind::kStartGame:
        return {Span(120, 260, 220, 290), palette::kBox, {}, {{POINT{130, 230}, "Everyone is seated."}}};
    case BoxKind::kOkOrYes:
    case BoxKind::kOkOrYesYesVariant:
        return {Span(250, 340, 230, 300), palette::kBox, {}, {{POINT{256, 240}, "Ready?"}}};
    case BoxKind::kOrangeBox:
    case BoxKind::kOrangeBoxPale:
        // Given in game coordinates, unlike the other boxes, so both the body and the text
        // position are converted.
        return {CaptureSpanOfGame(30, 230, 200, 280),
                palette::kBox,
                {},
                {{GameToCapture(POINT{62, 205}), "Connection lost."}}};
    case BoxKind::kOtherScreen:
        // Span takes inclusive ends, hence the - 1: the body covers the whole capture.
        return {Span(0, kCaptureSize.cx - 1, 0, kCaptureSize.cy - 1),
                palette::kOtherScreen,
                {},
                {{POINT{4, 169}, "The table is closed.", palette::kButtonText},
                 {POINT{4, 190}, "Please choose another room.", palette::kButtonText}}};
    case BoxKind::kNone: break;
    }
    return {};
}

// "Yes" in three-row letters, white on the button face: the mark of an OK box that means Yes.
void DrawYesMark(Canvas& capture)
{
    constexpr const char* kRows[3] = {"#.#.###.###", ".#..##...#.", ".#..###.##."};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; kRows[row][column] != '\0'; ++column) {
            // The button spans columns 280 to 320 from row 258 down; the mark takes columns 303 to
            // 313 and rows 259 to 261, in its upper right part.
            if (kRows[row][column] == '#') capture.Put(303 + column, 259 + row, palette::kButtonText);
        }
    }
}

// The orange-edged button; `pale` selects the second colours.
void DrawOrangeButton(Canvas& capture, bool pale)
{
    const RECT& button = kOrangeButton;
    const int faceTop = button.top + 1;  // first face row, where the shading starts
    constexpr int kShadingRows = 23;
    const std::uint32_t edge = pale ? palette::kOrange : palette::kOrangeEdge;
    // The whole button goes orange first; the face rows then leave one orange row at the top and
    // two at the bottom.
    capture.Fill(button, palette::kOrange);
    for (int row = 0; row < button.Height() - 3; ++row) {
        std::uint32_t face = palette::kYellowBottom;
        if (pale) {
            face = palette::kPaleYellow;
        } else if (row < kShadingRows) {
            const auto channel = [&](int shift) {
                const int top = static_cast<int>((palette::kYellowTop >> shift) & 0xFF);
                const int bottom = static_cast<int>((palette::kYellowBottom >> shift) & 0xFF);
                // Multiplies before dividing to keep the steps fine. Row 0 gives the top colour
                // and row 22 exactly the bottom one; a channel going from 200 to 100 is 150 at row
                // 11. Signed ints let a channel fall as well as rise.
                return top + (bottom - top) * row / (kShadingRows - 1);
            };
            face = palette::Rgb(channel(16), channel(8), channel(0));
        }
        const int y = faceTop + row;
        capture.Fill(RECT{button.left, y, button.right, y + 1}, face);
        capture.Fill(RECT{button.left, y, button.left + 2, y + 1}, edge);
        capture.Fill(RECT{button.right - 2, y, button.right, y + 1}, edge);
    }
    constexpr std::string_view kLabel = "Reconnect";
    const int left = button.left + (button.Width() - TextWidth(kLabel)) / 2;
    DrawText(capture, left, faceTop + 8, kLabel, palette::kOrangeLabel);
}

}  // namespace

void DrawBox(Canvas& capture, const TableView& view)
{
    if (view.box == BoxKind::kNone) return;
    const BoxSpec spec = SpecOf(view);
    capture.Fill(spec.body, spec.bodyPixel);
    capture.Fill(spec.titleBar, palette::kNavy);
    for (const TextLine& line : spec.lines) DrawText(capture, line.topLeft.x, line.topLeft.y, line.text, line.pixel);
    for (const ButtonSpec& button : BoxButtons(view.box))
        DrawButton(capture, button.rect, button.label, button.labelTop);
    // Has to follow the buttons, whose face would cover the mark.
    if (view.box == BoxKind::kOkOrYesYesVariant) DrawYesMark(capture);
    // BoxButtons lists nothing for these two kinds, so their button is drawn here.
    if (view.box == BoxKind::kOrangeBox || view.box == BoxKind::kOrangeBoxPale) {
        DrawOrangeButton(capture, view.box == BoxKind::kOrangeBoxPale);
    }
}

}  // namespace site
