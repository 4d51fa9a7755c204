#include "ui/widgets/skin_dialog.h"

#include "ui/widgets/picture.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace ui {
namespace {

constexpr int kPaneCount = 2;
constexpr int kScreenDotsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kThinWeight = 100;
constexpr int kBoldWeight = 700;

// Copies the skin from line `skinTop` on to the client's top-left corner. Where the client
// reaches beyond the picture, the picture's edge goes on: its last column to the right and its
// last line below, so that a client larger than the skin shows no gap and the status panes at
// its bottom stay on the skin's bottom strip. Nothing is drawn when no line of the skin shows.
void PaintSkin(QPainter& painter, const QImage& skin, int skinTop, QSize client)
{
    const QRect shown = QRect(QPoint(0, skinTop), client).intersected(skin.rect());
    if (shown.isEmpty()) return;
    painter.drawImage(QPoint(0, 0), skin, shown);
    const int shownWidth = shown.width();
    const int shownHeight = shown.height();
    const int rightWidth = client.width() - shownWidth;
    const int belowHeight = client.height() - shownHeight;
    if (rightWidth > 0)
        painter.drawImage(QRect(shownWidth, 0, rightWidth, shownHeight), skin,
                          QRect(shown.right(), shown.top(), 1, shownHeight));
    if (belowHeight > 0)
        painter.drawImage(QRect(0, shownHeight, shownWidth, belowHeight), skin,
                          QRect(shown.left(), shown.bottom(), shownWidth, 1));
    if (rightWidth > 0 && belowHeight > 0)
        painter.fillRect(QRect(shownWidth, shownHeight, rightWidth, belowHeight),
                         QColor(skin.pixel(shown.bottomRight())));
}

}  // namespace

CSkinDialog::CSkinDialog(UINT templateId, UINT skinBitmapId, QWidget* parent)
    : QDialog(parent),
      m_btnStart(this),
      m_btnPlayHint(this),
      m_btnShowHint(this),
      m_btnCollapse(this),
      m_bmpSkin(LoadPicture(static_cast<int>(skinBitmapId))),
      m_nTemplateId(templateId)
{
    // The skin is the only background: nothing is erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CSkinDialog::~CSkinDialog() = default;

void CSkinDialog::DoDataExchange()
{
    for (CBitmapBtn* button : {&m_btnStart, &m_btnPlayHint, &m_btnShowHint, &m_btnCollapse}) {
        button->PreSubclassWindow(false);
    }
}

BOOL CSkinDialog::OnInitDialog()
{
    DoDataExchange();
    m_rcClient = ReadClientRect();
    m_btnStart.LoadBitmaps(56, 54, 55, 57);
    m_btnPlayHint.LoadBitmaps(66, 67, 68, 69);
    m_btnShowHint.LoadBitmaps(52, 50, 51, 53);
    m_btnCollapse.LoadBitmaps(60, 58, 59, 61);
    return TRUE;
}

BOOL CSkinDialog::SetStatusText(int pane, const char* text, BOOL redraw)
{
    if (static_cast<unsigned>(pane) >= kPaneCount) return FALSE;
    m_strPane[static_cast<std::size_t>(pane)] = text == nullptr ? QString() : QString::fromUtf8(text);
    if (redraw) update(ToQRect(m_rcPane[static_cast<std::size_t>(pane)]));
    return TRUE;
}

void CSkinDialog::SetPaneFont(const QString& face, int points, BOOL bold, BYTE italic)
{
    QFont font(face);
    font.setPixelSize(static_cast<int>(std::lround(points * double(kScreenDotsPerInch) / kPointsPerInch)));
    font.setWeight(static_cast<QFont::Weight>(bold ? kBoldWeight : kThinWeight));
    font.setItalic(italic != 0);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::PreferQuality);
    m_pPaneFont = font;
}

void CSkinDialog::OnSize(UINT /*type*/, int /*cx*/, int cy)
{
    if (cy <= 0) return;
    m_rcClient = ReadClientRect();
    const int w = m_rcClient.Width();
    const int h = m_rcClient.Height();
    m_rcPane[0] = RECT{9, h - 20, w - 85, h - 2};
    m_rcPane[1] = RECT{158, h - 20, w, h - 2};
}

void CSkinDialog::OnPaint()
{
    QPainter painter(this);
    m_rcClient = ReadClientRect();
    const int w = m_rcClient.Width();
    const int h = m_rcClient.Height();
    const int skinTop = m_bExpanded ? 0 : m_nCollapsedSkinTop;

    painter.fillRect(rect(), Qt::black);
    PaintSkin(painter, m_bmpSkin, skinTop, QSize(w, h));

    if (!m_pPaneFont) SetPaneFont(QStringLiteral("Arial"), 10, FALSE, 0);
    painter.setFont(*m_pPaneFont);
    painter.setPen(Qt::white);
    for (std::size_t pane = 0; pane < m_strPane.size(); ++pane) {
        const QRect area = ToQRect(m_rcPane[pane]);
        painter.setClipRect(area);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_strPane[pane]);
    }
    // The buttons paint themselves over the skin afterwards: Qt composes children over their
    // parent, so nothing needs invalidating here.
}

void CSkinDialog::paintEvent(QPaintEvent* /*event*/) { OnPaint(); }

void CSkinDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    OnSize(0, event->size().width(), isMinimized() ? 0 : event->size().height());
}

void CSkinDialog::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

RECT CSkinDialog::ReadClientRect() const { return RECT{0, 0, width(), height()}; }

}  // namespace ui
