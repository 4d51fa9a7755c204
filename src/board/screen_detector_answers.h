// How the screen detector answers a box that one of its scans finds: the button it presses and
// where, the picture of that button shown as the hint, the other button for the boxes answered one
// of two ways, and what the answer does to the table state, the table picture and the game count.
// Plain data, one value in each row of the scan table (screen_detector_scans.cpp).
//
// Offsets and areas are in capture pixels of the game area; a fixed point is a game point.
#pragma once

#include "board/board.h"
#include "board/euchre_board.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"
#include "screen/picture_matcher.h"

#include <atomic>

namespace board {

// Where a box's button is pressed.
struct ButtonPlace {
    enum class From {
        kNowhere,       // the box has no button to press
        kGamePoint,     // at the game point `point`
        kHit,           // `point` capture pixels from where the scan's picture matched
        kFoundButton,   // `point` capture pixels from where `button` first matches in `area`
        kOrangeButton,  // the orange-edged button, which the game screen finds and presses itself
                        // during automatic play (whether or not clicking is on)
    };
    From from = From::kNowhere;
    POINT point{};
    screen::CExtBitmap CEuchreBoard::*button = nullptr;
    screen::ScanArea area{};
};

constexpr ButtonPlace AtGamePoint(int x, int y) { return ButtonPlace{ButtonPlace::From::kGamePoint, POINT{x, y}}; }
constexpr ButtonPlace FromHit(int dx, int dy) { return ButtonPlace{ButtonPlace::From::kHit, POINT{dx, dy}}; }
constexpr ButtonPlace FromButtonFoundIn(screen::CExtBitmap CEuchreBoard::*button, screen::ScanArea area, int dx, int dy)
{
    return ButtonPlace{ButtonPlace::From::kFoundButton, POINT{dx, dy}, button, area};
}
inline constexpr ButtonPlace kOrangeButton{ButtonPlace::From::kOrangeButton};

// One way of answering a box: where its button is pressed, and the picture of that button,
// shown as the hint (0: none).
struct ButtonAnswer {
    ButtonPlace press{};
    UINT hint = 0;
};

// When a box is answered with its other button instead: while an option of the board is clear,
// or when a label picture matches at an offset (capture pixels) from the hit.
struct OtherButtonWhen {
    std::atomic<BOOL> Board::*optionClear = nullptr;
    screen::CExtBitmap CEuchreBoard::*label = nullptr;
    POINT labelOffset{};
};

// What answering a box does to the current table state before anything else.
enum class StateOnAnswer {
    kKept,           // left as it is
    kReset,          // reset
    kTakeKept,       // replaced by the state kept after the last stored trick
    kTakeFullTrick,  // replaced by the state taken when the trick was last complete
};

// What it does to the table picture.
enum class TableOnAnswer {
    kHidden,          // hidden: the box covers it
    kLeft,            // left as it was
    kShownUnderABox,  // shown, and the box over it remembered (the painting then hides the arrows)
};

// What it does to the count of games played and won.
enum class GameCountOnAnswer {
    kRearmed,      // the next game-end box is counted
    kCountedOnce,  // a game is counted, won unless the loss mark shows, unless counted already
    kSkipped,      // a game-end box behind this one is not counted
};

// How a box, or another screen recognised without a button, is answered.
struct BoxAnswer {
    StateOnAnswer state = StateOnAnswer::kKept;
    TableOnAnswer table = TableOnAnswer::kHidden;
    GameCountOnAnswer games = GameCountOnAnswer::kRearmed;
    ButtonAnswer button{};
    ButtonAnswer otherButton{};
    OtherButtonWhen otherButtonWhen{};
    // The button is pressed before its picture is shown, so the picture stays shown after an
    // automatic press; otherwise the press hides it.
    bool pressFirst = false;
};

}  // namespace board
