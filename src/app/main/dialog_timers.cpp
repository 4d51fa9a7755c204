/*
 * Keeps one QTimer per id, created on first use and only stopped by KillTimer, so a handler can
 * kill its own timer without destroying the object that is calling it.
 */
#include "app/main/dialog_timers.h"

#include <QTimer>

#include <utility>

namespace app {

DialogTimers::DialogTimers(Handler handler) : m_handler(std::move(handler)) {}

DialogTimers::~DialogTimers() = default;

void DialogTimers::SetTimer(UINT timerId, DWORD periodMs)
{
    std::unique_ptr<QTimer>& timer = m_timers[timerId];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        // Connected only on creation; connecting at each SetTimer would call the handler several
        // times per tick.
        QObject::connect(timer.get(), &QTimer::timeout, [this, timerId] { m_handler(timerId); });
    }
    timer->start(static_cast<int>(periodMs));
}

void DialogTimers::KillTimer(UINT timerId)
{
    const auto found = m_timers.find(timerId);
    if (found != m_timers.end()) found->second->stop();
}

bool DialogTimers::IsSet(UINT timerId) const
{
    const auto found = m_timers.find(timerId);
    return found != m_timers.end() && found->second->isActive();
}

std::optional<DWORD> DialogTimers::PeriodMs(UINT timerId) const
{
    if (!IsSet(timerId)) return std::nullopt;
    return static_cast<DWORD>(m_timers.at(timerId)->interval());
}

}  // namespace app
