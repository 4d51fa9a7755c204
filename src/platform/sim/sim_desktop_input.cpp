/*
 * Applies simulated mouse and key events to the desktop's in-memory state and hands them to window
 * handlers. SendInput logs the event, updates cursor, held keys and foreground window under
 * mutex_, and gathers the handler calls as deliveries, which it runs once the lock is released.
 * SetKeyState, MoveCursor and ApplyButton take no lock themselves, so they must be called with
 * mutex_ held.
 */
#include "platform/sim/sim_desktop.h"

#include "platform/absolute_scaling.h"
#include "platform/sim/rect_math.h"

#include <algorithm>

namespace platform {

using namespace sim_detail;

namespace {

// The pixel an absolute coordinate lands on, kept on the screen.
int PixelFromAbsolute(int absolute, int sizePixels)
{
    // The upper bound is kept at 0 or more because std::clamp is undefined when its low bound
    // exceeds its high one; a size of 0 thus gives pixel 0.
    return std::clamp(AbsoluteToPixel(absolute, sizePixels), 0, std::max(sizePixels - 1, 0));
}

WORD VirtualKeyOf(SimMouseButton physical)
{
    switch (physical) {
    case SimMouseButton::Left: return VK_LBUTTON;
    case SimMouseButton::Right: return VK_RBUTTON;
    case SimMouseButton::Middle: return VK_MBUTTON;
    }
    return VK_LBUTTON;
}

}  // namespace

// Changes only which button later events report; held keys are recorded by physical button and
// stay as they are.
void SimDesktop::SetButtonsSwapped(bool swapped)
{
    std::scoped_lock lock(mutex_);
    buttonsSwapped_ = swapped;
}

void SimDesktop::SetCursorPos(POINT screenPoint)
{
    std::scoped_lock lock(mutex_);
    cursor_ = POINT{Clamp(screenPoint.x, 0, screenSize_.cx - 1), Clamp(screenPoint.y, 0, screenSize_.cy - 1)};
}

// Sets the held state alone: unlike a key sent through SendInput, it is neither logged nor
// delivered to a window.
void SimDesktop::SetKeyDown(WORD virtualKey, bool down)
{
    std::scoped_lock lock(mutex_);
    SetKeyState(virtualKey, down);
}

std::vector<InputEvent> SimDesktop::InputLog() const
{
    std::scoped_lock lock(mutex_);
    return inputLog_;
}

void SimDesktop::ClearInputLog()
{
    std::scoped_lock lock(mutex_);
    inputLog_.clear();
}

// --- Input ---

void SimDesktop::SendInput(const InputEvent& event)
{
    std::vector<Delivery> deliveries;
    {
        std::scoped_lock lock(mutex_);
        inputLog_.push_back(event);
        if (const auto* mouse = std::get_if<MouseInput>(&event)) {
            // The move is applied before the buttons, so a record with both clicks at the new
            // position.
            if ((mouse->flags & MOUSEEVENTF_MOVE) != 0) {
                MoveCursor(*mouse);
            }
            // clang-format off
            static constexpr struct {
                DWORD flag;
                SimMouseButton button;
                bool down;
            } kButtonFlags[] = {
                {MOUSEEVENTF_LEFTDOWN, SimMouseButton::Left, true},     {MOUSEEVENTF_LEFTUP, SimMouseButton::Left, false},
                {MOUSEEVENTF_RIGHTDOWN, SimMouseButton::Right, true},   {MOUSEEVENTF_RIGHTUP, SimMouseButton::Right, false},
                {MOUSEEVENTF_MIDDLEDOWN, SimMouseButton::Middle, true}, {MOUSEEVENTF_MIDDLEUP, SimMouseButton::Middle, false},
            };
            // clang-format on
            for (const auto& entry : kButtonFlags) {
                // One record may carry several flags; they take effect in table order, so LEFTDOWN
                // with LEFTUP is a press followed by its release.
                if ((mouse->flags & entry.flag) != 0) {
                    ApplyButton(entry.button, entry.down, deliveries);
                }
            }
        } else {
            const auto& key = std::get<KeyInput>(event);
            SetKeyState(key.virtualKey, !key.keyUp);
            // Only the foreground window itself is asked for a handler; keys do not climb to a
            // parent as button events do.
            const Window* target = Find(foreground_);
            if (target != nullptr && target->params.inputHandler) {
                deliveries.push_back(Delivery{target->params.inputHandler, key});
            }
        }
    }
    // Handlers run with the lock released, so they may call back into the desktop.
    for (const Delivery& delivery : deliveries) {
        delivery.handler(delivery.input);
    }
}

bool SimDesktop::IsKeyDown(WORD virtualKey) const
{
    std::scoped_lock lock(mutex_);
    return keysDown_.contains(virtualKey);
}

bool SimDesktop::ButtonsSwapped() const
{
    std::scoped_lock lock(mutex_);
    return buttonsSwapped_;
}

POINT SimDesktop::CursorPos() const
{
    std::scoped_lock lock(mutex_);
    return cursor_;
}

void SimDesktop::SetKeyState(WORD virtualKey, bool down)
{
    if (down) {
        keysDown_.insert(virtualKey);
    } else {
        keysDown_.erase(virtualKey);
    }
}

void SimDesktop::MoveCursor(const MouseInput& input)
{
    if ((input.flags & MOUSEEVENTF_ABSOLUTE) != 0) {
        cursor_ = POINT{PixelFromAbsolute(input.dx, screenSize_.cx), PixelFromAbsolute(input.dy, screenSize_.cy)};
    } else {
        // A relative move stops at the screen edge: from x = 10, dx = -30 gives 0.
        cursor_ = POINT{Clamp(cursor_.x + input.dx, 0, screenSize_.cx - 1),
                        Clamp(cursor_.y + input.dy, 0, screenSize_.cy - 1)};
    }
}

// The held state follows the physical button while the delivered event names the logical one. With
// buttons swapped, physical Left sets VK_LBUTTON but reaches the handler as Right; Middle is never
// exchanged.
void SimDesktop::ApplyButton(SimMouseButton physical, bool down, std::vector<Delivery>& deliveries)
{
    SetKeyState(VirtualKeyOf(physical), down);
    SimMouseButton logical = physical;
    if (buttonsSwapped_ && physical != SimMouseButton::Middle) {
        logical = physical == SimMouseButton::Left ? SimMouseButton::Right : SimMouseButton::Left;
    }

    const HWND hit = WindowAt(cursor_);
    // Over the bare desktop the held state has already changed, but the foreground window stays
    // and nothing is delivered.
    if (hit == kDesktopHandle) {
        return;
    }
    // Only a press activates and raises. A release goes to whatever window is under the cursor by
    // then, which need not be the one that was pressed.
    if (down) {
        foreground_ = TopLevelOf(hit);
        Raise(foreground_);
    }
    // Climbs from the window hit to the first ancestor with a handler, and gives the position
    // relative to that window's own rectangle: cursor (150, 90) over a handler window at (100, 50)
    // becomes (50, 40). If none has a handler, the event is dropped.
    for (const Window* target = Find(hit); target != nullptr; target = Find(target->parent)) {
        if (target->params.inputHandler) {
            const RECT rect = ScreenRectOf(*target);
            deliveries.push_back(
                Delivery{target->params.inputHandler,
                         SimMouseButtonEvent{logical, down, POINT{cursor_.x - rect.left, cursor_.y - rect.top}}});
            return;
        }
    }
}

}  // namespace platform
