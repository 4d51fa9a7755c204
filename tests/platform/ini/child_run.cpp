#include "tests/platform/ini/child_run.h"

#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

ChildRun RunInChild(const std::function<bool()>& prepare, const std::function<bool()>& work)
{
    constexpr int kNotPreparedExit = 2;
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(!prepare() ? kNotPreparedExit : work() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return ChildRun::kFailed;
    }
    switch (WEXITSTATUS(status)) {
    case 0: return ChildRun::kDone;
    case kNotPreparedExit: return ChildRun::kNotPrepared;
    default: return ChildRun::kFailed;
    }
}

}  // namespace test_support
