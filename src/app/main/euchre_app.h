// CEuchreApp: the application object. It sets the process up for physical pixels, opens the
// desktop the game lives on, and runs the main dialog; when the dialog closes the program ends.
//
// Thread rule: built, run and destroyed on the main thread.
#pragma once

#include "platform/desktop.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

class StatusBarTicker;

namespace app {

class CEuchreApp {
public:
    // Must be built before any other Qt object; argc and argv must outlive it.
    CEuchreApp(int& argc, char** argv);
    ~CEuchreApp();
    CEuchreApp(const CEuchreApp&) = delete;
    CEuchreApp& operator=(const CEuchreApp&) = delete;

    // Runs the main dialog until it is closed, with the news line `ticker` and its accepted
    // categories `tickerKeywords` (both must outlive the call); always false.
    bool InitInstance(StatusBarTicker& ticker, std::vector<std::string>& tickerKeywords);

    // Why the real desktop could not be opened; empty when it was.
    const std::string& DesktopStatus() const { return m_desktopStatus; }

private:
    QApplication m_app;
    std::unique_ptr<platform::Desktop> m_desktop;
    std::string m_desktopStatus;
};

// Keeps Qt in physical pixels; to be called before the QApplication is built.
void UsePhysicalPixels();

}  // namespace app
