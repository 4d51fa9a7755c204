/*
 * Starts the page's server, waits for the address it reports and only then starts the browser,
 * because the address to open is not known before the server runs.
 */
#include "browser_page.h"

#include "browser_launch.h"

namespace platform::x11::testing {

BrowserPage::BrowserPage(const std::string& server, const std::vector<std::string>& serverArguments)
    : folder_("euchre-browser")
{
    std::vector<std::string> arguments{"--port", "0"};
    arguments.insert(arguments.end(), serverArguments.begin(), serverArguments.end());
    server_ = std::make_unique<e2e::ChildProcess>(e2e::ProgramStart{
        .program = server,
        .arguments = arguments,
        .environment = {"QT_QPA_PLATFORM=offscreen"},
        .outputFile = folder_.Path() / "server.txt",
    });
    const std::string address = e2e::AwaitAddress(*server_);
    // browser_ stays null here, so Started() gives false while ServerText() can still show the
    // output.
    if (address.empty()) return;
    browser_ = std::make_unique<e2e::ChildProcess>(e2e::BrowserStart(e2e::Browser::kChromium, address, folder_.Path()));
}

}  // namespace platform::x11::testing
