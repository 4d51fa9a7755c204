// A list of equal-sized pictures cut from strips, drawn whole by index: the board's rank glyphs.
// Thread rule: filled once on the user-interface thread before any other thread starts; then
// only read.
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"

#include <vector>

namespace board {

constexpr UINT ILC_COLOR24 = 0x0018;

class ImageList {
public:
    // Starts an empty list of cellWidth x cellHeight pictures. Growth counts are accepted for the
    // caller's sake; the list grows as needed.
    bool Create(int cellWidth, int cellHeight, UINT flags, int initialCount, int growCount);

    // Cuts the strip into cells, left to right, from its top rows; a strip narrower or lower than
    // one cell adds nothing. The list has no mask, so the mask colour changes nothing and every
    // cell keeps its background. Returns the index of the first cell added, -1 when none was.
    int AddMasked(const platform::Image& strip, COLORREF maskColor);

    int GetImageCount() const { return static_cast<int>(m_cells.size()); }
    SIZE GetCellSize() const { return SIZE{m_nCellWidth, m_nCellHeight}; }
    // The cell's picture; an empty picture for an index out of range.
    const platform::Image& GetImage(int index) const;

    // Copies cell `index` whole onto the canvas with its top-left corner at `at`, clipped to the
    // canvas; an index out of range draws nothing.
    void Draw(platform::Image& canvas, int index, POINT at) const;

private:
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    std::vector<platform::Image> m_cells;
};

}  // namespace board
