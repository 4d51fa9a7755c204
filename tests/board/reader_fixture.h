// The table reader and screen detector under test: a Euchre board pointed at a browser window of
// the practice table whose screen the test chooses (and may touch up pixel by pixel), with
// clicking on and every press of the primary button that reaches the window recorded as a game
// point. Also builders for the practice table's screens and the check that a reading shows what
// the site shows.
#pragma once

#include "board/euchre_board.h"
#include "board/screen_detector_scans.h"
#include "cards/card.h"
#include "cards/table_state.h"
#include "platform/image.h"
#include "platform/sim/sim_desktop.h"
#include "site/render/layout.h"
#include "site/render/table_renderer.h"
#include "site/render/table_view.h"
#include "tests/board/board_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <mutex>
#include <utility>
#include <variant>
#include <vector>

namespace board_test {

inline site::TableView ScreenWithBox(site::BoxKind box)
{
    site::TableView view;
    view.box = box;
    return view;
}

inline site::Slot FaceSlot(int rank, int suit) { return site::Slot{site::SlotKind::kFace, site::CardFace{rank, suit}}; }
inline site::Slot KindSlot(site::SlotKind kind) { return site::Slot{kind, site::CardFace{}}; }

// A hand of face cards, left to right, all playable unless said.
inline std::vector<site::HandCard> HandOf(std::initializer_list<site::CardFace> cards, bool playable = true)
{
    std::vector<site::HandCard> hand;
    for (const site::CardFace& card : cards) hand.push_back(site::HandCard{card, playable});
    return hand;
}

// The rank the reader gives what a slot shows.
inline int RankShownBy(const site::Slot& slot)
{
    switch (slot.kind) {
    case site::SlotKind::kEmpty: return Card::kRankNone;
    case site::SlotKind::kFace: return slot.card.rank;
    case site::SlotKind::kBack: return Card::kRankBack;
    case site::SlotKind::kGreyed: return Card::kRankGreyed;
    }
    return -1;
}

// The reading shows what the site shows: the hand with its playable cards, the four slots, the
// trump and the discard phase.
inline void ExpectReadAs(const TableState& state, const site::TableView& view)
{
    ASSERT_EQ(state.m_hand.GetSize(), static_cast<int>(view.hand.size()));
    for (int i = 0; i < state.m_hand.GetSize(); ++i) {
        const site::HandCard& shown = view.hand[static_cast<std::size_t>(i)];
        EXPECT_EQ(state.m_hand[i].m_nRank, shown.card.rank) << "hand card " << i;
        EXPECT_EQ(state.m_hand[i].m_nSuit, shown.card.suit) << "hand card " << i;
        EXPECT_EQ(state.m_hand[i].m_bBright, shown.playable) << "hand card " << i;
    }
    const std::pair<const Card*, site::Seat> slots[] = {{&state.m_south, site::kSouth},
                                                        {&state.m_west, site::kWest},
                                                        {&state.m_north, site::kNorth},
                                                        {&state.m_east, site::kEast}};
    for (const auto& [card, seat] : slots) {
        const site::Slot& shown = view.slots[seat];
        EXPECT_EQ(card->m_nRank, RankShownBy(shown)) << "slot " << seat;
        if (shown.kind == site::SlotKind::kFace) {
            EXPECT_EQ(card->m_nSuit, shown.card.suit) << "slot " << seat;
        }
    }
    EXPECT_EQ(state.m_nTrump, view.trump.suit);
    const bool discardPhase = view.slots[site::kSouth].kind == site::SlotKind::kBack && !view.discardStrip;
    EXPECT_EQ(state.m_bDiscardPhase, discardPhase);
}

class ReaderTest : public BoardTest {
protected:
    // Opens the table window showing view at windowRect, records its clicks, locates the table
    // (unless told not to) and turns clicking on.
    void OpenTable(const site::TableView& view = {}, bool locate = true, RECT windowRect = kWindowRect)
    {
        m_window = OpenTableWindow(view, windowRect);
        desktop.SetInputHandler(m_window, [this](const platform::SimWindowInput& input) {
            const auto* mouse = std::get_if<platform::SimMouseButtonEvent>(&input);
            if (mouse != nullptr && mouse->down && mouse->button == platform::SimMouseButton::Left) {
                const std::lock_guard lock(m_clicksMutex);
                m_clicks.push_back(site::WindowToGame(mouse->windowPoint, kTableOrigin));
            }
        });
        if (locate) {
            ASSERT_TRUE(LocateTable());
        }
        board.m_bPlayMoves = true;
    }

    // One board update of the screen; UpdateGame's result.
    bool Read(const site::TableView& view, TouchUp touchUp = {})
    {
        ShowView(view, std::move(touchUp));
        return board.UpdateGame();
    }

    // The table reading alone, as UpdateGame runs it once the table is located.
    bool ReadTableOnly()
    {
        const auto locked = board.LockBoard();
        RECT rect{0, 0, 0, 0};
        board.GetGameRect(&rect);
        return board.ReadTable(&rect);
    }

    // The game points of the presses that reached the table window, in order; then forgets them.
    std::vector<POINT> TakeClicks()
    {
        const std::lock_guard lock(m_clicksMutex);
        return std::exchange(m_clicks, {});
    }

    // The first scan that matches the screen, as the detector sees its capture.
    board::ScanHit FirstScanOf(const site::TableView& view) { return board::FindFirstScreen(board, CaptureOf(view)); }

    // A touch-up that copies a rectangle of capture coordinates from another screen.
    static TouchUp CopiedFrom(const site::TableView& other, RECT captureRect)
    {
        return [other, captureRect](platform::Image& page) {
            const platform::Image source = site::RenderPage(other, SIZE{page.width, page.height}, kTableOrigin);
            const POINT offset = site::GameToWindow(site::CaptureToGame(POINT{0, 0}), kTableOrigin);
            for (int y = captureRect.top; y < captureRect.bottom; ++y)
                for (int x = captureRect.left; x < captureRect.right; ++x)
                    page.At(x + offset.x, y + offset.y) = source.At(x + offset.x, y + offset.y);
        };
    }

    // A touch-up that paints a rectangle of capture coordinates in one colour.
    static TouchUp Painted(RECT captureRect, COLORREF color)
    {
        return [captureRect, color](platform::Image& page) {
            const POINT offset = site::GameToWindow(site::CaptureToGame(POINT{0, 0}), kTableOrigin);
            for (int y = captureRect.top; y < captureRect.bottom; ++y)
                for (int x = captureRect.left; x < captureRect.right; ++x)
                    page.At(x + offset.x, y + offset.y) = platform::PixelFromColor(color);
        };
    }

    HWND m_window = kNoWindow;

private:
    std::mutex m_clicksMutex;
    std::vector<POINT> m_clicks;
};

}  // namespace board_test
