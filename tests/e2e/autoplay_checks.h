// What the end-to-end autoplay tests share: how many games a run plays, the brisk table they play
// at, and the checks of a finished run against the site's log.
#pragma once

#include "autoplay_run.h"
#include "game_table.h"
#include "practice_table_program.h"

namespace e2e {

// EUCHRE_E2E_GAMES, 2 when it is not set.
int GamesToPlay();

// A table that moves briskly: two games take about two minutes of play.
PracticeTableSettings BriskTable();

// The run went as planned and the site's log judges it sound: the games played, the program's
// counters the site's, every decision legal on the table shown.
void ExpectPlayedAsTheSiteLogged(const AutoplayOutcome& outcome, const AutoplayPlan& plan, const GameTable& table);

}  // namespace e2e
