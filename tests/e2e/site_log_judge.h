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
    // One line per fault found, with the log line it was found in; empty for a clean run.
    std::vector<std::string> faults;
};

// Judges the complete lines of the log; a last line without its line break is still being
// written and is left out.
SiteLogVerdict JudgeSiteLog(std::string_view logText);

// The number of games the log's complete lines say have ended.
int GamesEnded(std::string_view logText);

}  // namespace e2e
