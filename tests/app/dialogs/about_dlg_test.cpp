#include "app/dialogs/about_dlg.h"

#include "app/dialogs/support_library.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

class AboutDlgTest : public ::testing::Test {
protected:
    // The event goes directly to the dialog, so it needs no visible window, and a child widget
    // lying under the point does not receive it first.
    void SendMouse(QEvent::Type type, QPoint point, Qt::MouseButton button)
    {
        // The second button value is the state after the event: a press has its button held down,
        // while a move here has none.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, QPointF(point), m_dlg.mapToGlobal(QPointF(point)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_dlg, &event);
    }
    void Press(QPoint point) { SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton); }
    void MoveTo(QPoint point) { SendMouse(QEvent::MouseMove, point, Qt::NoButton); }

    QRect Website() const { return m_dlg.LinkArea(CAboutDlg::IDC_WEBSITE_LINK); }
    QRect Contact() const { return m_dlg.LinkArea(CAboutDlg::IDC_CONTACT_LINK); }

    // Declared before the dialog because members are built in this order and the dialog's
    // constructor takes the recorder.
    RecordingShellOpen m_shell;
    CAboutDlg m_dlg{m_shell};
};

TEST_F(AboutDlgTest, ShowsItsCaptionAndTexts)
{
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("About Euchre Assistant"));
    std::vector<std::string> texts;
    // The labels are searched as a set of texts, so their order and any further labels do not
    // matter.
    for (const QLabel* label : m_dlg.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Euchre Assistant 3.5"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Contact"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Website"), texts.end());
}

TEST_F(AboutDlgTest, LinkAreasDoNotOverlap)
{
    EXPECT_FALSE(Website().intersects(Contact()));
    EXPECT_FALSE(Website().isEmpty());
    EXPECT_FALSE(Contact().isEmpty());
}

TEST_F(AboutDlgTest, ClicksOpenThePageOfTheAreaTheyHit)
{
    const QRect web = Website();
    const QRect contact = Contact();
    struct ClickCase {
        QPoint point;
        std::vector<std::string> opened;
    };
    // The points sit on both sides of each edge. In a QRect, bottomRight() is the last pixel
    // inside, so for left 216 and width 134 the last column is 349, and adding the width to the
    // left gives 350, the first column outside.
    const std::vector<ClickCase> cases = {
        {web.center(), {kMakerHomePage}},
        {web.topLeft(), {kMakerHomePage}},
        {web.bottomRight(), {kMakerHomePage}},                    // the last pixel inside
        {web.topLeft() + QPoint(web.width(), 0), {}},             // the right edge lies outside
        {web.topLeft() + QPoint(0, web.height()), {}},            // so does the bottom edge
        {contact.topLeft() + QPoint(1, 1), {kMakerContactPage}},  // empty space beside the text
        {contact.center(), {kMakerContactPage}},
        {QPoint(web.center().x(), web.top() - 6), {}},          // on the "Website" caption
        {QPoint(contact.center().x(), contact.top() - 6), {}},  // on the "Contact" caption
        {QPoint(2, 2), {}},
    };
    for (const ClickCase& c : cases) {
        // A fresh recorder and dialog for each point, so that an expected empty list really means
        // this click opened nothing.
        RecordingShellOpen shell;
        CAboutDlg dlg(shell);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.point), dlg.mapToGlobal(QPointF(c.point)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &press);
        EXPECT_EQ(shell.Opened(), c.opened) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(AboutDlgTest, OpeningAPageLeavesTheBoxOpen)
{
    // The box must be shown first; otherwise the visibility checks below could not tell whether a
    // click had closed it.
    m_dlg.show();
    Press(Website().center());
    Press(Contact().center());
    EXPECT_TRUE(m_dlg.isVisible());
    // The recorder keeps the order of the clicks, one entry for each.
    EXPECT_EQ(m_shell.Opened(), (std::vector<std::string>{kMakerHomePage, kMakerContactPage}));
    m_dlg.OkButton().click();
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.result(), QDialog::Accepted);
}

TEST_F(AboutDlgTest, HandCursorOnlyOverTheLinks)
{
    // Without mouse tracking Qt delivers moves only while a button is held. The moves below are
    // sent by hand and would arrive anyway, so tracking needs its own check.
    EXPECT_TRUE(m_dlg.hasMouseTracking());
    // Links and plain areas alternate, which shows that the hand appears and also that it goes
    // away again.
    const std::vector<std::pair<QPoint, Qt::CursorShape>> moves = {
        {Website().center(), Qt::PointingHandCursor},
        {QPoint(2, 2), Qt::ArrowCursor},
        {Contact().topLeft(), Qt::PointingHandCursor},
        {Contact().topLeft() + QPoint(0, Contact().height()), Qt::ArrowCursor},
    };
    for (const auto& [point, shape] : moves) {
        MoveTo(point);
        EXPECT_EQ(m_dlg.cursor().shape(), shape) << point.x() << "," << point.y();
    }
}

TEST_F(AboutDlgTest, NoticesUseTheSmallFontAndKeepTheirTextAcrossPaints)
{
    // The second round would reveal a paint that changes the font or uses up the text.
    for (int paint = 0; paint < 2; ++paint) {
        (void)m_dlg.grab();
        for (const int id : {CAboutDlg::IDC_COPYRIGHT_WARNING, CAboutDlg::IDC_TRADEMARKS}) {
            const QLabel* notice = m_dlg.Notice(id);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->font().pixelSize(), 11);
            EXPECT_EQ(notice->font().weight(), QFont::ExtraLight);
            EXPECT_LE(QFontMetrics(notice->font()).averageCharWidth(), 5);
            const QRect inside = notice->contentsRect();
            // Wraps the text at the label's inner width; the height of 1000 is only generous room,
            // so the result is the height the text really needs.
            const QRect needed = QFontMetrics(notice->font())
                                     .boundingRect(QRect(0, 0, inside.width(), 1000), Qt::TextWordWrap, notice->text());
            EXPECT_LE(needed.height(), inside.height()) << "the text fits its box";
        }
        EXPECT_EQ(m_dlg.Notice(CAboutDlg::IDC_COPYRIGHT_WARNING)->text(), QString());
        EXPECT_EQ(m_dlg.Notice(CAboutDlg::IDC_TRADEMARKS)->text().toStdString(),
                  "Brindlecote is a trademark of Quorvane Media. "
                  "Vellisk and Vellisk Play are trademarks of Tamsby Networks. "
                  "Sallowmere is a trademark of Caskfold. "
                  "Tollivane is a trademark of Wrenfeather. "
                  "All marks are used for identification only. "
                  "The makers are not affiliated with any of these entities.");
    }
    // An id that belongs to no notice gives null.
    EXPECT_EQ(m_dlg.Notice(1044), nullptr);
}

// Looks for an exact colour, so an anti-aliased edge pixel does not count. The loops include
// right() and bottom(), which are the last pixels inside a QRect.
bool HasPixel(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// The horizontal extent of the blue (text or its anti-aliased edge) pixels inside `area`; empty
// when there are none.
std::pair<int, int> BlueExtent(const QImage& image, const QRect& area)
{
    // Starts inside out, so an area without blue comes back with left greater than right: for
    // columns 10 to 19 that is {20, 9}.
    int left = area.right() + 1;
    int right = area.left() - 1;
    // Blue must exceed red by more than 64. White and grey give 0 and pure blue gives 255; blue
    // blended half and half with white, about (128, 128, 255), gives 127 and still counts.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor colour = image.pixelColor(x, y); colour.blue() - colour.red() > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(AboutDlgTest, LinkTextsAreBlueAndCentredInTheirAreas)
{
    const QImage image = m_dlg.grab().toImage();
    for (const QRect& area : {Website(), Contact()}) {
        const auto [left, right] = BlueExtent(image, area);
        // Catches the inside-out result of BlueExtent, whose midpoint would otherwise lie near the
        // centre and pass.
        ASSERT_LE(left, right) << "no link text in the area";
        // A corner must show the plain window colour, so the area has no fill of its own there.
        EXPECT_EQ(image.pixelColor(area.left(), area.bottom()), m_dlg.palette().color(QPalette::Window));
        EXPECT_TRUE(HasPixel(image, area, QColor(0, 0, 255)));
        const int centre = (left + right) / 2;
        // The tolerance allows for uneven space around the glyphs and for the halved sum being
        // rounded down.
        EXPECT_NEAR(centre, area.center().x(), 3);
    }
}

}  // namespace
}  // namespace app
