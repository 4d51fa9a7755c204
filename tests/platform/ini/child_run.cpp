/*
 * Forks a child that runs two callbacks and reports back through its exit code alone, which the
 * parent turns into a ChildRun. The first result obtained is kept in m_end: once it is set, the
 * process ID is neither waited for nor signalled again.
 */
#include "tests/platform/ini/child_run.h"

#include <csignal>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {
namespace {

constexpr int kNotPreparedExit = 2;

}  // namespace

// Both processes go on from the fork into this body; the child leaves through _exit, so it does
// not return into the test.
ChildProcess::ChildProcess(const std::function<bool()>& prepare, const std::function<bool()>& work) : m_pid(::fork())
{
    if (m_pid == 0) {
        ::_exit(!prepare() ? kNotPreparedExit : work() ? 0 : 1);
    }
    // With the result set at once, the destructor never calls kill with -1, which would signal
    // every process it may.
    if (m_pid < 0) {
        m_end = ChildRun::kFailed;
    }
}

ChildProcess::~ChildProcess()
{
    if (!m_end) {
        ::kill(m_pid, SIGKILL);
        // Collects the killed child, so that no zombie is left behind.
        Wait();
    }
}

bool ChildProcess::Ended()
{
    if (!m_end) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child runs, which leaves m_end empty.
        const pid_t reaped = ::waitpid(m_pid, &status, WNOHANG);
        if (reaped == m_pid) {
            m_end = Reap(status);
        } else if (reaped < 0) {
            m_end = ChildRun::kFailed;
        }
    }
    return m_end.has_value();
}

ChildRun ChildProcess::Wait()
{
    if (!m_end) {
        int status = 0;
        m_end = ::waitpid(m_pid, &status, 0) == m_pid ? Reap(status) : ChildRun::kFailed;
    }
    return *m_end;
}

ChildRun ChildProcess::Reap(int status)
{
    if (!WIFEXITED(status)) {
        return ChildRun::kFailed;
    }
    switch (WEXITSTATUS(status)) {
    case 0: return ChildRun::kDone;
    case kNotPreparedExit: return ChildRun::kNotPrepared;
    default: return ChildRun::kFailed;
    }
}

ChildRun RunInChild(const std::function<bool()>& prepare, const std::function<bool()>& work)
{
    return ChildProcess(prepare, work).Wait();
}

std::function<bool()> BecomeUser(uid_t uid, gid_t gid, std::vector<gid_t> groups)
{
    // The user ID goes last: once root is given up, the groups can no longer be set. The lambda
    // holds copies, so it may outlive the arguments.
    return [=] { return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0; };
}

}  // namespace test_support
