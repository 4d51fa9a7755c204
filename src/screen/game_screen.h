// The system's view of the outside game: the game window and the table origin inside it.
//
// Every board update begins with Locate, which makes sure there is a game window, resets the
// browser's zoom once after the game window has changed, takes one snapshot of the window and
// searches one area of it for the anchor pictures that fix the table origin. FindOrangeButton
// then looks in the same snapshot, near the origin, for the orange-edged button of the site's
// boxes and may press it.
//
// Thread rule: every public operation may be called from the user-interface thread and from the
// automatic-play worker. Each takes the game screen's own mutex for its whole run, so two board
// updates never use the working state at once. That mutex is always taken after the board lock,
// never before it, and is never held while waiting for anything else: the orange button's click,
// with its pauses, runs after it has been released.
#pragma once

#include "platform/resources.h"
#include "platform/services.h"
#include "platform/win_types.h"
#include "screen/locator_anchors.h"
#include "screen/locator_state.h"

#include <mutex>

namespace screen {

// A text recogniser that recognises nothing; the game screen carries one, unused.
class TextRecog {
public:
    TextRecog() = default;
    virtual ~TextRecog() = default;
};

class GameScreen {
public:
    // The anchor pictures come from the program's resources unless another loader is given.
    explicit GameScreen(const platform::Services& services, PictureLoader loadPicture = &platform::LoadBitmapResource);
    virtual ~GameScreen() = default;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Finds the game window and the table origin; true when this call found the origin. Fails,
    // with the origin (0, 0) and no search, while there is no game window or the user holds the
    // primary mouse button, and when the window's rectangle cannot be read.
    bool Locate();

    // The table origin relative to the game window's outer top-left corner; (0, 0) while not found.
    POINT GetOrigin() const;

    // Chooses the game window (see ChooseGameWindow); false, with no window, when there is none.
    bool FindGameWindow();

    // 'X' when a box's orange button is near the table origin in the last snapshot (and, with
    // click, has been pressed at a random point with the cursor put back), '.' when not.
    char FindOrangeButton(bool click);

    // The game window chosen by the last FindGameWindow or Locate; kNoWindow while none.
    HWND GetGameWindow() const;

    // Whether a browser zoom reset is still due.
    bool IsZoomResetPending() const;

    // A copy of the finder's memory between searches, and the template search's tolerance.
    LocatorState GetLocatorState() const;
    int GetMatchTolerance() const;

private:
    bool FindGameWindowLocked();
    bool LocateLocked();
    bool FailSearch();
    void ResetZoomWhenDue();
    SnapshotSearch SearchOfSnapshot();

    platform::Services m_services;
    PictureCache m_pictures;
    mutable std::mutex m_mutex;

    HWND m_hWnd = kNoWindow;
    TextRecog m_textRecog;
    POINT m_ptOrigin;
    FinderWorkingState m_working;
};

}  // namespace screen
