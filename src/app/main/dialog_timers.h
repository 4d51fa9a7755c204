// The window timers of one dialog, by id: setting a pending timer again replaces it, killing a
// timer that is not set does nothing, and every tick calls the one handler with the timer's id.
// A timer is periodic until killed; one-shot timers kill themselves in their handler.
//
// Thread rule: user-interface thread only.
#pragma once

#include "platform/win_types.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTimer;

namespace app {

class DialogTimers {
public:
    using Handler = std::function<void(UINT timerId)>;

    explicit DialogTimers(Handler handler);
    ~DialogTimers();
    DialogTimers(const DialogTimers&) = delete;
    DialogTimers& operator=(const DialogTimers&) = delete;

    void SetTimer(UINT timerId, DWORD periodMs);
    void KillTimer(UINT timerId);

    bool IsSet(UINT timerId) const;
    // The period of a set timer; nullopt when it is not set.
    std::optional<DWORD> PeriodMs(UINT timerId) const;

private:
    Handler m_handler;
    std::map<UINT, std::unique_ptr<QTimer>> m_timers;
};

}  // namespace app
