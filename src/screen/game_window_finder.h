// The choice of the game window among the top-level windows: the top-most ordinary application
// window, kept once the table has been seen in it; and the search for a descendant window by its
// title.
// Thread rule: the functions keep no state of their own except the main window's handle, which is
// written once at start-up and may be read from any thread; a LocatorState passed in follows its
// owner's rule.
#pragma once

#include "platform/desktop.h"
#include "platform/win_types.h"
#include "screen/locator_state.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace screen {

// The program's own main window, which is never taken as the game window. Published once by the
// main dialog when it starts; kNoWindow until then.
void SetMainWindowHandle(HWND window);
HWND MainWindowHandle();

// Whether the text contains the part: byte for byte, or ignoring the case of ASCII letters.
bool ContainsText(std::string_view text, std::string_view part, bool caseSensitive);

// The window's class name as the finder reads it: at most its first 99 characters.
std::string ReadClassName(const platform::Desktop& desktop, HWND window);

// The class-name parts that mark a window as no ordinary application window (task bar, desktop,
// dialogs, tool windows, docks, ...), in the order they are tested, case-sensitive.
std::span<const std::string_view> ExcludedClassNameParts();

// Appends the window to the candidates when it may be the game window: visible, not minimised,
// titled, of no excluded class, not titled with "Microsoft Store", and wider than 450 and higher
// than 400 pixels. Always true: the walk over the windows goes on.
bool CollectCandidateWindowsProc(const platform::Desktop& desktop, HWND window, std::vector<HWND>& candidates);

// Appends every candidate among the top-level windows, top-most first; the number appended.
int CollectCandidateWindows(const platform::Desktop& desktop, std::vector<HWND>& candidates);

// The game window, given the table origin (window-relative, (0, 0) while not found) and the
// working state, whose cached window this updates: a cached window that is still shown, else the
// top-most candidate other than the main window and the desktop. Once the origin is known, that
// candidate is accepted only when it is the window the origin was found in and nothing covers the
// origin's point on the screen; otherwise the cache is cleared and kNoWindow returned.
HWND ChooseGameWindow(const platform::Desktop& desktop, LocatorState& state, POINT origin);

// The state of one search for a descendant window by its title.
struct FindChildContext {
    std::vector<std::string> includes;  // parts the title must all contain
    std::vector<std::string> excludes;  // parts the title may not contain
    bool caseSensitive = false;
    HWND found = kNoWindow;  // the first qualifying descendant
};

// Tests one descendant against the context: a titled window whose title contains every include
// and no exclude becomes `found`. False (stop the walk) for a qualifying one.
bool FindChildWindowProc(const platform::Desktop& desktop, HWND child, FindChildContext& context);

// The first descendant of the parent, parents before children, whose title qualifies; kNoWindow
// when none does.
HWND FindChildWindow(const platform::Desktop& desktop, HWND parent, std::vector<std::string> includes,
                     std::vector<std::string> excludes, bool caseSensitive);

// FindChildWindow with one include and no exclude.
HWND FindChildWindowByTitle(const platform::Desktop& desktop, HWND parent, const std::string& titlePart,
                            bool caseSensitive);

}  // namespace screen
