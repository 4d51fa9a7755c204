// Decide and act under test: a Euchre board pointed at a browser window of the practice table
// whose screen the test chooses, another application's window in front of it, and a trace that
// interleaves the input records with the clock's sleeps ("move(dx, dy)" in the absolute encoding,
// "sleep 10", "down").
#pragma once

#include "board/euchre_board.h"
#include "platform/desktop.h"
#include "platform/sim/sim_desktop.h"
#include "screen/mouse_input.h"
#include "site/render/click_map.h"
#include "site/render/layout.h"
#include "site/render/table_view.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace board_test {

inline site::Slot Face(int rank, int suit) { return site::Slot{site::SlotKind::kFace, site::CardFace{rank, suit}}; }
inline site::Slot Back() { return site::Slot{site::SlotKind::kBack, {}}; }

// South to play with the cards given (all playable unless said), the others' slots empty.
inline site::TableView PlayersTurn(std::initializer_list<site::CardFace> hand, bool playable = true)
{
    site::TableView view;
    for (const site::CardFace& card : hand) view.hand.push_back(site::HandCard{card, playable});
    view.slots[site::kSouth] = Back();
    view.discardStrip = true;
    view.trump = site::TrumpIndicator{site::kHearts, site::kEast, 0};
    return view;
}

// The first bidding round with the turned-up card in the south slot.
inline site::TableView OrderUpPanel(std::initializer_list<site::CardFace> hand, site::CardFace upCard)
{
    site::TableView view;
    for (const site::CardFace& card : hand) view.hand.push_back(site::HandCard{card, true});
    view.slots[site::kSouth] = Face(upCard.rank, upCard.suit);
    view.orderUpPanel = true;
    return view;
}

class PlayTest : public BoardTest {
protected:
    static constexpr POINT kUserCursor{700, 900};
    static constexpr RECT kOtherAppRect{1300, 100, 1700, 500};  // clear of the game window

    // Opens the table window showing view, locates the table, puts another application's window
    // in front and parks the user's cursor; every press that reaches the table is recorded as a
    // site action.
    void OpenTable(const site::TableView& view)
    {
        {
            const std::lock_guard lock(m_traceMutex);
            m_view = view;
            m_sleeps.clear();
            m_actions.clear();
            m_lastPress.reset();
        }
        gameWindow = OpenTableWindow(view);
        desktop.SetInputHandler(gameWindow, [this](const platform::SimWindowInput& input) { Record(input); });
        ASSERT_TRUE(LocateTable());
        platform::SimWindowParams other;
        other.title = "Notes";
        other.className = "TextEditor";
        other.rect = kOtherAppRect;
        otherWindow = desktop.AddWindow(std::move(other));
        desktop.SetForegroundWindow(otherWindow);
        desktop.SetCursorPos(kUserCursor);
        clock.SetSleepHook([this](DWORD delayMs) {
            const std::lock_guard lock(m_traceMutex);
            m_sleeps.emplace_back(desktop.InputLog().size(), delayMs);
        });
    }

    // The screen point of a game point of the table window.
    static POINT ScreenOf(POINT game)
    {
        const POINT window = site::GameToWindow(game, kTableOrigin);
        return POINT{kWindowRect.left + window.x, kWindowRect.top + window.y};
    }

    // Input records and sleeps since the table was opened, in order.
    std::vector<std::string> Trace()
    {
        const std::vector<platform::InputEvent> inputs = desktop.InputLog();
        std::vector<std::pair<std::size_t, DWORD>> sleeps;
        {
            const std::lock_guard lock(m_traceMutex);
            sleeps = m_sleeps;
        }
        std::vector<std::string> trace;
        std::size_t nextSleep = 0;
        for (std::size_t i = 0; i <= inputs.size(); ++i) {
            for (; nextSleep < sleeps.size() && sleeps[nextSleep].first == i; ++nextSleep)
                trace.push_back("sleep " + std::to_string(sleeps[nextSleep].second));
            if (i < inputs.size()) trace.push_back(Describe(inputs[i]));
        }
        return trace;
    }

    // A move to the screen point, as the trace shows it: in the absolute encoding of the record.
    static std::string MoveTo(POINT screenPoint)
    {
        const platform::MouseInput move =
            screen::AbsoluteMove(platform::SimDesktop::kDefaultScreenSize, screenPoint.x, screenPoint.y);
        return Encoded(move.dx, move.dy);
    }

    // What the site made of the clicks that reached the table, in order.
    std::vector<site::SiteAction> SiteActions()
    {
        const std::lock_guard lock(m_traceMutex);
        return m_actions;
    }

    HWND gameWindow = kNoWindow;
    HWND otherWindow = kNoWindow;

private:
    static std::string Encoded(int dx, int dy)
    {
        return "move(" + std::to_string(dx) + ", " + std::to_string(dy) + ")";
    }

    static std::string Describe(const platform::InputEvent& event)
    {
        const auto* mouse = std::get_if<platform::MouseInput>(&event);
        if (mouse == nullptr) return "key";
        if ((mouse->flags & platform::MOUSEEVENTF_ABSOLUTE) != 0) return Encoded(mouse->dx, mouse->dy);
        if (mouse->flags == platform::MOUSEEVENTF_LEFTDOWN) return "down";
        if (mouse->flags == platform::MOUSEEVENTF_LEFTUP) return "up";
        return "button";
    }

    void Record(const platform::SimWindowInput& input)
    {
        const auto* mouse = std::get_if<platform::SimMouseButtonEvent>(&input);
        if (mouse == nullptr || mouse->button != platform::SimMouseButton::Left) return;
        const std::lock_guard lock(m_traceMutex);
        if (mouse->down) {
            const POINT game = site::WindowToGame(mouse->windowPoint, kTableOrigin);
            const bool secondPress = m_lastPress && *m_lastPress == game;
            m_actions.push_back(
                site::ActionAt(m_view, game, secondPress ? site::ClickKind::kDouble : site::ClickKind::kSingle));
            m_lastPress = game;
        }
    }

    std::mutex m_traceMutex;
    std::vector<std::pair<std::size_t, DWORD>> m_sleeps;  // (input records before it, delay)
    std::vector<site::SiteAction> m_actions;
    std::optional<POINT> m_lastPress;
    site::TableView m_view;
};

}  // namespace board_test
