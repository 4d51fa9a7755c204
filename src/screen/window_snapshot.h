// Copies of the screen under a window. Window-relative positions count from the window
// rectangle's outer top-left corner; areas here are inclusive on all four sides, so an area
// (left, top, right, bottom) is right - left + 1 pixels wide and bottom - top + 1 high.
// Thread rule: the functions keep no state; a FinderState passed in follows its own rule.
#pragma once

#include "platform/desktop.h"
#include "platform/image.h"
#include "platform/win_types.h"
#include "screen/finder_state.h"

namespace screen {

// Live copy of an area of the window (its outer rectangle) as the screen shows it, covering
// windows included; pixels off the screen are black. False (out emptied) when the window has no
// rectangle, the area is empty or the screen cannot be read.
bool CaptureWindowArea(const platform::Desktop& desktop, HWND window, int left, int top, int right, int bottom,
                       platform::Image& out);

// Copy of an area of the source; pixels of the area outside the source are black. An empty
// source or area gives an empty copy and false.
bool CropBitmap(const platform::Image& source, int left, int top, int right, int bottom, platform::Image& out);

// An area of the window: captured live for the desktop window, cut from the state's window
// snapshot for any other window (pixels outside the snapshot black).
void CaptureArea(const platform::Desktop& desktop, const FinderState& state, HWND window, int left, int top, int right,
                 int bottom, platform::Image& out);

// Retakes the snapshot of the window: the screen under its rectangle, right and bottom edges
// included. A window without a rectangle leaves the snapshot empty.
void SnapshotWindow(const platform::Desktop& desktop, HWND window, platform::Image& snapshot);

// Retakes the state's snapshot as only a part of the window whose outer rectangle is windowRect:
// the window-relative area part (inclusive on all four sides) cut to that rectangle, right and
// bottom edges included. The snapshot keeps its memory for the next one. A part that misses the
// window leaves the snapshot empty.
void SnapshotWindowPart(const platform::Desktop& desktop, const RECT& windowRect, const RECT& part, FinderState& state);

}  // namespace screen
