/*
 * Scans a process's /proc status text for one label and returns the number after it; a file that
 * cannot be opened gives no words and so no value.
 */
#include "tests/support/process_status.h"

#include <fstream>
#include <string>

namespace test_support {

std::optional<long> ProcessStatusKilobytes(pid_t pid, std::string_view field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string label = std::string(field) + ":";
    std::string name;
    while (status >> name) {
        if (name == label) {
            long kilobytes = 0;
            if (status >> kilobytes) return kilobytes;
            return std::nullopt;
        }
        // Moves to the next line, so that only line-starting words are compared.
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

}  // namespace test_support
