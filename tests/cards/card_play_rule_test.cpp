/*
 * Checks which hand card the play rule picks when leading, playing in the middle, playing last and
 * discarding. Each row of a table becomes a TableState through StateFor, and ExpectChoices
 * compares both the returned flag and the index. Dull cards are never picked, though they still
 * count for the length of the up suit.
 */
#include "cards/card_play_rule.h"

#include "card_notation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PlayCase {
    const char* why;
    const char* hand;  // '*' marks a playable card
    const char* east;
    const char* west;
    const char* north;
    int trump;
    int southSuit;  // the up-suit count counts hand cards of this suit
    bool discard;
    bool chosen;
    int index;
};

TableState StateFor(const PlayCase& c)
{
    TableState state;
    state.m_hand = MakeHand(c.hand);
    state.m_south = MakeCard("back");
    // The notation gives a face-down card no suit, so it is set separately; the up-suit count goes
    // by it.
    state.m_south.SetSuit(c.southSuit);
    state.m_east = MakeCard(c.east);
    state.m_west = MakeCard(c.west);
    state.m_north = MakeCard(c.north);
    state.m_nTrump = c.trump;
    state.m_bDiscardPhase = c.discard;
    return state;
}

void ExpectChoices(const std::vector<PlayCase>& cases)
{
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts outside every hand below, so a call that leaves the index alone fails. With
        // nothing to choose, 0 is expected.
        int index = 7;
        EXPECT_EQ(rules::ChooseCard(StateFor(c), index), c.chosen);
        EXPECT_EQ(index, c.index);
    }
}

TEST(CardPlayRuleTest, NothingPlayable)
{
    ExpectChoices({
        {"empty hand", "", "--", "--", "--", H, H, false, false, 0},
        {"empty hand while discarding", "", "--", "--", "--", H, H, true, false, 0},
        {"no bright card", "AS KD 9H", "9C", "--", "--", H, H, false, false, 0},
        {"no bright card while discarding", "AS KD 9H", "--", "--", "--", H, H, true, false, 0},
    });
}

TEST(CardPlayRuleTest, TheOnlyPlayableCard)
{
    ExpectChoices({
        {"leading", "AC QS 9H* KD AD", "--", "--", "--", H, H, false, true, 2},
        {"playing last", "AC QS 9H* KD AD", "AH", "JH", "KH", H, H, false, true, 2},
        {"discarding", "AC QS 9H* KD AD", "--", "--", "--", S, S, true, true, 2},
    });
}

TEST(CardPlayRuleTest, Leading)
{
    // An off-trump ace leads first, then king, queen, jack and ten. The ten is dropped once three
    // hand cards are of the up suit: with AC 9C the lead is still TH, but with AC 9C TC it is AC,
    // the strongest playable card.
    ExpectChoices({
        {"the off-trump ace, not the ace of trump", "QS* AH* AC*", "--", "--", "--", H, D, false, true, 2},
        {"a king before a queen", "QS* KD*", "--", "--", "--", H, D, false, true, 1},
        {"a playable ace only", "AS QD* KC*", "--", "--", "--", H, D, false, true, 2},
        {"the left bower leads as an off-trump jack", "9D* JS* TH*", "--", "--", "--", C, D, false, true, 1},
        {"a queen before a jack", "JD* QS* TH*", "--", "--", "--", C, D, false, true, 1},
        {"a ten when nothing higher is off trump", "TH* 9D* AC*", "--", "--", "--", C, D, false, true, 0},
        {"up suit of two still leads a ten", "TH* 9D* AC* 9C", "--", "--", "--", C, C, false, true, 0},
        {"long up suit: no ten, the strongest instead", "TH* 9D* AC* 9C TC", "--", "--", "--", C, C, false, true, 2},
        {"long up suit still leads an off-trump ace", "9C* AH* TC QC", "--", "--", "--", C, C, false, true, 1},
        {"a nine is never led by rank: the strongest", "9S* 9D* AH*", "--", "--", "--", H, D, false, true, 2},
        {"without trump every card is off trump", "9H* AS*", "--", "--", "--", kNoTrump, D, false, true, 1},
    });
}

TEST(CardPlayRuleTest, PlayingLast)
{
    // With all three others played, the first winner in hand order is enough: TH is taken before
    // JS and AS. A greyed slot counts as played, so KH wins at index 0 where play in the middle
    // would take the stronger AH.
    ExpectChoices({
        {"the first card that beats all three", "QH* AH* 9C*", "TH", "9H", "KH", S, S, false, true, 1},
        {"the first winner, not the strongest", "TH* JS* AS*", "9H", "9D", "9C", S, S, false, true, 0},
        {"no winner: the weakest", "KH* 9D* QC*", "JS", "9H", "TD", S, S, false, true, 1},
        {"a greyed back counts as played", "KH* AH*", "9H", "TH", "grey", S, S, false, true, 0},
    });
}

TEST(CardPlayRuleTest, PlayingInTheMiddle)
{
    // At least one other seat is still to play, so the strongest winner is taken. Among equal
    // winners the earlier card is kept, but among equal losers the later one: QD and QS tie and
    // index 3 is chosen.
    ExpectChoices({
        {"the strongest winner: the right bower", "TS* JH* AC*", "9S", "--", "--", H, H, false, true, 1},
        {"winners that tie: the earlier one", "AS* AC*", "9S", "--", "--", H, H, false, true, 0},
        {"a later stronger winner replaces the choice", "KS* TS* AD*", "--", "9S", "QD", C, C, false, true, 2},
        {"no winner: the weakest, later card on a tie", "AS* KC* QD* QS*", "JH", "--", "--", H, H, false, true, 3},
        {"a dull card is never chosen", "JH 9S* TS*", "9D", "--", "--", H, H, false, true, 2},
    });
}

TEST(CardPlayRuleTest, Discarding)
{
    // The weakest playable card goes, whatever lies on the table. Trump ranks above plain cards,
    // so AS goes before the nine of trump.
    ExpectChoices({
        {"the weakest, later card on a tie", "KS* 9D* 9C*", "--", "--", "--", H, H, true, true, 2},
        {"dull cards are never discarded", "9C KS* QD*", "--", "--", "--", H, H, true, true, 2},
        {"a trump is kept over a plain ace", "9H* AS*", "--", "--", "--", H, H, true, true, 1},
        {"the discard ignores the trick", "KS* 9D*", "TH", "9S", "--", C, C, true, true, 1},
    });
}

}  // namespace
