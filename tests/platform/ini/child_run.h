// Runs a piece of a test in a child process of its own, so that what the child is made to be
// (another user, a process with a memory limit) leaves the test program as it was.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace test_support {

// How the child ended.
enum class ChildRun {
    kDone,         // `work` returned true
    kFailed,       // `work` returned false, or the child died (an abort, a signal)
    kNotPrepared,  // `prepare` returned false
};

// A child process that runs `prepare`, then `work`, beside the test, and exits without running
// the test program's exit handlers. One that is not waited for is killed when the object goes.
class ChildProcess {
public:
    ChildProcess(const std::function<bool()>& prepare, const std::function<bool()>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Whether the child has ended (without waiting for it).
    bool Ended();
    // Waits for the child to end.
    ChildRun Wait();

private:
    ChildRun Reap(int status);

    pid_t m_pid;
    std::optional<ChildRun> m_end;
};

// Runs `prepare`, then `work`, in a child process and waits for it.
ChildRun RunInChild(const std::function<bool()>& prepare, const std::function<bool()>& work);

// What a child does first to become the user `uid`, with primary group `gid` and `groups` as its
// other groups.
std::function<bool()> BecomeUser(uid_t uid, gid_t gid, std::vector<gid_t> groups);

}  // namespace test_support
