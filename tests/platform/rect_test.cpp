// The rectangle tests of the platform's types: which rectangles share area, edges excluded.
#include "platform/win_types.h"

#include <gtest/gtest.h>

namespace {

// The right and bottom edges lie outside a rectangle. With kSquare ending at 20, a neighbour
// starting at 19 shares the column 19 and overlaps, while one starting at 20 only touches.
TEST(RectsOverlapTest, OnlyRectanglesThatShareAreaOverlap)
{
    // The numbers are left, top, right and bottom, so the square covers 10 to 19 in both
    // directions.
    constexpr RECT kSquare{10, 10, 20, 20};
    const struct {
        const char* name;
        RECT other;
        bool overlaps;
    } cases[] = {
        {"the same", kSquare, true},
        {"inside it", {12, 12, 15, 15}, true},
        {"around it", {0, 0, 30, 30}, true},
        {"one pixel in at the right", {19, 10, 25, 20}, true},
        {"one pixel in at the bottom", {10, 19, 20, 25}, true},
        {"touching its right edge", {20, 10, 25, 20}, false},
        {"touching its left edge", {5, 10, 10, 20}, false},
        {"touching its bottom edge", {10, 20, 20, 25}, false},
        {"touching its top edge", {10, 5, 20, 10}, false},
        {"beside it, at the same height", {30, 10, 40, 20}, false},
        {"below it, in the same columns", {10, 30, 20, 40}, false},
    };
    for (const auto& c : cases) {
        // Overlap must not depend on the order of the arguments, so each pair is tested both ways.
        EXPECT_EQ(RectsOverlap(kSquare, c.other), c.overlaps) << c.name;
        EXPECT_EQ(RectsOverlap(c.other, kSquare), c.overlaps) << c.name << ", the other way round";
    }
}

}  // namespace
