/*
 * Starts the page's server first and a browser only once the server has printed its address;
 * without one m_browser stays null, and Started() reports false. Members are destroyed in reverse
 * order, so the browser ends before the server.
 */
#include "browser_table.h"

#include <vector>

namespace e2e {

BrowserTable::BrowserTable(const std::filesystem::path& server, const PracticeTableSettings& settings, Browser browser,
                           const std::filesystem::path& folder)
    : m_kind(browser),
      m_logFile(folder / "site-log.jsonl"),
      m_server(ProgramStart{
          .program = server,
          .arguments =
              [&] {
                  // m_logFile is declared before m_server, so it is already set when this runs.
                  std::vector<std::string> arguments = TableArguments(settings, m_logFile);
                  // Port 0 asks for any free port, which is why the address must be read from the
                  // server's output.
                  arguments.insert(arguments.end(), {"--port", "0"});
                  return arguments;
              }(),
          .environment = {"QT_QPA_PLATFORM=offscreen"},
          .outputFile = folder / "server-output.txt",
      })
{
    const std::string address = AwaitAddress(m_server);
    if (!address.empty()) m_browser = std::make_unique<ChildProcess>(BrowserStart(browser, address, folder));
}

std::string BrowserTable::WindowTitle() const
{
    return m_kind == Browser::kChromium ? "Practice Table - Chromium" : "Practice Table \u2014 Mozilla Firefox";
}

std::string BrowserTable::Output() const
{
    return "the page's server:\n" + m_server.Output() + "\nthe browser:\n" + (m_browser ? m_browser->Output() : "");
}

}  // namespace e2e
