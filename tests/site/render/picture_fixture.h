// Shared helpers of the practice-table tests: the cut site pictures as matchable templates and
// renders as captures.
#pragma once

#include "platform/win_types.h"
#include "screen/ext_bitmap.h"
#include "site/render/table_view.h"

namespace site::testing {

constexpr COLORREF kWhiteKey = RGB(255, 255, 255);
constexpr COLORREF kRedKey = RGB(255, 0, 0);

// The site picture of that id, cut fresh from the renders (fails the test when it is missing).
const screen::CExtBitmap& Picture(int id);

// The 410 x 390 game area of the view, as the reader captures it.
screen::CExtBitmap CaptureOf(const TableView& view);

// Whether picture `id` matches the capture with its top-left corner at (x, y).
bool MatchesAt(int id, const screen::CExtBitmap& capture, int x, int y, COLORREF key, double maxDistance);

// A table with a card in every slot, a trump indicator and a five-card hand: what boxes cover.
TableView BusyTable();

}  // namespace site::testing
