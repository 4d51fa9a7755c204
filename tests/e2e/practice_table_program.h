// The practice table as its own window program, started at a place on the screen with its site's
// log in a folder of the caller's.
#pragma once

#include "child_process.h"
#include "game_table.h"

#include "platform/win_types.h"
#include "tests/support/test_files.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

struct PracticeTableSettings {
    std::uint64_t seed = 1;
    int paceMs = 700;          // between two steps of the computer players
    int trickShowMs = 1500;    // a finished trick on show
    int boxTimeoutMs = 3000;   // a box without a button up
    POINT windowAt{900, 100};  // where the window's inside goes on the screen
    bool resizable = false;    // the window takes any size (the table stays at its place in it)
};

// The engine's command-line arguments for the settings, with the site's log at `logFile`.
std::vector<std::string> TableArguments(const PracticeTableSettings& settings, const std::filesystem::path& logFile);

class PracticeTableProgram final : public GameTable {
public:
    PracticeTableProgram(const std::filesystem::path& program, const PracticeTableSettings& settings,
                         const std::filesystem::path& folder);

    bool Started() const override { return m_process.Started(); }
    bool Running() override { return m_process.Running(); }
    std::string WindowTitle() const override { return "Practice Table"; }
    std::string LogText() const override { return test_support::FileText(m_logFile); }
    std::string Output() const override { return m_process.Output(); }
    pid_t Pid() const { return m_process.Pid(); }

private:
    std::filesystem::path m_logFile;
    ChildProcess m_process;
};

}  // namespace e2e
