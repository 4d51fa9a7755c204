/*
 * Drives the engine from a repeating Qt timer and from mouse events given in page coordinates.
 * Either path calls m_onMoved when the engine reports a change; a click the engine refuses goes to
 * the standard error and the log instead.
 */
#include "site/session/practice_table_session.h"

#include "site/render/click_map.h"
#include "site/render/ignored_click_json.h"
#include "site/render/layout.h"

#include <iostream>
#include <ostream>
#include <utility>

namespace site {
namespace {

constexpr int kTimerMs = 20;

}  // namespace

PracticeTableSession::PracticeTableSession(const EngineOptions& options, std::ostream* log, POINT tableOrigin,
                                           std::string programName, std::function<void()> onMoved)
    : m_engine(options, log),
      m_log(log),
      m_tableOrigin(tableOrigin),
      m_programName(std::move(programName)),
      m_onMoved(std::move(onMoved))
{
    // The clock must run before the first timeout reads it.
    m_clock.start();
    QObject::connect(&m_timer, &QTimer::timeout, [this] { OnTimer(); });
    m_timer.start(kTimerMs);
}

void PracticeTableSession::OnTimer()
{
    // Passing elapsed time rather than counting timeouts keeps the engine's pace right when the
    // timer fires late.
    if (m_engine.Tick(static_cast<DWORD>(m_clock.elapsed()))) m_onMoved();
}

// Press times are compared only with each other, so timeMs need not share m_clock's zero point.
void PracticeTableSession::ButtonDown(POINT pagePoint, std::int64_t timeMs) { m_input.ButtonDown(pagePoint, timeMs); }

void PracticeTableSession::ButtonUp(POINT pagePoint)
{
    const std::optional<TableClick> click = m_input.ButtonUp(pagePoint);
    if (!click) return;
    const POINT game = WindowToGame(click->point, m_tableOrigin);
    // Copied before Apply, so a logged click is recorded with the screen it was judged against.
    const TableView shown = m_engine.View();
    if (!m_engine.Apply(ActionAt(shown, game, click->kind))) {
        std::cerr << m_programName << ": ignored " << (click->kind == ClickKind::kDouble ? "double click" : "click")
                  << " at game point (" << game.x << ", " << game.y << ")\n";
        if (m_log) {
            *m_log << IgnoredClickJson(m_engine.GameNumber(), m_engine.DealNumber(), shown, game, click->kind) << '\n'
                   << std::flush;
        }
        return;
    }
    m_onMoved();
}

}  // namespace site
