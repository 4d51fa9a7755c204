// The main dialog on fakes: a scripted board, a simulated desktop and tick count, a settings
// file of the test's own, a fixed calendar, and recorders for sound, shell, support commands,
// news line and notification area.
#pragma once

#include "app/main/dialog_frame.h"
#include "app/main/main_dialog.h"
#include "app/main/main_dialog_ids.h"
#include "platform/random.h"
#include "platform/sim/fake_clock.h"
#include "platform/sim/sim_desktop.h"
#include "tests/app/main/fake_board.h"
#include "tests/support/widget_pixels.h"
#include "ui/widgets/picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app_test {

class RecordingSupport final : public app::SupportLibrary {
public:
    void Forum() override { calls.emplace_back("Forum"); }
    void HelpFile() override { calls.emplace_back("HelpFile"); }
    void BugReport(const char* context, HWND window) override
    {
        calls.push_back(std::string("BugReport ") + context + " " + std::to_string(window));
    }
    void RequestAFeature() override { calls.emplace_back("RequestAFeature"); }
    void ReferAFriend() override { calls.emplace_back("ReferAFriend"); }
    std::vector<std::string> calls;
};

class RecordingTicker final : public app::NewsTicker {
public:
    void Setup(QWidget* placeholder, const std::string& url, const std::vector<std::string>& keywords,
               COLORREF textColor, COLORREF backColor) override
    {
        setupPlaceholder = placeholder;
        setupKeywords = keywords;
        setupColors = {textColor, backColor};
        calls.push_back("Setup " + url);
    }
    void Start() override { calls.emplace_back("Start"); }
    std::vector<std::string> calls;
    QWidget* setupPlaceholder = nullptr;
    std::vector<std::string> setupKeywords;
    std::pair<COLORREF, COLORREF> setupColors;
};

class FakeTrayHost final : public ui::TrayHost {
public:
    explicit FakeTrayHost(bool accept) : m_accept(accept) {}
    void SetEventSink(EventSink /*sink*/) override {}
    bool AddIcon(const ui::NotifyIconData& /*icon*/) override { return m_accept; }
    bool DeleteIcon(const ui::NotifyIconData& /*icon*/) override { return true; }
    std::optional<UINT> TrackPopupMenu(const ui::PopupMenu& /*menu*/, POINT /*at*/) override { return std::nullopt; }
    POINT CursorPos() const override { return POINT{0, 0}; }

private:
    bool m_accept;
};

class MainDialogTest : public testing::Test {
protected:
    static constexpr char kTickerUrl[] = "https://news.test/tickertext/ticker.txt";
    static constexpr char kAppFolder[] = "/opt/euchre";
    static constexpr DWORD kStartTick = 1'000'000;

    MainDialogTest() : MainDialogTest(nullptr) {}
    // The dialog works on `gameDesktop`, or on the simulated desktop when that is null.
    explicit MainDialogTest(platform::Desktop* gameDesktop)
        : m_services{gameDesktop != nullptr ? *gameDesktop : m_desktop, m_clock, m_random}
    {}

    // A fresh folder of this test's own for the settings file.
    static std::filesystem::path MakeTestFolder()
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("main_dialog_" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    ~MainDialogTest() override
    {
        m_dialog.reset();
        std::filesystem::remove_all(m_folder);
    }

    std::filesystem::path SettingsPath() const { return m_folder / "Euchre.ini"; }

    // The settings file's text; AlwaysHint is off unless the text sets it, so that opening the
    // dialog reads nothing.
    void WriteSettings(const std::string& optionsLines, const std::string& moreSections = "")
    {
        std::ofstream(SettingsPath()) << "[OPTIONS]\n" << optionsLines << "\n" << moreSections;
    }

    // Builds the dialog and runs its initialisation (by showing its window); the board's calls
    // made so far are dropped.
    // With `realBoard`, the dialog drives that board instead of a FakeBoard.
    void Open(bool trayAccepted = true, std::unique_ptr<app::BoardPort> realBoard = nullptr)
    {
        if (!std::filesystem::exists(SettingsPath())) WriteSettings("AlwaysHint=0");
        std::unique_ptr<app::BoardPort> board = std::move(realBoard);
        m_board = nullptr;
        if (!board) {
            auto fake = std::make_unique<FakeBoard>(m_services);
            m_board = fake.get();
            m_board->status = m_initialStatus;
            m_board->m_dwLastActionTick = kStartTick - 100'000;
            board = std::move(fake);
        }
        m_dialog = std::make_unique<app::CEuchreDlg>(app::MainDialogContext{
            .board = std::move(board),
            .services = m_services,
            .config = m_config,
            .sound = m_sound,
            .shell = m_shell,
            .support = m_support,
            .ticker = m_ticker,
            .tickerKeywords = m_keywords,
            .tickerUrl = kTickerUrl,
            .appFolder = kAppFolder,
            .hooks = {
                .now = [this] { return m_now; },
                .makeTrayHost = [trayAccepted] { return std::make_unique<FakeTrayHost>(trayAccepted); },
                .isControlKeyDown =
                    [this] {
                        if (m_controlKeyAnswers.empty()) return false;
                        const bool down = m_controlKeyAnswers.front();
                        m_controlKeyAnswers.pop_front();
                        return down;
                    },
                .runOptionsDialog =
                    [this](ProgramOptions& options, QWidget* /*owner*/) {
                        ++m_optionsRuns;
                        if (m_duringOptions) m_duringOptions();
                        if (m_optionsEdit) options = *m_optionsEdit;
                        return app::OptionsOutcome{.accepted = m_optionsEdit.has_value(), .changed = true};
                    },
                .runAboutBox = [this](QWidget* /*owner*/) { ++m_aboutRuns; },
            },
            .displayDpi = m_displayDpi,
        });
        m_dialog->Frame().show();
        if (m_board != nullptr) {
            m_board->TakeCalls();
            m_board->clickFlagAtDecide.clear();
        }
    }

    app::CEuchreDlg& Dlg() { return *m_dialog; }
    FakeBoard& Board() { return *m_board; }
    std::string Pane(int pane) const { return m_dialog->StatusText(pane).toStdString(); }
    std::optional<DWORD> TimerPeriod(UINT id) const { return m_dialog->Timers().PeriodMs(id); }
    // Whether the button shows the face picture `faceId`; its caption is painted into the face.
    bool ShowsFace(UINT controlId, int faceId)
    {
        ui::CBitmapBtn& button = m_dialog->Button(controlId);
        return widget_test::ShowsPicture(widget_test::Grab(button), button.rect(), ui::LoadPicture(faceId));
    }

    // A visible game window on the simulated desktop.
    HWND AddDesktopGameWindow()
    {
        platform::SimWindowParams params;
        params.title = "Game";
        params.className = "Browser";
        params.rect = RECT{100, 100, 900, 700};
        return m_desktop.AddWindow(params);
    }

    // A visible game window on the simulated desktop, taken as the board's last game window.
    HWND AddGameWindow()
    {
        const HWND window = AddDesktopGameWindow();
        m_board->m_hLastGameWnd = window;
        return window;
    }

    std::filesystem::path m_folder = MakeTestFolder();
    platform::SimDesktop m_desktop;
    platform::FakeClock m_clock{kStartTick};
    platform::FixedSeedRandom m_random;
    platform::Services m_services;
    CConfig m_config{SettingsPath()};
    app::RecordingSoundPlayer m_sound;
    app::RecordingShellOpen m_shell;
    RecordingSupport m_support;
    RecordingTicker m_ticker;
    std::vector<std::string> m_keywords;
    std::chrono::system_clock::time_point m_now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14};
    std::string m_initialStatus = "Playing";  // the board's status text when it is made
    app::DisplayDpi m_displayDpi;             // 96 dots per inch unless a test says otherwise
    std::deque<bool> m_controlKeyAnswers;
    std::optional<ProgramOptions> m_optionsEdit;  // set: the options dialog is accepted with these
    int m_optionsRuns = 0;
    std::function<void()> m_duringOptions;  // runs while the options dialog is open
    int m_aboutRuns = 0;
    FakeBoard* m_board = nullptr;
    std::unique_ptr<app::CEuchreDlg> m_dialog;  // last: goes first
};

}  // namespace app_test
