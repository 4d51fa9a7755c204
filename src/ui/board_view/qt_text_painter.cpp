/*
 * Draws text straight into the canvas's pixel memory with Qt. DrawText cuts the rectangle to the
 * canvas, gets the laid-out line from LayOut and then clears the byte Qt fills. LayOut keeps a
 * short list ordered by last use, so a repeated text in the same font skips both the font
 * conversion by ToQFont and the layout.
 */
#include "ui/board_view/qt_text_painter.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ui {

QFont ToQFont(const board::LogFont& font)
{
    QFont result(QString::fromStdString(font.faceName));
    // Qt needs a pixel size above 0, so a height of 0 keeps the font's default size. Heights -13
    // and 13 both give 13 pixels.
    if (font.height != 0) result.setPixelSize(std::abs(font.height));
    // A weight of 0 ends up as 100.
    result.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    result.setItalic(font.italic != 0);
    result.setUnderline(font.underline != 0);
    result.setStrikeOut(font.strikeOut != 0);
    result.setStyleStrategy(QFont::PreferQuality);
    return result;
}

const QtTextPainter::LaidOutText& QtTextPainter::LayOut(std::string_view text, const board::LogFont& font)
{
    QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // One line, as Qt's single-line text shows it: line breaks and tabs are blanks.
    for (QChar& c : line)
        if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    // Colour is not part of the match, since the pen is set at drawing time; one entry serves
    // every colour.
    const auto same = [&](const LaidOutText& kept) { return kept.text == line && kept.fontDescription == font; };
    if (const auto kept = std::find_if(m_laidOut.begin(), m_laidOut.end(), same); kept != m_laidOut.end()) {
        // Moves the hit to the end and closes the gap: A B C D with a hit on B becomes A C D B.
        // The returned reference holds only until the next LayOut call, which may move or erase
        // entries.
        std::rotate(kept, kept + 1, m_laidOut.end());
        return m_laidOut.back();
    }
    // The front entry is the one unused for longest.
    if (m_laidOut.size() == kMaxLaidOutTexts) m_laidOut.erase(m_laidOut.begin());
    LaidOutText& added = m_laidOut.emplace_back(LaidOutText{font, line, ToQFont(font), QStaticText(line)});
    // Without this, Qt would guess the format and could read text containing tags as rich text.
    added.laidOut.setTextFormat(Qt::PlainText);
    // Laid out for the same font and untransformed painter that DrawText uses; a different font or
    // transform would make Qt lay it out again.
    added.laidOut.prepare(QTransform(), added.font);
    return added;
}

void QtTextPainter::DrawText(platform::Image& canvas, std::string_view text, const RECT& rect,
                             const board::LogFont& font, COLORREF color)
{
    // The cut keeps the clearing loop at the end inside the canvas. The text itself still starts
    // at the uncut corner, so a rectangle beginning left of the canvas loses its first pixels
    // instead of shifting.
    const QRect area =
        QRect(rect.left, rect.top, rect.Width(), rect.Height()).intersected(QRect(0, 0, canvas.width, canvas.height));
    if (canvas.Empty() || area.isEmpty()) return;
    {
        // The canvas's pixels are 0x00RRGGBB rows, top down: Qt's RGB32 layout, drawn in place.
        QImage target(reinterpret_cast<uchar*>(canvas.pixels.data()), canvas.width, canvas.height,
                      canvas.width * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGB32);
        // Declared after the target so that it is destroyed first; the block ends both before the
        // pixels are read again below.
        QPainter painter(&target);
        painter.setClipRect(area);
        const LaidOutText& laidOut = LayOut(text, font);
        painter.setFont(laidOut.font);
        painter.setPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        painter.drawStaticText(QPoint(rect.left, rect.top), laidOut.laidOut);
    }
    // Qt fills the unused byte of the pixels it touched; the canvas keeps it 0.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) canvas.At(x, y) &= 0x00FFFFFFu;
}

}  // namespace ui
