#include "run_settings.h"

#include <cstdlib>

namespace e2e {

ProgramOptions PlayOptions()
{
    ProgramOptions options;
    options.AlwaysOnTop = 1;  // the screen shows its buttons whatever window comes to the front
    options.PlaySpeed = 450;
    options.AlwaysHint = 0;
    options.PlaySoundStartup2 = 0;
    options.MinimizeToTray = 0;
    options.bUseRobot = 1;
    options.AllowJoin = 1;
    options.PlayTime = 0;
    return options;
}

PracticeTableSettings BriskTable(std::uint64_t seed)
{
    PracticeTableSettings settings;
    settings.seed = seed;
    settings.paceMs = 60;
    settings.trickShowMs = 450;
    settings.boxTimeoutMs = 700;
    return settings;
}

int PositiveSetting(const char* variable, int fallback)
{
    const char* text = std::getenv(variable);
    const int value = text != nullptr ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

int GamesToPlay()
{
    constexpr int kDefaultGames = 2;
    return PositiveSetting("EUCHRE_E2E_GAMES", kDefaultGames);
}

}  // namespace e2e
