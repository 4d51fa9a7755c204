// The program without an X display: it still opens its window, on a desktop without windows, says
// why on standard error and in the window's title, finds no game, and ends when the window closes.
#include "app/main/dialog_frame.h"
#include "app/main/euchre_app.h"
#include "app/main/main_dialog.h"
#include "ui/ticker/status_bar_ticker.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

constexpr char kWhy[] = "No X display: DISPLAY is not set.";
// Longer than the program's 450 ms poll: the window is read after the program has polled for
// the game at least once.
constexpr int kReadWindowAfterMs = 1000;

// What the program writes to standard error while the object lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() : m_saved(std::cerr.rdbuf(m_text.rdbuf())) {}
    ~StandardErrorCapture() { std::cerr.rdbuf(m_saved); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    std::string Text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_saved;
};

// What the program's main window showed.
struct ShownWindow {
    bool found = false;
    QString title;
    QString status;  // the first status pane: the board's status
};

// Notes what the program's main window shows, then closes it as its close box would.
void ReadAndCloseMainWindow(ShownWindow& shown)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* frame = dynamic_cast<app::DialogFrame*>(widget);
        if (frame == nullptr || !frame->isVisible()) continue;
        const auto* dialog = frame->findChild<const app::CEuchreDlg*>();
        shown = ShownWindow{true, frame->windowTitle(), dialog != nullptr ? dialog->StatusText(0) : QString()};
        frame->close();
        return;
    }
}

TEST(ProgramWithoutDisplay, RunsOnADesktopWithoutWindowsAndSaysWhy)
{
    // Whoever runs this test: no X server, no Wayland compositor, Qt's window on no display.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::UsePhysicalPixels();

    int argc = 1;
    char programName[] = "euchre_assistant";
    char* argv[] = {programName, nullptr};
    const StandardErrorCapture standardError;
    app::CEuchreApp theApp(argc, argv);
    EXPECT_EQ(standardError.Text(), std::string("euchre_assistant: ") + kWhy + "\n");
    EXPECT_EQ(theApp.DesktopStatus(), kWhy);

    ShownWindow shown;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&shown] { ReadAndCloseMainWindow(shown); });
    reader.start(kReadWindowAfterMs);
    StatusBarTicker ticker;
    std::vector<std::string> tickerKeywords;
    EXPECT_FALSE(theApp.InitInstance(ticker, tickerKeywords));

    ASSERT_TRUE(shown.found) << "the program's window never showed";
    EXPECT_EQ(shown.title.toStdString(), std::string("Euchre Assistant - ") + kWhy);
    EXPECT_EQ(shown.status.toStdString(), "Game Not Found");
}

}  // namespace
