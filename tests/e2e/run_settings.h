// What every automatic-play run of the end-to-end harness shares (the autoplay tests, the soak and
// the demo's Autoplay press): the program's options, the brisk table it plays at, the number of
// games and other counts taken from the environment, and the bounds of the waits.
#pragma once

#include "practice_table_program.h"

#include "app/settings/program_options.h"
#include "tests/support/environment_settings.h"

#include <chrono>
#include <cstdint>

namespace e2e {

// A started program's window shows within this time, however loaded the machine.
inline constexpr std::chrono::seconds kWindowTimeout{30};
// A button of the program's shows one of the faces looked for within this time.
inline constexpr std::chrono::seconds kButtonTimeout{20};
// A button pressed has changed its face within this time, or the user presses again. Stop may
// keep the program's window busy for up to 3 s while the worker ends.
inline constexpr std::chrono::seconds kButtonChangeTimeout{15};
// Play in which the site logs no decision and no game end for this long has stalled.
inline constexpr std::chrono::seconds kStallTimeout{90};
// The longest a game may take, however play goes on.
inline constexpr std::chrono::minutes kLongestGame{6};
// Once play has stopped, the site's log has taken the worker's last click within this time.
inline constexpr std::chrono::seconds kLogSettleTimeout{5};

// The options for a run: always on top, automatic play at 450 ms a step, hints only on request,
// no sound, computer players for empty seats, join requests accepted, no play-time limit.
//
// At the fastest speed (200 ms a step) a busy machine can let the program read the screen from
// before its last click and click a panel that is no longer there, which the site ignores: a
// window or a browser shows its new screen late when it gets no processor. 450 ms a step gives
// the site 900 ms to repaint before the next reading; from 500 ms on the program reads a second
// time 100 ms after answering a box.
ProgramOptions PlayOptions();

// A table that moves briskly, with the site's boxes now and then: two games take about two
// minutes of play. Its window goes where PracticeTableSettings puts it unless the caller moves it.
PracticeTableSettings BriskTable(std::uint64_t seed);

// The runs' other counts (the soak's games, rounds and gaps) come from the environment alike.
using test_support::PositiveSetting;

// How many games an end-to-end autoplay run plays: EUCHRE_E2E_GAMES, 2 when it is not set.
int GamesToPlay();

}  // namespace e2e
