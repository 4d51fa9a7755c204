// The memory a running process holds, as the kernel reports it.
#pragma once

#include <sys/types.h>

#include <optional>

namespace soak {

// The resident set size of the process in kilobytes (VmRSS in /proc/<pid>/status); empty when
// the process has gone or the figure cannot be read.
std::optional<long> ResidentKilobytes(pid_t pid);

}  // namespace soak
