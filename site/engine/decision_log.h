// The practice table's record of play: one JSON line per decision of the south seat and one per
// game end, so that a run can be checked against what the table really showed.
//   {"type":"decision","game":1,"deal":2,"kind":"play","hand":[{"rank":9,"suit":3,"playable":true},...],
//    "south":{"rank":1,"suit":0},"east":null,"west":{"rank":14,"suit":2},"north":null,
//    "south_last_face":{"rank":10,"suit":1},"trump":2,"up_card":{"rank":10,"suit":1},
//    "offered":[],"pass_offered":false,"action":{"card":{"rank":9,"suit":3}}}
//   {"type":"game_end","game":1,"ns":10,"ew":7,"won":true}
// Slots: null when empty, rank 1 (suit 0) for a face-down card, 15 for a greyed one. Kinds:
// "order_up", "name_trump", "discard", "play". Actions: {"order_up":true} (with "alone":true when
// ordered alone), {"pass":true}, {"suit":N}, {"card":{"rank":R,"suit":S}}.
// Each line is flushed as it is written. Not thread-safe; owned by one engine.
#pragma once

#include "site/render/table_view.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace site {

struct Decision {
    enum class Kind { kOrderUp, kNameTrump, kDiscard, kPlay };
    int game = 0;
    int deal = 0;
    Kind kind = Kind::kPlay;
    const TableView* shown = nullptr;       // the screen as it was when south decided
    std::optional<CardFace> southLastFace;  // the last face card shown in the south slot
    int trump = kNoSuit;
    CardFace upCard;
    SiteAction action;  // kPlayCard's handIndex refers to shown->hand
};

// One JSON line for a decision or a game end, without the line break.
std::string DecisionJson(const Decision& decision);
std::string GameEndJson(int game, int scoreNorthSouth, int scoreEastWest, bool won);

// Writes the lines to a stream the caller owns and keeps alive; a null stream writes nothing.
class DecisionLog {
public:
    explicit DecisionLog(std::ostream* out) : m_out(out) {}

    void Write(const Decision& decision);
    void WriteGameEnd(int game, int scoreNorthSouth, int scoreEastWest, bool won);

private:
    void WriteLine(const std::string& line);

    std::ostream* m_out;
};

}  // namespace site
