/*
 * Reads the two counters by comparing pictures, not by recognising digits: the background's top
 * rows locate the board in the capture, then each counter's area is compared with paints of 0, 1,
 * 2 and so on until one fits. The paints are kept between reads, so a later read paints only the
 * counts still lacking.
 */
#include "board_counters.h"

#include "board/board_layout.h"
#include "picture_search.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/resources.h"

#include <span>

namespace e2e {
namespace {

// The board's background picture, whose size is the board's, and how many of its top rows locate it.
constexpr int kBoardBackgroundId = 577;
constexpr int kBoardTopRows = 8;

platform::Services ServicesOver(platform::Desktop& desktop)
{
    return platform::Services{desktop, platform::SystemClock(), platform::DefaultRandom()};
}

// The first count whose painted area lies in the capture at the area's place on the board.
std::optional<int> MatchingCount(const platform::Image& capture, POINT boardAt, const RECT& area,
                                 std::span<const platform::Image> paintedAreas)
{
    // The area is relative to the board: with the board found at (4, 43), an area whose left is 10
    // is looked for at x 14 of the capture.
    const POINT areaAt{boardAt.x + area.left, boardAt.y + area.top};
    for (std::size_t count = 0; count < paintedAreas.size(); ++count) {
        if (PictureAt(capture, paintedAreas[count], areaAt)) return static_cast<int>(count);
    }
    return std::nullopt;
}

}  // namespace

// Members are initialised in the order the class declares them: the desktop before the board built
// over it, and the background before the strip cropped from it.
BoardCounters::BoardCounters()
    : m_board(ServicesOver(m_desktop)),
      m_background(platform::LoadBitmapResource(kBoardBackgroundId)),
      m_backgroundTop(Crop(m_background, RECT{0, 0, m_background.width, kBoardTopRows}))
{}

void BoardCounters::PaintCountsUpTo(int mostCount)
{
    // An entry's index is its count, so the lists must grow without gaps: with 3 entries kept and
    // a most of 5, counts 3, 4 and 5 are painted.
    while (static_cast<int>(m_gamesAreas.size()) <= mostCount) {
        const int count = static_cast<int>(m_gamesAreas.size());
        {
            const board::Board::Guard locked = m_board.LockBoard();
            m_board.m_nGames = count;
            m_board.m_nWon = count;
        }
        const platform::Image paint = m_board.OnPaint(SIZE{m_background.width, m_background.height}, m_textPainter);
        m_gamesAreas.push_back(Crop(paint, board::kGamesTextRect));
        m_wonAreas.push_back(Crop(paint, board::kWonTextRect));
    }
}

BoardCounts BoardCounters::Read(const platform::Image& capture, int mostCount)
{
    const std::optional<POINT> found = FindPicture(capture, m_backgroundTop);
    if (!found) return {};
    PaintCountsUpTo(mostCount);
    // An earlier read with a higher most may have left longer lists; passing only the first
    // mostCount + 1 entries keeps larger counts from matching here.
    const auto counts = static_cast<std::size_t>(mostCount) + 1;
    return BoardCounts{MatchingCount(capture, *found, board::kGamesTextRect, {m_gamesAreas.data(), counts}),
                       MatchingCount(capture, *found, board::kWonTextRect, {m_wonAreas.data(), counts})};
}

}  // namespace e2e
