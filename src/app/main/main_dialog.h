// CEuchreDlg: the program's main window. A skinned dialog that owns the table board, the
// notification-area icon, the rooms of the "&Rooms" menu and the options record; its timers
// poll the game and show hints, and supervise automatic play while it runs; its buttons start
// and stop automatic play, show or play a hint and collapse or expand the picture.
//
// The dialog sits in a DialogFrame, the top-level window that carries its menu bar, so that the
// dialog's own client area (227 x 328, the skin) starts below the menu as on a desktop whose
// menus lie outside the client area. Window operations (minimise, hide, stay on top, activate)
// act on that frame.
//
// Where the members live:
//   main_dialog.cpp           construction, initialisation, teardown, command routing
//   main_dialog_timers.cpp    OnTimer and the stop rules
//   main_dialog_commands.cpp  Start/Stop, Show Hint, Play Hint, RefreshBoard, ApplyOptions
//   main_dialog_window.cpp    minimise to tray, restore, collapse/expand, clicks on the picture
//
// Thread rule: user-interface thread only. The board's worker never calls into the dialog; the
// dialog reads the worker's completed-cycle counter through the board.
#pragma once

#include "app/dialogs/options_dlg.h"
#include "app/dialogs/rooms_menu.h"
#include "app/dialogs/shell_open.h"
#include "app/dialogs/sound_player.h"
#include "app/dialogs/support_library.h"
#include "app/main/board_port.h"
#include "app/main/dialog_timers.h"
#include "app/main/high_dpi_size.h"
#include "app/main/news_ticker.h"
#include "app/main/supervisor_rules.h"
#include "app/settings/config.h"
#include "app/settings/program_options.h"
#include "platform/services.h"
#include "ui/widgets/skin_dialog.h"
#include "ui/widgets/system_tray.h"
#include "ui/widgets/tray_host.h"

#include <QCursor>
#include <QIcon>
#include <QSize>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMenu;

namespace app {

class DialogFrame;

// The local calendar time now; the start of automatic play and the play-time limit use it.
using CalendarNow = std::function<std::chrono::system_clock::time_point()>;

// Replaceable parts of the dialog's surroundings; an empty one takes the program's own.
struct MainDialogHooks {
    CalendarNow now;                                              // the system clock
    std::function<std::unique_ptr<ui::TrayHost>()> makeTrayHost;  // the desktop's notification area
    std::function<bool()> isControlKeyDown;                       // Ctrl held now (or pressed since the last query)
    // Runs the options dialog over the record (COptionsDlg, modal).
    std::function<OptionsOutcome(ProgramOptions& options, QWidget* owner)> runOptionsDialog;
    std::function<void(QWidget* owner)> runAboutBox;  // CAboutDlg, modal
};

// Everything the dialog works with besides what it owns. References must outlive the dialog.
struct MainDialogContext {
    std::unique_ptr<BoardPort> board;  // owned by the dialog from its construction
    platform::Services services;       // the desktop the game lives on, and the tick count
    const CConfig& config;
    SoundPlayer& sound;
    ShellOpen& shell;
    SupportLibrary& support;
    NewsTicker& ticker;
    std::vector<std::string>& tickerKeywords;
    std::string tickerUrl;
    std::string appFolder;
    MainDialogHooks hooks;
    DisplayDpi displayDpi;  // the screen's resolution; above 96 dots per inch the window grows
};

class CEuchreDlg : public ui::CSkinDialog, public ui::TrayCommandTarget {
    Q_OBJECT

public:
    static constexpr UINT IDD = 103;
    static constexpr UINT IDB_SKIN = 577;

    explicit CEuchreDlg(MainDialogContext context);
    ~CEuchreDlg() override;

    // Shows the frame and runs the dialog until it is closed (close box, Enter, Escape, Exit);
    // returns QDialog::Accepted or Rejected. The dialog is then torn down (OnDestroy).
    int DoModal();

    // A command of the menus, the buttons or the tray icon; false for an id nobody answers.
    bool OnCommand(UINT commandId);
    void OnTimer(UINT timerId);

    // --- Commands (main_dialog_commands.cpp) ---
    void OnStartStop();
    void OnShowHint();
    void OnPlayHint();
    void RefreshBoard();
    void ApplyOptions(bool atStartup);
    void OnOptions();

    // --- Window commands (main_dialog_window.cpp) ---
    // A system command of the frame; true when the dialog carried it out itself (the about
    // item; a minimise hidden into the notification area), false for the default handling.
    bool OnSysCommand(UINT code);
    void OnCollapse();
    void OnRestore();
    // A primary-button press at a point of the dialog's client area.
    void OnLButtonDown(POINT clientPoint);
    // The cursor over a point of the client area; true when it was set to the hand.
    bool OnSetCursor(POINT clientPoint);
    // The window manager's frame took `taken` from the client area after initialisation, the
    // window keeping its outer size: the news line's placeholder, placed from the client's size,
    // moves with the client's bottom-right corner.
    void OnFrameTookRoom(QSize taken);

    // --- The notification-area icon's commands ---
    void BringToForeground() override;
    void OnTrayCommand(UINT command) override;

    // --- State, for the frame and for tests ---
    DialogFrame& Frame() { return *m_frame; }
    const DialogTimers& Timers() const { return m_timers; }
    const ProgramOptions& Options() const { return m_options; }
    const RoomUrls& Rooms() const { return m_roomUrls; }
    const ui::CSystemTray& Tray() const { return m_tray; }
    bool IsRunning() const { return m_bRunning; }
    bool IsExpanded() const { return m_bExpanded != FALSE; }
    const QString& StatusText(int pane) const { return m_strPane.at(static_cast<std::size_t>(pane)); }
    ui::CBitmapBtn& Button(UINT controlId);
    QWidget* Control(UINT controlId) const;
    QMenu* RoomsMenu() const { return m_roomsMenu; }

protected:
    BOOL OnInitDialog() override;
    void OnDestroy();

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadHandCursor();
    void BuildRoomsMenu();
    void ShowBoardStatus();
    void SetStatus(int pane, const std::string& text);
    void StopIf(bool stopRuleHolds);
    void OnKeepInFrontTimer();
    void OnSupervisorTimer();
    void OnClockTimer();
    void OnPlayHintTimer();
    void OnHintDisplayTimer();
    void OnPollTimer();
    void SetAutoplayButtonPictures(bool running);
    void SetForegroundWindow();
    void SetAlwaysOnTop(bool onTop);
    void HideIntoTray();
    POINT ScreenToBoard(POINT clientPoint) const;

    MainDialogContext m_ctx;
    std::unique_ptr<DialogFrame> m_frame;  // the top-level window; holds the dialog and its menu bar
    DialogTimers m_timers;
    HeldButtonRule m_heldButton;

    // --- Members, in the dialog's order ---
    ui::CSystemTray m_tray;
    std::optional<QCursor> m_hHandCursor;
    int m_nHintRetries = 0;
    QIcon m_hIcon;
    std::unique_ptr<BoardPort> m_board;
    bool m_bRunning = false;
    std::chrono::system_clock::time_point m_dtStart{};
    RoomUrls m_roomUrls;
    ProgramOptions m_options;

    QWidget* m_boardView = nullptr;  // the picture control, owned by the dialog (Qt parent)
    QWidget* m_tickerPlaceholder = nullptr;
    QMenu* m_roomsMenu = nullptr;  // owned by the frame's menu bar
    bool m_bOptionsOpen = false;   // the options dialog is running
};

}  // namespace app
