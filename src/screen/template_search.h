// The two questions asked of an area of the game window's snapshot: where a template first
// occurs (every pixel within a per-channel tolerance, no key colour), and how many pixels lie near
// a colour. Areas are window-relative and inclusive on all four sides.
// Thread rule: the functions keep no state; a FinderState passed in follows its own rule.
#pragma once

#include "platform/desktop.h"
#include "platform/image.h"
#include "platform/win_types.h"
#include "screen/finder_state.h"

namespace screen {

// The first position, rows from the top and each row from the left, where every template pixel's
// blue, green and red bytes lie within matchTolerance of the area's; out becomes the template's
// centre there (halves rounded down), relative to the area. False, out untouched, when there is
// none, when either picture is empty or the template is larger than the area.
bool FindTemplate(const platform::Image& area, const platform::Image& templ, POINT& out, int matchTolerance);

// The number of pixels whose red, green and blue each lie within tolerance of the colour's,
// bounds included; 0 for an empty picture.
int CountColorPixels(const platform::Image& bitmap, COLORREF color, int tolerance);

// FindTemplate over the area (left, top, right, bottom) of the window with the state's match
// tolerance; out is in window coordinates.
bool FindTemplateInArea(const platform::Desktop& desktop, const FinderState& state, HWND window,
                        const platform::Image& templ, POINT& out, int left, int top, int right, int bottom);

// FindTemplateInArea with the program's bitmap resource of that id; false when it is missing.
bool FindBitmapInArea(const platform::Desktop& desktop, const FinderState& state, HWND window, int resourceId,
                      POINT& out, RECT area);

// CountColorPixels over the area of the window.
int CountColorInArea(const platform::Desktop& desktop, const FinderState& state, HWND window, COLORREF color, RECT area,
                     int tolerance);

}  // namespace screen
