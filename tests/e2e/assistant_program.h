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
