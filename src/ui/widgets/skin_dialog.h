// A dialog whose whole client area is painted from one picture, the skin, with the four picture
// buttons of the main window and two white status panes along the bottom edge. It knows nothing
// of the game: the derived dialog decides what the panes say, which pictures the buttons show
// and whether the dialog is collapsed.
//
// Thread rule: only from the user-interface thread.
#pragma once

#include "platform/win_types.h"
#include "ui/widgets/bitmap_btn.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace ui {

// Control ids of the four buttons.
constexpr UINT IDC_START = 1004;
constexpr UINT IDC_SHOW_HINT = 1011;
constexpr UINT IDC_PLAY_HINT = 1012;
constexpr UINT IDC_COLLAPSE = 1013;

class CSkinDialog : public QDialog {
    Q_OBJECT

public:
    // The skin is loaded from the program's bitmaps by `skinBitmapId`; `templateId` names the
    // dialog layout the derived dialog builds.
    CSkinDialog(UINT templateId, UINT skinBitmapId, QWidget* parent = nullptr);
    ~CSkinDialog() override;

    UINT TemplateId() const { return m_nTemplateId; }

    // Sets the text of pane 0 or 1 (a null text empties it) and, with `redraw`, repaints the
    // pane. Any other pane number is refused with FALSE and changes nothing.
    BOOL SetStatusText(int pane, const char* text, BOOL redraw);

    // Replaces the panes' font: `points` at 96 dots per inch whatever the screen (10 points are
    // 13 pixels), weight 700 when bold and 100 (thin) otherwise.
    void SetPaneFont(const QString& face, int points, BOOL bold, BYTE italic);

    // Lays the panes out along the bottom of a client area of cx x cy; a height of 0 (a
    // minimised window) keeps the previous layout.
    void OnSize(UINT type, int cx, int cy);

protected:
    // Binds the four buttons, in the order 1004, 1012, 1011, 1013.
    virtual void DoDataExchange();
    // Runs once, before the dialog is first shown: binds the buttons, reads the client area and
    // gives each button its first pictures. Derived dialogs call it first from their own.
    virtual BOOL OnInitDialog();
    // Copies the skin (from line 0 when expanded, from m_nCollapsedSkinTop when collapsed) and
    // draws the pane texts over it. Where the client reaches beyond the skin, the skin's last
    // column continues to the right and its last line below; without a skin it is black.
    void OnPaint();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    CBitmapBtn m_btnStart;
    CBitmapBtn m_btnPlayHint;
    CBitmapBtn m_btnShowHint;
    CBitmapBtn m_btnCollapse;
    std::optional<QFont> m_pPaneFont;
    std::array<QString, 2> m_strPane;
    std::array<RECT, 2> m_rcPane{};
    QImage m_bmpSkin;
    RECT m_rcClient{};
    // Written by the derived dialog: expanded shows the skin from its top line, collapsed from
    // line m_nCollapsedSkinTop.
    BOOL m_bExpanded = TRUE;
    int m_nCollapsedSkinTop = 0;

private:
    RECT ReadClientRect() const;

    UINT m_nTemplateId;
    bool m_bInitialised = false;
};

}  // namespace ui
