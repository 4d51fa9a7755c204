// The practice-table window program on the X server: the desktop finds its window as the game
// window and double-clicks a card of its hand there.
#include "platform/absolute_scaling.h"
#include "platform/x11/x11_desktop.h"
#include "site/engine/practice_engine.h"
#include "site/render/layout.h"
#include "site/render/table_renderer.h"
#include "test_client.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform::x11::testing {
namespace {

constexpr char kSeed[] = "1";
constexpr char kFrozenPaceMs[] = "3600000";  // the other seats never move during the test

// The program started by the test, ended (by its own id) when the test ends.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments, const std::string& stderrPath)
    {
        pid_ = fork();
        if (pid_ == 0) {
            const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(err, STDERR_FILENO);
            std::vector<char*> argv;
            for (const std::string& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~ChildProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    pid_t pid_ = -1;
};

// A fresh folder under /tmp, removed with everything in it when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "euchre-x11-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder()
    {
        if (!path_.empty()) {
            std::filesystem::remove_all(path_);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PracticeTableWindow, IsFoundAsTheGameWindowAndTakesADoubleClickOnACard)
{
    X11DesktopOrStatus opened = OpenX11Desktop();
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<X11Desktop>>(opened));
    X11Desktop& desktop = *std::get<std::unique_ptr<X11Desktop>>(opened);
    TestClient client;

    const TemporaryFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string stderrPath = (folder.Path() / "stderr.txt").string();
    const ChildProcess table({EUCHRE_PRACTICE_TABLE, "--seed", kSeed, "--pace-ms", kFrozenPaceMs}, stderrPath);

    HWND window = kNoWindow;
    ASSERT_TRUE(client.WaitUntil(
        [&] {
            const std::vector<HWND> windows = desktop.TopLevelWindows();
            window = windows.empty() ? kNoWindow : windows.front();
            return window != kNoWindow && desktop.WindowTitle(window) == "Practice Table";
        },
        std::chrono::milliseconds(20000)))
        << ReadFile(stderrPath);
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
    EXPECT_TRUE(client.WaitUntil([&] { return ReadFile(stderrPath).find(expected.str()) != std::string::npos; }))
        << "wanted \"" << expected.str() << "\" in: " << ReadFile(stderrPath);
    EXPECT_EQ(desktop.WindowFromPoint(onScreen), window);
}

}  // namespace
}  // namespace platform::x11::testing
