#include "board_counters.h"

#include "board/board_layout.h"
#include "picture_search.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/resources.h"

namespace e2e {
namespace {

// The board's background picture, whose size is the board's, and how many of its top rows locate it.
constexpr int kBoardBackgroundId = 577;
constexpr int kBoardTopRows = 8;

platform::Services ServicesOver(platform::Desktop& desktop)
{
    return platform::Services{desktop, platform::SystemClock(), platform::DefaultRandom()};
}

// The index of the first paint whose area matches the capture's, if any.
template <typename Paint>
std::optional<int> MatchingCount(const platform::Image& capture, POINT boardAt, const RECT& area, int mostCount,
                                 Paint paint)
{
    const POINT areaAt{boardAt.x + area.left, boardAt.y + area.top};
    for (int count = 0; count <= mostCount; ++count) {
        if (PictureAt(capture, Crop(paint(count), area), areaAt))
            return count;
    }
    return std::nullopt;
}

}  // namespace

BoardCounters::BoardCounters()
    : m_board(ServicesOver(m_desktop)),
      m_background(platform::LoadBitmapResource(kBoardBackgroundId)),
      m_backgroundTop(Crop(m_background, RECT{0, 0, m_background.width, kBoardTopRows}))
{
}

platform::Image BoardCounters::PaintWith(int games, int won)
{
    {
        const board::Board::Guard locked = m_board.LockBoard();
        m_board.m_nGames = games;
        m_board.m_nWon = won;
    }
    return m_board.OnPaint(SIZE{m_background.width, m_background.height}, m_textPainter);
}

BoardCounts BoardCounters::Read(const platform::Image& capture, int mostCount)
{
    const std::optional<POINT> found = FindPicture(capture, m_backgroundTop);
    if (!found)
        return {};
    const POINT boardAt = *found;
    BoardCounts counts;
    counts.games = MatchingCount(capture, boardAt, board::kGamesTextRect, mostCount,
                                 [this](int count) { return PaintWith(count, 0); });
    counts.won = MatchingCount(capture, boardAt, board::kWonTextRect, mostCount,
                               [this](int count) { return PaintWith(0, count); });
    return counts;
}

}  // namespace e2e
