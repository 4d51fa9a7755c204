// The site's boxes: which one is up, which buttons close it and what comes after it.
// The game end leads through Play Again (one of its two forms) and, now and then, a player who
// asks to join or an empty seat, to Start Game; between deals and over a finished trick the site
// now and then shows one of its other boxes. How often is the rate: the chance, in thousandths,
// that an occasion shows a box.
// Not thread-safe; owned by one engine.
#pragma once

#include "site/engine/prng.h"
#include "site/render/table_view.h"

#include <vector>

namespace site {

// The buttons that close a box (none for the notice and the other screen, which go by themselves).
std::vector<BoxButton> ButtonsOf(BoxKind box);

// Boxes without a button: they close after a while.
bool ClosesByItself(BoxKind box);

class SiteBoxes {
public:
    explicit SiteBoxes(int ratePerMille) : m_ratePerMille(ratePerMille) {}

    BoxKind Current() const { return m_current; }
    bool IsUp() const { return m_current != BoxKind::kNone; }

    // Occasions. Each may put a box up; a box already up stays.
    void AfterTrick(SplitMix64& random);  // the OK box over the finished trick, at a fifth of the rate
    void AfterDeal(SplitMix64& random);   // one of the interlude boxes, in turn from a shuffled bag
    void AtGameEnd(bool won);             // the game-end box, always

    // The user pressed a button of the box that is up. False (and nothing changes) when the box
    // has no such button. The next box of a chain may follow at once.
    bool Press(BoxButton button, SplitMix64& random);
    // A box that closes by itself goes.
    void TimeOut();

private:
    bool Occurs(SplitMix64& random, int perMille) const;

    int m_ratePerMille;
    BoxKind m_current = BoxKind::kNone;
    bool m_playerWaitedFor = false;       // the join request follows "Wait for Player"
    std::vector<BoxKind> m_interludeBag;  // still to show in this round of the bag
};

}  // namespace site
