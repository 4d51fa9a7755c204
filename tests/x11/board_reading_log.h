// The practice-table program's decision log read back: one record per decision of the south
// seat, with what the table showed when the decision was made and the action it took.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::x11::testing {

struct LoggedCard {
    int rank = 0;           // 9..14; 1 for a face-down card, 15 for a greyed one
    int suit = 0;           // 1..4; 0 for the backs
    bool playable = false;  // hand cards only
};

struct LoggedDecision {
    std::string kind;  // "order_up", "name_trump", "discard" or "play"
    std::vector<LoggedCard> hand;
    std::optional<LoggedCard> south, east, west, north;  // empty: nothing in the slot
    int trump = 0;
    std::vector<int> offered;  // the suits the name-trump panel offered
    bool passOffered = false;
    // The action: ordered up, passed, named a suit, or played (or discarded) a card.
    bool orderedUp = false;
    bool passed = false;
    int namedSuit = 0;
    std::optional<LoggedCard> card;
};

// The decisions of the log's complete lines, in order; a line still being written is left out,
// and so are the game-end lines and the lines of ignored clicks. Empty when a complete line is
// none of the three.
std::optional<std::vector<LoggedDecision>> ReadDecisions(std::string_view logText);

}  // namespace platform::x11::testing
