/*
 * Turns pointer, focus, press and enabled state into one of four pictures and paints it. The mouse
 * and focus handlers go through BeginHover and EndHover, which request a repaint only when the
 * hover flag changes; the pressed and enabled states are read from Qt at paint time. Until
 * LoadBitmaps has run the pictures are empty and a paint draws nothing.
 */
#include "ui/widgets/bitmap_btn.h"

#include "ui/widgets/picture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

ButtonPicture ChooseButtonPicture(bool pressed, bool hover, bool disabled)
{
    if (pressed) return ButtonPicture::Down;
    if (hover) return ButtonPicture::Hover;
    if (disabled) return ButtonPicture::Disabled;
    return ButtonPicture::Normal;
}

CBitmapBtn::CBitmapBtn(QWidget* parent) : QAbstractButton(parent)
{
    // Nothing is erased behind the picture: where it leaves a gap the parent's skin shows.
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt sends moves only while a button is held, and a hover refused on entry
    // or cleared by LoadBitmaps could not start while the pointer stays inside.
    setMouseTracking(true);
}

CBitmapBtn::~CBitmapBtn() = default;

void CBitmapBtn::LoadBitmaps(UINT normal, UINT hover, UINT down, UINT disabled)
{
    m_bmpNormal = LoadPicture(static_cast<int>(normal));
    m_bmpHover = LoadPicture(static_cast<int>(hover));
    m_bmpDown = LoadPicture(static_cast<int>(down));
    m_bmpDisabled = LoadPicture(static_cast<int>(disabled));
    m_bHover = false;
}

void CBitmapBtn::PreSubclassWindow(bool defaultPushButton)
{
    if (defaultPushButton) m_bHover = true;
    setFocusPolicy(Qt::NoFocus);
    LoadHandCursor();
}

void CBitmapBtn::LoadHandCursor()
{
    if (m_hHandCursor) return;
    m_hHandCursor = QCursor(Qt::PointingHandCursor);
    setCursor(*m_hHandCursor);
}

ButtonPicture CBitmapBtn::CurrentPicture() const { return ChooseButtonPicture(isDown(), m_bHover, !isEnabled()); }

const QImage& CBitmapBtn::Picture(ButtonPicture which) const
{
    switch (which) {
    case ButtonPicture::Down: return m_bmpDown;
    case ButtonPicture::Hover: return m_bmpHover;
    case ButtonPicture::Disabled: return m_bmpDisabled;
    case ButtonPicture::Normal: break;
    }
    return m_bmpNormal;
}

void CBitmapBtn::paintEvent(QPaintEvent* /*event*/)
{
    const QImage& picture = Picture(CurrentPicture());
    if (picture.isNull()) return;  // the parent's background shows through
    QPainter painter(this);
    // The source rectangle has the button's size, so the picture is never stretched: a larger one
    // is cropped at the right and bottom, a smaller one leaves a gap.
    painter.drawImage(QPoint(0, 0), picture, QRect(0, 0, width(), height()));
}

void CBitmapBtn::BeginHover(Qt::MouseButtons buttons)
{
    // With the left button held, a hover that is off stays off, even when a press that began here
    // slides away and back; a move after the release can start it.
    if ((buttons & Qt::LeftButton) && !m_bHover) return;
    if (m_bHover || QApplication::activeWindow() == nullptr) return;
    m_bHover = true;
    update();
}

void CBitmapBtn::EndHover()
{
    if (!m_bHover) return;
    m_bHover = false;
    update();
}

void CBitmapBtn::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    BeginHover(QApplication::mouseButtons());
}

void CBitmapBtn::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    EndHover();
}

void CBitmapBtn::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    // While a press holds the mouse, moves arrive from anywhere: the first one off the button
    // ends the hover, and one back over it may start it again.
    if (rect().contains(event->position().toPoint())) {
        BeginHover(event->buttons());
    } else {
        EndHover();
    }
}

void CBitmapBtn::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    EndHover();
}

}  // namespace ui
