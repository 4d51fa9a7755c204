/*
 * Scales an integer by a fraction, rounding on magnitudes so that both signs behave alike.
 */
#include "board/log_font.h"

#include <cstdint>

namespace board {

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    std::int64_t dividend = std::int64_t{number} * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        divisor = -divisor;
        dividend = -dividend;
    }
    const std::int64_t half = divisor / 2;
    // For -7 * 1 / 2, half is 1 and the result -((7 + 1) / 2) = -4.
    const std::int64_t rounded = dividend >= 0 ? (dividend + half) / divisor : -((-dividend + half) / divisor);
    return static_cast<int>(rounded);
}

}  // namespace board
