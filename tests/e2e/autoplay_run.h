// One end-to-end run of automatic play as a user makes it: the game table is up, the assistant is
// started with the options the test chose, its Autoplay button is pressed, the games are played
// until the table's log holds the wanted number of game ends and the program has counted them,
// and its Stop button is pressed. Play ends early when the judge finds a fault in the log, when
// it stalls or when a program ends. A table of any kind will do (see GameTable).
// Thread rule: the thread of the process's QGuiApplication.
#pragma once

#include "board_counters.h"
#include "game_table.h"
#include "screen_user.h"

#include "app/settings/program_options.h"

#include <filesystem>
#include <string>

namespace e2e {

struct AutoplayPlan {
    std::filesystem::path assistantProgram;  // the built program
    ProgramOptions options;                  // saved in its settings file
    std::filesystem::path folder;            // where the program runs from, emptied by the caller
    int games = 2;
};

struct AutoplayOutcome {
    // Why the run could not go as planned; empty when it did.
    std::string problem;
    // The site's log once automatic play had stopped.
    std::string siteLog;
    // What the program's board showed then.
    BoardCounts counted;
    // What the programs wrote to their output, for a failure's message.
    std::string assistantOutput;
};

AutoplayOutcome PlayGames(ScreenUser& user, GameTable& table, const AutoplayPlan& plan);

}  // namespace e2e
