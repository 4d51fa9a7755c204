/*
 * Measures and draws text in regular or bold weight on top of the site's text routines. Regular
 * text passes through in one call, while bold text goes letter by letter. Measuring and drawing
 * share one bold advance, so a centred caption fills the width it was measured at.
 */
#include "tools/art/text.h"

#include "site/render/canvas.h"
#include "site/render/pixel_font.h"

namespace art {
namespace {

// Bold letters are struck twice, one pixel apart, and so stand one pixel wider apart.
int BoldAdvance(char letter) { return site::TextWidth(std::string_view(&letter, 1)) + 2; }

}  // namespace

int TextWidth(std::string_view text, FontWeight weight)
{
    if (weight == FontWeight::Regular || text.empty()) return site::TextWidth(text);
    int width = 0;
    for (char letter : text) width += BoldAdvance(letter);
    // The last advance ends in a one-pixel gap that no letter follows, so it comes off: two
    // letters 5 wide give 7 + 7 - 1 = 13.
    return width - 1;
}

void DrawText(platform::Image& image, int x, int y, std::string_view text, Pixel colour, FontWeight weight)
{
    site::Canvas canvas(image, POINT{0, 0});
    if (weight == FontWeight::Regular) {
        site::DrawText(canvas, x, y, text, colour);
        return;
    }
    for (char letter : text) {
        const std::string_view one(&letter, 1);
        site::DrawText(canvas, x, y, one, colour);
        site::DrawText(canvas, x + 1, y, one, colour);
        x += BoldAdvance(letter);
    }
}

void DrawTextCentred(platform::Image& image, int left, int top, int right, int bottom, std::string_view text,
                     Pixel colour, FontWeight weight)
{
    // With 3 spare pixels, (3 + 1) / 2 puts 2 before the text and 1 after.
    const int x = left + (right - left - TextWidth(text, weight) + 1) / 2;
    const int y = top + (bottom - top - kFontCapHeight + 1) / 2;
    DrawText(image, x, y, text, colour, weight);
}

}  // namespace art
