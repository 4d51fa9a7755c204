// End to end in a real browser: the practice table's page in Chromium or Firefox ESR, left zoomed
// in to 110 % as a user may leave it, and the real assistant program beside it. The program finds
// the browser by its window class, resets its zoom once the browser is in front, finds the table
// and plays complete games, judged by the site's log as at the window program.
#include "autoplay_checks.h"
#include "autoplay_run.h"
#include "assistant_program.h"
#include "browser_table.h"
#include "child_process.h"
#include "run_settings.h"
#include "screen_user.h"
#include "user_mouse.h"
#include "tests/site/web/felt_width.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t kSeed = 7;
constexpr auto kPageTimeout = 30s;
constexpr auto kZoomTimeout = 10s;
constexpr int kFeltWidth = site::test::kFeltWidthAtFullSize;
// A plain spot of the page right of the status panel: a click there only gives the page the keys.
constexpr POINT kPagePlainSpot{1050, 500};

int FeltWidth(const ScreenUser& user, HWND window)
{
    RECT where{};
    return site::test::FeltWidth(user.CaptureWindow(window, where));
}

void ClickOnThePage(ScreenUser& user, HWND window)
{
    // The program is not started yet: no click sequence of its own can be under way.
    const std::optional<RECT> rect = user.WindowRect(window);
    if (rect) ClickAt(POINT{rect->left + kPagePlainSpot.x, rect->top + kPagePlainSpot.y}, RECT{});
}

struct BrowserCase {
    const char* name;
    Browser browser;
    const char* program;
};

class AutoplayInBrowser : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(AutoplayInBrowser, TheProgramResetsTheZoomFindsTheTableAndPlaysCompleteGames)
{
    if (!std::filesystem::exists(GetParam().program)) GTEST_SKIP() << GetParam().program << " is not installed";
    ScreenUser user;
    ASSERT_TRUE(user.Opened()) << user.Status();
    test_support::TemporaryFolder folder("euchre-e2e-browser");
    const std::filesystem::path assistantFolder = folder.Path() / "assistant";
    std::filesystem::create_directory(assistantFolder);

    BrowserTable table(EUCHRE_PRACTICE_TABLE_WEB, BriskTable(kSeed), GetParam().browser, folder.Path());
    ASSERT_TRUE(table.Started()) << table.Output();
    const std::optional<HWND> window = user.AwaitWindow(table.WindowTitle(), kPageTimeout);
    ASSERT_TRUE(window.has_value()) << "no window \"" << table.WindowTitle() << "\"\n" << table.Output();
    ASSERT_TRUE(WaitUntil([&] { return FeltWidth(user, *window) == kFeltWidth; }, kPageTimeout))
        << "the page's table is not on the screen at 100 %: the felt is " << FeltWidth(user, *window) << " pixels wide";

    ClickOnThePage(user, *window);
    ASSERT_EQ(std::system("xdotool key ctrl+plus"), 0);
    // 110 %: Firefox rounds the scale to its own units (12/11), Chromium takes it as it is.
    ASSERT_TRUE(WaitUntil(
        [&] {
            const int width = FeltWidth(user, *window);
            return width >= kFeltWidth * 12 / 11 && width <= kFeltWidth * 11 / 10 + 1;
        },
        kZoomTimeout))
        << "the page is not at 110 %: the felt is " << FeltWidth(user, *window) << " pixels wide";

    const AutoplayPlan plan{
        .assistantProgram = EUCHRE_ASSISTANT,
        .options = PlayOptions(),
        .folder = assistantFolder,
        .games = GamesToPlay(),
    };
    ExpectPlayedAsTheSiteLogged(PlayGames(user, table, plan), plan, table);
    EXPECT_EQ(FeltWidth(user, *window), kFeltWidth) << "the program's zoom reset brought the page back to 100 %";
}

INSTANTIATE_TEST_SUITE_P(Browsers, AutoplayInBrowser,
                         ::testing::Values(BrowserCase{"Chromium", Browser::kChromium, "/usr/bin/chromium"},
                                           BrowserCase{"FirefoxEsr", Browser::kFirefoxEsr, "/usr/bin/firefox-esr"}),
                         [](const ::testing::TestParamInfo<BrowserCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
