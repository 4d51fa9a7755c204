/*
 * Reads positive counts from environment variables, else gives the caller's default.
 */
#include "tests/support/environment_settings.h"

#include <cstdlib>

namespace test_support {

int PositiveSetting(const char* variable, int fallback)
{
    const char* text = std::getenv(variable);
    // Text such as "abc" gives 0, as unset does; "3x" gives 3.
    const int value = text != nullptr ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

int GamesToPlay(int defaultGames) { return PositiveSetting("EUCHRE_E2E_GAMES", defaultGames); }

}  // namespace test_support
