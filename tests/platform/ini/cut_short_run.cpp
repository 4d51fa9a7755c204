#include "tests/platform/ini/cut_short_run.h"

#include <csignal>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {
namespace {

constexpr int kSystemCallStop = SIGTRAP | 0x80;  // as PTRACE_O_TRACESYSGOOD marks it

// Lets the stopped child run to its next stop, handing on the signal it stopped for, if any;
// `status` tells where it stopped or how it ended. False when tracing failed.
bool ResumeToNextStop(pid_t child, int signalToDeliver, int& status)
{
    return ::ptrace(PTRACE_SYSCALL, child, nullptr, signalToDeliver) == 0 && ::waitpid(child, &status, 0) == child;
}

// Kills the traced child and waits for it; returns `run`, how the run is told.
CutShortRun KillAndReap(pid_t child, CutShortRun run)
{
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return run;
}

CutShortRun Ended(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? CutShortRun::kFinished : CutShortRun::kFailed;
}

}  // namespace

CutShortRun RunCutShortAtSystemCall(int stop, const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);  // waits here until the test traces the calls
        ::_exit(work() ? 0 : 1);
    }
    if (child < 0) {
        return CutShortRun::kFailed;
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status) ||
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
        return KillAndReap(child, CutShortRun::kFailed);
    }
    int signalToDeliver = 0;
    for (int stops = 0;;) {
        if (!ResumeToNextStop(child, signalToDeliver, status)) {
            break;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            return Ended(status);
        }
        const int stopSignal = WSTOPSIG(status);
        signalToDeliver = stopSignal == kSystemCallStop ? 0 : stopSignal;
        if (stopSignal == kSystemCallStop && stops++ == stop) {
            return KillAndReap(child, CutShortRun::kCutShort);
        }
    }
    return KillAndReap(child, CutShortRun::kFailed);
}

}  // namespace test_support
