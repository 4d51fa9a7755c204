// A colour as a vector of three doubles (red, green, blue); two colours are as far apart as the
// length of the difference of their vectors.
#pragma once

#include "platform/win_types.h"

#include <cmath>

namespace screen {

struct ColorVector {
    double x = 0.0;  // red
    double y = 0.0;  // green
    double z = 0.0;  // blue

    ColorVector& Set(double red, double green, double blue)
    {
        x = red;
        y = green;
        z = blue;
        return *this;
    }

    double Length() const { return std::sqrt(x * x + y * y + z * z); }

    ColorVector operator-(const ColorVector& b) const { return ColorVector{x - b.x, y - b.y, z - b.z}; }
};

// The vector of a colour's red, green and blue components.
inline ColorVector ToColorVector(COLORREF color)
{
    return ColorVector().Set(GetRValue(color), GetGValue(color), GetBValue(color));
}

// The Euclidean distance of two colours in RGB space, 0 to about 441.67.
inline double ColorDistance(COLORREF first, COLORREF second)
{
    return (ToColorVector(first) - ToColorVector(second)).Length();
}

}  // namespace screen
