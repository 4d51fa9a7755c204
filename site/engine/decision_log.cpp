/*
 * Writes decisions and game results as JSON, one object to a line. DecisionJson and GameEndJson
 * build the text without touching the log, and DecisionLog passes it to its stream through
 * WriteLine. No string is escaped, because the names and kinds are all fixed words and the other
 * values are numbers, booleans or null.
 */
#include "site/engine/decision_log.h"

#include <ostream>
#include <sstream>

namespace site {

namespace {

// A slot that hides its card is written as a card without a suit. Its rank keeps it apart from
// real cards: 1 is below them and 15 is one above the ace's 14.
constexpr int kFaceDownRank = 1;
constexpr int kGreyedRank = 15;

const char* KindName(Decision::Kind kind)
{
    switch (kind) {
    case Decision::Kind::kOrderUp: return "order_up";
    case Decision::Kind::kNameTrump: return "name_trump";
    case Decision::Kind::kDiscard: return "discard";
    case Decision::Kind::kPlay: return "play";
    }
    return "play";
}

const char* Bool(bool value) { return value ? "true" : "false"; }

void WriteCard(std::ostream& out, int rank, int suit) { out << "{\"rank\":" << rank << ",\"suit\":" << suit << '}'; }

void WriteCard(std::ostream& out, const CardFace& card) { WriteCard(out, card.rank, card.suit); }

// An empty slot becomes null, while a card back is still an object, so a reader can tell "no card"
// from "card not visible".
void WriteSlot(std::ostream& out, const Slot& slot)
{
    switch (slot.kind) {
    case SlotKind::kEmpty: out << "null"; break;
    case SlotKind::kFace: WriteCard(out, slot.card); break;
    case SlotKind::kBack: WriteCard(out, kFaceDownRank, kNoSuit); break;
    case SlotKind::kGreyed: WriteCard(out, kGreyedRank, kNoSuit); break;
    }
}

void WriteAction(std::ostream& out, const SiteAction& action, const TableView& shown)
{
    switch (action.kind) {
    case SiteAction::Kind::kOrderUp: out << "{\"order_up\":true}"; break;
    case SiteAction::Kind::kOrderUpAlone: out << "{\"order_up\":true,\"alone\":true}"; break;
    case SiteAction::Kind::kPass: out << "{\"pass\":true}"; break;
    case SiteAction::Kind::kNameSuit: out << "{\"suit\":" << action.suit << '}'; break;
    case SiteAction::Kind::kPlayCard:
        out << "{\"card\":";
        // The action holds only a position, so the card is looked up in the hand that was shown. A
        // position outside it, as with an empty hand, gives {"card":null}.
        if (action.handIndex >= 0 && action.handIndex < static_cast<int>(shown.hand.size())) {
            WriteCard(out, shown.hand[action.handIndex].card);
        } else {
            out << "null";
        }
        out << '}';
        break;
    case SiteAction::Kind::kIgnored:
    case SiteAction::Kind::kPressButton: out << "null"; break;
    }
}

}  // namespace

std::string DecisionJson(const Decision& decision)
{
    // Stands in when the decision has no picture, so the record still has all its fields, with an
    // empty hand list. It must outlive `shown`, which may refer to it.
    const TableView empty;
    const TableView& shown = decision.shown ? *decision.shown : empty;
    std::ostringstream out;
    out << "{\"type\":\"decision\",\"game\":" << decision.game << ",\"deal\":" << decision.deal << ",\"kind\":\""
        << KindName(decision.kind) << "\",\"hand\":[";
    for (std::size_t i = 0; i < shown.hand.size(); ++i) {
        const HandCard& card = shown.hand[i];
        out << (i ? "," : "") << "{\"rank\":" << card.card.rank << ",\"suit\":" << card.card.suit
            << ",\"playable\":" << Bool(card.playable) << '}';
    }
    out << ']';
    const std::pair<const char*, Seat> seats[] = {
        {"south", kSouth}, {"east", kEast}, {"west", kWest}, {"north", kNorth}};
    for (const auto& [name, seat] : seats) {
        out << ",\"" << name << "\":";
        WriteSlot(out, shown.slots[seat]);
    }
    out << ",\"south_last_face\":";
    if (decision.southLastFace) {
        WriteCard(out, *decision.southLastFace);
    } else {
        out << "null";
    }
    out << ",\"trump\":" << decision.trump << ",\"up_card\":";
    WriteCard(out, decision.upCard);
    out << ",\"offered\":[";
    // The suit number cannot decide the commas, as suits not offered are skipped: if only the
    // second and fourth are offered, the second must come without a comma.
    bool first = true;
    if (shown.nameTrump.shown) {
        for (int suit = kDiamonds; suit <= kClubs; ++suit) {
            if (!shown.nameTrump.offered[suit]) continue;
            out << (first ? "" : ",") << suit;
            first = false;
        }
    }
    // The order-up panel always counts as offering a pass; the naming panel does so only when its
    // own flag is set, which leaves false for a dealer who must name a suit.
    const bool passOffered = shown.orderUpPanel || (shown.nameTrump.shown && shown.nameTrump.passOffered);
    out << "],\"pass_offered\":" << Bool(passOffered) << ",\"action\":";
    WriteAction(out, decision.action, shown);
    out << '}';
    return out.str();
}

// Example: game 3 won by 10 to 7 gives {"type":"game_end","game":3,"ns":10,"ew":7,"won":true}. The
// result is taken from `won`, not worked out from the scores.
std::string GameEndJson(int game, int scoreNorthSouth, int scoreEastWest, bool won)
{
    std::ostringstream out;
    out << "{\"type\":\"game_end\",\"game\":" << game << ",\"ns\":" << scoreNorthSouth << ",\"ew\":" << scoreEastWest
        << ",\"won\":" << Bool(won) << '}';
    return out.str();
}

void DecisionLog::Write(const Decision& decision) { WriteLine(DecisionJson(decision)); }

void DecisionLog::WriteGameEnd(int game, int scoreNorthSouth, int scoreEastWest, bool won)
{
    WriteLine(GameEndJson(game, scoreNorthSouth, scoreEastWest, won));
}

void DecisionLog::WriteLine(const std::string& line)
{
    // Without a stream the record is dropped silently. The flush hands each line on at once, so
    // finished records do not wait in the stream's buffer.
    if (m_out) *m_out << line << '\n' << std::flush;
}

}  // namespace site
