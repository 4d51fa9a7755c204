/*
 * Lets the user edit a private copy of the options record and hands it back only on OK. The
 * constructor places the controls, connects them and then fills them from the record.
 * DoDataExchange moves values between record and controls in either direction, and the two rule
 * methods save through it before they enable or disable dependent controls. The play speed travels
 * apart from it: ShowPlaySpeed puts it on the slider, and accept turns the slider back into
 * milliseconds. RunOptionsDialog wraps one modal run and writes the accepted copy to the caller's
 * record and the configuration.
 */
#include "app/dialogs/options_dlg.h"

#include "app/dialogs/dialog_units.h"
#include "app/dialogs/play_speed.h"
#include "ui/widgets/program_icon.h"

#include <QFileDialog>
#include <QSignalBlocker>
#include <QStringList>

#include <array>
#include <utility>

namespace app {

namespace {

constexpr int kBrowseIconId = 137;
constexpr int kPlayIconId = 138;
constexpr int kButtonIconPixels = 16;

// PlayTime stores the index into this list, so 0 is "never stop" and 3 is "4 hours"; reordering
// the items would change the meaning of saved values.
constexpr std::array kPlayTimeItems{"never stop", "1 hour", "2 hours", "4 hours", "8 hours", "16 hours", "24 hours"};

// A check box shows 0 as cleared and 1 or 2 as ticked; any other value clears the box and the
// value alike.
void LoadCheck(QCheckBox& box, int& value)
{
    if (value < 0 || value > 2) value = 0;
    box.setChecked(value != 0);
}

// A 2 that LoadCheck showed as ticked comes back as 1.
void SaveCheck(const QCheckBox& box, int& value) { value = box.isChecked() ? 1 : 0; }

// The list shows the item of that index; an index with no item selects nothing.
void LoadListIndex(QComboBox& list, int index)
{
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

}  // namespace

std::optional<std::string> ChooseSoundFileWithDialog(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("wav"));
    dialog.setNameFilter(QStringLiteral("*.wav"));
    // ExistingFile mode yields a single file; the empty check guards front().
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

COptionsDlg::COptionsDlg(ProgramOptions options, const OptionsDlgContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_context(context),
      m_options(std::move(options)),
      m_gameGroup(QStringLiteral("Game"), this),
      m_autoPlayGroup(QStringLiteral("Auto Play"), this),
      m_soundGroup(QStringLiteral("Sound"), this),
      m_playSpeedGroup(QStringLiteral("Play Speed"), this),
      m_joinGroup(this),
      m_alwaysOnTop(QStringLiteral("Always on top"), this),
      m_alwaysHint(QStringLiteral("Always hint"), this),
      m_minimizeToTray(QStringLiteral("Minimize to tray"), this),
      m_alwaysPlayAgain(QStringLiteral("Always play again"), this),
      m_playTimeLabel(QStringLiteral("Play Time:"), this),
      m_playTime(this),
      m_playSoundStartup(QStringLiteral("Play sound on startup"), this),
      m_soundFile(this),
      m_btnPlaySound(this),
      m_btnBrowse(this),
      m_fastLabel(QStringLiteral("fast"), this),
      m_playSpeed(Qt::Horizontal, this),
      m_slowLabel(QStringLiteral("slow"), this),
      m_allowJoin(QStringLiteral("Always allow player to join"), this),
      m_useRobot(QStringLiteral("Start game with robot"), this),
      m_ok(QStringLiteral("OK"), this),
      m_cancel(QStringLiteral("Cancel"), this),
      m_default(QStringLiteral("Default"), this)
{
    setWindowTitle(QStringLiteral("Program Options"));
    // Set before the controls are placed: they inherit this font, and text widths and the list's
    // size hint are measured with it.
    setFont(DialogFont(font()));
    // 207 x 198 units give 311 x 322 pixels. The size is fixed because the controls have absolute
    // positions and no layout would move them.
    setFixedSize(DluSize(207, 198));
    PlaceControls();
    ConnectControls();
    OnInitDialog();
}

// The controls are both members and children of the dialog. Members are destroyed before the
// QDialog base, and each leaves its parent's child list as it goes, so the base finds none of them
// left to delete.
COptionsDlg::~COptionsDlg() = default;

void COptionsDlg::PlaceControls()
{
    m_gameGroup.setGeometry(DluRect(7, 7, 86, 47));
    PlaceText(m_alwaysOnTop, DluRect(12, 16, 60, 10));
    PlaceText(m_alwaysHint, DluRect(12, 27, 51, 10));
    PlaceText(m_minimizeToTray, DluRect(12, 38, 64, 10));

    m_autoPlayGroup.setGeometry(DluRect(96, 7, 104, 47));
    PlaceText(m_alwaysPlayAgain, DluRect(102, 16, 72, 8));
    PlaceText(m_playTimeLabel, DluRect(102, 27, 34, 8));
    const QRect listArea = DluRect(140, 25, 57, 96);  // the height is the open list's
    // The 96 units (156 pixels) would cover the open list, so the closed box takes only its
    // position and width from the rectangle.
    m_playTime.setGeometry(listArea.x(), listArea.y(), listArea.width(), m_playTime.sizeHint().height());
    m_playTime.setMaxVisibleItems(static_cast<int>(kPlayTimeItems.size()));

    m_soundGroup.setGeometry(DluRect(8, 57, 192, 38));
    PlaceText(m_playSoundStartup, DluRect(14, 65, 84, 10));
    m_soundFile.setGeometry(DluRect(14, 78, 143, 12));
    m_btnPlaySound.setGeometry(DluRect(161, 78, 16, 13));
    m_btnBrowse.setGeometry(DluRect(182, 78, 15, 13));

    m_playSpeedGroup.setGeometry(DluRect(8, 99, 191, 30));
    PlaceText(m_fastLabel, DluRect(14, 110, 12, 8));
    m_playSpeed.setGeometry(DluRect(33, 109, 140, 15));
    PlaceText(m_slowLabel, DluRect(176, 110, 15, 8));

    m_joinGroup.setGeometry(DluRect(7, 131, 193, 35));
    PlaceText(m_allowJoin, DluRect(14, 140, 97, 10));
    PlaceText(m_useRobot, DluRect(14, 153, 83, 10));

    m_ok.setGeometry(DluRect(15, 174, 58, 16));
    m_ok.setDefault(true);
    m_cancel.setGeometry(DluRect(77, 174, 58, 16));
    m_default.setGeometry(DluRect(139, 174, 58, 16));
    // A focused auto-default button would take over Enter; with this off, Enter stays with OK
    // while Default or Cancel has the focus.
    m_default.setAutoDefault(false);
    m_cancel.setAutoDefault(false);
}

void COptionsDlg::ConnectControls()
{
    connect(&m_ok, &QPushButton::clicked, this, &COptionsDlg::accept);
    connect(&m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_default, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(&m_btnPlaySound, &QToolButton::clicked, this, [this] { OnPlaySound(); });
    connect(&m_btnBrowse, &QToolButton::clicked, this, [this] { OnBrowse(); });
    // clicked does not fire on setChecked, so DoDataExchange(false) never triggers the rules; code
    // that loads the controls has to apply them itself.
    connect(&m_alwaysPlayAgain, &QCheckBox::clicked, this, [this] { OnAlwaysPlayAgain(); });
    connect(&m_playSoundStartup, &QCheckBox::clicked, this, [this] { OnPlaySoundStartup(); });
    // valueChanged also fires when code moves the slider, which is why ShowPlaySpeed blocks
    // signals.
    connect(&m_playSpeed, &QSlider::valueChanged, this, [this](int position) { OnHScroll(position); });
}

// The pointer refers to a member and is valid only while the dialog lives. Labels and the other
// group boxes have no id here.
QWidget* COptionsDlg::Control(int controlId)
{
    switch (controlId) {
    case IDC_DEFAULT: return &m_default;
    case IDC_ALWAYS_ON_TOP: return &m_alwaysOnTop;
    case IDC_ALWAYS_HINT: return &m_alwaysHint;
    case IDC_MINIMIZE_TO_TRAY: return &m_minimizeToTray;
    case IDC_ALWAYS_PLAY_AGAIN: return &m_alwaysPlayAgain;
    case IDC_PLAY_SOUND_STARTUP: return &m_playSoundStartup;
    case IDC_SOUND_FILE: return &m_soundFile;
    case IDC_PLAY_SOUND: return &m_btnPlaySound;
    case IDC_BROWSE: return &m_btnBrowse;
    case IDC_PLAY_TIME: return &m_playTime;
    case IDC_PLAY_SPEED: return &m_playSpeed;
    case IDC_PLAY_SPEED_GROUP: return &m_playSpeedGroup;
    case IDC_ALLOW_JOIN: return &m_allowJoin;
    case IDC_USE_ROBOT: return &m_useRobot;
    case IDC_OK: return &m_ok;
    case IDC_CANCEL: return &m_cancel;
    default: return nullptr;
    }
}

// PlaySpeed is left out because the slider holds steps, not milliseconds, and nPredict because no
// control shows it.
void COptionsDlg::DoDataExchange(bool save)
{
    if (save) {
        // With no item selected this stores -1, which LoadListIndex shows as no selection again.
        m_options.PlayTime = m_playTime.currentIndex();
        SaveCheck(m_alwaysOnTop, m_options.AlwaysOnTop);
        SaveCheck(m_alwaysHint, m_options.AlwaysHint);
        SaveCheck(m_alwaysPlayAgain, m_options.AlwaysPlayAgain);
        SaveCheck(m_playSoundStartup, m_options.PlaySoundStartup2);
        SaveCheck(m_minimizeToTray, m_options.MinimizeToTray);
        m_options.SoundFile = m_soundFile.text().toStdString();
        SaveCheck(m_allowJoin, m_options.AllowJoin);
        SaveCheck(m_useRobot, m_options.bUseRobot);
    } else {
        LoadListIndex(m_playTime, m_options.PlayTime);
        LoadCheck(m_alwaysOnTop, m_options.AlwaysOnTop);
        LoadCheck(m_alwaysHint, m_options.AlwaysHint);
        LoadCheck(m_alwaysPlayAgain, m_options.AlwaysPlayAgain);
        LoadCheck(m_playSoundStartup, m_options.PlaySoundStartup2);
        LoadCheck(m_minimizeToTray, m_options.MinimizeToTray);
        m_soundFile.setText(QString::fromStdString(m_options.SoundFile));
        LoadCheck(m_allowJoin, m_options.AllowJoin);
        LoadCheck(m_useRobot, m_options.bUseRobot);
    }
}

void COptionsDlg::OnInitDialog()
{
    // The items must exist before the values are loaded: LoadListIndex checks against the item
    // count and would select nothing in an empty list.
    for (const char* item : kPlayTimeItems) m_playTime.addItem(QString::fromUtf8(item));
    DoDataExchange(false);

    // The range moves a new slider from 0 to 1, which already runs OnHScroll; ShowPlaySpeed below
    // replaces that caption with the real one.
    m_playSpeed.setRange(kPlaySpeedSliderFirst, kPlaySpeedSliderLast);
    m_playSpeed.setTickPosition(QSlider::TicksBothSides);
    m_playSpeed.setTickInterval(1);
    m_playSpeed.setSingleStep(1);
    m_playSpeed.setPageStep(1);
    ShowPlaySpeed(PlaySpeedPosition(m_options.PlaySpeed, ReadPlaySpeedMin()));

    const QSize iconSize(kButtonIconPixels, kButtonIconPixels);
    m_btnBrowse.setIcon(ui::LoadProgramIcon(kBrowseIconId));
    m_btnBrowse.setIconSize(iconSize);
    m_btnPlaySound.setIcon(ui::LoadProgramIcon(kPlayIconId));
    m_btnPlaySound.setIconSize(iconSize);

    // Both rules save the controls into the record first, so they may run only after the controls
    // have been loaded.
    ApplyPlayTimeRule();
    ApplySoundRule();
}

int COptionsDlg::ReadPlaySpeedMin() const { return UsablePlaySpeedMin(GetPlaySpeedMin(m_context.config)); }

// The caption gets the position as computed, the slider the clamped one: a speed of 7000 with a
// step of 500 shows 14 while the thumb stands at 10. Without the blocker, setValue would run
// OnHScroll and overwrite the 14 with 10.
void COptionsDlg::ShowPlaySpeed(int position)
{
    m_playSpeedGroup.setTitle(QString::fromStdString(PlaySpeedCaption(position)));
    const QSignalBlocker quiet(m_playSpeed);  // placing the thumb is not a user's move
    m_playSpeed.setValue(ClampToSlider(position));
}

void COptionsDlg::ApplyPlayTimeRule()
{
    // The click changed only the check box; this brings the new state into the record before it is
    // tested.
    DoDataExchange(true);
    m_playTime.setEnabled(m_options.AlwaysPlayAgain != 0);
}

void COptionsDlg::ApplySoundRule()
{
    DoDataExchange(true);
    const bool enabled = m_options.PlaySoundStartup2 != 0;
    m_soundFile.setEnabled(enabled);
    m_btnPlaySound.setEnabled(enabled);
    m_btnBrowse.setEnabled(enabled);
}

void COptionsDlg::OnHScroll(int position)
{
    m_playSpeedGroup.setTitle(QString::fromStdString(PlaySpeedCaption(position)));
}

void COptionsDlg::OnAlwaysPlayAgain() { ApplyPlayTimeRule(); }

void COptionsDlg::OnPlaySoundStartup() { ApplySoundRule(); }

void COptionsDlg::OnPlaySound()
{
    // Takes the text as it stands in the field, so a name just typed can be tried before OK.
    DoDataExchange(true);
    if (m_options.SoundFile.empty()) return;
    m_context.sound.Play(MakeAbsolutePath(m_context.appFolder, m_options.SoundFile));
}

void COptionsDlg::OnBrowse()
{
    // An empty std::function would throw when called, so without a chooser the button does
    // nothing.
    if (!m_context.chooseSoundFile) return;
    const std::optional<std::string> chosen = m_context.chooseSoundFile(this);
    if (!chosen) return;
    m_options.SoundFile = *chosen;
    m_soundFile.setText(QString::fromStdString(*chosen));
}

void COptionsDlg::OnDefault()
{
    // nPredict has no control in this dialog, so it survives the reset. The reset touches only the
    // dialog's copy, and Cancel still discards it.
    const int nPredict = m_options.nPredict;
    m_options = ProgramOptions{};
    m_options.nPredict = nPredict;

    ShowPlaySpeed(PlaySpeedPosition(m_options.PlaySpeed, ReadPlaySpeedMin()));
    // The fresh record must reach the controls before the rules run, since their save would
    // otherwise put the old control values back.
    DoDataExchange(false);
    ApplySoundRule();
    ApplyPlayTimeRule();
}

void COptionsDlg::accept()
{
    // Position 3 with a step of 500 stores 1500. A speed between steps becomes the step shown:
    // 1300 opens at position 2 and is stored as 1000.
    m_options.PlaySpeed = PlaySpeedFromSlider(m_playSpeed.value(), ReadPlaySpeedMin());
    DoDataExchange(true);
    // Comes last because it ends exec(), after which RunOptionsDialog reads the values.
    QDialog::accept();
}

OptionsOutcome RunOptionsDialog(ProgramOptions& options, const OptionsDlgContext& context, QWidget* owner)
{
    COptionsDlg dialog(options, context, owner);
    if (dialog.exec() != QDialog::Accepted) return {};
    // Compared before the assignment, which would make both sides equal. Saving happens even when
    // nothing changed.
    const bool changed = dialog.Options() != options;
    options = dialog.Options();
    options.Save(context.config);
    return {true, changed};
}

}  // namespace app
