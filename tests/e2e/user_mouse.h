// The user's hand on the mouse, in every end-to-end run. The user and the program share one
// pointer: the program's clicks go through the X server's XTEST device like the user's. So that a
// press of the user's lands where the user meant it, and never in the game window, each one is
// made in one step with the pointer's move to its point while the X server serves no other client,
// and only while the program has no click sequence under way: no button is down and the pointer
// is off the game window, where each of the program's click sequences keeps it from its first
// move to its last. The user therefore rests the pointer off the game window before play starts.
// Xlib stays out of this header: its macros clash with Qt's.
// Thread rule: one thread owns each object.
#pragma once

#include "platform/win_types.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform::x11 {
class XConnection;
}

namespace e2e {

// Where the pointer is on the screen, asked on `connection`; empty when it could not be asked.
std::optional<POINT> PointerPosition(platform::x11::XConnection& connection);

// Moves the pointer to the point, at once and unguarded: for the moments in which the program makes
// no click sequence (before play starts). The program's click sequences put it back where they
// found it.
bool MovePointerTo(POINT screenPoint);

// Runs `act` at a moment at which no click sequence of the program's is under way, while the X
// server serves `connection` alone, so that the program cannot begin one before `act`'s requests
// have been taken; waits (bounded) for such a moment. True when `act` ran and returned true there.
bool BetweenProgramClickSequences(platform::x11::XConnection& connection, const RECT& gameRect,
                                  const std::function<bool()>& act);

// Waits (bounded) for a moment at which no click sequence of the program's is under way; true when
// one came. A change to the game window made right after it leaves no click of the program's
// half-made, but for one begun in the moment between.
bool AwaitProgramClickSequenceOver(const RECT& gameRect);

// The user's click of the primary button: the pointer's move, the press and the release in one
// step, between the program's click sequences in the game window `gameRect` (an empty rectangle
// when there is none). False when the display could not be opened or the program's click sequence
// did not end within a bounded wait.
bool ClickAt(POINT screenPoint, const RECT& gameRect);

// The primary button held down at a point, from construction to destruction. The pointer's move
// and the press go in one step, with an active pointer grab of the object's own: while the button
// is held no other window sees a pointer event, so neither the user's press nor any click the
// program sends reaches the game or the assistant; such a click comes here instead.
class HeldButton {
public:
    HeldButton(POINT screenPoint, const RECT& gameRect);
    // Releases the button, unless a click of the program already did, and lets the pointer go once
    // no click sequence of the program is under way any more (bounded wait).
    ~HeldButton();
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;

    // The button went down; false when the display failed or no press could be made.
    bool Held() const { return m_held; }
    // A release came that the user did not make: a click of the program's, sent into the hold (its
    // press finds the button already down and does nothing; its release ends the hold).
    bool ReleasedByProgram();

private:
    void ReadEvents();

    std::unique_ptr<platform::x11::XConnection> m_connection;
    RECT m_gameRect;
    bool m_held = false;
    bool m_releasedByProgram = false;
};

}  // namespace e2e
