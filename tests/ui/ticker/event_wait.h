// Waiting for a condition while the calling thread's Qt events run (timers, sockets), with a
// bound: the wait ends as soon as the condition holds, never after a fixed pause.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs = 10'000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
