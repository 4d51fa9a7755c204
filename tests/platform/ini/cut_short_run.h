// Runs a piece of a test in a child process that is killed at a chosen system call, as a crash
// or a kill at that moment would end it. Counting the calls from the first, a test can cut the
// same work short at each of its steps in turn.
#pragma once

#include <functional>

namespace test_support {

enum class CutShortRun {
    kCutShort,  // killed at the chosen system call
    kFinished,  // `work` returned true before it
    kFailed,    // `work` returned false, or the child could not be traced
};

// Runs `work` in a traced child process and kills it when it stops for the `stop`-th time at a
// system call (the entry to a call and the return from it each count, from 0), so that a kill
// on entry leaves the call undone and one on return leaves it done.
CutShortRun RunCutShortAtSystemCall(int stop, const std::function<bool()>& work);

}  // namespace test_support
