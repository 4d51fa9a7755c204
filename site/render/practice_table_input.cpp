/*
 * Stores each press until its release, then compares that press with the last single click's to
 * tell a double click from a single one.
 */
#include "site/render/practice_table_input.h"

#include <cstdlib>

namespace site {

bool PracticeTableInput::Near(POINT a, POINT b)
{
    return std::abs(a.x - b.x) <= kClickSlopPixels && std::abs(a.y - b.y) <= kClickSlopPixels;
}

void PracticeTableInput::ButtonDown(POINT point, std::int64_t timeMs)
{
    m_pressPoint = point;
    m_pressTimeMs = timeMs;
}

std::optional<TableClick> PracticeTableInput::ButtonUp(POINT point)
{
    // A drag is discarded, but the last single click stays remembered and can still pair with the
    // next press.
    if (!m_pressPoint || !Near(*m_pressPoint, point)) {
        m_pressPoint.reset();
        return std::nullopt;
    }
    const POINT press = *m_pressPoint;
    m_pressPoint.reset();
    // After a click pressed at 1000 ms, a press at 1500 makes a double and one at 1501 a new
    // single.
    const bool isDouble = m_lastClickPress && Near(*m_lastClickPress, press) &&
                          m_pressTimeMs - m_lastClickTimeMs >= 0 && m_pressTimeMs - m_lastClickTimeMs <= kDoubleClickMs;
    if (isDouble) {
        m_lastClickPress.reset();
        return TableClick{point, ClickKind::kDouble};
    }
    m_lastClickPress = press;
    m_lastClickTimeMs = m_pressTimeMs;
    return TableClick{point, ClickKind::kSingle};
}

}  // namespace site
