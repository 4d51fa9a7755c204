// The figures the kernel reports for a running process (/proc/<pid>/status).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace test_support {

// A figure in kilobytes of the process's status, named as the kernel names it: "VmRSS" (its
// resident memory), "VmHWM" (the peak of it), "VmSize" (its address space). Empty when the
// process has gone or the figure cannot be read.
std::optional<long> ProcessStatusKilobytes(pid_t pid, std::string_view field);

}  // namespace test_support
