// A Euchre board on a simulated desktop with a fake clock and scripted random numbers, and the
// practice table to point it at: either a browser window showing one fixed screen of the table
// (a TableView that the test sets and changes, and may touch up pixel by pixel), or the
// engine-driven practice table that deals, plays and answers clicks. The main window handle is
// cleared around every test.
#pragma once

#include "board/euchre_board.h"
#include "platform/image.h"
#include "platform/services.h"
#include "platform/sim/fake_clock.h"
#include "platform/sim/scripted_random.h"
#include "platform/sim/sim_desktop.h"
#include "screen/ext_bitmap.h"
#include "screen/game_window_finder.h"
#include "site/render/sim/sim_practice_table.h"
#include "site/render/table_renderer.h"
#include "site/render/table_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace board_test {

// The capture of a screen's game area, as the table reader gets it.
inline screen::CExtBitmap CaptureOf(const platform::Image& pixels)
{
    screen::CExtBitmap capture;
    capture.Attach(pixels);
    return capture;
}
inline screen::CExtBitmap CaptureOf(const site::TableView& view) { return CaptureOf(site::RenderCapture(view)); }

// Changes what a screen shows after it is rendered: the page in window coordinates.
using TouchUp = std::function<void(platform::Image& page)>;

class BoardTest : public ::testing::Test {
protected:
    static constexpr RECT kWindowRect = site::SimPracticeTable::kDefaultWindowRect;
    static constexpr POINT kTableOrigin = site::kDefaultTableOrigin;

    void SetUp() override { screen::SetMainWindowHandle(kNoWindow); }
    void TearDown() override { screen::SetMainWindowHandle(kNoWindow); }

    // A browser window, on top of the others, showing the practice table's page for `view` with
    // the table origin at window point `origin`. ShowView changes what it shows.
    HWND OpenTableWindow(const site::TableView& view = {}, RECT windowRect = kWindowRect, POINT origin = kTableOrigin)
    {
        ShowView(view);
        platform::SimWindowParams params;
        params.title = site::SimPracticeTable::kWindowTitle;
        params.className = site::SimPracticeTable::kWindowClass;
        params.rect = windowRect;
        params.painter = [this, origin](platform::Image& canvas) {
            const std::lock_guard lock(m_viewMutex);
            ++m_paints;
            canvas = site::RenderPage(m_view, SIZE{canvas.width, canvas.height}, origin);
            if (m_touchUp) m_touchUp(canvas);
        };
        return desktop.AddWindow(std::move(params));
    }

    // The table window shows view from now on, touched up when a touch-up is given.
    void ShowView(const site::TableView& view, TouchUp touchUp = {})
    {
        const std::lock_guard lock(m_viewMutex);
        m_view = view;
        m_touchUp = std::move(touchUp);
    }

    // How often the table window has been painted: once for every capture or snapshot that shows it.
    int Paints()
    {
        const std::lock_guard lock(m_viewMutex);
        return m_paints;
    }

    // The engine-driven practice table in its default window.
    site::SimPracticeTable& OpenPracticeTable(const site::EngineOptions& options = {})
    {
        practiceTable = std::make_unique<site::SimPracticeTable>(desktop, clock, options, nullptr);
        return *practiceTable;
    }

    // Finds the game window and locates the table origin in it, as the board's updates do; true
    // once the board has both. The input and sleeps this took are cleared afterwards.
    bool LocateTable() { return LocateTable(board); }
    bool LocateTable(board::Board& target)
    {
        bool located = false;
        for (int attempt = 0; attempt < 8 && !located; ++attempt) located = target.m_screen.Locate();
        const bool found = located && target.FindGameWindow();
        desktop.ClearInputLog();
        clock.ClearSleeps();
        return found;
    }

    // Starts a board update of target on another thread while the user holds the primary mouse
    // button, so that its table search fails and forgets the table origin: what a Play Hint
    // re-read on the user-interface thread does beside the worker. Returns, with the button
    // released, once that update has forgotten the origin, or when it has not got that far
    // within a grace period (held back, as it must be, by a board update in progress). The
    // caller awaits the update's end through the future, never while it holds the update mutex.
    std::future<bool> StartFailingUpdateBeside(board::Board& target)
    {
        constexpr auto kGracePeriod = std::chrono::milliseconds(500);
        desktop.SetKeyDown(platform::VK_LBUTTON, true);
        std::future<bool> update = std::async(std::launch::async, [&target] { return target.UpdateGame(); });
        const auto deadline = std::chrono::steady_clock::now() + kGracePeriod;
        while (target.m_screen.GetOrigin() != POINT{} && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        desktop.SetKeyDown(platform::VK_LBUTTON, false);
        return update;
    }

    platform::SimDesktop desktop;
    platform::FakeClock clock{100000};
    platform::ScriptedRandom random;
    platform::Services services{desktop, clock, random};
    board::CEuchreBoard board{services};
    std::unique_ptr<site::SimPracticeTable> practiceTable;

private:
    std::mutex m_viewMutex;
    site::TableView m_view;
    TouchUp m_touchUp;
    int m_paints = 0;
};

}  // namespace board_test
