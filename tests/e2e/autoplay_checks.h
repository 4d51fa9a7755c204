// The checks of a finished end-to-end autoplay run against the site's log.
#pragma once

#include "autoplay_run.h"
#include "game_table.h"

namespace e2e {

// The run went as planned and the site's log judges it sound: the games played, the program's
// counters the site's, every decision legal on the table shown.
void ExpectPlayedAsTheSiteLogged(const AutoplayOutcome& outcome, const AutoplayPlan& plan, const GameTable& table);

}  // namespace e2e
