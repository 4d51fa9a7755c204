// Decide and act: the board reads the table, keeps the rules' decision as its move list (the
// hint), and while clicking is on and the move is due performs it on the game with the mouse.
#include "board/euchre_board.h"

#include "board/move_decision.h"
#include "board/worker.h"
#include "cards/move.h"
#include "screen/mouse_input.h"

#include <optional>
#include <span>

namespace board {

namespace {

// One press or release of the primary button, made after a move to the click point, and the
// pause that follows it.
struct ButtonStep {
    bool press;
    DWORD pauseAfterMs;
};

// How a move is clicked once the cursor has reached the click point.
struct ClickPattern {
    DWORD pauseBeforeMs;
    std::span<const ButtonStep> steps;
};

constexpr DWORD kPauseAfterFirstMoveMs = 10;
constexpr ButtonStep kSingleClick[] = {{true, 5}, {false, 0}};
constexpr ButtonStep kDoubleClick[] = {{true, 5}, {false, 2}, {true, 0}, {false, 3}};
// A bidding panel's button takes a single click, a hand card a double click.
constexpr ClickPattern kButtonClick{5, kSingleClick};
constexpr ClickPattern kCardClick{0, kDoubleClick};

// What the game needs after a played or discarded card before it is read again.
constexpr int kPostCardDelayMs = 500;

// What the click gate learns from the state a decision was made on.
struct DecisionContext {
    bool panelUp;
    bool playersTurn;
};

enum class Performed { kNothing, kButton, kCard };

// Replaces the move list with the rules' decision for the current state.
DecisionContext Decide(CEuchreBoard& board)
{
    const Board::Guard locked = board.LockBoard();
    board.m_moves.clear();
    if (const std::optional<Move> move = DecideMove(board.m_state, board.m_ptOrderUpAnchor))
        board.m_moves.push_back(*move);
    return DecisionContext{IsBiddingPanelUp(board.m_state), IsPlayersTurn(board.m_state)};
}

void Click(CEuchreBoard& board, POINT target, const ClickPattern& pattern)
{
    platform::Desktop& desktop = board.Services().desktop;
    platform::Clock& clock = board.Services().clock;
    board.MoveMouse(target.x, target.y);
    clock.Sleep(kPauseAfterFirstMoveMs);
    if (pattern.pauseBeforeMs > 0) clock.Sleep(pattern.pauseBeforeMs);
    for (const ButtonStep& step : pattern.steps) {
        board.MoveMouse(target.x, target.y);
        if (step.press)
            screen::MouseButtonDown(desktop);
        else
            screen::MouseButtonUp(desktop);
        if (step.pauseAfterMs > 0) clock.Sleep(step.pauseAfterMs);
    }
}

// Clicks the first move of the list as the list stands under the board lock, and puts the cursor
// back. Whether it is a card or a button is the move's own: the list may have been rebuilt on
// another thread since the decision. Nothing is clicked when the game window has gone: a point
// converted without its rectangle would land anywhere.
Performed PerformFirstMove(CEuchreBoard& board)
{
    const Board::Guard locked = board.LockBoard();
    if (board.m_moves.empty()) return Performed::kNothing;
    const Move move = board.m_moves.front();
    const POINT saved = board.Services().desktop.CursorPos();
    POINT target = move.m_ptClick;
    if (!board.GameToScreen(&target)) return Performed::kNothing;

    const bool isCard = move.m_nHandIndex != kPanelButtonIndex;
    Click(board, target, isCard ? kCardClick : kButtonClick);
    board.MoveMouse(saved.x, saved.y);
    return isCard ? Performed::kCard : Performed::kButton;
}

}  // namespace

bool CEuchreBoard::DecideAndAct(bool readFirst)
{
    // One board update from the reading to the click: no other update may find another game
    // window or lose the table origin that the click's point is converted with.
    const Guard updating = LockUpdates();
    m_nPostActionDelay = 0;
    if (readFirst && !(FindGameWindow() && UpdateGame())) return false;

    const DecisionContext context = Decide(*this);
    if (!m_bPlayMoves) return true;
    if (!context.playersTurn && !context.panelUp) return true;

    RepaintBoard();
    if (!IsMouseFree()) return false;
    BringWindowToFront(Services().desktop, m_hLastGameWnd);

    const Performed performed = PerformFirstMove(*this);
    if (performed == Performed::kCard) m_nPostActionDelay = kPostCardDelayMs;
    m_dwLastActionTick = Services().clock.TickCount();
    if (performed != Performed::kNothing) RepaintBoard();
    return true;
}

}  // namespace board
