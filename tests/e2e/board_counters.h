// Reads the games and wins counters that the assistant paints on its board, from a capture of the
// program's window: the board is painted for each count in question with the program's own board
// painting and text painter, and the counters' areas of that paint are compared with the capture.
// Thread rule: the thread of the process's QGuiApplication (the text painter uses Qt's fonts).
#pragma once

#include "board/euchre_board.h"
#include "platform/image.h"
#include "platform/sim/sim_desktop.h"
#include "platform/win_types.h"
#include "ui/board_view/qt_text_painter.h"

#include <optional>
#include <vector>

namespace e2e {

struct BoardCounts {
    std::optional<int> games;  // empty: no count up to the most asked for paints as captured
    std::optional<int> won;
};

class BoardCounters {
public:
    BoardCounters();

    // The counts painted on the board that `capture` shows, trying every count from 0 to
    // `mostCount`; both empty when the capture shows no board.
    BoardCounts Read(const platform::Image& capture, int mostCount);

private:
    // Paints the board with each count up to the most (both counters alike) once, and keeps the
    // counters' areas of the paints.
    void PaintCountsUpTo(int mostCount);

    platform::SimDesktop m_desktop;
    board::CEuchreBoard m_board;
    ui::QtTextPainter m_textPainter;
    platform::Image m_background;               // the board's background picture
    platform::Image m_backgroundTop;            // its top rows, which nothing is painted over: they locate the board
    std::vector<platform::Image> m_gamesAreas;  // the games counter's area painted with count i
    std::vector<platform::Image> m_wonAreas;    // the same for the wins counter
};

}  // namespace e2e
