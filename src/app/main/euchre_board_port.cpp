#include "app/main/euchre_board_port.h"

#include "ui/board_view/board_view.h"

namespace app {

// The view is owned by its parent, as Qt children are.
QWidget* EuchreBoardPort::CreateView(QWidget* parent) { return new ui::BoardView(m_board, parent); }

}  // namespace app
