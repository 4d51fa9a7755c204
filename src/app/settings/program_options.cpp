/*
 * Moves the options record to and from the settings file by walking tables that pair a key with a
 * member. Load and Save share the pairs but walk their first ten in different orders, then handle
 * the sound file, then the last three. An integer option therefore needs a pair and a place in the
 * tables of both directions.
 */
#include "app/settings/program_options.h"

#include <array>

namespace {

struct IntOption {
    const char* key;
    // A pointer to member, not to an object: the same entry picks the field in the record being
    // loaded or saved and in the defaults.
    int ProgramOptions::*field;
};

constexpr IntOption kPredict{"nPredict", &ProgramOptions::nPredict};
constexpr IntOption kUseRobot{"bUseRobot", &ProgramOptions::bUseRobot};
constexpr IntOption kTreasureChests{"bTreasureChests", &ProgramOptions::bTreasureChests};
constexpr IntOption kSaveGoldCards{"bSaveGoldCards", &ProgramOptions::bSaveGoldCards};
constexpr IntOption kAlwaysOnTop{"AlwaysOnTop", &ProgramOptions::AlwaysOnTop};
constexpr IntOption kAlwaysHint{"AlwaysHint", &ProgramOptions::AlwaysHint};
constexpr IntOption kMinimizeToTray{"MinimizeToTray", &ProgramOptions::MinimizeToTray};
constexpr IntOption kAlwaysPlayAgain{"AlwaysPlayAgain", &ProgramOptions::AlwaysPlayAgain};
constexpr IntOption kPlayTime{"PlayTime", &ProgramOptions::PlayTime};
// The key text is what the file holds, and it ends in 2 although the constant's name does not.
constexpr IntOption kPlaySoundStartup{"PlaySoundStartup2", &ProgramOptions::PlaySoundStartup2};
constexpr IntOption kPlaySpeed{"PlaySpeed", &ProgramOptions::PlaySpeed};
constexpr IntOption kAllowJoin{"AllowJoin", &ProgramOptions::AllowJoin};
constexpr IntOption kUseWildCard{"UseWildCard", &ProgramOptions::UseWildCard};
constexpr char kSoundFileKey[] = "SoundFile";

// The sound file comes between these two groups, in reading and in writing.
constexpr std::array kReadBeforeSound{
    kPredict,    kUseRobot,       kSaveGoldCards,   kTreasureChests, kAlwaysOnTop,
    kAlwaysHint, kMinimizeToTray, kAlwaysPlayAgain, kPlayTime,       kPlaySoundStartup,
};
// Holds the same ten options as kReadBeforeSound, with kTreasureChests moved up to second. An
// option put in only one of the two would be loaded but not saved, or the reverse.
constexpr std::array kWriteBeforeSound{
    kPredict,    kTreasureChests, kUseRobot,        kSaveGoldCards, kAlwaysOnTop,
    kAlwaysHint, kMinimizeToTray, kAlwaysPlayAgain, kPlayTime,      kPlaySoundStartup,
};
constexpr std::array kAfterSound{kPlaySpeed, kAllowJoin, kUseWildCard};

}  // namespace

void ProgramOptions::Load(const CConfig& config)
{
    // A fresh record supplies the defaults, so a missing key does not keep this object's present
    // value: with PlaySpeed at 700 in memory and no such key, Load gives 1000.
    const ProgramOptions defaults;
    const auto read = [&](const auto& options) {
        for (const IntOption& option : options) {
            this->*option.field = config.GetInt(kOptionsSection, option.key, defaults.*option.field);
        }
    };
    read(kReadBeforeSound);
    SoundFile = config.GetString(kOptionsSection, kSoundFileKey, defaults.SoundFile);
    read(kAfterSound);
}

void ProgramOptions::Save(const CConfig& config) const
{
    // Each option is a separate write to the file, so a failure partway leaves the earlier keys
    // saved and the later ones still tried.
    const auto write = [&](const auto& options) {
        for (const IntOption& option : options) {
            config.WriteInt(kOptionsSection, option.key, this->*option.field);
        }
    };
    write(kWriteBeforeSound);
    config.WriteString(kOptionsSection, kSoundFileKey, SoundFile);
    write(kAfterSound);
}

// Read directly and absent from the tables, so Save does not touch this key or the next one.
int GetPlaySpeedMin(const CConfig& config) { return config.GetInt(kOptionsSection, "PlaySpeedMin", 500); }

int GetPlaySpeedMax(const CConfig& config) { return config.GetInt(kOptionsSection, "PlaySpeedMax", 5000); }
