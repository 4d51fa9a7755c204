/*
 * Covers the two steps between a started page server and a browser showing its page: polling the
 * server's output for its address line, then describing how to start the chosen browser on it. The
 * second step starts nothing itself, though for Firefox it writes the profile's preferences to
 * disk. An empty address means the wait failed, so it has to be checked before a browser start is
 * built from it.
 */
#include "browser_launch.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kAddressTimeout = 10s;
constexpr auto kAddressPoll = 50ms;
constexpr char kWindowSize[] = "1200,900";

// A profile that opens the page alone: no first-run pages, no update or default-browser checks.
void WriteFirefoxProfile(const std::filesystem::path& profile)
{
    std::filesystem::create_directories(profile);
    std::ofstream prefs(profile / "user.js");
    for (const char* pref :
         {R"("browser.aboutwelcome.enabled", false)", R"("browser.shell.checkDefaultBrowser", false)",
          R"("browser.startup.homepage_override.mstone", "ignore")",
          R"("datareporting.policy.dataSubmissionPolicyBypassNotification", true)",
          R"("toolkit.telemetry.reportingpolicy.firstRun", false)", R"("app.update.disabledForTesting", true)",
          R"("browser.sessionstore.resume_from_crash", false)"}) {
        // Each entry already holds the quoted name and the value, so the first becomes
        // user_pref("browser.aboutwelcome.enabled", false); in the file.
        prefs << "user_pref(" << pref << ");\n";
    }
}

}  // namespace

std::string AwaitAddress(ChildProcess& server)
{
    const auto deadline = std::chrono::steady_clock::now() + kAddressTimeout;
    // A server that has ended prints nothing more, so the wait then stops without using up the
    // timeout.
    while (std::chrono::steady_clock::now() < deadline && server.Running()) {
        // The whole output is read again each round, so a line that was half written in one round
        // is seen complete in a later one.
        std::istringstream output(server.Output());
        std::string line;
        while (std::getline(output, line)) {
            // getline reaches the end of the text only when no newline closes the line, so an
            // address cut short, such as one ending in 80 when the port is 8080, is not returned.
            if (line.rfind("http://", 0) == 0 && !output.eof()) return line;
        }
        std::this_thread::sleep_for(kAddressPoll);
    }
    return {};
}

ProgramStart BrowserStart(Browser browser, const std::string& address, const std::filesystem::path& folder)
{
    const std::filesystem::path profile = folder / "browser-profile";
    if (browser == Browser::kChromium) {
        // Scale factor 1 and the sRGB profile keep the page's pixel sizes and colours from
        // depending on the display's settings.
        return ProgramStart{
            .program = "/usr/bin/chromium",
            .arguments = {"--no-sandbox", "--user-data-dir=" + profile.string(), "--force-device-scale-factor=1",
                          "--force-color-profile=srgb", "--no-first-run", "--no-default-browser-check",
                          "--disable-background-networking", "--disable-component-update", "--disable-sync",
                          "--disable-quic", "--window-position=0,0", std::string("--window-size=") + kWindowSize,
                          address},
            .environment = {},
            .outputFile = folder / "browser-output.txt",
        };
    }
    // Firefox reads user.js when it starts, so the profile has to be written before the caller
    // uses the returned start.
    WriteFirefoxProfile(profile);
    return ProgramStart{
        .program = "/usr/bin/firefox-esr",
        .arguments = {"--no-remote", "--profile", profile.string(), "--window-size", kWindowSize, address},
        .environment = {},
        .outputFile = folder / "browser-output.txt",
    };
}

}  // namespace e2e
