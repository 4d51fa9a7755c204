// The board's paint: the whole picture drawn into a back buffer under the board lock. The window
// that shows the board copies the buffer to the screen after the lock is left.
#include "board/board.h"

#include "board/board_canvas.h"
#include "board/board_layout.h"

namespace board {

namespace {
constexpr int kCounterFontPoints = 10;
}  // namespace

platform::Image Board::OnPaint(SIZE clientSize, TextPainter& textPainter)
{
    platform::Image canvas = MakeCanvas(clientSize);
    const Guard locked = LockBoard();

    CopyPicture(canvas, m_bmpBackground);
    if (m_bShowButtonHint && m_bShowHint) {
        DrawPicture(canvas, m_bmpButtonHint, kButtonHintAt);
        const SIZE button = m_bmpButtonHint.GetSize();
        DrawPicture(canvas, m_bmpArrow,
                    POINT{kButtonHintArrowBase.x + button.cx / 2, kButtonHintArrowBase.y + button.cy / 2});
    }
    DrawPicture(canvas, m_bmpResetPlaque, kResetPlaqueAt);
    if (m_bTableShown) Draw(canvas);

    if (!m_pBoldFont) m_pBoldFont = CreateFont("Arial", kCounterFontPoints, TRUE, 0);
    textPainter.DrawText(canvas, FormatCount(m_strGamesFormat, m_nGames), kGamesTextRect, *m_pBoldFont,
                         kCounterTextColor);
    textPainter.DrawText(canvas, FormatCount(m_strWonFormat, m_nWon), kWonTextRect, *m_pBoldFont, kCounterTextColor);
    return canvas;
}

}  // namespace board
