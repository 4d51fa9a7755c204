// Runs a piece of a test in a child process of its own, so that what the child is made to be
// (another user, a process with a memory limit) leaves the test program as it was.
#pragma once

#include <functional>

namespace test_support {

// How the child ended.
enum class ChildRun {
    kDone,         // `work` returned true
    kFailed,       // `work` returned false, or the child died (an abort, a signal)
    kNotPrepared,  // `prepare` returned false
};

// Forks; the child runs `prepare`, then `work`, and exits without running the test program's
// exit handlers. Waits for it.
ChildRun RunInChild(const std::function<bool()>& prepare, const std::function<bool()>& work);

}  // namespace test_support
