// The site's log as the judge of an end-to-end run: every decision of the south seat must be a
// legal move on the table the log says was shown, and every click the site ignored must be the
// first half of a double click on a card, the card then played or discarded by that double click.
// The judge also counts the games and the games won that the site logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct SiteLogVerdict {
    int decisions = 0;
    int games = 0;
    int won = 0;
    int ignoredClicks = 0;
    // The last line is an ignored single click on a card whose play a log still being written
    // may yet bring.
    bool clickPending = false;
    // One line per fault found, with the log line it was found in; empty for a clean run.
    std::vector<std::string> faults;
};

enum class LogState {
    kStillWritten,  // play goes on: an ignored click last in the log is pending, not a fault
    kFinished,
};

// Judges the complete lines of the log; a last line without its line break is still being
// written and is left out.
SiteLogVerdict JudgeSiteLog(std::string_view logText, LogState state = LogState::kFinished);

}  // namespace e2e
