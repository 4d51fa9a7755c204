// Opening a web address in the user's default browser.
//
// ShellOpen is the one door to the desktop's "open this address" service, so that tests record
// what would be opened instead of starting a browser. OpenUrlInBrowser is the guarded way in:
// only absolute http and https addresses reach the shell; anything else taken from the settings
// file (a local path, a program, another scheme, an empty text) is refused.
//
// Thread rule: user-interface thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // Hands `url` to the desktop's default handler. Failures are not reported.
    virtual void Open(std::string_view url) = 0;
};

// The desktop's default handler (QDesktopServices::openUrl).
class DesktopShellOpen final : public ShellOpen {
public:
    void Open(std::string_view url) override;
};

// Remembers every address it is asked to open, in order; opens nothing.
class RecordingShellOpen final : public ShellOpen {
public:
    void Open(std::string_view url) override { m_opened.emplace_back(url); }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

// True for an absolute http:// or https:// address with a host (the scheme in any case).
bool IsWebAddress(std::string_view address);

// Opens `address` through `shell` when it is a web address; returns whether it was handed on.
bool OpenUrlInBrowser(ShellOpen& shell, std::string_view address);

}  // namespace app
