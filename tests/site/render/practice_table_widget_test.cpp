// The window program's widget paints the rendered page of the table it shows.
#include "site/render/table_renderer.h"
#include "site/window/practice_table_widget.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace site {
namespace {

// Grabs the widget's painted content and compares it pixel by pixel with the renderer's page for
// the same view, so a shift or colour change in painting shows up as a count of differing pixels.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "practice_table_widget_test";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

TEST(PracticeTableWidget, PaintsTheRenderedPageOfItsTable)
{
    Application();
    EngineOptions options;
    options.seed = 3;
    PracticeTableWidget widget(options, nullptr);
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.width(), kDefaultWindowSize.cx);
    ASSERT_EQ(shown.height(), kDefaultWindowSize.cy);
    const platform::Image expected = RenderPage(widget.ShownView());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        // Format_RGB32 keeps 0xFF in the top byte, so it is masked off before comparing; each
        // unequal pixel adds one.
        for (int x = 0; x < shown.width(); ++x) differing += (line[x] & 0xFFFFFFu) != expected.At(x, y);
    }
    EXPECT_EQ(differing, 0);
    // An empty table would also match its own rendering, so the hand must hold cards.
    EXPECT_FALSE(widget.ShownView().hand.empty()) << "a dealt table";
}

}  // namespace
}  // namespace site
