// Starting the practice table's page in a real browser: the line the page's server prints once it
// listens, and the browser started on that address in an ordinary window (frame and toolbar) at
// the screen's top left, with a throw-away profile in a folder of the caller's.
// Thread rule: free functions; call them from the thread that owns the processes.
#pragma once

#include "child_process.h"

#include <filesystem>
#include <string>

namespace e2e {

enum class Browser { kChromium, kFirefoxEsr };

// The server's "http://127.0.0.1:PORT/" line; empty when none came within a bounded wait or the
// server ended first.
std::string AwaitAddress(ChildProcess& server);

// How to start the browser on `address`, with its profile and output in `folder`.
ProgramStart BrowserStart(Browser browser, const std::string& address, const std::filesystem::path& folder);

}  // namespace e2e
