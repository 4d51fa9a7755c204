/*
 * Cuts picture strips into cells that each own their pixels, and paints a cell by index. Create
 * has to run first, since it sets the cell size that AddMasked divides the strip by. Drawing goes
 * through GetImage, whose empty picture for a bad index makes the paint loops run zero times.
 */
#include "board/image_list.h"

#include <cstddef>
#include <utility>

namespace board {

bool ImageList::Create(int cellWidth, int cellHeight, UINT /*flags*/, int initialCount, int /*growCount*/)
{
    if (cellWidth <= 0 || cellHeight <= 0) return false;
    m_nCellWidth = cellWidth;
    m_nCellHeight = cellHeight;
    m_cells.clear();
    m_cells.reserve(static_cast<std::size_t>(initialCount > 0 ? initialCount : 0));
    return true;
}

int ImageList::AddMasked(const platform::Image& strip, COLORREF /*maskColor*/)
{
    if (m_nCellWidth <= 0 || strip.Empty() || strip.height < m_nCellHeight) return -1;
    // Columns left over at the right are dropped: a strip 50 wide with cells of 16 gives 3 cells.
    const int count = strip.width / m_nCellWidth;
    if (count == 0) return -1;
    // Taken before the cells are added, so a second strip continues the numbering of the first.
    const int first = GetImageCount();
    for (int cell = 0; cell < count; ++cell) {
        platform::Image picture;
        picture.width = m_nCellWidth;
        picture.height = m_nCellHeight;
        picture.pixels.reserve(static_cast<std::size_t>(m_nCellWidth) * m_nCellHeight);
        for (int y = 0; y < m_nCellHeight; ++y)
            for (int x = 0; x < m_nCellWidth; ++x) picture.pixels.push_back(strip.At(cell * m_nCellWidth + x, y));
        m_cells.push_back(std::move(picture));
    }
    return first;
}

const platform::Image& ImageList::GetImage(int index) const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const platform::Image kNone;
    if (index < 0 || index >= GetImageCount()) return kNone;
    return m_cells[static_cast<std::size_t>(index)];
}

void ImageList::Draw(platform::Image& canvas, int index, POINT at) const
{
    const platform::Image& cell = GetImage(index);
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const int cx = at.x + x;
            const int cy = at.y + y;
            if (cx >= 0 && cy >= 0 && cx < canvas.width && cy < canvas.height) canvas.At(cx, cy) = cell.At(x, y);
        }
    }
}

}  // namespace board
