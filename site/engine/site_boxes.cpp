/*
 * Moves the one current box from state to state. Tricks, deals and the game end can put a box up;
 * Press and TimeOut take it down or replace it with the next of its chain. Press acts only on a
 * button that ButtonsOf lists for the current box, so the two have to agree. The random choices
 * come from the caller's generator, so the order of calls decides what each call draws.
 */
#include "site/engine/site_boxes.h"

#include <algorithm>

namespace site {

namespace {

// The division drops the remainder: a rate of 100 gives 20 in a thousand per trick, and a rate
// below 5 gives 0, so no box then follows a trick.
constexpr int kTricksPerOccasion = 5;

const std::vector<BoxKind>& InterludeKinds()
{
    static const std::vector<BoxKind> kinds = {
        BoxKind::kNotice,        BoxKind::kOrangeBox, BoxKind::kNoBox,
        BoxKind::kFixedOk,       BoxKind::kFixedOk2,  BoxKind::kOtherScreen,
        BoxKind::kYesBox,        BoxKind::kOkOrYes,   BoxKind::kOkOrYesYesVariant,
        BoxKind::kOrangeBoxPale,
    };
    return kinds;
}

}  // namespace

std::vector<BoxButton> ButtonsOf(BoxKind box)
{
    switch (box) {
    case BoxKind::kGameEndWon:
    case BoxKind::kGameEndLost:
    case BoxKind::kOkOverTable: return {BoxButton::kOk};
    case BoxKind::kOkOrYes:
    case BoxKind::kOkOrYesYesVariant: return {BoxButton::kOk, BoxButton::kYes};
    case BoxKind::kOrangeBox:
    case BoxKind::kOrangeBoxPale: return {BoxButton::kOrange};
    case BoxKind::kJoinRequest: return {BoxButton::kYes, BoxButton::kNo};
    case BoxKind::kEmptySeat: return {BoxButton::kWaitForPlayer, BoxButton::kUseComputerPlayers};
    case BoxKind::kPlayAgain:
    case BoxKind::kPlayAgainFixed: return {BoxButton::kPlayAgain};
    case BoxKind::kNoBox: return {BoxButton::kNo};
    case BoxKind::kFixedOk:
    case BoxKind::kFixedOk2: return {BoxButton::kClose};
    case BoxKind::kYesBox: return {BoxButton::kYes};
    case BoxKind::kStartGame: return {BoxButton::kStartGame};
    case BoxKind::kNone:
    case BoxKind::kNotice:
    case BoxKind::kOtherScreen: return {};
    }
    return {};
}

bool ClosesByItself(BoxKind box) { return box == BoxKind::kNotice || box == BoxKind::kOtherScreen; }

void SiteBoxes::AfterTrick(SplitMix64& random)
{
    if (!IsUp() && Occurs(random, m_ratePerMille / kTricksPerOccasion)) m_current = BoxKind::kOkOverTable;
}

void SiteBoxes::AfterDeal(SplitMix64& random)
{
    if (IsUp() || !Occurs(random, m_ratePerMille)) return;
    // Refilled only when empty, so each of the ten kinds comes up once per bag; the last of one
    // bag may still equal the first of the next.
    if (m_interludeBag.empty()) {
        m_interludeBag = InterludeKinds();
        Shuffle(m_interludeBag, random);
    }
    m_current = m_interludeBag.back();
    m_interludeBag.pop_back();
}

void SiteBoxes::AtGameEnd(bool won) { m_current = won ? BoxKind::kGameEndWon : BoxKind::kGameEndLost; }

bool SiteBoxes::Press(BoxButton button, SplitMix64& random)
{
    const std::vector<BoxButton> buttons = ButtonsOf(m_current);
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) return false;

    switch (m_current) {
    case BoxKind::kGameEndWon:
    case BoxKind::kGameEndLost: m_current = random.Chance(1, 2) ? BoxKind::kPlayAgain : BoxKind::kPlayAgainFixed; break;
    case BoxKind::kPlayAgain:
    case BoxKind::kPlayAgainFixed:
        m_current = BoxKind::kNone;
        // Cleared with each Play Again, since a Yes to an awaited player leaves it set; a stale
        // true would send a later No to the empty seat instead of Start Game.
        m_playerWaitedFor = false;
        if (Occurs(random, m_ratePerMille)) {
            m_current = random.Chance(1, 2) ? BoxKind::kJoinRequest : BoxKind::kEmptySeat;
        }
        break;
    case BoxKind::kJoinRequest:
        // Turning away the player the table waited for leaves the seat empty.
        m_current = button == BoxButton::kNo && m_playerWaitedFor ? BoxKind::kEmptySeat : BoxKind::kStartGame;
        break;
    case BoxKind::kEmptySeat:
        m_playerWaitedFor = button == BoxButton::kWaitForPlayer;
        m_current = m_playerWaitedFor ? BoxKind::kJoinRequest : BoxKind::kStartGame;
        break;
    default: m_current = BoxKind::kNone; break;
    }
    return true;
}

void SiteBoxes::TimeOut()
{
    if (ClosesByItself(m_current)) m_current = BoxKind::kNone;
}

bool SiteBoxes::Occurs(SplitMix64& random, int perMille) const
{
    // The test comes before the cast, which would turn a negative rate into a huge unsigned
    // number; the cap keeps the chance at 1000 in 1000.
    return perMille > 0 && random.Chance(static_cast<std::uint64_t>(std::min(perMille, 1000)), 1000);
}

}  // namespace site
