// Ids of the main dialog: its timers, its own commands and controls, and the strings it shows.
#pragma once

#include "platform/win_types.h"
#include "ui/widgets/skin_dialog.h"

namespace app {

// Timers, all on the dialog window.
constexpr UINT TIMER_AUTOPLAY = 1000;       // 200 ms while automatic play runs: the supervisor
constexpr UINT TIMER_CLOCK = 2000;          // 1 s while automatic play runs: elapsed time, play limit
constexpr UINT TIMER_PLAY_HINT = 3000;      // 300 ms one-shot: the re-read after Play Hint
constexpr UINT TIMER_HINT_DISPLAY = 4001;   // one-shot: the end of a shown hint
constexpr UINT TIMER_POLL = 4002;           // 450 ms: game lookup and the hint road
constexpr UINT TIMER_KEEP_IN_FRONT = 5023;  // 5 s: the game window kept in front during automatic play

constexpr DWORD kAutoplayPeriodMs = 200;
constexpr DWORD kClockPeriodMs = 1000;
constexpr DWORD kPlayHintPeriodMs = 300;
constexpr DWORD kPollPeriodMs = 450;
constexpr DWORD kKeepInFrontPeriodMs = 5000;
constexpr DWORD kShowHintDisplayMs = 2000;  // + the board's post-action delay
constexpr DWORD kPollHintDisplayMs = 1000;  // + the board's post-action delay
constexpr int kMinActionWaitMs = 70;        // the poll reads no sooner after an action
constexpr int kMaxHintRetries = 10;
constexpr int kMinPlaySpeedMs = 200;

// Controls.
using ui::IDC_COLLAPSE;
using ui::IDC_PLAY_HINT;
using ui::IDC_SHOW_HINT;
using ui::IDC_START;
constexpr UINT IDC_BOARD = 1000;
constexpr UINT IDC_TICKER = 1043;

// Commands of the menu bar and the system menu that the dialog answers itself.
constexpr UINT IDM_ABOUTBOX = 16;
constexpr UINT SC_MINIMIZE = 61472;

// Strings.
constexpr int IDS_APP_TITLE = 107;
constexpr int IDS_MONITORING_GAME = 508;

}  // namespace app
