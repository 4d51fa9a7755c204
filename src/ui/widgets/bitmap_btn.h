// A push button that fills its whole area with one of four pictures (normal, hover, down,
// disabled), the caption being part of the picture. It draws no text, frame or focus mark, is
// skipped by the Tab key and shows the pointing-hand cursor.
//
// Thread rule: only from the user-interface thread.
#pragma once

#include "platform/win_types.h"

#include <QAbstractButton>
#include <QCursor>
#include <QImage>

#include <optional>

namespace ui {

// Which of the four pictures a button shows; the first rule that holds wins: pressed, then
// hovered, then disabled, then normal. A disabled button still hovered shows its hover picture.
enum class ButtonPicture { Normal, Hover, Down, Disabled };
ButtonPicture ChooseButtonPicture(bool pressed, bool hover, bool disabled);

class CBitmapBtn : public QAbstractButton {
    Q_OBJECT

public:
    explicit CBitmapBtn(QWidget* parent = nullptr);
    ~CBitmapBtn() override;

    // Replaces the four pictures with the bitmaps of these resource ids (a missing id leaves
    // that picture empty) and ends the hover. Does not repaint: the next paint shows them.
    void LoadBitmaps(UINT normal, UINT hover, UINT down, UINT disabled);

    // The preparation when a dialog takes the button over: a default push button starts
    // hovered; the button leaves the Tab order and takes the hand cursor.
    void PreSubclassWindow(bool defaultPushButton);

    // Takes the system's pointing-hand cursor once; keeps the cursor it has when there is none.
    void LoadHandCursor();

    bool IsHover() const { return m_bHover; }
    bool HasHandCursor() const { return m_hHandCursor.has_value(); }
    // The picture that a paint would show now.
    ButtonPicture CurrentPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QImage& Picture(ButtonPicture which) const;
    // Starts the hover when the program has an active window, unless a press that began
    // elsewhere is being dragged over the button.
    void BeginHover(Qt::MouseButtons buttons);
    void EndHover();

    bool m_bHover = false;
    QImage m_bmpNormal;
    QImage m_bmpHover;
    QImage m_bmpDown;
    QImage m_bmpDisabled;
    std::optional<QCursor> m_hHandCursor;
};

}  // namespace ui
