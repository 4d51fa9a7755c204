/*
 * Runs the engine behind a window of the simulated desktop. The desktop calls back to paint and to
 * deliver input; left-button events become clicks, then engine actions, while Tick moves the
 * engine on by the clock. Callbacks and public queries share one mutex, which guards the engine
 * and the click state.
 */
#include "site/render/sim/sim_practice_table.h"

#include "site/render/click_map.h"
#include "site/render/layout.h"

#include <variant>

namespace site {

SimPracticeTable::SimPracticeTable(platform::SimDesktop& desktop, platform::Clock& clock, const EngineOptions& options,
                                   std::ostream* log, RECT windowRect, POINT tableOrigin)
    : m_desktop(desktop), m_clock(clock), m_origin(tableOrigin), m_engine(options, log)
{
    platform::SimWindowParams params;
    params.title = kWindowTitle;
    params.className = kWindowClass;
    params.rect = windowRect;
    params.painter = [this](platform::Image& canvas) { Paint(canvas); };
    params.inputHandler = [this](const platform::SimWindowInput& input) { OnInput(input); };
    // Added last, because both callbacks capture this and use the engine, which must already be
    // built.
    m_window = m_desktop.AddWindow(std::move(params));
}

SimPracticeTable::~SimPracticeTable() { m_desktop.DestroyWindow(m_window); }

void SimPracticeTable::Tick()
{
    std::scoped_lock lock(m_mutex);
    m_engine.Tick(m_clock.TickCount());
}

TableView SimPracticeTable::View() const
{
    std::scoped_lock lock(m_mutex);
    return m_engine.View();
}

bool SimPracticeTable::AwaitingSouth() const
{
    std::scoped_lock lock(m_mutex);
    return m_engine.AwaitingSouth();
}

int SimPracticeTable::IgnoredActions() const
{
    std::scoped_lock lock(m_mutex);
    return m_engine.IgnoredActions();
}

int SimPracticeTable::GamesCompleted() const
{
    std::scoped_lock lock(m_mutex);
    return m_engine.GamesCompleted();
}

void SimPracticeTable::Paint(platform::Image& canvas) const
{
    // View() takes the mutex and returns a copy, so the slow rendering runs unlocked. Locking here
    // as well would lock a non-recursive mutex twice.
    canvas = RenderPage(View(), SIZE{canvas.width, canvas.height}, m_origin);
}

void SimPracticeTable::OnInput(const platform::SimWindowInput& input)
{
    const auto* mouse = std::get_if<platform::SimMouseButtonEvent>(&input);
    if (mouse == nullptr || mouse->button != platform::SimMouseButton::Left) return;
    std::scoped_lock lock(m_mutex);
    if (mouse->down) {
        m_input.ButtonDown(mouse->windowPoint, m_clock.TickCount());
        return;
    }
    if (const std::optional<TableClick> click = m_input.ButtonUp(mouse->windowPoint)) {
        // The lock is still held, so the action applies to the very state the click was judged by.
        // With the origin at (200, 300), window point (331, 94) becomes game point (136, 6).
        m_engine.Apply(ActionAt(m_engine.View(), WindowToGame(click->point, m_origin), click->kind));
    }
}

}  // namespace site
