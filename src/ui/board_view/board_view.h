// The board's window on the main dialog: a widget that shows the board's picture and hands the
// user's clicks on it to the board (the reset plaque starts the reading afresh, any other click
// goes to the card tracker). It gives the board its repaint handlers: the pending repaint done
// now on the user-interface thread, and a repaint request that any thread may make and that
// reaches the widget through the user-interface thread's event queue when made elsewhere.
//
// A request marks a repaint pending until the next paint of the whole board, and painting now
// does nothing while none is pending: a refresh (paint now, then request) paints once, and a
// request that was already waiting is painted at once, before the new one.
//
// Thread rules: the widget is built, used and destroyed on the user-interface thread. The board
// must outlive the widget's painting and clicks; the widget's destruction never touches the board,
// and a repaint request made after it has gone is dropped.
#pragma once

#include "board/euchre_board.h"
#include "ui/board_view/qt_text_painter.h"

#include <QSize>
#include <QWidget>

#include <memory>

namespace ui {

class BoardView : public QWidget {
public:
    explicit BoardView(board::CEuchreBoard& board, QWidget* parent = nullptr);
    ~BoardView() override;
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // The background picture's size.
    QSize sizeHint() const override;

    // User-interface thread: paints at once when a repaint is pending; otherwise nothing.
    void PaintPending();
    // User-interface thread: the whole board is to be repainted; the event loop paints it.
    void Invalidate();

protected:
    // Paints the board into its back buffer (under the board lock), then copies the buffer to the
    // window after the lock is left.
    void paintEvent(QPaintEvent* event) override;
    // A primary-button press: the plaque resets the reading, elsewhere the tracker cell is toggled.
    void mousePressEvent(QMouseEvent* event) override;

private:
    class RepaintRelay;

    board::CEuchreBoard& m_board;
    QtTextPainter m_textPainter;
    std::shared_ptr<RepaintRelay> m_relay;
    bool m_paintPending = false;  // requested and not yet painted whole
};

}  // namespace ui
