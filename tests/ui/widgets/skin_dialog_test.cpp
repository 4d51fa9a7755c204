/*
 * Drives the skinned dialog through a derived test class, grabs what it paints and compares the
 * pixels with the skin picture loaded separately. The fixture shows a new dialog for each test and
 * loads the skin, and its helpers count changed pixels or find how far text reaches. The tests
 * cover the two status panes, their font, the collapsed and oversized layouts, the buttons and a
 * missing skin. Pixel comparisons by ChangedPixels need the expanded layout, where dialog and skin
 * coordinates agree.
 */
#include "ui/widgets/skin_dialog.h"

#include "tests/support/widget_pixels.h"
#include "ui/widgets/picture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using widget_test::Grab;
using widget_test::ShowsPicture;

constexpr UINT kSkin = 577;
// SetUp asserts that the loaded skin has this size, so expectations computed from width and height
// cannot drift from the picture unnoticed.
constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;

// The main window's use of the dialog: its layout, and access to what the derived dialog owns.
class TestDialog : public ui::CSkinDialog {
public:
    TestDialog() : CSkinDialog(103, kSkin)
    {
        m_btnShowHint.setGeometry(10, 236, 101, 29);
        m_btnPlayHint.setGeometry(10, 268, 101, 29);
        m_btnStart.setGeometry(116, 236, 101, 29);
        m_btnCollapse.setGeometry(116, 268, 101, 29);
        resize(kSkinWidth, kSkinHeight);
    }

    void Collapse(int skinTop)
    {
        // Sets the collapsed state and asks for a repaint but leaves the window size alone; the
        // tests resize to the remaining height themselves, for example 328 - 234 = 94.
        m_bExpanded = FALSE;
        m_nCollapsedSkinTop = skinTop;
        update();
    }

    // The index is not checked, and a negative pane would turn into a huge one, so callers must
    // pass 0 or 1.
    const QString& Pane(int pane) const { return m_strPane[static_cast<std::size_t>(pane)]; }
    const RECT& PaneRect(int pane) const { return m_rcPane[static_cast<std::size_t>(pane)]; }
    const std::optional<QFont>& PaneFont() const { return m_pPaneFont; }
    ui::CBitmapBtn& Button(UINT id)
    {
        switch (id) {
        case ui::IDC_START: return m_btnStart;
        case ui::IDC_PLAY_HINT: return m_btnPlayHint;
        case ui::IDC_SHOW_HINT: return m_btnShowHint;
        // Any id other than the three above gives the collapse button.
        default: return m_btnCollapse;
        }
    }
};

class SkinDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_dialog = std::make_unique<TestDialog>();
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_skin = ui::LoadPicture(static_cast<int>(kSkin));
        ASSERT_EQ(m_skin.size(), QSize(kSkinWidth, kSkinHeight));
    }

    // Pixels of `area` in the dialog that differ from the skin behind them (expanded).
    int ChangedPixels(const QImage& shown, const QRect& area) const
    {
        int changed = 0;
        // QRect's bottom() and right() are the last row and column inside the area, hence the <=
        // in both loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) changed += shown.pixel(x, y) != m_skin.pixel(x, y);
        }
        return changed;
    }

    // Right-most column of pane 0 that the text changed; -1 when none.
    int TextRightEdge(const char* text)
    {
        // Replaces the text of pane 0 for good, so a test that needs its earlier text must set it
        // again.
        m_dialog->SetStatusText(0, text, TRUE);
        const QImage shown = Grab(*m_dialog);
        const QRect pane = ui::ToQRect(m_dialog->PaneRect(0));
        // Scanning one-pixel columns from the right makes the first changed column the answer.
        for (int x = pane.right(); x >= pane.left(); --x) {
            if (ChangedPixels(shown, QRect(x, pane.top(), 1, pane.height())) > 0) return x;
        }
        return -1;
    }

    std::unique_ptr<TestDialog> m_dialog;
    QImage m_skin;
};

TEST_F(SkinDialogTest, SetStatusTextAcceptsOnlyPanesZeroAndOne)
{
    struct Case {
        int pane;
        const char* text;
        BOOL result;
        const char* pane0;
        const char* pane1;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied. A refused pane must leave both texts as they were, while a null text
    // is accepted and empties its pane.
    const Case cases[] = {
        {0, "Playing", TRUE, "Playing", "start1"},
        {1, "00:01:02", TRUE, "start0", "00:01:02"},
        {0, nullptr, TRUE, "", "start1"},
        {1, nullptr, TRUE, "start0", ""},
        {2, "refused", FALSE, "start0", "start1"},
        {-1, "refused", FALSE, "start0", "start1"},
        {-2147483647 - 1, "x", FALSE, "start0", "start1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        // Both panes get known texts before each case, so a change left by the case before cannot
        // pass for a result of this one.
        m_dialog->SetStatusText(0, "start0", FALSE);
        m_dialog->SetStatusText(1, "start1", FALSE);
        for (BOOL redraw : {FALSE, TRUE}) {
            EXPECT_EQ(m_dialog->SetStatusText(c.pane, c.text, redraw), c.result);
            EXPECT_EQ(m_dialog->Pane(0), QString(c.pane0));
            EXPECT_EQ(m_dialog->Pane(1), QString(c.pane1));
        }
    }
}

TEST_F(SkinDialogTest, PanesLieAlongTheBottomAndMinimisingKeepsThem)
{
    // Right and bottom lie just outside the pane. With a height of 328 the panes run from 328 - 20
    // = 308 to 328 - 2 = 326.
    EXPECT_EQ(m_dialog->PaneRect(0), (RECT{9, 308, 142, 326}));
    EXPECT_EQ(m_dialog->PaneRect(1), (RECT{158, 308, 227, 326}));

    m_dialog->OnSize(1, 0, 0);  // a minimised window reports no height
    EXPECT_EQ(m_dialog->PaneRect(0), (RECT{9, 308, 142, 326}));

    // The panes follow the bottom edge: the height becomes 94, so they run from 94 - 20 = 74 to 94
    // - 2 = 92, with the horizontal edges unchanged.
    m_dialog->resize(kSkinWidth, kSkinHeight - 234);  // collapsed
    EXPECT_EQ(m_dialog->PaneRect(0), (RECT{9, 74, 142, 92}));
    EXPECT_EQ(m_dialog->PaneRect(1), (RECT{158, 74, 227, 92}));
}

TEST_F(SkinDialogTest, PaneTextIsDrawnInsideItsPaneOnly)
{
    m_dialog->SetStatusText(0, "Monitoring game", TRUE);
    m_dialog->SetStatusText(1, "00:12:34", TRUE);
    const QImage shown = Grab(*m_dialog);
    // A low threshold proves that text was drawn without tying the test to the glyph shapes of one
    // machine's font.
    EXPECT_GT(ChangedPixels(shown, ui::ToQRect(m_dialog->PaneRect(0))), 20);
    EXPECT_GT(ChangedPixels(shown, ui::ToQRect(m_dialog->PaneRect(1))), 20);
    // The area ends at row 236, where the upper buttons start; their pictures would count as
    // changes.
    EXPECT_EQ(ChangedPixels(shown, QRect(0, 0, kSkinWidth, 236)), 0);  // the skin above is untouched

    // A null text empties the pane, and the repaint has to bring the bare skin back.
    m_dialog->SetStatusText(0, nullptr, TRUE);
    EXPECT_EQ(ChangedPixels(Grab(*m_dialog), ui::ToQRect(m_dialog->PaneRect(0))), 0);
}

TEST_F(SkinDialogTest, LongTextIsCutAtThePaneEdge)
{
    m_dialog->SetStatusText(0, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", TRUE);
    const QImage shown = Grab(*m_dialog);
    // The strip is 16 columns wide and reaches two rows above and below the panes, so spilled text
    // would show up here.
    EXPECT_EQ(ChangedPixels(shown, QRect(142, 306, 158 - 142, 22)), 0);  // the gap between the panes
    EXPECT_EQ(ChangedPixels(shown, ui::ToQRect(m_dialog->PaneRect(1))), 0);
    // The pane's right edge is 142, exclusive, so 141 is its last column. Reaching it shows that
    // the text is clipped there rather than shortened earlier.
    EXPECT_EQ(TextRightEdge("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 141);
}

TEST_F(SkinDialogTest, LineBreakStaysOnOneLine)
{
    const int oneWord = TextRightEdge("Ab");
    const int twoWords = TextRightEdge("Ab\nAb");
    ASSERT_GT(oneWord, 0);
    // Had the text wrapped, the right edge of two equal words would stay about where one word
    // ends.
    EXPECT_GT(twoWords, oneWord + 10);  // the second word follows on the same line
}

TEST_F(SkinDialogTest, PaneFontIsMadeOnceOnTheFirstPaintThirteenPixelsThin)
{
    // The fixture's dialog has already been shown, so its font may exist; a dialog that was not
    // painted yet is needed to see the empty state.
    TestDialog fresh;
    EXPECT_FALSE(fresh.PaneFont().has_value());
    Grab(fresh);
    ASSERT_TRUE(fresh.PaneFont().has_value());
    EXPECT_EQ(fresh.PaneFont()->pixelSize(), 13);
    EXPECT_EQ(fresh.PaneFont()->weight(), QFont::Thin);
    EXPECT_FALSE(fresh.PaneFont()->italic());

    // The size passed as 20 comes back as 27 pixels, so it is not a pixel count. The Grab that
    // follows must keep this font instead of putting the first-paint default back.
    fresh.SetPaneFont("Serif", 20, TRUE, 1);
    Grab(fresh);
    EXPECT_EQ(fresh.PaneFont()->pixelSize(), 27);  // kept: not made again
    EXPECT_EQ(fresh.PaneFont()->weight(), QFont::Bold);
}

TEST_F(SkinDialogTest, TopLineShowsSkinLineZeroExpandedAndTheCollapsedLineCollapsed)
{
    const QImage expanded = Grab(*m_dialog);
    EXPECT_EQ(expanded.copy(0, 0, kSkinWidth, 1), m_skin.copy(0, 0, kSkinWidth, 1));

    m_dialog->Collapse(234);
    m_dialog->resize(kSkinWidth, kSkinHeight - 234);
    const QImage collapsed = Grab(*m_dialog);
    EXPECT_EQ(collapsed.copy(0, 0, kSkinWidth, 1), m_skin.copy(0, 234, kSkinWidth, 1));
}

TEST_F(SkinDialogTest, ClientBeyondTheSkinContinuesItsLastColumnAndLine)
{
    constexpr int kRight = kSkinWidth - 1;
    constexpr int kBottom = kSkinHeight - 1;
    struct Case {
        const char* name;
        int skinTop;  // 0: expanded
        QSize client;
        QPoint at;
        QPoint skinPixel;
    };
    // Coordinates past the skin are held at its last column 226 or last row 327. Collapsed, 234 is
    // added to the row first: row 10 shows skin row 244, while row 97 would be 331 and so shows
    // 327.
    const Case cases[] = {
        {"inside", 0, {kSkinWidth + 6, kSkinHeight + 21}, {5, 5}, {5, 5}},
        {"right of the board", 0, {kSkinWidth + 6, kSkinHeight + 21}, {kSkinWidth + 5, 100}, {kRight, 100}},
        {"right of the buttons", 0, {kSkinWidth + 6, kSkinHeight + 21}, {kSkinWidth, 240}, {kRight, 240}},
        {"below the strip", 0, {kSkinWidth + 6, kSkinHeight + 21}, {60, kSkinHeight + 20}, {60, kBottom}},
        {"beside the first pane", 0, {kSkinWidth + 6, kSkinHeight + 21}, {4, kSkinHeight + 5}, {4, kBottom}},
        {"below and right", 0, {kSkinWidth + 6, kSkinHeight + 21}, {kSkinWidth + 5, kSkinHeight}, {kRight, kBottom}},
        {"collapsed, below", 234, {kSkinWidth, kSkinHeight - 234 + 21}, {30, kSkinHeight - 234 + 3}, {30, kBottom}},
        {"collapsed, inside", 234, {kSkinWidth, kSkinHeight - 234 + 21}, {30, 10}, {30, 244}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one dialog and nothing expands it again, so the collapsed cases must
        // stay at the end of the table.
        if (c.skinTop > 0) m_dialog->Collapse(c.skinTop);
        m_dialog->resize(c.client);
        EXPECT_EQ(Grab(*m_dialog).pixel(c.at), m_skin.pixel(c.skinPixel));
    }
}

TEST_F(SkinDialogTest, ButtonsShowTheirFirstPicturesOverTheSkin)
{
    const QImage shown = Grab(*m_dialog);
    const std::pair<UINT, int> cases[] = {
        {ui::IDC_START, 56}, {ui::IDC_PLAY_HINT, 66}, {ui::IDC_SHOW_HINT, 52}, {ui::IDC_COLLAPSE, 60}};
    for (const auto& [id, picture] : cases) {
        SCOPED_TRACE(id);
        ui::CBitmapBtn& button = m_dialog->Button(id);
        EXPECT_TRUE(ShowsPicture(shown, button.geometry(), ui::LoadPicture(picture)));
        EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(SkinDialogTest, MissingSkinPaintsBlack)
{
    class NoSkin : public ui::CSkinDialog {
    public:
        // No picture has id 1, so the skin fails to load. The dialog then takes no size from this
        // test's skin constants and is given one here.
        NoSkin() : CSkinDialog(103, 1) { resize(50, 40); }
    } dialog;
    const QImage shown = Grab(dialog);
    EXPECT_EQ(shown.pixel(10, 5), qRgb(0, 0, 0));
}

}  // namespace
