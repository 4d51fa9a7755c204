#include "site_log_judge.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <optional>

namespace e2e {
namespace {

constexpr int kFaceDown = 1;
constexpr int kJack = 11;
constexpr int kNine = 9;
constexpr int kAce = 14;
constexpr int kHandSize = 5;
constexpr int kDealerHandSize = 6;  // the dealer's hand with the picked-up card, before the discard

struct LoggedCard {
    int rank = 0;
    int suit = 0;
    friend bool operator==(const LoggedCard&, const LoggedCard&) = default;
};

std::optional<LoggedCard> CardOf(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    return LoggedCard{value["rank"].toInt(), value["suit"].toInt()};
}

bool IsFace(const std::optional<LoggedCard>& card) { return card && card->rank >= kNine && card->rank <= kAce; }

// Diamonds and hearts are red, spades and clubs black.
int SameColourSuit(int suit) { return suit % 2 == 1 ? suit + 1 : suit - 1; }

// The suit a card counts as: the jack of trump's colour is a trump.
int EffectiveSuit(const LoggedCard& card, int trump)
{
    const bool bower = card.rank == kJack && (card.suit == trump || card.suit == SameColourSuit(trump));
    return trump != 0 && bower ? trump : card.suit;
}

// The card that led the trick south is to play to: the seats play south, west, north, east, so the
// cards before south's are, going back, east's, north's and west's; the farthest face card of that
// unbroken run led (a greyed back sits out). Empty when south leads.
std::optional<LoggedCard> LedCard(const QJsonObject& decision)
{
    std::optional<LoggedCard> led;
    for (const char* seat : {"east", "north", "west"}) {
        const std::optional<LoggedCard> card = CardOf(decision[seat]);
        if (!card) break;
        if (IsFace(card)) led = card;
    }
    return led;
}

struct HandCard {
    LoggedCard card;
    bool playable = false;
};

std::vector<HandCard> HandOf(const QJsonObject& decision)
{
    std::vector<HandCard> hand;
    for (const QJsonValue& held : decision["hand"].toArray())
        hand.push_back(HandCard{*CardOf(held), held["playable"].toBool()});
    return hand;
}

std::string CardText(const LoggedCard& card)
{
    return "rank " + std::to_string(card.rank) + " suit " + std::to_string(card.suit);
}

// The faults of one decision, judged on the table the log says was shown when it was made.
class DecisionJudge {
public:
    explicit DecisionJudge(const QJsonObject& decision)
        : m_decision(decision), m_action(decision["action"].toObject()), m_hand(HandOf(decision))
    {}

    std::vector<std::string> Faults()
    {
        const QString kind = m_decision["kind"].toString();
        if (kind == "order_up")
            JudgeOrderUp();
        else if (kind == "name_trump")
            JudgeNameTrump();
        else if (kind == "discard")
            JudgeDiscard();
        else if (kind == "play")
            JudgePlay();
        else
            m_faults.push_back("a decision of unknown kind");
        return m_faults;
    }

private:
    void Expect(bool holds, const std::string& fault)
    {
        if (!holds) m_faults.push_back(fault);
    }

    bool SouthShowsFaceDown() const
    {
        const std::optional<LoggedCard> south = CardOf(m_decision["south"]);
        return south && south->rank == kFaceDown;
    }

    // The hand card the action names, if the hand holds it.
    const HandCard* PlayedCard() const
    {
        const std::optional<LoggedCard> played = CardOf(m_action["card"]);
        if (!played) return nullptr;
        const auto held =
            std::find_if(m_hand.begin(), m_hand.end(), [&](const HandCard& card) { return card.card == *played; });
        return held != m_hand.end() ? &*held : nullptr;
    }

    void JudgeOrderUp()
    {
        Expect(m_decision["pass_offered"].toBool() && m_decision["offered"].toArray().isEmpty(),
               "ordering up or passing without the order-up panel shown");
        Expect(CardOf(m_decision["south"]) == CardOf(m_decision["up_card"]),
               "the first round without the turned-up card shown");
        Expect(static_cast<int>(m_hand.size()) == kHandSize, "bidding with a hand not of five cards");
        Expect(m_action["order_up"].toBool() || m_action["pass"].toBool(),
               "an order-up panel answered with neither order up nor pass");
    }

    void JudgeNameTrump()
    {
        const QJsonArray offered = m_decision["offered"].toArray();
        Expect(!offered.isEmpty(), "naming trump without the name-trump panel shown");
        const int turnedDown = m_decision["up_card"].toObject()["suit"].toInt();
        Expect(!offered.contains(turnedDown), "the name-trump panel offers the turned-down suit");
        if (m_action["pass"].toBool()) {
            Expect(m_decision["pass_offered"].toBool(),
                   "passing where the panel offered no pass (the dealer is stuck)");
            return;
        }
        const int named = m_action["suit"].toInt();
        Expect(named != 0 && offered.contains(named),
               "naming suit " + std::to_string(named) + ", which the panel did not offer");
    }

    void JudgeDiscard()
    {
        Expect(static_cast<int>(m_hand.size()) == kDealerHandSize, "discarding from a hand not of six cards");
        Expect(SouthShowsFaceDown(), "discarding while the south slot shows no face-down card");
        Expect(PlayedCard() != nullptr, "discarding a card not in the hand");
    }

    void JudgePlay()
    {
        Expect(SouthShowsFaceDown(), "playing while the south slot shows no face-down card (not south's turn)");
        const HandCard* played = PlayedCard();
        if (!played) {
            m_faults.push_back("playing a card not in the hand");
            return;
        }
        Expect(played->playable, "playing " + CardText(played->card) + ", which the table showed as not playable");

        const int trump = m_decision["trump"].toInt();
        const std::optional<LoggedCard> led = LedCard(m_decision);
        const int ledSuit = led ? EffectiveSuit(*led, trump) : 0;
        const bool canFollow = led && std::any_of(m_hand.begin(), m_hand.end(), [&](const HandCard& card) {
                                   return EffectiveSuit(card.card, trump) == ledSuit;
                               });
        const auto follows = [&](const LoggedCard& card) {
            return !canFollow || EffectiveSuit(card, trump) == ledSuit;
        };
        Expect(follows(played->card),
               "playing " + CardText(played->card) + " without following suit " + std::to_string(ledSuit));
        const bool flagsFollowSuit = std::all_of(
            m_hand.begin(), m_hand.end(), [&](const HandCard& card) { return card.playable == follows(card.card); });
        Expect(flagsFollowSuit, "the table's playable flags disagree with following suit " + std::to_string(ledSuit));
    }

    const QJsonObject m_decision;
    const QJsonObject m_action;
    std::vector<HandCard> m_hand;
    std::vector<std::string> m_faults;
};

// The log's complete lines as JSON objects; an object that is not one comes back empty.
std::vector<std::pair<std::string, QJsonObject>> CompleteLines(std::string_view logText)
{
    std::vector<std::pair<std::string, QJsonObject>> lines;
    std::size_t start = 0;
    for (std::size_t end = logText.find('\n'); end != std::string_view::npos; end = logText.find('\n', start)) {
        const std::string line(logText.substr(start, end - start));
        lines.emplace_back(line, QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        start = end + 1;
    }
    return lines;
}

// The hand card under an ignored single click; none for a double click or a click off the cards.
std::optional<LoggedCard> SingleClickCard(const QJsonObject& click)
{
    return click["type"].toString() == "ignored_click" && click["click"].toString() == "single"
               ? CardOf(click["hand_card"])
               : std::nullopt;
}

bool IsPlayOf(const QJsonObject& decision, const LoggedCard& card)
{
    const QString kind = decision["kind"].toString();
    return decision["type"].toString() == "decision" && (kind == "play" || kind == "discard") &&
           CardOf(decision["action"].toObject()["card"]) == card;
}

}  // namespace

SiteLogVerdict JudgeSiteLog(std::string_view logText, LogState state)
{
    SiteLogVerdict verdict;
    const auto lines = CompleteLines(logText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& [text, entry] = lines[i];
        const auto fault = [&](const std::string& what) {
            verdict.faults.push_back("line " + std::to_string(i + 1) + ": " + what + "\n  " + text);
        };
        const QString type = entry["type"].toString();
        if (type == "game_end") {
            ++verdict.games;
            verdict.won += entry["won"].toBool() ? 1 : 0;
        } else if (type == "decision") {
            ++verdict.decisions;
            for (const std::string& what : DecisionJudge(entry).Faults()) fault(what);
        } else if (type == "ignored_click") {
            ++verdict.ignoredClicks;
            // A single click on a hand card is the first half of a double click when the card's
            // play follows. The two halves of one double click that came too far apart (a loaded
            // machine can hold back the second press) show as more such clicks on the same card
            // before the next double click plays it.
            const std::optional<LoggedCard> onCard = SingleClickCard(entry);
            std::size_t after = i + 1;
            while (onCard && after < lines.size() && SingleClickCard(lines[after].second) == onCard) ++after;
            verdict.clickPending = onCard && after == lines.size();
            if (verdict.clickPending && state == LogState::kStillWritten) continue;
            if (!onCard || after == lines.size() || !IsPlayOf(lines[after].second, *onCard))
                fault("the site ignored a click that was not the first half of a double click on a card");
        } else {
            fault("not a line of the site's log");
        }
    }
    return verdict;
}

}  // namespace e2e
