// A stand-in for the user at the south seat, and a driver that runs a table with it.
#pragma once

#include "site/engine/practice_engine.h"
#include "site/engine/prng.h"
#include "site/render/table_view.h"

namespace site::test {

class SouthPolicy {
public:
    // A null random source always takes the first choice (bid: pass when allowed, else the
    // first suit or order up; cards: the first playable; boxes: the first button).
    explicit SouthPolicy(SplitMix64* random) : m_random(random) {}

    // The action for the screen; kIgnored when the screen wants nothing from south.
    SiteAction Choose(const TableView& view);

private:
    int Pick(int count);

    SplitMix64* m_random;
};

// Runs a table: when the engine waits for south, the policy acts (and the next tick starts the
// pace afresh); otherwise the clock jumps by jumpMs, past any wait, and the engine ticks.
class TableDriver {
public:
    TableDriver(PracticeEngine& engine, SouthPolicy& policy, DWORD jumpMs)
        : m_engine(engine), m_policy(policy), m_jumpMs(jumpMs)
    {}

    // One south action or one tick. Returns the action south took (kIgnored after a tick).
    SiteAction Advance();

private:
    PracticeEngine& m_engine;
    SouthPolicy& m_policy;
    DWORD m_jumpMs;
    DWORD m_nowMs = 0;
};

}  // namespace site::test
