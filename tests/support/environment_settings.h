// Counts a test run takes from the environment: how many games to play, how many rounds, and the
// like, each with the test's own default.
#pragma once

namespace test_support {

// The environment variable's value when it is a positive number, else `fallback`.
int PositiveSetting(const char* variable, int fallback);

// How many games an end-to-end run plays: EUCHRE_E2E_GAMES, `defaultGames` when it is not set.
int GamesToPlay(int defaultGames);

}  // namespace test_support
