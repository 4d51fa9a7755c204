// The table board's game-independent base: the outside game's window and table origin, the status
// text, the board lock, the flags and counters through which the dialog and the automatic-play
// worker drive the board, the painting's pictures, the game and win counters, the board's mouse
// actions, and the virtual operations that the Euchre board supplies.
//
// Thread rules:
// - The board lock (m_csBoard, re-entrant) is taken only through LockBoard(). It guards the table
//   reading with the screen detector's clicks, the move lists, the click sequences, the painting,
//   the derived board's table states, and every read and write of the status text. A thread that
//   holds it never waits for another thread: repaints from a worker are only requested.
// - The board-update mutex (LockUpdates()) keeps two board updates (user-interface thread and
//   worker) off the game screen's working state at once. FindGameWindow and UpdateGame take it
//   themselves; a caller may hold it across both, and decide-and-act holds it from its reading
//   to its click. It is always taken before the board lock and never while the board lock is held.
// - Fields that the dialog and the worker share outside the lock are atomics. The other fields
//   are written only under the board lock, or only by the constructor.
#pragma once

#include "board/log_font.h"
#include "board/status_texts.h"
#include "platform/image.h"
#include "platform/services.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"
#include "screen/game_screen.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace board {

class TextPainter;  // board_canvas.h

// Bitmaps the base loads.
constexpr UINT IDB_BACKGROUND = 577;     // 227 x 328, the skin and board background
constexpr UINT IDB_RESET_PLAQUE = 5058;  // 20 x 74
constexpr UINT IDB_ARROW = 574;          // 23 x 23, the hint marker

class Board {
public:
    using Guard = std::unique_lock<std::recursive_mutex>;

    explicit Board(const platform::Services& services);
    virtual ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // --- The virtual operations, declared in their virtual-table order (GetGameSuffix first,
    // GetGameRect last); CEuchreBoard overrides them in the same order. "Here:" says what Board's
    // own definition does. ---
    virtual std::string GetGameSuffix() const = 0;
    // Here: the last-action tick := now; cycle count, post-action delay and table-shown cleared.
    virtual void Reset();
    // Reads the captured game rectangle into the board; called by UpdateGame under the board lock.
    // Here: true.
    virtual bool ReadTable(const RECT* gameRect);
    // Draws the table picture onto the back buffer; called by OnPaint under the board lock.
    virtual void Draw(platform::Image& canvas) = 0;
    // Recognises and answers the site's boxes and panels in the capture; true when a screen other
    // than the table was handled. Here: false.
    virtual bool DetectScreen(const screen::CExtBitmap& capture);
    // Reads, decides and (while clicking is on) acts. Here: true.
    virtual bool DecideAndAct(bool readFirst);
    // Empties the move list. Here: nothing.
    virtual void ClearMoves();
    virtual void ClearRunState() = 0;
    // Whether the window is wide. Here: TRUE.
    virtual BOOL IsWideWindow(HWND window);
    virtual void SnapshotMoves() = 0;
    virtual bool MovesUnchanged() = 0;
    // Writes the screen rectangle of the game area into rect; called under the board lock.
    virtual void GetGameRect(RECT* rect) = 0;

    // --- The outside game ---
    // Makes sure the board has a game window; true when it has one. Takes the update mutex.
    bool FindGameWindow();
    // Locates the table in the game window (outside the board lock), then reads it under the
    // board lock; true when the reading saw the table. Takes the update mutex.
    bool UpdateGame();

    // Converts a game point into its screen point, in place. False when the game window's
    // rectangle cannot be read: the point is then converted from a zero rectangle and must not
    // be clicked.
    bool GameToScreen(POINT* point) const;

    // Captures the screen rectangle into capture as 32-bit pixels, the display's depth into
    // m_nBitsPerPixel. False (nothing captured, depth untouched) when the rectangle is empty or
    // does not lie wholly on the primary screen: a clipped capture would shift every position
    // read from it. False also when the screen cannot be read.
    bool CaptureScreenArea(const RECT& screenRect, screen::CExtBitmap& capture);

    // --- Status ---
    // A copy of the status text; takes the board lock.
    std::string GetStatusText() const;
    // The status := the text of string-table entry stringId, lower-cased with lowerCase; takes
    // the board lock.
    void SetStatus(int stringId, bool lowerCase = false);

    // A new font description: height -MulDiv(points, 96, 72) whatever the display, weight 700
    // when bold else 400, proof quality, the default character set.
    std::unique_ptr<LogFont> CreateFont(const std::string& face, int points, BOOL bold, BYTE italic) const;

    // --- Mouse actions ---
    // One absolute move of the cursor to the screen point (x, y), scaled over the primary screen.
    void MoveMouse(int x, int y);
    // False while the user holds the primary mouse button. Any thread.
    bool IsMouseFree() const;
    // While clicking is on (m_bPlayMoves): one primary-button click at the game point, which is
    // converted to the screen point in place, with the cursor put back after; the button hint is
    // then hidden and the board repainted. Nothing at all happens with clicking off, and nothing
    // is clicked when the game window's rectangle cannot be read. Called under the board lock.
    void ClickAt(POINT* point);

    // --- Locks ---
    [[nodiscard]] Guard LockBoard() const { return Guard(m_csBoard); }
    [[nodiscard]] Guard LockUpdates() const { return Guard(m_mxUpdate); }

    // --- The board's window ---
    // Set by the window that shows the board, before any worker starts. paintNow paints the
    // pending region at once (user-interface thread only); invalidate requests a repaint of the
    // whole board from any thread.
    void SetRepaintHandlers(std::function<void()> paintNow, std::function<void()> invalidate);
    // On the user-interface thread (the thread that built the board): paint now, then invalidate;
    // on any other thread only invalidate.
    void RepaintBoard() const;

    // --- Painting (board_paint.cpp) ---
    // The whole board painted into a back buffer of the client size, under the board lock; the
    // window copies it to the screen after the lock is left. User-interface thread only.
    platform::Image OnPaint(SIZE clientSize, TextPainter& textPainter);

    // --- Automatic-play worker (the worker's own file) ---
    // Brings the game window to the front and starts the worker unless one runs. UI thread only.
    void StartThread();
    // Stops the worker and waits until it has ended; with notify, the run state is cleared.
    // UI thread only; the board's destructors call it first.
    void StopThread(bool notify);
    // The worker's procedure; returns the thread's exit code, 0.
    static UINT ThreadProc(Board* board);

    const platform::Services& Services() const { return m_services; }

    // --- Fields, in construction order (destruction runs in reverse, once the worker has
    // stopped): the game screen; the painting's pictures mixed with the flags and counters that
    // the dialog and the worker drive; the status text and the game windows; the board lock; the
    // reading's display depth and marker misses; the counter formats and the game counters. ---
    screen::GameScreen m_screen;
    std::atomic<DWORD> m_dwLastActionTick{0};
    platform::Image m_bmpBackground;
    std::unique_ptr<LogFont> m_pBoldFont;  // made on the first paint
    screen::CExtBitmap m_bmpButtonHint;    // under the board lock
    std::atomic<bool> m_bShowButtonHint{false};
    screen::CExtBitmap m_bmpResetPlaque;
    std::atomic<int> m_nCycleCount{0};
    std::atomic<int> m_nPostActionDelay{0};  // ms
    std::atomic<bool> m_bTableShown{false};
    std::atomic<BOOL> m_bUseRobot{TRUE};
    std::atomic<BOOL> m_bAllowJoin{TRUE};
    std::atomic<int> m_nStepInterval{500};  // ms
    std::atomic<bool> m_bShowHint{false};
    std::atomic<bool> m_bPlayMoves{false};  // the click flag
    std::atomic<BOOL> m_bAutoPlay{FALSE};
    screen::CExtBitmap m_bmpArrow;
    std::string m_strStatus;  // under the board lock: use GetStatusText and SetStatus
    std::atomic<HWND> m_hGameWnd{kNoWindow};
    std::atomic<HWND> m_hLastGameWnd{kNoWindow};
    mutable std::recursive_mutex m_csBoard;
    std::atomic<bool> m_bGameFound{false};
    int m_nBitsPerPixel = 0;  // under the board lock
    int m_nMarkerMisses = 0;  // under the board lock; never reset
    std::string m_strGamesFormat;
    std::string m_strWonFormat;
    int m_nGames = 0;             // under the board lock
    int m_nWon = 0;               // under the board lock
    bool m_bGameCounted = false;  // under the board lock

private:
    // What Board::Reset does, run by the constructor whatever the derived class overrides.
    void ResetBase();

    platform::Services m_services;
    mutable std::recursive_mutex m_mxUpdate;
    std::thread::id m_uiThread;
    std::function<void()> m_paintNow;
    std::function<void()> m_invalidate;
};

}  // namespace board
