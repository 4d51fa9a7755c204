// Reads the first status pane of the assistant's window off the screen. The program's own skinned
// dialog paints each text the pane may show, offscreen, and the pane of that paint is looked for
// in a capture of the window.
// Thread rule: the thread of the process's QApplication (the dialog is a widget).
#pragma once

#include "platform/image.h"

#include <optional>
#include <string>
#include <vector>

namespace soak {

// The texts the first pane may show: the board's status texts (" Waiting" also lower-cased, as
// while a zoom reset is pending) and the text that Stop shows.
const std::vector<std::string>& StatusPaneTexts();

class StatusPaneReader {
public:
    StatusPaneReader();

    // The text of StatusPaneTexts() that the window's capture shows in its first pane; empty when
    // it shows none of them.
    std::optional<std::string> Read(const platform::Image& windowCapture) const;

private:
    struct PaintedPane {
        std::string text;
        platform::Image pane;
    };
    std::vector<PaintedPane> m_panes;
};

}  // namespace soak
