/*
 * Holds the scroll arithmetic and keeps no state: the caller passes FitCount's result and the last
 * position to ScrollStep, then stores the position it returns for the next call.
 */
#include "ui/ticker/ticker_scroll.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr char kSeparator[] = " ... ";

}  // namespace

TickerScroll ScrollStep(const QString& text, int position, int fit)
{
    const int length = static_cast<int>(text.size());
    if (fit >= length) {
        return {text, position};
    }
    if (position > length || position < 0) {
        position = 0;
    }
    QString tail = text.mid(position);
    if (tail.size() < fit) {
        tail += QLatin1String(kSeparator);
        tail += text;
    }
    // For 10 characters, position 8 leads to 9 and 9 leads back to 0.
    const int next = position + 1 >= length ? 0 : position + 1;
    return {tail, next};
}

int FitCount(const QFontMetrics& metrics, const QString& text, int widthPx)
{
    if (widthPx <= 0) {
        return 0;
    }
    int fits = 0;
    // Binary search bound: 500 characters in 100 pixels start it at 102, one past the 101 that may
    // be measured.
    int tooMany = static_cast<int>(std::min<qsizetype>(text.size(), widthPx + 1)) + 1;
    while (tooMany - fits > 1) {
        const int middle = fits + (tooMany - fits) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= widthPx) {
            fits = middle;
        } else {
            tooMany = middle;
        }
    }
    return fits;
}
