/*
 * Starts a program as the leader of a new process group, with both its output streams going to one
 * file that Output() reads back. Its end is noticed only by asking: Running() polls and remembers
 * the answer, AwaitEnd() repeats that until a deadline, and the destructor uses both to end the
 * group in stages.
 */
#include "child_process.h"
#include "tests/support/test_files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 20ms;

std::string_view VariableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// This process's environment with the given entries in place of any of the same name.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // Names are compared, not whole entries: an override QT_QPA_PLATFORM=offscreen drops an
        // inherited QT_QPA_PLATFORM=xcb, so the program does not receive both.
        const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](const std::string& setting) {
            return VariableName(setting) == VariableName(text);
        });
        if (!overridden) entries.emplace_back(text);
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

// The pointers lead into the given strings, so those must stay alive and unchanged until the
// spawn; the closing null marks the end of the list for posix_spawn.
std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const ProgramStart& start) : m_outputFile(start.outputFile)
{
    std::vector<std::string> argv{start.program.string()};
    argv.insert(argv.end(), start.arguments.begin(), start.arguments.end());
    std::vector<std::string> environment = MergedEnvironment(start.environment);
    std::vector<char*> argvPointers = PointersTo(argv);
    std::vector<char*> environmentPointers = PointersTo(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = m_outputFile.string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order added, so the file is open by now; duplicating it makes both
    // streams share one write position instead of overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A group of its own, so that ending it also ends whatever it started.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's own id the group's id, which is why kill(-m_pid) reaches the whole
    // group.
    posix_spawnattr_setpgroup(&attributes, 0);
    const std::string path = start.program.string();
    // Failure comes back as a nonzero error number and leaves the id unspecified, hence the reset
    // to -1.
    if (posix_spawn(&m_pid, path.c_str(), &actions, &attributes, argvPointers.data(), environmentPointers.data()) != 0)
        m_pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess()
{
    // Without this guard an id of -1 would turn into kill(1, SIGTERM), aimed at an unrelated
    // process.
    if (m_pid <= 0) return;
    kill(-m_pid, SIGTERM);
    if (!AwaitEnd(kEndTimeout)) {
        kill(-m_pid, SIGKILL);
        AwaitEnd(kEndTimeout);
    }
    // Whatever the program started and left behind in its group goes too.
    kill(-m_pid, SIGKILL);
}

bool ChildProcess::Running()
{
    if (m_pid <= 0 || m_ended) return false;
    // waitpid gives 0 while the child runs and its id once, on reaping it. m_ended keeps that
    // answer, because a further call would return -1 and read as still running.
    m_ended = waitpid(m_pid, nullptr, WNOHANG) == m_pid;
    return !m_ended;
}

bool ChildProcess::AwaitEnd(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

std::string ChildProcess::Output() const { return test_support::FileText(m_outputFile); }

}  // namespace e2e
