// The painting of a known table, compared pixel for pixel with the checked-in picture
// data/board_mid_hand.bmp, which a person can open to see the board. The counters' text is left
// out (the recording text painter draws nothing), so the picture holds no font's pixels. The
// picture itself is checked to show the plaque, the tracker, the hand, the tricks, the trump and
// the arrow at the board's layout positions, so a rewritten picture cannot carry a moved layout.
// EUCHRE_UPDATE_GOLDEN=1 in the environment writes the picture anew instead of comparing.
#include "board/board.h"

#include "board/card_pictures.h"
#include "board/euchre_board.h"
#include "cards/card.h"
#include "cards/move.h"
#include "cards/table_state.h"
#include "platform/bmp_reader.h"
#include "platform/image.h"
#include "tests/board/paint_fixture.h"
#include "tools/common/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace board_test {
namespace {

const std::filesystem::path kGoldenPath = std::filesystem::path(EUCHRE_PAINT_GOLDEN_DIR) / "board_mid_hand.bmp";

platform::Image ReadBmp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return platform::DecodeBmp(bytes);
}

// Third trick of a hand, hearts trump, the player to play with the hint on: the tracker with two
// tricks played and two marks, four cards in hand (two playable), the history of two full tricks
// and the current one under way with one unrecognised card, and the arrow over the proposed card.
void SetMidHand(board::CEuchreBoard& board)
{
    board.m_bTableShown = true;
    board.m_bShowHint = true;
    TableState& state = board.m_state;
    state.Reset();
    state.m_nTrump = Card::kSuitHearts;
    state.m_south.SetRank(Card::kRankBack);

    const Card played[3][4] = {
        // north, east, south, west
        {MakeCard(14, 3), MakeCard(9, 3), MakeCard(10, 3), MakeCard(12, 3)},
        {MakeCard(11, 2), MakeCard(9, 2), MakeCard(13, 2), MakeCard(10, 1)},
        {MakeCard(12, 4), MakeCard(0, 0), MakeCard(100, 0), MakeCard(14, 4)},
    };
    for (int t = 0; t < 3; ++t)
        for (int row = 0; row < 4; ++row) {
            state.m_history[row][t] = played[t][row];
            if (played[t][row].m_nRank >= 9 && played[t][row].m_nRank <= 14)
                state.m_bUnplayed[played[t][row].m_nRank - 9][played[t][row].m_nSuit - 1] = FALSE;
        }
    state.m_nTrick = 2;
    state.m_bMarked[Card::kRankJack - 9][Card::kSuitDiamonds - 1] = TRUE;  // the left bower
    state.m_bMarked[Card::kRankAce - 9][Card::kSuitHearts - 1] = TRUE;

    state.m_hand.Add(MakeCard(Card::kRankAce, Card::kSuitHearts, true));
    state.m_hand.Add(MakeCard(Card::kRankNine, Card::kSuitClubs, false));
    state.m_hand.Add(MakeCard(Card::kRankQueen, Card::kSuitHearts, true));
    state.m_hand.Add(MakeCard(Card::kRankKing, Card::kSuitDiamonds, false));
    board.m_moves = {HandCardMove(0, POINT{296, 286})};
    board.m_nGames = 3;
    board.m_nWon = 2;
}

TEST_F(PaintTest, AKnownTableIsPaintedAsTheGoldenPicture)
{
    SetMidHand(board);
    const platform::Image painting = Paint();

    if (const char* update = std::getenv("EUCHRE_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        const tools::BmpWriteResult written = tools::WriteBmp24(kGoldenPath, painting);
        ASSERT_TRUE(written.ok) << written.status;
    }
    const platform::Image golden = ReadBmp(kGoldenPath);
    ASSERT_FALSE(golden.Empty()) << "cannot read " << kGoldenPath;
    ASSERT_EQ(golden.width, painting.width);
    ASSERT_EQ(golden.height, painting.height);
    int differing = 0;
    for (int y = 0; y < golden.height; ++y)
        for (int x = 0; x < golden.width; ++x)
            if (golden.At(x, y) != painting.At(x, y) && ++differing <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": painted " << std::hex << painting.At(x, y)
                              << ", golden " << golden.At(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(PaintTest, TheGoldenPictureShowsTheTableWhereTheBoardsLayoutPutsIt)
{
    // The golden picture was written by the painting itself; here it is held to the layout.
    SetMidHand(board);
    const platform::Image golden = ReadBmp(kGoldenPath);
    ASSERT_EQ(golden.width, kBoardSize.cx);
    ASSERT_EQ(golden.height, kBoardSize.cy);

    EXPECT_TRUE(ShowsPicture(golden, board.m_bmpResetPlaque, POINT{186, 75})) << "the plaque";
    EXPECT_TRUE(ShowsPicture(golden, board.m_bmpArrow, POINT{156, 150})) << "the arrow over hand card 0";
    EXPECT_TRUE(ShowsPicture(golden, board::g_bmpHeart, POINT{146, 168})) << "the trump";
    const struct {
        const char* what;
        Card card;
        POINT at;
    } cards[] = {
        {"tracker: the marked ace of hearts, first cell of the hearts block", MakeCard(14, 2, true, true), {116, 45}},
        {"tracker: the nine of clubs, last cell of the clubs block", MakeCard(9, 4, true), {95, 45}},
        {"tracker: the king of diamonds, second cell of the diamonds block", MakeCard(13, 1, true), {133, 16}},
        {"hand card 3, on top of the others", MakeCard(13, 1, false), {193, 150}},
        {"trick 0, north", MakeCard(14, 3), {28, 74}},
        {"trick 1, east", MakeCard(9, 2), {106, 88}},
        {"trick 1, south", MakeCard(13, 2), {88, 102}},
        {"trick 2, west", MakeCard(14, 4), {130, 88}},
        {"trick 2, east: an unrecognised card drawn empty", MakeCard(100, 0), {166, 88}},
    };
    for (const auto& c : cards) EXPECT_TRUE(ShowsCard(golden, c.card, c.at)) << c.what;
}

}  // namespace
}  // namespace board_test
