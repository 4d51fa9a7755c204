// The practice table as a web page in a real browser: the page's server on the loopback address
// with the site's log in a folder of the caller's, and Chromium or Firefox ESR showing the page in
// an ordinary window (frame and toolbar) with a throw-away profile in that folder.
#pragma once

#include "browser_launch.h"
#include "child_process.h"
#include "game_table.h"
#include "practice_table_program.h"
#include "tests/support/test_files.h"

#include <filesystem>
#include <memory>
#include <string>

namespace e2e {

class BrowserTable final : public GameTable {
public:
    // Starts the server, waits (bounded) for the address it prints and opens it in the browser.
    BrowserTable(const std::filesystem::path& server, const PracticeTableSettings& settings, Browser browser,
                 const std::filesystem::path& folder);

    bool Started() const override { return m_browser != nullptr && m_browser->Started(); }
    bool Running() override { return m_server.Running() && m_browser != nullptr && m_browser->Running(); }
    // The browser's window title for the page's title "Practice Table".
    std::string WindowTitle() const override;
    std::string LogText() const override { return test_support::FileText(m_logFile); }
    std::string Output() const override;

private:
    Browser m_kind;
    std::filesystem::path m_logFile;
    ChildProcess m_server;
    std::unique_ptr<ChildProcess> m_browser;
};

}  // namespace e2e
