/*
 * Takes a run through its start in a fixed order: table window, assistant, assistant window,
 * button, Stop face. Each step needs the one before it, and the first that does not succeed ends
 * the start with its reason in the run's problem.
 */
#include "run_start.h"

#include "run_settings.h"
#include "user_mouse.h"

namespace e2e {

StartedRun StartRun(ScreenUser& user, const std::string& tableTitle, const std::function<std::string()>& startAssistant)
{
    StartedRun run;
    // Moves the run out, so every call must be returned at once. Dropping the assistant leaves a
    // failed run without a window object, though tableWindow may already be set.
    const auto fail = [&](std::string problem) {
        run.problem = std::move(problem);
        run.assistant.reset();
        return std::move(run);
    };
    const std::optional<HWND> tableWindow = user.AwaitWindow(tableTitle, kWindowTimeout);
    if (!tableWindow) return fail("no window \"" + tableTitle + "\" showed up");
    run.tableWindow = *tableWindow;
    if (startAssistant) {
        if (std::string problem = startAssistant(); !problem.empty()) return fail(std::move(problem));
    }
    const std::optional<HWND> assistantWindow = user.AwaitWindow(kAssistantTitle, kWindowTimeout);
    if (!assistantWindow) return fail("the assistant's window did not show up");
    const std::optional<RECT> tableRect = user.WindowRect(*tableWindow);
    const std::optional<RECT> assistantRect = user.WindowRect(*assistantWindow);
    // Overlapping windows could hide the button from the capture or let a press land on the table.
    if (!tableRect || !assistantRect || RectsOverlap(*tableRect, *assistantRect))
        return fail("the assistant's window covers the table's window (or one has gone)");

    run.assistant = std::make_unique<AssistantWindow>(user, *assistantWindow);
    // Until Autoplay is pressed the program clicks nothing, so the hand may come to the button at
    // once; from there on it rests off the game window, where the user's click expects it.
    const std::optional<POINT> autoplayButton = run.assistant->AwaitButton(kStartButtonFaces, kButtonTimeout);
    if (!autoplayButton || !MovePointerTo(*autoplayButton)) return fail("the Autoplay button could not be found");
    const std::optional<ButtonPress> pressed =
        run.assistant->PressButtonUntil(kStartButtonFaces, kStopButtonFaces, *tableRect);
    // An empty result covers both a button not found and one that never came to show Stop, hence
    // the double wording.
    if (!pressed) return fail("the Autoplay button could not be found or did not start automatic play");
    run.autoplay = *pressed;
    return run;
}

}  // namespace e2e
