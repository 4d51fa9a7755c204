// The practice-table window program, started by a test on the harness's display with its
// decision log and its error output in a fresh folder. Ending the object ends the program (by its
// own process id) and removes the folder.
// Thread rule: one thread owns the object; the text getters only read the files.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform::x11::testing {

class PracticeTableProgram {
public:
    // Starts the program at `path` with `arguments` and "--log" naming the folder's log file.
    PracticeTableProgram(const std::string& path, const std::vector<std::string>& arguments);
    ~PracticeTableProgram();
    PracticeTableProgram(const PracticeTableProgram&) = delete;
    PracticeTableProgram& operator=(const PracticeTableProgram&) = delete;

    // Whether the folder was made and the program started.
    bool Started() const { return pid_ > 0; }
    // What the program has written so far to its decision log and to its error output.
    std::string LogText() const;
    std::string ErrorText() const;

private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
};

}  // namespace platform::x11::testing
