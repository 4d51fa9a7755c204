// The assistant program as its user runs it: the built program placed in a folder of its own with
// the settings file the test wrote beside it (the program reads its settings from its own folder),
// started on the harness's display.
#pragma once

#include "child_process.h"

#include "app/settings/program_options.h"

#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

// The options for a run: always on top, automatic play at 450 ms a step, hints only on request,
// no sound, computer players for empty seats, join requests accepted, no play-time limit.
//
// At the fastest speed (200 ms a step) a busy machine can let the program read the screen from
// before its last click and click a panel that is no longer there, which the site ignores: a
// window or a browser shows its new screen late when it gets no processor. 450 ms a step gives
// the site 900 ms to repaint before the next reading; from 500 ms on the program reads a second
// time 100 ms after answering a box.
ProgramOptions PlayOptions();

class AssistantProgram {
public:
    // Places `program` in `folder` (a hard link, or a copy where the folder lies on another file
    // system), saves `options` in the settings file beside it, and starts it there.
    AssistantProgram(const std::filesystem::path& program, const ProgramOptions& options,
                     const std::filesystem::path& folder);

    bool Started() const { return m_process && m_process->Started(); }
    bool Running() { return m_process && m_process->Running(); }
    pid_t Pid() const { return m_process ? m_process->Pid() : -1; }
    std::string Output() const { return m_process ? m_process->Output() : std::string(); }
    // Why it could not be placed or started; empty when it was.
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_problem;
    std::unique_ptr<ChildProcess> m_process;
};

}  // namespace e2e
