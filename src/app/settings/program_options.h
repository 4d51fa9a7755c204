// ProgramOptions: the user's settings, the fourteen keys of the settings file's "OPTIONS"
// section. A plain record: the defaults are the member initialisers, copies are independent.
// Flags count as on when non-zero. Thread rules: user-interface thread only.
#pragma once

#include "app/settings/config.h"

#include <string>

inline constexpr char kOptionsSection[] = "OPTIONS";

struct ProgramOptions {
    int nPredict = 0;
    int bUseRobot = 1;  // fill an empty seat with computer players
    int bTreasureChests = 0;
    int bSaveGoldCards = 0;
    int AlwaysOnTop = 1;
    int AlwaysHint = 1;
    int MinimizeToTray = 0;
    int AlwaysPlayAgain = 1;
    int PlayTime = 0;  // 1 to 6: stop after 1, 2, 4, 8, 16 hours or 1 day; else no limit
    int PlaySoundStartup2 = 0;
    std::string SoundFile = "Morvane.wav";
    int PlaySpeed = 1000;  // automatic-play step interval, milliseconds
    int AllowJoin = 1;     // let a player who asks join the table
    int UseWildCard = 1;

    // Overwrites every field from the "OPTIONS" section; a missing key gives its default.
    // Writes nothing.
    void Load(const CConfig& config = CConfig());
    // Writes all fourteen keys to the "OPTIONS" section.
    void Save(const CConfig& config = CConfig()) const;

    friend bool operator==(const ProgramOptions&, const ProgramOptions&) = default;
};

// The play-speed slider's unit in milliseconds ("PlaySpeedMin", default 500) and its upper
// end ("PlaySpeedMax", default 5000): read from "OPTIONS", never written.
int GetPlaySpeedMin(const CConfig& config = CConfig());
int GetPlaySpeedMax(const CConfig& config = CConfig());
