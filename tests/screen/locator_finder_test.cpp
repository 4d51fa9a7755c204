#include "screen/game_window_finder.h"

#include "tests/screen/locator_fixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using locator_test::GameWindowParams;
using locator_test::LocatorTest;
using platform::SimWindowParams;

SimWindowParams Params(std::string title, std::string className, RECT rect)
{
    SimWindowParams params;
    params.title = std::move(title);
    params.className = std::move(className);
    params.rect = rect;
    return params;
}

struct FilterCase {
    const char* name;
    SimWindowParams params;
    bool candidate;
};

class CandidateFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CandidateFilterTest, AcceptsOnlyOrdinaryLargeWindows)
{
    platform::SimDesktop sim;
    const HWND window = sim.AddWindow(GetParam().params);
    std::vector<HWND> candidates;
    EXPECT_EQ(screen::CollectCandidateWindows(sim, candidates), GetParam().candidate ? 1 : 0);
    EXPECT_EQ(candidates, GetParam().candidate ? std::vector<HWND>{window} : std::vector<HWND>{});
}

SimWindowParams Hidden(SimWindowParams params)
{
    params.visible = false;
    return params;
}

SimWindowParams Minimised(SimWindowParams params)
{
    params.minimized = true;
    return params;
}

constexpr RECT kLarge{100, 100, 900, 700};

INSTANTIATE_TEST_SUITE_P(
    Windows, CandidateFilterTest,
    ::testing::Values(FilterCase{"Just451x401", Params("Game", "Frame", RECT{10, 20, 461, 421}), true},
                      FilterCase{"Only450Wide", Params("Game", "Frame", RECT{10, 20, 460, 620}), false},
                      FilterCase{"Only400High", Params("Game", "Frame", RECT{10, 20, 610, 420}), false},
                      FilterCase{"ButtonInsideAClassName", Params("Game", "MyButtonX", kLarge), false},
                      FilterCase{"ButtonInLowerCase", Params("Game", "mybutton", kLarge), true},
                      FilterCase{"StoreTitle", Params("Microsoft Store", "Frame", kLarge), false},
                      FilterCase{"StoreInsideATitle", Params("Apps - Microsoft Store", "Chrome_WidgetWin_1", kLarge),
                                 false},
                      FilterCase{"StoreTitleInLowerCase", Params("microsoft store", "Frame", kLarge), true},
                      FilterCase{"Untitled", Params("", "Frame", kLarge), false},
                      FilterCase{"Hidden", Hidden(Params("Game", "Frame", kLarge)), false},
                      FilterCase{"Minimised", Minimised(Params("Game", "Frame", kLarge)), false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

// The class-name parts that mark a window as no application window. One more belongs to them, the
// main window of a messenger client, whose class name is not known here: the program leaves it
// out, and so does this table.
constexpr std::string_view kExcludedClassNameParts[] = {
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

// A longer class name around the text, of characters no part holds (which could complete a cut part).
std::string Framed(const std::string& text) { return "~~" + text + "~~"; }

bool IsCandidateOfClass(const std::string& className)
{
    platform::SimDesktop sim;
    sim.AddWindow(Params("Game", className, kLarge));
    std::vector<HWND> candidates;
    return screen::CollectCandidateWindows(sim, candidates) == 1;
}

// Each part rejects a class name that holds it anywhere; the part short of its first or of its
// last character rejects nothing.
TEST(CandidateFilter, RejectsEachExcludedClassNamePartAndNothingShortOfIt)
{
    for (const std::string_view part : kExcludedClassNameParts) {
        const std::string whole(part);
        EXPECT_FALSE(IsCandidateOfClass(whole)) << whole;
        EXPECT_FALSE(IsCandidateOfClass(Framed(whole))) << whole << " inside a longer name";
        EXPECT_TRUE(IsCandidateOfClass(Framed(whole.substr(1)))) << whole << " without its first character";
        EXPECT_TRUE(IsCandidateOfClass(Framed(whole.substr(0, whole.size() - 1))))
            << whole << " without its last character";
    }
    EXPECT_EQ(screen::ExcludedClassNameParts().size(), std::size(kExcludedClassNameParts)) << "no part besides these";
}

TEST(CandidateFilter, ListsCandidatesTopMostFirst)
{
    platform::SimDesktop sim;
    const HWND bottom = sim.AddWindow(Params("Bottom", "Frame", kLarge));
    sim.AddWindow(Params("Small", "Frame", RECT{0, 0, 100, 100}));
    const HWND top = sim.AddWindow(Params("Top", "Frame", kLarge));
    std::vector<HWND> candidates;
    EXPECT_EQ(screen::CollectCandidateWindows(sim, candidates), 2);
    EXPECT_EQ(candidates, (std::vector<HWND>{top, bottom}));
}

TEST(TextSearch, MatchesCaseAsAsked)
{
    EXPECT_TRUE(screen::ContainsText("Browser - MICROSOFT EDGE", "Microsoft Edge", false));
    EXPECT_FALSE(screen::ContainsText("Browser - MICROSOFT EDGE", "Microsoft Edge", true));
    EXPECT_TRUE(screen::ContainsText("anything", "", true));
    EXPECT_FALSE(screen::ContainsText("Edg", "Edge", false));
}

// A parent with an untitled child, a titled child and a grandchild titled in capitals.
class ChildSearchTest : public ::testing::Test {
protected:
    platform::SimDesktop sim;
    HWND parent = sim.AddWindow(Params("Frame", "ApplicationFrameWindow", kLarge));
    HWND untitled = sim.AddChildWindow(parent, Params("", "Child", RECT{0, 0, 10, 10}));
    HWND tabs = sim.AddChildWindow(parent, Params("Tab strip", "Child", RECT{0, 0, 10, 10}));
    HWND edge = sim.AddChildWindow(tabs, Params("MICROSOFT EDGE", "Child", RECT{0, 0, 5, 5}));
};

TEST_F(ChildSearchTest, FindsAGrandchildByTitleIgnoringCase)
{
    EXPECT_EQ(screen::FindChildWindowByTitle(sim, parent, "Microsoft Edge", false), edge);
    EXPECT_EQ(screen::FindChildWindowByTitle(sim, parent, "Microsoft Edge", true), kNoWindow);
}

TEST_F(ChildSearchTest, NeedsEveryIncludeAndNoExcludeAndSkipsUntitledChildren)
{
    const std::vector<HWND> order = sim.DescendantWindows(parent);
    ASSERT_EQ(order.front(), tabs) << "the children are walked top-most first";
    EXPECT_EQ(screen::FindChildWindow(sim, parent, {}, {}, false), tabs);
    EXPECT_EQ(screen::FindChildWindow(sim, parent, {"microsoft", "edge"}, {}, false), edge);
    EXPECT_EQ(screen::FindChildWindow(sim, parent, {"edge"}, {"MICRO"}, false), kNoWindow);
    EXPECT_EQ(screen::FindChildWindow(sim, parent, {}, {"strip"}, false), edge);
    EXPECT_EQ(screen::FindChildWindow(sim, untitled, {}, {}, false), kNoWindow);
}

// --- Choosing the game window ---

constexpr RECT kGameRect{100, 100, 1100, 850};
constexpr POINT kCornerTopLeft{200, 300};
constexpr POINT kOrigin{206, 306};

class FinderTest : public LocatorTest {
protected:
    // The search refuses the game window and forgets the cached one; the failed update that
    // follows clears the origin, and the search after it hands out `next` without caching it.
    void ExpectRefusedThenAfresh(HWND next)
    {
        EXPECT_FALSE(gameScreen.FindGameWindow());
        EXPECT_EQ(gameScreen.GetGameWindow(), kNoWindow);
        EXPECT_EQ(gameScreen.GetLocatorState().cachedGameWnd, kNoWindow);
        EXPECT_FALSE(gameScreen.Locate());
        EXPECT_EQ(gameScreen.GetOrigin(), POINT{});
        EXPECT_TRUE(gameScreen.FindGameWindow());
        EXPECT_EQ(gameScreen.GetGameWindow(), next);
        EXPECT_EQ(gameScreen.GetLocatorState().cachedGameWnd, kNoWindow);
    }
};

TEST_F(LocatorTest, TakesTheTopMostCandidateWithoutCachingWhileTheOriginIsUnknown)
{
    const HWND lower = AddGameWindow(kGameRect);
    const HWND upper = AddGameWindow(RECT{50, 50, 700, 600});
    ASSERT_NE(lower, upper);
    EXPECT_TRUE(gameScreen.FindGameWindow());
    EXPECT_EQ(gameScreen.GetGameWindow(), upper);
    EXPECT_EQ(gameScreen.GetLocatorState().cachedGameWnd, kNoWindow);
}

TEST_F(LocatorTest, NeverTakesTheMainWindowEvenOnTop)
{
    const HWND game = AddGameWindow(kGameRect);
    const HWND mainWindow = AddGameWindow(RECT{0, 0, 600, 500}, {}, "EuchreDialog");
    screen::SetMainWindowHandle(mainWindow);
    EXPECT_TRUE(gameScreen.FindGameWindow());
    EXPECT_EQ(gameScreen.GetGameWindow(), game);

    sim.DestroyWindow(game);
    EXPECT_FALSE(gameScreen.FindGameWindow());
    EXPECT_EQ(gameScreen.GetGameWindow(), kNoWindow);
}

TEST_F(FinderTest, CachedWindowLifecycle)
{
    const HWND game = AddGameWindow(kGameRect, CornerAt(kCornerTopLeft));
    ASSERT_TRUE(gameScreen.Locate());
    ASSERT_EQ(gameScreen.GetOrigin(), kOrigin);
    EXPECT_EQ(gameScreen.GetLocatorState().cachedGameWnd, kNoWindow) << "found, but not yet confirmed";

    // The origin's point on the screen shows the game window: it is accepted and cached.
    EXPECT_TRUE(gameScreen.FindGameWindow());
    EXPECT_EQ(gameScreen.GetLocatorState().cachedGameWnd, game);

    // A cached window that is still shown is kept, whatever lies on top of it.
    const HWND other = AddGameWindow(RECT{0, 0, 1500, 1000});
    EXPECT_TRUE(gameScreen.FindGameWindow());
    EXPECT_EQ(gameScreen.GetGameWindow(), game);

    // Minimised, it is no longer taken, and the search starts afresh.
    sim.SetMinimized(game, true);
    ExpectRefusedThenAfresh(other);
}

TEST_F(FinderTest, ACoveredOriginFailsAndClearsTheCache)
{
    const HWND game = AddGameWindow(kGameRect, CornerAt(kCornerTopLeft));
    ASSERT_TRUE(gameScreen.Locate());
    // A small tool window, no candidate itself, comes to lie over the origin's screen point.
    const POINT originOnScreen{kGameRect.left + kOrigin.x, kGameRect.top + kOrigin.y};
    sim.AddWindow(GameWindowParams(
        RECT{originOnScreen.x - 20, originOnScreen.y - 20, originOnScreen.x + 100, originOnScreen.y + 100}, {},
        "Palette", "Tools"));
    ExpectRefusedThenAfresh(game);
}

// The origin belongs to the window it was found in: a window raised over that point afterwards
// is not confirmed by it, and is searched afresh instead of being cached.
TEST_F(FinderTest, AnotherWindowOverTheOriginIsNotCachedByIt)
{
    AddGameWindow(kGameRect, CornerAt(kCornerTopLeft));
    ASSERT_TRUE(gameScreen.Locate());
    const HWND cover = AddGameWindow(RECT{0, 0, 1400, 1000});
    ExpectRefusedThenAfresh(cover);
}

}  // namespace
