// Cheap first tests of the picture matchers: one reference colour tried against a run of pixels
// at once, so that a search tries its full comparison only where the first pixel already fits.
// Pixels are 0x??RRGGBB (in memory: blue, green, red, and a byte that is ignored).
// Thread rule: no state.
#pragma once

#include <cstdint>

namespace screen {

// marks[i] := 1 when blue, green and red of pixels[i] each differ from the reference's by at most
// tolerance (|a - b| <= tolerance), else 0. A negative tolerance marks nothing.
void MarkWithinChannelTolerance(const std::uint32_t* pixels, int count, std::uint32_t reference, int tolerance,
                                std::uint8_t* marks);

// marks[i] := 1 when the squared RGB distance of first[i] to firstReference and that of
// second[i] to secondReference are both at most maxSquaredDistance, else 0.
void MarkBothWithinSquaredDistance(const std::uint32_t* first, std::uint32_t firstReference,
                                   const std::uint32_t* second, std::uint32_t secondReference, int count,
                                   int maxSquaredDistance, std::uint8_t* marks);

// The squared RGB distance of two pixels, 0 to 3 x 255 x 255.
inline int SquaredPixelDistance(std::uint32_t a, std::uint32_t b)
{
    const int blue = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    const int green = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int red = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    return red * red + green * green + blue * blue;
}

// Whether blue, green and red of the two pixels each differ by at most tolerance.
inline bool WithinChannelTolerance(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (difference > tolerance || -difference > tolerance) return false;
    }
    return true;
}

// The largest whole squared distance d with sqrt(d) <= maxDistance in double precision: testing
// d <= that bound says exactly what the Euclidean test "distance not above maxDistance" says.
// -1 when no distance passes; the largest possible distance when every one passes (NaN included,
// as no distance compares above it).
int MaxSquaredDistanceWithin(double maxDistance);

}  // namespace screen
