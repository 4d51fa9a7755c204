// A board for the main dialog's tests: the real board base (its flags and counters), with every
// operation the dialog calls recorded by name and answered from the test's script.
#pragma once

#include "app/main/board_port.h"
#include "board/board.h"
#include "platform/services.h"

#include <QWidget>

#include <deque>
#include <string>
#include <vector>

namespace app_test {

class FakeBoard final : public board::Board, public app::BoardPort {
public:
    explicit FakeBoard(const platform::Services& services) : board::Board(services) {}

    // --- The script ---
    bool findGameWindowResult = true;
    bool decideAndActResult = true;
    bool movesUnchangedResult = true;
    bool mouseFree = true;
    std::string status = "Playing";
    // The table seen by each UpdateGame in turn (m_bGameFound follows); false once empty.
    std::deque<bool> updateGameSeesTable;

    // Every call, in order: "FindGameWindow", "DecideAndAct", "Tracker 12,34", ...
    std::vector<std::string> calls;
    // Whether clicking was on at each DecideAndAct.
    std::vector<bool> clickFlagAtDecide;

    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // --- board::Board ---
    std::string GetGameSuffix() const override { return " in tests"; }
    void Draw(platform::Image& /*canvas*/) override {}
    void ClearRunState() override {}
    void SnapshotMoves() override { calls.emplace_back("SnapshotMoves"); }
    bool MovesUnchanged() override
    {
        calls.emplace_back("MovesUnchanged");
        return movesUnchangedResult;
    }
    void GetGameRect(RECT* /*rect*/) override {}
    bool DecideAndAct(bool /*readFirst*/) override
    {
        calls.emplace_back("DecideAndAct");
        clickFlagAtDecide.push_back(m_bPlayMoves);
        return decideAndActResult;
    }
    void ClearMoves() override { calls.emplace_back("ClearMoves"); }

    // --- app::BoardPort ---
    board::Board& Base() override { return *this; }
    bool FindGameWindow() override
    {
        calls.emplace_back("FindGameWindow");
        return findGameWindowResult;
    }
    bool UpdateGame() override
    {
        calls.emplace_back("UpdateGame");
        const bool seen = !updateGameSeesTable.empty() && updateGameSeesTable.front();
        if (!updateGameSeesTable.empty()) updateGameSeesTable.pop_front();
        m_bGameFound = seen;
        return seen;
    }
    void StartThread() override { calls.emplace_back("StartThread"); }
    void StopThread(bool notify) override { calls.emplace_back(notify ? "StopThread notify" : "StopThread"); }
    bool IsMouseFree() override { return mouseFree; }
    std::string GetStatusText() override { return status; }
    void ResetAndRedraw() override { calls.emplace_back("ResetAndRedraw"); }
    void OnTrackerClick(int x, int y) override
    {
        calls.push_back("Tracker " + std::to_string(x) + "," + std::to_string(y));
    }
    // Owned by its parent, as Qt children are.
    QWidget* CreateView(QWidget* parent) override { return new QWidget(parent); }
};

}  // namespace app_test
