// The practice table's web page in Chromium on the harness's display: the page's server and the
// browser, each started in a process group of its own with its output in a fresh folder. Ending
// the object ends both groups and removes the folder.
// Thread rule: one thread owns the object.
#pragma once

#include "child_process.h"
#include "tests/support/test_files.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::x11::testing {

class BrowserPage {
public:
    // Starts `server` (the page's program) with `serverArguments` and a port of its choice, waits
    // (bounded) for its address and opens it in Chromium, in a 1200 x 900 window at the top left.
    BrowserPage(const std::string& server, const std::vector<std::string>& serverArguments);

    // Whether both programs started.
    bool Started() const { return browser_ != nullptr && browser_->Started(); }
    // The server's output so far (its address, then any complaint).
    std::string ServerText() const { return server_ ? server_->Output() : std::string(); }

private:
    test_support::TemporaryFolder folder_;  // outlives the programs, which write into it
    std::unique_ptr<e2e::ChildProcess> server_;
    std::unique_ptr<e2e::ChildProcess> browser_;
};

}  // namespace platform::x11::testing
