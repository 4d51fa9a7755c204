// A program started by an end-to-end test: its own process group, its output in files, and
// ended (the whole group, by its id) when the object goes, on every path out of the test.
// Thread rule: one thread owns the object.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct ProgramStart {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // "NAME=value" entries put in place of the test's own
    std::filesystem::path outputFile;      // takes the program's standard output and error output
};

class ChildProcess {
public:
    explicit ChildProcess(const ProgramStart& start);
    // Ends the process group: SIGTERM, then SIGKILL when it has not ended within kEndTimeout.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    static constexpr std::chrono::seconds kEndTimeout{5};

    bool Started() const { return m_pid > 0; }
    // The process's id (its group's too); -1 when it could not be started.
    pid_t Pid() const { return m_pid; }
    // True while the program has not ended (it is reaped when it has).
    bool Running();
    // What the program has written to its output file so far.
    std::string Output() const;

private:
    // Waits up to the timeout for the program to end; true when it has.
    bool AwaitEnd(std::chrono::milliseconds timeout);

    std::filesystem::path m_outputFile;
    pid_t m_pid = -1;
    bool m_ended = false;
};

}  // namespace e2e
