// One running practice table as a program shows it: the engine driven by a clock, and the mouse
// presses and releases on the shown page turned into the site's actions. The window program and
// the web page both drive the table through this, so both play the same games for a seed.
// Thread rule: a Qt timer drives it; use it only from the thread that runs its event loop.
#pragma once

#include "platform/win_types.h"
#include "site/engine/practice_engine.h"
#include "site/render/practice_table_input.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace site {

class PracticeTableSession {
public:
    // tableOrigin: where the table origin lies on the shown page. log: the decision log stream,
    // kept alive by the caller, which also takes a line for each click the table ignored; null
    // for none. onMoved: called after each step of the computer
    // players and each click the table acted on (not for the first screen). programName starts
    // the line written to the standard error for a click the table ignored.
    PracticeTableSession(const EngineOptions& options, std::ostream* log, POINT tableOrigin, std::string programName,
                         std::function<void()> onMoved);

    PracticeTableSession(const PracticeTableSession&) = delete;
    PracticeTableSession& operator=(const PracticeTableSession&) = delete;

    const PracticeEngine& Engine() const { return m_engine; }

    // The primary button went down or up at a point of the shown page; timeMs is the press time
    // on any clock that only moves forward (it tells a double click from two clicks).
    void ButtonDown(POINT pagePoint, std::int64_t timeMs);
    void ButtonUp(POINT pagePoint);

private:
    void OnTimer();

    PracticeEngine m_engine;
    std::ostream* m_log;
    PracticeTableInput m_input;
    POINT m_tableOrigin;
    std::string m_programName;
    std::function<void()> m_onMoved;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

}  // namespace site
