/*
 * Sets the fields an automatic-play run depends on and leaves the others at the defaults of their
 * types.
 */
#include "run_settings.h"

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
    // The window's place and fixed size stay at their defaults, so it opens at 900, 100 unless the
    // caller changes windowAt afterwards.
    PracticeTableSettings settings;
    settings.seed = seed;
    settings.paceMs = 60;
    settings.trickShowMs = 450;
    settings.boxTimeoutMs = 700;
    return settings;
}

int GamesToPlay()
{
    constexpr int kDefaultGames = 2;
    return test_support::GamesToPlay(kDefaultGames);
}

}  // namespace e2e
