// The description of a font the board asks the painting layer for: the fields of a logical font
// as the board fills them in. The painting turns it into a real font when it draws.
#pragma once

#include "platform/win_types.h"

#include <string>

namespace board {

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE PROOF_QUALITY = 2;

struct LogFont {
    int height = 0;  // pixels; negative: the character height without internal leading
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = FW_NORMAL;
    BYTE italic = 0;
    BYTE underline = 0;
    BYTE strikeOut = 0;
    BYTE charSet = DEFAULT_CHARSET;
    BYTE outPrecision = 0;
    BYTE clipPrecision = 0;
    BYTE quality = 0;
    BYTE pitchAndFamily = 0;
    std::string faceName;

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// number * numerator / denominator in 64 bits, rounded to the nearest integer (halves away from
// zero); -1 when denominator is 0.
int MulDiv(int number, int numerator, int denominator);

}  // namespace board
