// The ticker's scrolling as pure steps over its text, in characters.
#pragma once

#include <QString>

class QFontMetrics;

struct TickerScroll {
    QString shown;     // what to draw from the strip's left edge
    int nextPosition;  // the scroll position for the next step
};

// One step of the scroll at `position` when `fit` leading characters fit the strip.
// A text that fits is shown whole and the position stays. Otherwise the text is shown from the
// position (a position beyond the text's end starts again at 0); when fewer characters than fit
// remain, " ... " and the whole text follow, so the line loops; the position moves on by one
// and returns to 0 after the last character.
TickerScroll ScrollStep(const QString& text, int position, int fit);

// How many leading characters of `text` fit in `widthPx` pixels in the font of `metrics`.
// Only the first widthPx + 1 characters are measured (no character is narrower than a pixel
// in a readable font), so a very long text costs no more than a short one.
int FitCount(const QFontMetrics& metrics, const QString& text, int widthPx);
