/*
 * Loads program icons by id and checks that they come out at the requested pixel size with a
 * see-through corner and a solid centre, and that an id with no icon gives a null QIcon.
 */
#include "ui/widgets/program_icon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, IconsComeAtTheirSizeWithTheGroundTransparent)
{
    struct Case {
        int id;
        int size;
    };
    for (const Case& c : {Case{128, 32}, Case{137, 16}, Case{138, 16}}) {
        SCOPED_TRACE(c.id);
        const QIcon icon = ui::LoadProgramIcon(c.id);
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(c.size, c.size).toImage().convertToFormat(QImage::Format_ARGB32);
        // QIcon::pixmap may return less than the size asked for, so a smaller picture would fail
        // here.
        ASSERT_EQ(image.size(), QSize(c.size, c.size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(c.size / 2, c.size / 2)), 255);
    }
}

TEST(ProgramIcon, MissingIdGivesNoIcon) { EXPECT_TRUE(ui::LoadProgramIcon(129).isNull()); }

}  // namespace
