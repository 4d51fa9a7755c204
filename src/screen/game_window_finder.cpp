/*
 * Picks one window out of the desktop's top-level windows and searches a window's descendants by
 * title. The choice tries the handle cached in the caller's LocatorState first; failing that, it
 * filters the top-level windows into a list and takes the first one left that is neither the main
 * window nor the desktop. With a known origin, that window must also pass a hit test at the origin
 * before it is cached and returned. The two Proc functions judge a single window and tell the
 * walking loop whether to go on. The main window's handle has to be published before the choice
 * can leave that window out.
 */
#include "screen/game_window_finder.h"

#include "screen/window_geometry.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <optional>
#include <utility>

namespace screen {

namespace {

std::atomic<HWND> g_hMainWnd{kNoWindow};

// The longest title and class name the tests below read; longer ones are cut there.
constexpr std::size_t kMaxCandidateTitle = 249;
// A part that begins beyond the cut, or straddles it, is not found, so text past this length
// cannot exclude a window.
constexpr std::size_t kMaxClassName = 99;
constexpr std::size_t kMaxChildTitle = 16767;

// Strictly larger than this in both directions to be a candidate.
constexpr int kMinWidthExclusive = 450;
// With both limits exclusive, 451 x 401 is the smallest size that passes.
constexpr int kMinHeightExclusive = 400;

constexpr std::string_view kStoreTitle = "Microsoft Store";

// A messenger client's main window belongs here too; its class name is not known to us.
constexpr std::array<std::string_view, 39> kExcludedClassNameParts = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

std::string Truncated(std::string text, std::size_t maxLength)
{
    if (text.size() > maxLength) text.resize(maxLength);
    return text;
}

// Parts match anywhere in the name, so "SysHeader" also excludes "SysHeader32". A short part such
// as "Button" therefore excludes every class name that contains it.
bool HasExcludedClass(std::string_view className)
{
    return std::any_of(kExcludedClassNameParts.begin(), kExcludedClassNameParts.end(),
                       [&](std::string_view part) { return ContainsText(className, part, true); });
}

bool IsLargeEnough(const RECT& rect)
{
    return rect.Width() > kMinWidthExclusive && rect.Height() > kMinHeightExclusive;
}

// Whether the origin's point on the screen shows the window itself (or one of its children).
bool ShowsOrigin(const platform::Desktop& desktop, HWND window, POINT origin)
{
    // The hit test may return a child control, so its top-level ancestor is compared. A different
    // window lying over the point gives another ancestor and the answer is false, as it is when
    // the point cannot be converted.
    const std::optional<POINT> screenPoint = WindowToScreen(desktop, window, origin.x, origin.y);
    return screenPoint && GetTopLevelAncestor(desktop, desktop.WindowFromPoint(*screenPoint)) == window;
}

}  // namespace

void SetMainWindowHandle(HWND window) { g_hMainWnd.store(window); }

HWND MainWindowHandle() { return g_hMainWnd.load(); }

bool ContainsText(std::string_view text, std::string_view part, bool caseSensitive)
{
    if (caseSensitive) return text.find(part) != std::string_view::npos;
    const auto sameLetter = [](char a, char b) {
        // The casts are needed because tolower is undefined for negative values other than EOF,
        // and a plain char above 127 may be negative.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), sameLetter) != text.end();
}

std::string ReadClassName(const platform::Desktop& desktop, HWND window)
{
    return Truncated(desktop.ClassName(window), kMaxClassName);
}

std::span<const std::string_view> ExcludedClassNameParts() { return kExcludedClassNameParts; }

bool CollectCandidateWindowsProc(const platform::Desktop& desktop, HWND window, std::vector<HWND>& candidates)
{
    if (!desktop.IsWindowVisible(window) || desktop.IsIconic(window)) return true;
    const std::string title = Truncated(desktop.WindowTitle(window), kMaxCandidateTitle);
    // The tests stop at the first that is true, so an untitled window is dropped without its class
    // name being read.
    if (title.empty() || HasExcludedClass(ReadClassName(desktop, window)) || ContainsText(title, kStoreTitle, true))
        return true;
    const std::optional<RECT> rect = desktop.WindowRect(window);
    // A window whose rectangle cannot be read is left out. One of 450 x 900 is left out too, since
    // the height does not make up for the width.
    if (rect && IsLargeEnough(*rect)) candidates.push_back(window);
    return true;
}

int CollectCandidateWindows(const platform::Desktop& desktop, std::vector<HWND>& candidates)
{
    // The caller's list may already hold entries, so the result is its growth: 2 before and 5
    // after gives 3.
    const std::size_t before = candidates.size();
    for (const HWND window : desktop.TopLevelWindows()) CollectCandidateWindowsProc(desktop, window, candidates);
    return static_cast<int>(candidates.size() - before);
}

HWND ChooseGameWindow(const platform::Desktop& desktop, LocatorState& state, POINT origin)
{
    const HWND desktopWindow = desktop.DesktopWindow();
    const HWND cached = state.cachedGameWnd;
    // A cached window that passes wins even when other windows lie above it, and the origin is not
    // tested again. One that fails stays in the cache for now; the code below clears it only when
    // a candidate exists and the origin is known.
    if (desktop.IsWindow(cached) && desktop.IsWindowVisible(cached) && !desktop.IsIconic(cached) &&
        cached != desktopWindow)
        return cached;

    std::vector<HWND> candidates;
    CollectCandidateWindows(desktop, candidates);
    const HWND mainWindow = MainWindowHandle();
    const auto candidate = std::find_if(candidates.begin(), candidates.end(),
                                        [&](HWND window) { return window != mainWindow && window != desktopWindow; });
    if (candidate == candidates.end()) return kNoWindow;

    const bool originKnown = !PointsEqual(origin.x, origin.y, 0, 0);
    // The origin belongs to the window it was found in: only that window can be confirmed by it.
    if (originKnown && state.cachedGameWnd == kNoWindow && *candidate == state.lastWnd &&
        ShowsOrigin(desktop, *candidate, origin))
        state.cachedGameWnd = *candidate;
    // This also refuses a candidate that was not confirmed while the cache was empty, since
    // kNoWindow differs from it. Example: A is cached but minimised and B is the candidate. The
    // cache is not empty, so B is not tested; A is dropped and this call returns kNoWindow. The
    // next call can then test B.
    if (originKnown && state.cachedGameWnd != *candidate) {
        state.cachedGameWnd = kNoWindow;
        return kNoWindow;
    }
    // Reached with a confirmed window, or with an unconfirmed one while the origin is unknown; the
    // latter is not written to the cache.
    return *candidate;
}

bool FindChildWindowProc(const platform::Desktop& desktop, HWND child, FindChildContext& context)
{
    const std::string title = Truncated(desktop.WindowTitle(child), kMaxChildTitle);
    if (title.empty()) return true;
    const auto contains = [&](const std::string& part) { return ContainsText(title, part, context.caseSensitive); };
    // Empty lists are allowed: no includes counts as all contained and no excludes as none
    // contained, so the first titled descendant would qualify.
    if (!std::all_of(context.includes.begin(), context.includes.end(), contains) ||
        std::any_of(context.excludes.begin(), context.excludes.end(), contains)) {
        context.found = kNoWindow;
        return true;
    }
    context.found = child;
    return false;
}

HWND FindChildWindow(const platform::Desktop& desktop, HWND parent, std::vector<std::string> includes,
                     std::vector<std::string> excludes, bool caseSensitive)
{
    FindChildContext context{std::move(includes), std::move(excludes), caseSensitive, kNoWindow};
    // The break preserves the match: if the walk went on, a later title that does not qualify
    // would set found back to kNoWindow.
    for (const HWND child : desktop.DescendantWindows(parent))
        if (!FindChildWindowProc(desktop, child, context)) break;
    return context.found;
}

HWND FindChildWindowByTitle(const platform::Desktop& desktop, HWND parent, const std::string& titlePart,
                            bool caseSensitive)
{
    return FindChildWindow(desktop, parent, {titlePart}, {}, caseSensitive);
}

}  // namespace screen
