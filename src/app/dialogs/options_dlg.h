// The "Program Options" dialog: edits a copy of the options record. Only an accepted dialog
// changes anything: RunOptionsDialog then copies the edited values into the record and saves
// them; applying them to the running program is the caller's job.
//
// Thread rule: user-interface thread only.
#pragma once

#include "app/dialogs/sound_player.h"
#include "app/settings/app_paths.h"
#include "app/settings/config.h"
#include "app/settings/program_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <functional>
#include <optional>
#include <string>

namespace app {

// Asks the user for a WAV file; the chosen file's full path, or nothing when cancelled.
using SoundFileChooser = std::function<std::optional<std::string>(QWidget* parent)>;

// The open-file dialog for "*.wav" files.
std::optional<std::string> ChooseSoundFileWithDialog(QWidget* parent);

// What the dialog works with besides the record. Everything referred to must outlive the dialog.
struct OptionsDlgContext {
    const CConfig& config;  // "PlaySpeedMin" is read here; an accepted run saves here
    SoundPlayer& sound;     // the sound test button plays through this
    SoundFileChooser chooseSoundFile = ChooseSoundFileWithDialog;
    std::string appFolder = GetAppFolder();  // a sound name without a folder is looked up here
};

class COptionsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDC_DEFAULT = 1014;
    static constexpr int IDC_ALWAYS_ON_TOP = 1015;
    static constexpr int IDC_ALWAYS_HINT = 1016;
    static constexpr int IDC_MINIMIZE_TO_TRAY = 1017;
    static constexpr int IDC_ALWAYS_PLAY_AGAIN = 1018;
    static constexpr int IDC_PLAY_SOUND_STARTUP = 1020;
    static constexpr int IDC_SOUND_FILE = 1021;
    static constexpr int IDC_PLAY_SOUND = 1022;
    static constexpr int IDC_BROWSE = 1023;
    static constexpr int IDC_PLAY_TIME = 1024;
    static constexpr int IDC_PLAY_SPEED = 1025;
    static constexpr int IDC_PLAY_SPEED_GROUP = 1034;
    static constexpr int IDC_ALLOW_JOIN = 1039;
    static constexpr int IDC_USE_ROBOT = 1040;
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;

    COptionsDlg(ProgramOptions options, const OptionsDlgContext& context, QWidget* parent = nullptr);
    ~COptionsDlg() override;

    // The dialog's values: after an accepted run, what the user chose.
    const ProgramOptions& Options() const { return m_options; }

    // The control with that id; null for an unknown id.
    QWidget* Control(int controlId);

public slots:
    // OK or Enter: the slider becomes PlaySpeed, the controls the values, and the dialog ends
    // accepted.
    void accept() override;

private:
    void PlaceControls();
    void ConnectControls();
    // Controls <- values (`save` false) or values <- controls (`save` true).
    void DoDataExchange(bool save);
    void OnInitDialog();
    void OnDefault();
    void OnPlaySound();
    void OnBrowse();
    void OnAlwaysPlayAgain();
    void OnPlaySoundStartup();
    void OnHScroll(int position);
    // List 1024 follows AlwaysPlayAgain; the sound field and its two buttons follow
    // PlaySoundStartup2. Each first takes the controls' values.
    void ApplyPlayTimeRule();
    void ApplySoundRule();
    // Shows `position` in the group caption and puts the slider there (held within 1 to 10).
    void ShowPlaySpeed(int position);
    int ReadPlaySpeedMin() const;

    OptionsDlgContext m_context;
    ProgramOptions m_options;

    // The controls in tab order; group boxes first, so the controls lie over them.
    QGroupBox m_gameGroup;
    QGroupBox m_autoPlayGroup;
    QGroupBox m_soundGroup;
    QGroupBox m_playSpeedGroup;
    QGroupBox m_joinGroup;
    QCheckBox m_alwaysOnTop;
    QCheckBox m_alwaysHint;
    QCheckBox m_minimizeToTray;
    QCheckBox m_alwaysPlayAgain;
    QLabel m_playTimeLabel;
    QComboBox m_playTime;
    QCheckBox m_playSoundStartup;
    QLineEdit m_soundFile;
    QToolButton m_btnPlaySound;
    QToolButton m_btnBrowse;
    QLabel m_fastLabel;
    QSlider m_playSpeed;
    QLabel m_slowLabel;
    QCheckBox m_allowJoin;
    QCheckBox m_useRobot;
    QPushButton m_ok;
    QPushButton m_cancel;
    QPushButton m_default;
};

// How a run of the options dialog ended.
struct OptionsOutcome {
    bool accepted = false;  // OK: the record took the dialog's values and was saved
    bool changed = false;   // accepted with at least one value different from before
};

// Runs the dialog modally on a copy of `options`, owned by `owner`. When accepted, the values
// replace `options` and ProgramOptions::Save writes them to `context.config`; otherwise nothing
// changes.
OptionsOutcome RunOptionsDialog(ProgramOptions& options, const OptionsDlgContext& context, QWidget* owner);

}  // namespace app
