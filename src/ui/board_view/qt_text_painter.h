// The board's text painter on Qt: draws the counters' text into the board's back buffer with a
// real font chosen from the board's font description. The board draws the same few texts on
// every paint, so the painter keeps the last ones laid out.
// Thread rule: only from the user-interface thread (Qt's fonts belong to it).
#pragma once

#include "board/board_canvas.h"
#include "board/log_font.h"
#include "platform/image.h"
#include "platform/win_types.h"

#include <QFont>
#include <QStaticText>
#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

namespace ui {

// The Qt font for a board font description: the face by name, a negative height as the pixel
// size of the characters (a positive one as the pixel size too), the weight on Qt's 100 to 900
// scale, italic, underline and strike-out as described.
QFont ToQFont(const board::LogFont& font);

class QtTextPainter final : public board::TextPainter {
public:
    void DrawText(platform::Image& canvas, std::string_view text, const RECT& rect, const board::LogFont& font,
                  COLORREF color) override;

private:
    struct LaidOutText {
        board::LogFont fontDescription;
        QString text;
        QFont font;
        QStaticText laidOut;
    };
    static constexpr std::size_t kMaxLaidOutTexts = 8;

    // The text laid out on one line in the font, from the kept ones or laid out now.
    const LaidOutText& LayOut(std::string_view text, const board::LogFont& font);

    std::vector<LaidOutText> m_laidOut;  // the most recently used last
};

}  // namespace ui
