/*
 * Lays out the about box at fixed places given in dialog units and handles its two links itself.
 * The captions, notices and button are child widgets, while the link texts are painted straight
 * onto the dialog. Painting, clicking and the cursor change all use the same two rectangles, so
 * what is drawn and what reacts stay together. A click on a link passes a page address and the
 * caller's ShellOpen to OpenUrlInBrowser.
 */
#include "app/dialogs/about_dlg.h"

#include "app/dialogs/dialog_units.h"
#include "app/dialogs/support_library.h"
#include "ui/widgets/program_icon.h"

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace app {

namespace {

constexpr int kProgramIconId = 128;
constexpr int kIconPixels = 32;
constexpr QColor kLinkColour(0, 0, 255);

const char kCopyright[] = "Copyright (c) the makers of Euchre Assistant\nAll rights reserved.";
const char kCopyrightWarning[] = "";
const char kTrademarkNotice[] =
    "Brindlecote is a trademark of Quorvane Media. "
    "Vellisk and Vellisk Play are trademarks of Tamsby Networks. "
    "Sallowmere is a trademark of Caskfold. "
    "Tollivane is a trademark of Wrenfeather. "
    "All marks are used for identification only. "
    "The makers are not affiliated with any of these entities.";

// The link areas, in dialog units: the web site's and the contact page's.
constexpr QRect kWebsiteArea = DluRect(144, 63, 89, 11);
// Both areas run from 63 to 74 in height, between the captions that end at 61 and the notice that
// starts at 74. No child widget covers them, so the dialog itself gets their mouse events.
// Sideways they end at 120 and start at 144, so one click cannot hit both.
constexpr QRect kContactArea = DluRect(10, 63, 110, 11);

void PlaceStatic(QLabel& label, const QRect& geometry, Qt::Alignment alignment)
{
    label.setGeometry(geometry);
    label.setAlignment(alignment);
    // By default a label guesses whether its text is rich text; plain text shows every character
    // as written.
    label.setTextFormat(Qt::PlainText);
}

void PlaceNotice(QLabel& notice, const QRect& geometry, const QFont& font)
{
    PlaceStatic(notice, geometry, Qt::AlignHCenter | Qt::AlignTop);
    notice.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    notice.setWordWrap(true);
    notice.setFont(font);
}

// 11 pixels high, letters 5 pixels wide on average, weight 200.
QFont NoticeFont()
{
    // The weight is set before FontOfSize measures the letters, since it can change their width.
    QFont font;
    font.setWeight(QFont::ExtraLight);
    return FontOfSize(font, 11, 5);
}

}  // namespace

// The child widgets are members that also have the dialog as their Qt parent. Members are
// destroyed before the QDialog base, and each then removes itself from its parent, so Qt does not
// delete them a second time.
CAboutDlg::CAboutDlg(ShellOpen& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_shell(shell),
      m_noticeFont(NoticeFont()),
      m_icon(this),
      m_productLine(QString::fromUtf8(kAboutProductLine), this),
      m_copyright(QString::fromUtf8(kCopyright), this),
      m_ok(QStringLiteral("OK"), this),
      m_contactCaption(QStringLiteral("Contact"), this),
      m_websiteCaption(QStringLiteral("Website"), this),
      m_copyrightWarning(QString::fromUtf8(kCopyrightWarning), this),
      m_trademarks(QString::fromUtf8(kTrademarkNotice), this)
{
    setWindowTitle(QString::fromUtf8(kAboutCaption));
    // The children inherit this font, except the two notices, which PlaceNotice gives their own.
    setFont(DialogFont(font()));
    setFixedSize(DluSize(245, 140));
    // Without tracking, move events come only while a button is held, and the hand cursor would
    // not appear on merely pointing at a link.
    setMouseTracking(true);

    m_icon.setGeometry(DluRect(14, 19, 20, 20));
    m_icon.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icon.setPixmap(ui::LoadProgramIcon(kProgramIconId).pixmap(kIconPixels, kIconPixels));

    PlaceStatic(m_productLine, DluRect(42, 11, 119, 8), Qt::AlignLeft | Qt::AlignTop);
    PlaceStatic(m_copyright, DluRect(42, 27, 181, 25), Qt::AlignLeft | Qt::AlignTop);

    m_ok.setGeometry(DluRect(182, 8, 50, 14));
    // As the default button, OK also answers the Enter key.
    m_ok.setDefault(true);
    connect(&m_ok, &QPushButton::clicked, this, &QDialog::accept);

    PlaceStatic(m_contactCaption, DluRect(12, 53, 88, 8), Qt::AlignHCenter | Qt::AlignTop);
    PlaceStatic(m_websiteCaption, DluRect(140, 53, 88, 8), Qt::AlignHCenter | Qt::AlignTop);

    PlaceNotice(m_copyrightWarning, DluRect(7, 74, 223, 24), m_noticeFont);
    PlaceNotice(m_trademarks, DluRect(7, 99, 223, 37), m_noticeFont);
}

CAboutDlg::~CAboutDlg() = default;

const char* CAboutDlg::CopyrightWarning() { return kCopyrightWarning; }

const char* CAboutDlg::TrademarkNotice() { return kTrademarkNotice; }

QRect CAboutDlg::LinkArea(int controlId) const
{
    switch (controlId) {
    case IDC_WEBSITE_LINK: return kWebsiteArea;
    case IDC_CONTACT_LINK: return kContactArea;
    // An unknown id gives a null rectangle, which contains no point.
    default: return {};
    }
}

const QLabel* CAboutDlg::Notice(int controlId) const
{
    switch (controlId) {
    case IDC_COPYRIGHT_WARNING: return &m_copyrightWarning;
    case IDC_TRADEMARKS: return &m_trademarks;
    default: return nullptr;
    }
}

void CAboutDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kLinkColour);
    painter.drawText(kWebsiteArea, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(kMakerHost));
    painter.drawText(kContactArea, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(kMakerSupportEmail));
}

void CAboutDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The page opens on the press, not the release, and only for the left button; the base
        // class still sees every press.
        if (kWebsiteArea.contains(point)) OpenUrlInBrowser(m_shell, kMakerHomePage);
        if (kContactArea.contains(point)) OpenUrlInBrowser(m_shell, kMakerContactPage);
    }
    QDialog::mousePressEvent(event);
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (kWebsiteArea.contains(point) || kContactArea.contains(point))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QDialog::mouseMoveEvent(event);
}

}  // namespace app
