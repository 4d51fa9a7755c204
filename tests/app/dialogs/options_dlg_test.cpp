/*
 * Drives the options dialog as a user would and compares the resulting ProgramOptions record with
 * an expected one. The fixture supplies a settings file, a recording sound player and a scripted
 * file chooser, all passed in through the dialog's context. Most tests build the dialog directly,
 * act on its controls, close it with accept() or the OK button and read Options(). The last ones
 * go through RunOptionsDialog, where a timer acts on the modal dialog and the saved file is
 * checked as well.
 */
#include "app/dialogs/options_dlg.h"

#include "tests/app/dialogs/settings_file.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// Relative sound names are expected to resolve against this folder; nothing is read from it, since
// the player only records.
constexpr char kAppFolder[] = "/opt/euchre";

// A record in which every field differs from its default.
ProgramOptions UnusualOptions()
{
    // Because no field has its default, a field that the dialog dropped or reset would show up in
    // a comparison of whole records.
    ProgramOptions options;
    options.nPredict = 7;
    options.bUseRobot = 0;
    options.bTreasureChests = 1;
    options.bSaveGoldCards = 1;
    options.AlwaysOnTop = 0;
    options.AlwaysHint = 0;
    options.MinimizeToTray = 1;
    options.AlwaysPlayAgain = 0;
    options.PlayTime = 4;
    options.PlaySoundStartup2 = 1;
    options.SoundFile = "ding.wav";
    options.PlaySpeed = 3000;
    options.AllowJoin = 0;
    options.UseWildCard = 0;
    return options;
}

// The members act as the outside world of the dialog: tests set them beforehand and inspect them
// afterwards.
class OptionsDlgTest : public ::testing::Test {
protected:
    OptionsDlgContext Context()
    {
        // The chooser reads m_chosenFile when it runs, not when the context is made, so a test can
        // change the answer while the dialog is open.
        return {.config = m_config,
                .sound = m_sound,
                .chooseSoundFile =
                    [this](QWidget*) {
                        ++m_chooserRuns;
                        return m_chosenFile;
                    },
                .appFolder = kAppFolder};
    }

    template <typename Widget>
    static Widget& Get(COptionsDlg& dlg, int controlId)
    {
        // The cast checks the kind of control too: an id that belongs to another widget type gives
        // null and is reported with its number.
        auto* widget = qobject_cast<Widget*>(dlg.Control(controlId));
        EXPECT_NE(widget, nullptr) << controlId;
        return *widget;
    }
    static QCheckBox& Check(COptionsDlg& dlg, int id) { return Get<QCheckBox>(dlg, id); }
    static QSlider& Slider(COptionsDlg& dlg) { return Get<QSlider>(dlg, COptionsDlg::IDC_PLAY_SPEED); }
    static QComboBox& PlayTimeList(COptionsDlg& dlg) { return Get<QComboBox>(dlg, COptionsDlg::IDC_PLAY_TIME); }
    static QLineEdit& SoundEdit(COptionsDlg& dlg) { return Get<QLineEdit>(dlg, COptionsDlg::IDC_SOUND_FILE); }
    static std::string Caption(COptionsDlg& dlg)
    {
        return Get<QGroupBox>(dlg, COptionsDlg::IDC_PLAY_SPEED_GROUP).title().toStdString();
    }
    static void Click(COptionsDlg& dlg, int id) { Get<QAbstractButton>(dlg, id).click(); }

    // The enabled state of list 1024, then of 1021, 1022 and 1023.
    static std::vector<bool> EnabledStates(COptionsDlg& dlg)
    {
        std::vector<bool> states;
        for (const int id : {COptionsDlg::IDC_PLAY_TIME, COptionsDlg::IDC_SOUND_FILE, COptionsDlg::IDC_PLAY_SOUND,
                             COptionsDlg::IDC_BROWSE})
            states.push_back(dlg.Control(id)->isEnabled());
        return states;
    }

    // Declared before m_config, whose initialiser calls it.
    SettingsFile m_file;
    CConfig m_config = m_file.Config();
    RecordingSoundPlayer m_sound;
    // Empty stands for a chooser that the user cancelled.
    std::optional<std::string> m_chosenFile;
    int m_chooserRuns = 0;
};

TEST_F(OptionsDlgTest, ControlsShowTheRecord)
{
    COptionsDlg dlg(UnusualOptions(), Context());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Program Options"));
    EXPECT_FALSE(Check(dlg, COptionsDlg::IDC_ALWAYS_ON_TOP).isChecked());
    EXPECT_FALSE(Check(dlg, COptionsDlg::IDC_ALWAYS_HINT).isChecked());
    EXPECT_TRUE(Check(dlg, COptionsDlg::IDC_MINIMIZE_TO_TRAY).isChecked());
    EXPECT_FALSE(Check(dlg, COptionsDlg::IDC_ALWAYS_PLAY_AGAIN).isChecked());
    EXPECT_TRUE(Check(dlg, COptionsDlg::IDC_PLAY_SOUND_STARTUP).isChecked());
    EXPECT_FALSE(Check(dlg, COptionsDlg::IDC_ALLOW_JOIN).isChecked());
    EXPECT_FALSE(Check(dlg, COptionsDlg::IDC_USE_ROBOT).isChecked());
    EXPECT_EQ(PlayTimeList(dlg).currentIndex(), 4);
    EXPECT_EQ(PlayTimeList(dlg).currentText(), QStringLiteral("8 hours"));
    EXPECT_EQ(SoundEdit(dlg).text(), QStringLiteral("ding.wav"));
    // With no minimum in the settings one step is 500 ms, so 3000 ms is position 6.
    EXPECT_EQ(Slider(dlg).value(), 6);
    EXPECT_EQ(Caption(dlg), "Play Speed      6");
    // Play-again is off in this record, which disables the time list; the start-up sound is on,
    // which enables its three controls.
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{false, true, true, true}));
    // Before OK, Options() still returns the record that was passed in.
    EXPECT_EQ(dlg.Options(), UnusualOptions());
}

TEST_F(OptionsDlgTest, EveryCaptionFitsItsControl)
{
    COptionsDlg dlg(ProgramOptions{}, Context());
    for (const QAbstractButton* button : dlg.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            // sizeHint() is the room the caption needs in the current font, so a smaller width
            // would cut the text.
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
    for (const QLabel* label : dlg.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    // Only direct children are compared, because geometry() is relative to the parent and a deeper
    // widget's position would not be in the dialog's coordinates.
    for (const QWidget* child : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(dlg.rect().contains(child->geometry())) << child->metaObject()->className();
}

TEST_F(OptionsDlgTest, PlayTimeListHoldsTheSevenLimitsInOrder)
{
    COptionsDlg dlg(ProgramOptions{}, Context());
    QStringList items;
    for (int i = 0; i < PlayTimeList(dlg).count(); ++i) items << PlayTimeList(dlg).itemText(i);
    // The order matters since the record stores the list index: PlayTime 4 means "8 hours".
    EXPECT_EQ(items, (QStringList{"never stop", "1 hour", "2 hours", "4 hours", "8 hours", "16 hours", "24 hours"}));
}

TEST_F(OptionsDlgTest, SliderHasTenStepsOfOne)
{
    COptionsDlg dlg(ProgramOptions{}, Context());
    QSlider& slider = Slider(dlg);
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.maximum(), 10);
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.pageStep(), 1);
    EXPECT_EQ(slider.tickInterval(), 1);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksBothSides);
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
}

// One row of the speed table: the stored speed and settings going in, then the caption, slider
// position and speed expected after OK. The caption shows the plain quotient while the slider is
// held within 1 to 10, so 7000 ms reads 14, sits at 10 and is stored as 5000.
struct SliderCase {
    const char* settings;  // the "OPTIONS" section's play-speed keys
    int playSpeedMs;
    std::string caption;
    int slider;
    int storedMs;
};

// Adds the table's parameter to the common fixture, so each row runs with its own settings file
// and dialog.
class OptionsDlgSliderTest : public OptionsDlgTest, public ::testing::WithParamInterface<SliderCase> {};

// The step comes from PlaySpeedMin: at 300, 1000 ms gives position 3 and is stored as 900. A
// minimum of 0 or "fast" behaves like 500, and a maximum below the minimum has no effect. The huge
// minimum is reduced to 214748364, a tenth of the largest int, so that ten steps still fit.
TEST_P(OptionsDlgSliderTest, CaptionSliderAndStoredSpeed)
{
    const SliderCase& c = GetParam();
    m_file.Write(std::string("[OPTIONS]\n") + c.settings);
    ProgramOptions options;
    options.PlaySpeed = c.playSpeedMs;
    COptionsDlg dlg(options, Context());
    EXPECT_EQ(Caption(dlg), c.caption);
    EXPECT_EQ(Slider(dlg).value(), c.slider);
    // OK stores position times step even when the slider was not touched, so 1200 ms becomes 1000.
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Options().PlaySpeed, c.storedMs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Speeds, OptionsDlgSliderTest, ::testing::Values(
    SliderCase{"", 1000, "Play Speed      2", 2, 1000},
    SliderCase{"PlaySpeedMin=500\n", 1200, "Play Speed      2", 2, 1000},
    SliderCase{"", 200, "Play Speed      0", 1, 500},
    SliderCase{"", 7000, "Play Speed      14", 10, 5000},
    SliderCase{"PlaySpeedMin=300\n", 1000, "Play Speed      3", 3, 900},
    SliderCase{"PlaySpeedMin=300\nPlaySpeedMax=100\n", 3000, "Play Speed      10", 10, 3000},
    SliderCase{"PlaySpeedMin=0\n", 1000, "Play Speed      2", 2, 1000},
    SliderCase{"PlaySpeedMin=fast\n", 1500, "Play Speed      3", 3, 1500},
    SliderCase{"PlaySpeedMin=2147483647\n", 1000, "Play Speed      0", 1, 214748364}));
// clang-format on

TEST_F(OptionsDlgTest, MovingTheSliderShowsItsPositionAtOnceAndOkStoresIt)
{
    m_file.Write("[OPTIONS]\nPlaySpeedMin=300\n");
    COptionsDlg dlg(ProgramOptions{}, Context());
    // From here the caption follows the slider's position, not a quotient of the old speed.
    Slider(dlg).setValue(7);
    EXPECT_EQ(Caption(dlg), "Play Speed      7");
    Slider(dlg).triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Caption(dlg), "Play Speed      8");
    Slider(dlg).triggerAction(QAbstractSlider::SliderToMaximum);
    // A step beyond the maximum leaves the slider and caption at 10.
    Slider(dlg).triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Caption(dlg), "Play Speed      10");
    Slider(dlg).setValue(7);
    dlg.accept();
    // Position 7 in steps of 300 ms.
    EXPECT_EQ(dlg.Options().PlaySpeed, 2100);
}

TEST_F(OptionsDlgTest, OkTakesEveryControlAndPassesTheOthersThrough)
{
    COptionsDlg dlg(UnusualOptions(), Context());
    // A click toggles a box, so each of these ends up opposite to its value in UnusualOptions().
    Click(dlg, COptionsDlg::IDC_ALWAYS_ON_TOP);
    Click(dlg, COptionsDlg::IDC_ALWAYS_HINT);
    Click(dlg, COptionsDlg::IDC_MINIMIZE_TO_TRAY);
    Click(dlg, COptionsDlg::IDC_ALWAYS_PLAY_AGAIN);
    PlayTimeList(dlg).setCurrentIndex(6);
    SoundEdit(dlg).setText(QStringLiteral("/sounds/gong.wav"));
    Click(dlg, COptionsDlg::IDC_PLAY_SOUND_STARTUP);
    Click(dlg, COptionsDlg::IDC_ALLOW_JOIN);
    Click(dlg, COptionsDlg::IDC_USE_ROBOT);
    Slider(dlg).setValue(4);
    Click(dlg, COptionsDlg::IDC_OK);

    // Starting from the same unusual record means that fields without an edit above, such as
    // nPredict and UseWildCard, must come back unchanged.
    ProgramOptions expected = UnusualOptions();
    expected.AlwaysOnTop = 1;
    expected.AlwaysHint = 1;
    expected.MinimizeToTray = 0;
    expected.AlwaysPlayAgain = 1;
    expected.PlayTime = 6;
    expected.SoundFile = "/sounds/gong.wav";
    expected.PlaySoundStartup2 = 0;
    expected.AllowJoin = 1;
    expected.bUseRobot = 1;
    // Position 4 in the standard steps of 500 ms.
    expected.PlaySpeed = 2000;
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Options(), expected);
}

// One row for values outside the usual range. The first three fields are a check value, how it
// shows and what is saved; the last three do the same for the play time.
struct ExchangeCase {
    int checkValue;
    bool shownChecked;
    int savedCheck;
    int playTime;
    int shownIndex;
    int savedPlayTime;
};

// Runs each row of the value table on the common fixture.
class OptionsDlgExchangeTest : public OptionsDlgTest, public ::testing::WithParamInterface<ExchangeCase> {};

// A check value of 1 or 2 shows as checked and is saved as 1; 5, -1 and 3 show as unchecked and
// are saved as 0. A play time outside the indexes 0 to 6 selects nothing, and that state is saved
// as -1, so 9 becomes -1.
TEST_P(OptionsDlgExchangeTest, OddValuesShowAndSaveSoundly)
{
    const ExchangeCase& c = GetParam();
    ProgramOptions options;
    options.AlwaysOnTop = c.checkValue;
    // A second box gets the same value, to show that the rule is not special to one field.
    options.MinimizeToTray = c.checkValue;
    options.PlayTime = c.playTime;
    COptionsDlg dlg(options, Context());
    EXPECT_EQ(Check(dlg, COptionsDlg::IDC_ALWAYS_ON_TOP).isChecked(), c.shownChecked);
    EXPECT_EQ(PlayTimeList(dlg).currentIndex(), c.shownIndex);
    dlg.accept();
    EXPECT_EQ(dlg.Options().AlwaysOnTop, c.savedCheck);
    EXPECT_EQ(dlg.Options().MinimizeToTray, c.savedCheck);
    EXPECT_EQ(dlg.Options().PlayTime, c.savedPlayTime);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, OptionsDlgExchangeTest, ::testing::Values(
    ExchangeCase{0, false, 0, 0, 0, 0},
    ExchangeCase{1, true, 1, 6, 6, 6},
    ExchangeCase{2, true, 1, 3, 3, 3},
    ExchangeCase{5, false, 0, 9, -1, -1},
    ExchangeCase{-1, false, 0, -1, -1, -1},
    ExchangeCase{3, false, 0, 7, -1, -1}));
// clang-format on

TEST_F(OptionsDlgTest, EnablingRulesFollowTheirCheckBoxes)
{
    COptionsDlg dlg(ProgramOptions{}, Context());  // play again on, start-up sound off
    // The first state belongs to the time list, which follows play-again; the other three follow
    // the start-up sound. The clicks below pass through all four combinations to show that neither
    // box affects the other's controls.
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{true, false, false, false}));
    Click(dlg, COptionsDlg::IDC_ALWAYS_PLAY_AGAIN);
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{false, false, false, false}));
    Click(dlg, COptionsDlg::IDC_PLAY_SOUND_STARTUP);
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{false, true, true, true}));
    Click(dlg, COptionsDlg::IDC_ALWAYS_PLAY_AGAIN);
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{true, true, true, true}));
}

TEST_F(OptionsDlgTest, DisabledControlsStillSave)
{
    // Both governing boxes are off, so the time list and the sound name are disabled; their values
    // must still be read back on OK.
    ProgramOptions options;
    options.AlwaysPlayAgain = 0;
    options.PlayTime = 2;
    options.PlaySoundStartup2 = 0;
    options.SoundFile = "kept.wav";
    COptionsDlg dlg(options, Context());
    dlg.accept();
    EXPECT_EQ(dlg.Options().PlayTime, 2);
    EXPECT_EQ(dlg.Options().SoundFile, "kept.wav");
}

TEST_F(OptionsDlgTest, DefaultRestoresTheDefaultsButKeepsPredict)
{
    // A step other than 500 shows that Default fills in the speed through the settings' step.
    m_file.Write("[OPTIONS]\nPlaySpeedMin=300\n");
    COptionsDlg dlg(UnusualOptions(), Context());
    Click(dlg, COptionsDlg::IDC_DEFAULT);

    // No OK yet: the button must refresh the caption, slider, boxes and enabled states on screen
    // at once.
    EXPECT_EQ(Caption(dlg), "Play Speed      3");
    EXPECT_EQ(Slider(dlg).value(), 3);
    EXPECT_TRUE(Check(dlg, COptionsDlg::IDC_ALWAYS_PLAY_AGAIN).isChecked());
    EXPECT_FALSE(Check(dlg, COptionsDlg::IDC_PLAY_SOUND_STARTUP).isChecked());
    EXPECT_EQ(SoundEdit(dlg).text(), QStringLiteral("Morvane.wav"));
    EXPECT_EQ(EnabledStates(dlg), (std::vector<bool>{true, false, false, false}));

    dlg.accept();
    ProgramOptions expected;
    // nPredict has no part in the reset and keeps its unusual 7; position 3 in steps of 300 ms is
    // stored as 900.
    expected.nPredict = 7;
    expected.PlaySpeed = 900;
    EXPECT_EQ(dlg.Options(), expected);
}

TEST_F(OptionsDlgTest, PlayButtonPlaysTheTypedNameAtOnce)
{
    ProgramOptions options;
    // The Play button is enabled only with the start-up sound on, and click() does nothing on a
    // disabled button.
    options.PlaySoundStartup2 = 1;
    COptionsDlg dlg(options, Context());
    // Four clicks give three sounds: relative names are joined to the program folder, the absolute
    // path is used as it stands, and the empty name plays nothing.
    for (const char* typed : {"ding.wav", "/usr/share/sounds/gong.wav", "", "sub/bell.wav"}) {
        SoundEdit(dlg).setText(QString::fromUtf8(typed));
        Click(dlg, COptionsDlg::IDC_PLAY_SOUND);
    }
    EXPECT_EQ(m_sound.Played(), (std::vector<std::string>{"/opt/euchre/ding.wav", "/usr/share/sounds/gong.wav",
                                                          "/opt/euchre/sub/bell.wav"}));
}

TEST_F(OptionsDlgTest, BrowseChangesOnlyTheSoundFile)
{
    ProgramOptions options;
    // Enables the Browse button, which would otherwise ignore the clicks.
    options.PlaySoundStartup2 = 1;
    COptionsDlg dlg(options, Context());
    Click(dlg, COptionsDlg::IDC_ALWAYS_ON_TOP);  // on screen only, not yet taken

    Click(dlg, COptionsDlg::IDC_BROWSE);  // cancelled
    EXPECT_EQ(SoundEdit(dlg).text(), QStringLiteral("Morvane.wav"));
    // Neither the cancelled chooser nor the box ticked above may reach the record.
    EXPECT_EQ(dlg.Options(), options);

    m_chosenFile = "/home/player/sounds/chime.wav";
    Click(dlg, COptionsDlg::IDC_BROWSE);
    EXPECT_EQ(m_chooserRuns, 2);
    EXPECT_EQ(SoundEdit(dlg).text(), QStringLiteral("/home/player/sounds/chime.wav"));
    // A chosen file enters the record at once, without OK, but the pending tick on always-on-top
    // still must not.
    ProgramOptions expected = options;
    expected.SoundFile = "/home/player/sounds/chime.wav";
    EXPECT_EQ(dlg.Options(), expected);
    // Choosing a file does not play it.
    EXPECT_TRUE(m_sound.Played().empty());
}

TEST_F(OptionsDlgTest, AFileChosenBeforeTheSoundIsTurnedOffIsStillSaved)
{
    // The sound must start out on so that Browse can be clicked; turning it off afterwards
    // disables the name but must not discard it.
    ProgramOptions options;
    options.PlaySoundStartup2 = 1;
    m_chosenFile = "/home/player/chime.wav";
    COptionsDlg dlg(options, Context());
    Click(dlg, COptionsDlg::IDC_BROWSE);
    Click(dlg, COptionsDlg::IDC_PLAY_SOUND_STARTUP);
    dlg.accept();
    EXPECT_EQ(dlg.Options().SoundFile, "/home/player/chime.wav");
    EXPECT_EQ(dlg.Options().PlaySoundStartup2, 0);
}

// Runs RunOptionsDialog with `user` acting on the dialog once it is up.
OptionsOutcome RunWith(ProgramOptions& options, const OptionsDlgContext& context,
                       const std::function<void(COptionsDlg&)>& user)
{
    // Queued before the call below, which blocks in the dialog's own event loop; the timer fires
    // inside that loop, when the dialog is the active modal widget. The callback therefore has to
    // close the dialog, or the call would not return.
    QTimer::singleShot(0, [&user] {
        auto* dlg = qobject_cast<COptionsDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        user(*dlg);
    });
    return RunOptionsDialog(options, context, nullptr);
}

TEST(ChooseSoundFileWithDialogTest, CancelledChooserGivesNothing)
{
    // The chooser blocks just as the options dialog does, so the cancel is queued first.
    QTimer::singleShot(0, [] {
        QWidget* chooser = QApplication::activeModalWidget();
        ASSERT_NE(chooser, nullptr);
        // Here the chooser is known only as a QWidget, so reject is called by name through Qt's
        // meta-object system.
        QMetaObject::invokeMethod(chooser, "reject");
    });
    EXPECT_EQ(ChooseSoundFileWithDialog(nullptr), std::nullopt);
}

TEST_F(OptionsDlgTest, AcceptedRunReplacesTheRecordAndSavesIt)
{
    ProgramOptions options = UnusualOptions();
    const OptionsOutcome outcome = RunWith(options, Context(), [](COptionsDlg& dlg) {
        // The hint box starts unchecked in this record and becomes 1; position 9 in steps of 500
        // ms gives 4500.
        Check(dlg, COptionsDlg::IDC_ALWAYS_HINT).click();
        Slider(dlg).setValue(9);
        Get<QAbstractButton>(dlg, COptionsDlg::IDC_OK).click();
    });

    ProgramOptions expected = UnusualOptions();
    expected.AlwaysHint = 1;
    expected.PlaySpeed = 4500;
    EXPECT_TRUE(outcome.accepted);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(options, expected);
    // Loading into a fresh default record shows that the values really come from the settings file
    // and not from the object in memory.
    ProgramOptions saved;
    saved.Load(m_config);
    EXPECT_EQ(saved, expected);
}

TEST_F(OptionsDlgTest, AcceptedRunWithoutEditsReportsNoChange)
{
    ProgramOptions options;
    const OptionsOutcome outcome =
        RunWith(options, Context(), [](COptionsDlg& dlg) { Get<QAbstractButton>(dlg, COptionsDlg::IDC_OK).click(); });
    EXPECT_TRUE(outcome.accepted);
    // OK alone is not a change; the returned record has to differ from the one passed in.
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(options, ProgramOptions{});
    // The file did not exist before, so an accepted run writes it even when nothing changed.
    EXPECT_TRUE(m_file.Exists());
}

TEST_F(OptionsDlgTest, DefaultThenCancelChangesNeitherRecordNorFile)
{
    // Two ways of leaving without OK: the Cancel button, and 0 for a plain reject().
    for (const int closer : {COptionsDlg::IDC_CANCEL, 0}) {
        ProgramOptions options = UnusualOptions();
        const OptionsOutcome outcome = RunWith(options, Context(), [closer](COptionsDlg& dlg) {
            // Both edits alter what is on screen, so the checks below prove that they are dropped
            // with the dialog.
            Get<QAbstractButton>(dlg, COptionsDlg::IDC_DEFAULT).click();
            Slider(dlg).setValue(10);
            if (closer)
                Get<QAbstractButton>(dlg, closer).click();
            else
                dlg.reject();  // Escape or the close box
        });
        EXPECT_FALSE(outcome.accepted);
        EXPECT_FALSE(outcome.changed);
        EXPECT_EQ(options, UnusualOptions());
        // The fixture starts without a file, so one found here would mean that the cancelled run
        // had saved.
        EXPECT_FALSE(m_file.Exists());
    }
}

}  // namespace
}  // namespace app
