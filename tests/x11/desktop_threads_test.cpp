/*
 * Runs captures and a key query on a worker thread while the main thread asks the same desktop for
 * window lists, titles and rectangles. Both sides count their wrong answers, and the counts are
 * compared with zero once the worker has been joined.
 */
#include "desktop_fixture.h"

#include <atomic>
#include <thread>

namespace platform::x11::testing {
namespace {

using DesktopThreadsTest = DesktopTest;

// The user-interface thread and the worker use one desktop at once.
TEST_F(DesktopThreadsTest, TwoThreadsShareOneDesktop)
{
    const Window window =
        client.CreateWindow({.utf8Title = "shared", .rect = RECT{100, 100, 510, 490}, .colour = 0x123456});
    const RECT inside = client.InsideRect(window);
    constexpr int kRounds = 40;

    // Atomic because the worker writes it; badAnswers can be a plain int since it stays on the
    // main thread.
    std::atomic<int> badCaptures{0};
    std::thread worker([&] {
        for (int round = 0; round < kRounds; ++round) {
            Image image;
            // The order matters: a failed capture ends the condition before At reads the image.
            if (!desktop().Capture(inside, image) || image.At(0, 0) != 0x123456 ||
                image.At(image.width - 1, image.height - 1) != 0x123456) {
                ++badCaptures;
            }
            desktop().IsKeyDown(VK_LBUTTON);
        }
    });
    int badAnswers = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<HWND> windows = desktop().TopLevelWindows();
        if (windows.empty() || windows.front() != window || desktop().WindowTitle(window) != "shared" ||
            desktop().ClientRect(window) != inside) {
            ++badAnswers;
        }
    }
    worker.join();
    EXPECT_EQ(badCaptures.load(), 0);
    EXPECT_EQ(badAnswers, 0);
}

}  // namespace
}  // namespace platform::x11::testing
