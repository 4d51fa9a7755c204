/*
 * Tests a button drawn from four pictures, both by the state it reports and by the pixels it
 * paints. The choice of picture is first checked as a pure function; the rest sends simulated
 * mouse events to a real button in an active window and compares a grab of it with the picture
 * loaded by id. Hover is the state that most tests turn on: it needs an active window, begins with
 * a mouse move, and ends on leaving, on dragging off or on loading new pictures.
 */
#include "ui/widgets/bitmap_btn.h"

#include "tests/support/widget_pixels.h"
#include "ui/widgets/picture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::ButtonPicture;
using ui::CBitmapBtn;
using widget_test::Grab;
using widget_test::ShowsPicture;

// Face ids of the Autoplay set: normal, hover, down, disabled.
constexpr UINT kNormal = 56;
constexpr UINT kHover = 54;
constexpr UINT kDown = 55;
constexpr UINT kDisabled = 57;

TEST(ChooseButtonPicture, PressedThenHoverThenDisabledThenNormal)
{
    struct Case {
        bool pressed;
        bool hover;
        bool disabled;
        ButtonPicture expected;
    };
    // All eight combinations of the three flags. Hover outranks disabled, so a disabled button
    // still under the cursor shows its hover picture.
    const Case cases[] = {
        {false, false, false, ButtonPicture::Normal}, {false, false, true, ButtonPicture::Disabled},
        {false, true, false, ButtonPicture::Hover},   {false, true, true, ButtonPicture::Hover},
        {true, false, false, ButtonPicture::Down},    {true, false, true, ButtonPicture::Down},
        {true, true, false, ButtonPicture::Down},     {true, true, true, ButtonPicture::Down},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::ChooseButtonPicture(c.pressed, c.hover, c.disabled), c.expected)
            << c.pressed << c.hover << c.disabled;
    }
}

// A button at (20, 20) in an active window of its own, prepared as the dialog prepares it.
class BitmapBtnTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(200, 100);
        m_button = new CBitmapBtn(m_window.get());  // owned by the window
        m_button->setGeometry(20, 20, 101, 29);
        m_button->PreSubclassWindow(false);
        m_button->LoadBitmaps(kNormal, kHover, kDown, kDisabled);
        m_window->show();
        // Input and grabs need a window that is really on screen; when this assertion fails, the
        // test body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        // The button takes on hover only while a window of this application is active, so without
        // this the hover tests would fail.
        QApplication::setActiveWindow(m_window.get());
    }

    // Leaves the cursor off the spot where the next test's button appears.
    void TearDown() override
    {
        QTest::mouseMove(m_window.get(), QPoint(190, 90));
        // Deletes the button with its window, so m_button must not be used after this.
        m_window.reset();
    }

    bool Shows(UINT id)
    {
        // Compares over the whole button area, so the right picture in the wrong place fails too.
        return ShowsPicture(Grab(*m_button), m_button->rect(), ui::LoadPicture(static_cast<int>(id)));
    }
    // The middle of the 101 by 29 button, in its own coordinates.
    void MoveOverButton() { QTest::mouseMove(m_button, QPoint(50, 14)); }

    std::unique_ptr<QWidget> m_window;
    CBitmapBtn* m_button = nullptr;
};

TEST_F(BitmapBtnTest, ShowsNormalPictureAtRest)
{
    EXPECT_EQ(m_button->CurrentPicture(), ButtonPicture::Normal);
    EXPECT_TRUE(Shows(kNormal));
}

TEST_F(BitmapBtnTest, MovingOverTheButtonShowsHoverAndLeavingEndsIt)
{
    MoveOverButton();
    EXPECT_TRUE(m_button->IsHover());
    EXPECT_TRUE(Shows(kHover));
    // In window coordinates the button covers x 20 to 120 and y 20 to 48, so this point is well
    // clear of it.
    QTest::mouseMove(m_window.get(), QPoint(190, 90));
    EXPECT_FALSE(m_button->IsHover());
    EXPECT_TRUE(Shows(kNormal));
}

TEST_F(BitmapBtnTest, NoHoverWhileAnotherApplicationIsActive)
{
    QApplication::setActiveWindow(nullptr);
    // Confirms that the application is inactive; otherwise a missing hover would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    MoveOverButton();
    EXPECT_FALSE(m_button->IsHover());
    EXPECT_TRUE(Shows(kNormal));
}

TEST_F(BitmapBtnTest, PressShowsDownAndDraggingOffEndsHoverWithoutAClick)
{
    QSignalSpy clicks(m_button, &QAbstractButton::clicked);
    MoveOverButton();
    // The earlier move has set hover as well, so this also shows that pressed wins over hover.
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(50, 14));
    EXPECT_EQ(m_button->CurrentPicture(), ButtonPicture::Down);
    EXPECT_TRUE(Shows(kDown));

    QTest::mouseMove(m_button, QPoint(150, 60));  // off the button, the press still held
    EXPECT_FALSE(m_button->IsHover());
    // Released outside the button, the press is abandoned: no click is sent, and with hover gone
    // the normal picture returns.
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(150, 60));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(Shows(kNormal));
}

TEST_F(BitmapBtnTest, PressAndReleaseOverTheButtonClicksOnce)
{
    QSignalSpy clicks(m_button, &QAbstractButton::clicked);
    MoveOverButton();
    QTest::mouseClick(m_button, Qt::LeftButton, {}, QPoint(50, 14));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(BitmapBtnTest, LoadBitmapsShowsTheNewNormalPictureNotHovered)
{
    MoveOverButton();
    ASSERT_TRUE(m_button->IsHover());
    // The cursor hasn't moved, yet hover must be dropped, so a button that changes its set under
    // the cursor starts with the normal face.
    m_button->LoadBitmaps(70, 71, 72, 73);  // the Stop set
    EXPECT_FALSE(m_button->IsHover());
    EXPECT_TRUE(Shows(70));
}

TEST_F(BitmapBtnTest, DisabledButtonShowsDisabledPictureUnlessStillHovered)
{
    m_button->setEnabled(false);
    EXPECT_EQ(m_button->CurrentPicture(), ButtonPicture::Disabled);
    EXPECT_TRUE(Shows(kDisabled));

    // Lives on the stack although the window is its parent; it is destroyed when the test body
    // ends, before TearDown deletes the window, so it isn't deleted twice.
    CBitmapBtn defaultButton(m_window.get());
    defaultButton.resize(101, 29);
    // Comes before PreSubclassWindow because loading pictures clears hover, which would undo the
    // hovered start.
    defaultButton.LoadBitmaps(kNormal, kHover, kDown, kDisabled);
    defaultButton.PreSubclassWindow(true);  // a default push button starts hovered
    defaultButton.setEnabled(false);
    EXPECT_EQ(defaultButton.CurrentPicture(), ButtonPicture::Hover);
    EXPECT_TRUE(ShowsPicture(Grab(defaultButton), defaultButton.rect(), ui::LoadPicture(kHover)));
}

TEST_F(BitmapBtnTest, MissingPictureLeavesTheBackgroundBehindIt)
{
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    m_window->setPalette(palette);
    // A child widget doesn't fill its own background by default, but here the window must paint
    // its colour for the button to let through.
    m_window->setAutoFillBackground(true);
    m_button->LoadBitmaps(1, 2, 3, 4);  // no such bitmaps
    // Grabs the window, not the button, because the colour expected under the button is painted by
    // the window.
    const QImage shown = Grab(*m_window);
    // The button's corner at (20, 20) plus its middle (50, 14) gives (70, 34) in the window.
    EXPECT_EQ(shown.pixel(20 + 50, 20 + 14), qRgb(1, 2, 3));
}

TEST_F(BitmapBtnTest, TakesTheHandCursorAndStaysOutOfTheTabOrder)
{
    EXPECT_TRUE(m_button->HasHandCursor());
    EXPECT_EQ(m_button->cursor().shape(), Qt::PointingHandCursor);
    // NoFocus rules out focus by click as well as by the Tab key.
    EXPECT_EQ(m_button->focusPolicy(), Qt::NoFocus);
}

}  // namespace
