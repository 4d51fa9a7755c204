// The practice-table window program on the X server: the desktop finds its window as the game
// window and double-clicks a card of its hand there.
#include "platform/absolute_scaling.h"
#include "platform/x11/x11_desktop.h"
#include "site/engine/practice_engine.h"
#include "site/render/layout.h"
#include "site/render/table_renderer.h"
#include "child_process.h"
#include "test_client.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace platform::x11::testing {
namespace {

constexpr char kSeed[] = "1";
constexpr char kFrozenPaceMs[] = "3600000";  // the other seats never move during the test

TEST(PracticeTableWindow, IsFoundAsTheGameWindowAndTakesADoubleClickOnACard)
{
    X11DesktopOrStatus opened = OpenX11Desktop();
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<X11Desktop>>(opened));
    X11Desktop& desktop = *std::get<std::unique_ptr<X11Desktop>>(opened);
    TestClient client;

    const test_support::TemporaryFolder folder("euchre-x11");
    const std::filesystem::path outputPath = folder.Path() / "output.txt";
    const e2e::ChildProcess table(e2e::ProgramStart{
        .program = EUCHRE_PRACTICE_TABLE,
        .arguments = {"--seed", kSeed, "--pace-ms", kFrozenPaceMs},
        .environment = {"QT_QPA_PLATFORM=xcb", "QT_ENABLE_HIGHDPI_SCALING=0"},
        .outputFile = outputPath,
    });

    HWND window = kNoWindow;
    ASSERT_TRUE(client.WaitUntil(
        [&] {
            const std::vector<HWND> windows = desktop.TopLevelWindows();
            window = windows.empty() ? kNoWindow : windows.front();
            return window != kNoWindow && desktop.WindowTitle(window) == "Practice Table";
        },
        std::chrono::milliseconds(20000)))
        << test_support::FileText(outputPath);
    EXPECT_NE(desktop.ClassName(window).find("Chrome_WidgetWin_1"), std::string::npos) << desktop.ClassName(window);
    const RECT clientArea = *desktop.ClientRect(window);
    EXPECT_EQ(clientArea.Width(), site::kDefaultWindowSize.cx);
    EXPECT_EQ(clientArea.Height(), site::kDefaultWindowSize.cy);

    // The same seed deals the same hand: aim at the middle of its first card's visible part.
    site::EngineOptions options;
    options.seed = std::strtoull(kSeed, nullptr, 10);
    const site::TableView view = site::PracticeEngine(options, nullptr).View();
    ASSERT_FALSE(view.hand.empty());
    const RECT card = site::HandCardClickRect(view, 0);
    const POINT game = site::CaptureToGame(POINT{(card.left + card.right) / 2, (card.top + card.bottom) / 2});
    const POINT inWindow = site::GameToWindow(game, site::kDefaultTableOrigin);
    const POINT onScreen{clientArea.left + inWindow.x, clientArea.top + inWindow.y};

    // A window manager that is still taking on the new window, on a loaded machine, can let one
    // activation pass unanswered: ask again until it answers.
    ASSERT_TRUE(client.WaitUntil([&] { return desktop.SetForegroundWindow(window); }));
    const SIZE screen = desktop.ScreenSize();
    desktop.SendInput(MouseInput{PixelToAbsolute(onScreen.x, screen.cx), PixelToAbsolute(onScreen.y, screen.cy),
                                 MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE});
    for (int click = 0; click < 2; ++click) {
        desktop.SendInput(MouseInput{0, 0, MOUSEEVENTF_LEFTDOWN});
        desktop.SendInput(MouseInput{0, 0, MOUSEEVENTF_LEFTUP});
    }

    // Not the south seat's turn to play: the table names the double click it was given.
    std::ostringstream expected;
    expected << "double click at game point (" << game.x << ", " << game.y << ")";
    EXPECT_TRUE(client.WaitUntil([&] {
        return test_support::FileText(outputPath).find(expected.str()) != std::string::npos;
    })) << "wanted \""
        << expected.str() << "\" in: " << test_support::FileText(outputPath);
    EXPECT_EQ(desktop.WindowFromPoint(onScreen), window);
}

}  // namespace
}  // namespace platform::x11::testing
