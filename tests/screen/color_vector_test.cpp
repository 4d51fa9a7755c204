/*
 * Checks that a colour becomes a vector of its red, green and blue parts, and that the distance
 * between two colours is the straight-line length between their vectors.
 */
#include "screen/color_vector.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

struct DistanceCase {
    COLORREF first;
    COLORREF second;
    double distance;
};

TEST(ColorVectorTest, DistanceIsTheLengthOfTheDifference)
{
    // (3, 4, 0) against black gives the root of 9 + 16, which is 5, in either order.
    const DistanceCase cases[] = {
        {RGB(255, 0, 0), RGB(0, 0, 0), 255.0},
        {RGB(3, 4, 0), RGB(0, 0, 0), 5.0},
        {RGB(0, 0, 0), RGB(3, 4, 0), 5.0},
        {RGB(10, 20, 30), RGB(10, 20, 30), 0.0},
        {RGB(0, 3, 4), RGB(0, 0, 0), 5.0},  // green and blue count like red
        {RGB(255, 255, 255), RGB(0, 0, 0), 441.6729559300637},
    };
    for (const DistanceCase& c : cases)
        EXPECT_DOUBLE_EQ(ColorDistance(c.first, c.second), c.distance) << std::hex << c.first << " " << c.second;
}

TEST(ColorVectorTest, ComponentsAreRedGreenBlue)
{
    const ColorVector vector = ToColorVector(RGB(1, 2, 3));
    EXPECT_EQ(vector.x, 1.0);
    EXPECT_EQ(vector.y, 2.0);
    EXPECT_EQ(vector.z, 3.0);
}

}  // namespace
}  // namespace screen
