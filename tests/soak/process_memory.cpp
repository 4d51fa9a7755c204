/*
 * Reads the status file word by word, skipping the rest of each line whose label does not match,
 * until the wanted figure turns up.
 */
#include "process_memory.h"

#include <fstream>
#include <string>

namespace soak {

std::optional<long> ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string name;
    while (status >> name) {
        if (name == "VmRSS:") {
            long kilobytes = 0;
            if (status >> kilobytes) return kilobytes;
            return std::nullopt;
        }
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

}  // namespace soak
