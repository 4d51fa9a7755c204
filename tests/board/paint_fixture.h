// The board's painting under test: a Euchre board on the simulated desktop, painted at the
// background's size with a text painter that records what it is asked to draw, and probes that
// tell whether a picture or a card stands at a place of the painting.
#pragma once

#include "board/board_canvas.h"
#include "board/log_font.h"
#include "cards/card.h"
#include "platform/image.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace board_test {

// Records every text it is asked to draw and draws nothing, so paintings hold no font pixels.
class RecordingTextPainter final : public board::TextPainter {
public:
    struct Call {
        std::string text;
        RECT rect;
        board::LogFont font;
        COLORREF color;
    };

    void DrawText(platform::Image& /*canvas*/, std::string_view text, const RECT& rect, const board::LogFont& font,
                  COLORREF color) override
    {
        calls.push_back(Call{std::string(text), rect, font, color});
    }

    std::vector<Call> calls;
};

inline Card MakeCard(int rank, int suit, bool bright = true, bool highlighted = false)
{
    Card card;
    card.SetRank(rank);
    card.SetSuit(suit);
    card.m_bBright = bright;
    card.m_bHighlighted = highlighted;
    return card;
}

// Whether every pixel of the picture other than its transparent colour (its top-left pixel)
// stands at `at` in the painting, as far as the painting reaches.
inline bool ShowsPicture(const platform::Image& painting, const screen::CExtBitmap& picture, POINT at)
{
    const SIZE size = picture.GetSize();
    const COLORREF transparent = picture.GetPixel(0, 0);
    int compared = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF pixel = picture.GetPixel(x, y);
            const int px = at.x + x;
            const int py = at.y + y;
            if (pixel == transparent || px < 0 || py < 0 || px >= painting.width || py >= painting.height) continue;
            if (painting.At(px, py) != platform::PixelFromColor(pixel)) return false;
            ++compared;
        }
    }
    return compared > 0;
}

// Whether the two paintings agree over rect.
inline bool SameArea(const platform::Image& a, const platform::Image& b, const RECT& rect)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// Whether the card, drawn at `at`, is what the painting shows there.
inline bool ShowsCard(const platform::Image& painting, const Card& card, POINT at)
{
    platform::Image expected = painting;
    card.Draw(expected, at);
    return expected.pixels == painting.pixels;
}

class PaintTest : public BoardTest {
protected:
    static constexpr SIZE kBoardSize{227, 328};

    platform::Image Paint(SIZE size = kBoardSize) { return board.OnPaint(size, text); }

    // The table shown with a fresh state and no moves, as after the bidding panel's reset.
    void ShowTable()
    {
        board.m_bTableShown = true;
        board.m_state.Reset();
        board.m_moves.clear();
    }

    RecordingTextPainter text;
};

}  // namespace board_test
