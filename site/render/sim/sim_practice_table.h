// The practice table as a window of a SimDesktop: a titled browser-class top-level window painted
// from the engine through the renderer, whose mouse clicks go to the engine as the site's actions.
// Thread rule: every member may be called from any thread (one mutex guards the engine and the
// click state). Destroy it only while no other thread uses the desktop.
#pragma once

#include "platform/clock.h"
#include "platform/sim/sim_desktop.h"
#include "platform/win_types.h"
#include "site/engine/practice_engine.h"
#include "site/render/practice_table_input.h"
#include "site/render/table_renderer.h"
#include "site/render/table_view.h"

#include <iosfwd>
#include <mutex>

namespace site {

class SimPracticeTable {
public:
    static constexpr RECT kDefaultWindowRect{100, 50, 1100, 800};
    static constexpr const char* kWindowClass = "Chrome_WidgetWin_1";
    static constexpr const char* kWindowTitle = "Euchre Practice Table";

    // log: the decision log stream, kept alive by the caller; null for none. The clock times
    // double clicks and the engine's pace.
    SimPracticeTable(platform::SimDesktop& desktop, platform::Clock& clock, const EngineOptions& options,
                     std::ostream* log, RECT windowRect = kDefaultWindowRect, POINT tableOrigin = kDefaultTableOrigin);
    ~SimPracticeTable();
    SimPracticeTable(const SimPracticeTable&) = delete;
    SimPracticeTable& operator=(const SimPracticeTable&) = delete;

    HWND Window() const { return m_window; }
    POINT TableOrigin() const { return m_origin; }

    // Lets the other seats move on, as far as the clock's time allows.
    void Tick();
    TableView View() const;
    bool AwaitingSouth() const;
    int IgnoredActions() const;
    int GamesCompleted() const;

private:
    void Paint(platform::Image& canvas) const;
    void OnInput(const platform::SimWindowInput& input);

    platform::SimDesktop& m_desktop;
    platform::Clock& m_clock;
    const POINT m_origin;
    mutable std::mutex m_mutex;
    PracticeEngine m_engine;
    PracticeTableInput m_input;
    HWND m_window = kNoWindow;
};

}  // namespace site
