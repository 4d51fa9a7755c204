// The practice table's game: deals, bidding, play and scoring to 10 with three computer players,
// the site's boxes at the moments a site shows them, and the log of the south seat's decisions.
// The south seat is the user: the engine waits for its bid, discard or card, and for the buttons
// of the boxes. The other seats act on Tick, one step at a time, no sooner than the pace after
// the step before; a finished trick stays on the table for the trick time and a box without a
// button for the box time. The caller owns the clock: the engine never sleeps.
// Deterministic for a seed: the cards come from one SplitMix64 stream, the boxes and the looks
// from another, and the computer players draw nothing.
// Thread rule: not thread-safe; the owner serialises every call.
#pragma once

#include "platform/win_types.h"
#include "site/engine/deal_view.h"
#include "site/engine/decision_log.h"
#include "site/engine/euchre_deal.h"
#include "site/engine/prng.h"
#include "site/engine/site_boxes.h"
#include "site/render/table_view.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace site {

struct EngineOptions {
    std::uint64_t seed = 1;
    // Chance (0..1) that an occasion shows a box: the end of a deal (one of the site's other
    // boxes), Play Again (a join request or an empty seat), a finished trick (the OK box, at a
    // fifth of the rate). The game-end box and Play Again always come.
    double boxRate = 0.1;
    DWORD paceMs = 700;         // between two steps of the computer players
    DWORD trickShowMs = 1500;   // how long a finished trick stays on the table
    DWORD boxTimeoutMs = 3000;  // how long a box without a button stays up
};

class PracticeEngine {
public:
    // log: the stream for the JSON lines, owned by the caller and kept alive; null for none.
    // The first deal is dealt at once.
    PracticeEngine(const EngineOptions& options, std::ostream* log);

    // Advances the computer players by at most one step when the pace allows; true when it took
    // one. nowMs is the caller's clock (wrapping milliseconds); the first call only starts the count.
    bool Tick(DWORD nowMs);

    // A click the table understood. True when it acted; false (counted in IgnoredActions) when
    // nothing on the screen takes that action now.
    bool Apply(const SiteAction& action);

    // The screen as it stands.
    TableView View() const;

    // True while nothing happens until the south seat acts (its turn, or a box with buttons).
    bool AwaitingSouth() const;

    int GameNumber() const { return m_game; }  // 1 for the first game
    int GamesCompleted() const { return m_gamesCompleted; }
    int DealNumber() const { return m_dealNumber; }         // 1 for the first deal of each game
    std::array<int, 2> Scores() const { return m_scores; }  // north-south, east-west
    int IgnoredActions() const { return m_ignored; }
    const EuchreDeal& CurrentDeal() const { return *m_deal; }

private:
    DWORD CurrentDelayMs() const;
    void Step();
    void StartGame();
    void StartDeal();
    void PlayComputerSeat();
    void AfterPlay();
    void EndDeal();
    bool ApplyToDeal(const SiteAction& action);
    void LogDecision(Decision::Kind kind, const SiteAction& action);
    void NoteSouthFace();

    EngineOptions m_options;
    SplitMix64 m_cardRandom;
    SplitMix64 m_siteRandom;
    DecisionLog m_log;
    SiteBoxes m_boxes;

    std::optional<EuchreDeal> m_deal;
    DealLook m_look;
    Seat m_dealer = kSouth;
    int m_game = 0;
    int m_dealNumber = 0;
    int m_gamesCompleted = 0;
    bool m_gameOver = false;
    std::array<int, 2> m_scores = {0, 0};
    std::optional<CardFace> m_southLastFace;
    int m_ignored = 0;

    bool m_clockStarted = false;
    bool m_restartPace = false;
    DWORD m_lastStepMs = 0;
};

}  // namespace site
