// The about box: the program's icon, name and version, the maker's copyright, two link areas
// that open the maker's home and contact pages (the hand cursor over them), and two notices in
// a small font. Run it as a local object: `CAboutDlg dlg(shell, owner); dlg.exec();`.
// Opening a page does not close the box.
//
// Thread rule: user-interface thread only.
#pragma once

#include "app/dialogs/shell_open.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>

namespace app {

inline constexpr char kAboutCaption[] = "About Euchre Assistant";
inline constexpr char kAboutProductLine[] = "Euchre Assistant 3.5";

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int IDC_WEBSITE_LINK = 1044;
    static constexpr int IDC_CONTACT_LINK = 1045;
    static constexpr int IDC_COPYRIGHT_WARNING = 1042;
    static constexpr int IDC_TRADEMARKS = 999;

    // `shell` opens the pages and must outlive the dialog.
    explicit CAboutDlg(ShellOpen& shell, QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // The link areas in client pixels (half-open: right and bottom edges lie outside).
    QRect LinkArea(int controlId) const;
    // The notice statics IDC_COPYRIGHT_WARNING and IDC_TRADEMARKS; null for any other id.
    const QLabel* Notice(int controlId) const;
    QPushButton& OkButton() { return m_ok; }

    // The notices' text.
    static const char* CopyrightWarning();
    static const char* TrademarkNotice();

protected:
    // Draws the two link texts, blue on the dialog's own background, centred from the top of
    // their areas.
    void paintEvent(QPaintEvent* event) override;
    // A click inside a link area opens its page.
    void mousePressEvent(QMouseEvent* event) override;
    // The hand cursor inside a link area, the arrow elsewhere.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ShellOpen& m_shell;
    QFont m_noticeFont;
    QLabel m_icon;
    QLabel m_productLine;
    QLabel m_copyright;
    QPushButton m_ok;
    QLabel m_contactCaption;
    QLabel m_websiteCaption;
    QLabel m_copyrightWarning;
    QLabel m_trademarks;
};

}  // namespace app
