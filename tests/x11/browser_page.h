// The practice table's web page in Chromium on the harness's display: the page's server and the
// browser, each started in a process group of its own with its output in a fresh folder. Ending
// the object ends both groups (by their own ids) and removes the folder.
// Thread rule: one thread owns the object.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::x11::testing {

// A program in a process group of its own, its standard output and error in one file.
class ProcessGroup {
public:
    ProcessGroup(const std::vector<std::string>& argv, const std::filesystem::path& outputPath);
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

class BrowserPage {
public:
    // Starts `server` (the page's program) with `serverArguments` and a port of its choice, waits
    // (bounded) for its address and opens it in Chromium, in a 1200 x 900 window at the top left.
    BrowserPage(const std::string& server, const std::vector<std::string>& serverArguments);
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // Whether both programs started.
    bool Started() const { return browser_ != nullptr && browser_->Started(); }
    // The server's output so far (its address, then any complaint).
    std::string ServerText() const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<ProcessGroup> server_;
    std::unique_ptr<ProcessGroup> browser_;
};

}  // namespace platform::x11::testing
