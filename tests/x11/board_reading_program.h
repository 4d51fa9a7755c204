// The practice-table window program, started by a test on the harness's display with its
// decision log and its error output in a fresh folder. Ending the object ends the program (by its
// own process id) and removes the folder.
// Thread rule: one thread owns the object; the text getters only read the files.
#pragma once

#include "child_process.h"
#include "tests/support/test_files.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::x11::testing {

class PracticeTableProgram {
public:
    // Starts the program at `path` with `arguments` and "--log" naming the folder's log file.
    PracticeTableProgram(const std::string& path, const std::vector<std::string>& arguments);

    // Whether the folder was made and the program started.
    bool Started() const { return process_ && process_->Started(); }
    // What the program has written so far to its decision log and to its error output.
    std::string LogText() const;
    std::string ErrorText() const;

private:
    test_support::TemporaryFolder folder_{"euchre-reading"};
    std::unique_ptr<e2e::ChildProcess> process_;  // ends before the folder goes
};

}  // namespace platform::x11::testing
