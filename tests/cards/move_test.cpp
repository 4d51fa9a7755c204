/*
 * Checks the entries that tell where to draw a hint, where to click and which hand card is meant.
 * Builder results are compared with literal coordinates, so a shifted offset shows at once.
 */
#include "cards/move.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MoveTest, ANewEntryIsAllZero)
{
    const Move move{};
    EXPECT_EQ(move.m_ptMarker, (POINT{0, 0}));
    EXPECT_EQ(move.m_ptClick, (POINT{0, 0}));
    EXPECT_EQ(move.m_nHandIndex, 0);
    // Index 0 also means the first hand card, so a zeroed entry does not say "no card"; the button
    // moves use -1 for that.
    EXPECT_EQ(std::vector<Move>(1)[0].m_nHandIndex, 0);
}

TEST(MoveTest, EachKindOfMoveFillsMarkerClickAndIndex)
{
    struct Case {
        const char* name;
        Move move;
        POINT marker;
        POINT click;
        int handIndex;
    };
    const POINT anchor{100, 200};
    // A hand card is clicked 4 pixels in from its point, and card 3's marker lies 33 pixels right
    // of card 0's. From the anchor (100, 200), order-up adds (136, 6) and the pass adds (303, 6).
    const std::vector<Case> cases = {
        {"first hand card", HandCardMove(0, POINT{150, 280}), {156, 150}, {154, 284}, 0},
        {"hand card 3", HandCardMove(3, POINT{286, 286}), {189, 150}, {290, 290}, 3},
        {"order it up", OrderUpMove(anchor), {30, 42}, {236, 206}, -1},
        {"first-round pass", FirstRoundPassMove(anchor), {188, 42}, {403, 206}, -1},
        {"second-round button", NameTrumpMove(POINT{321, 77}), {188, 42}, {321, 77}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.move.m_ptMarker, c.marker);
        EXPECT_EQ(c.move.m_ptClick, c.click);
        EXPECT_EQ(c.move.m_nHandIndex, c.handIndex);
    }
}

TEST(MoveTest, SameHintComparesMarkerAndClickOnly)
{
    const Move card = HandCardMove(2, POINT{180, 286});
    Move otherIndex = card;
    otherIndex.m_nHandIndex = 4;
    Move otherMarker = card;
    otherMarker.m_ptMarker.x += 1;
    Move otherClick = card;
    otherClick.m_ptClick.y += 1;

    EXPECT_TRUE(IsSameHint(card, card));
    EXPECT_TRUE(IsSameHint(card, otherIndex));
    EXPECT_FALSE(IsSameHint(card, otherMarker));
    EXPECT_FALSE(IsSameHint(card, otherClick));
}

}  // namespace
