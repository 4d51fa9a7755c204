/*
 * Turns the text of a decision log into LoggedDecision records, one JSON value per line.
 * ReadDecisions cuts the text at line ends and hands each line to JsonReader, which builds a
 * JsonValue tree by recursive descent. DecisionOf then checks the members it needs and copies them
 * into a record, with small helpers for cards, slots and the action. Failure travels upwards as an
 * empty optional or false, and one bad line makes the whole result empty rather than giving a
 * partial list.
 */
#include "board_reading_log.h"

#include <cctype>
#include <charconv>
#include <initializer_list>
#include <utility>

namespace platform::x11::testing {
namespace {

// A JSON value of the log's kind: no escapes in strings, integer numbers only.
struct JsonValue {
    enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };
    explicit JsonValue(Type valueType) : type(valueType) {}

    Type type;
    // Only the field that matches type is filled; the others keep their defaults. A comparison
    // such as text == \"decision\" therefore fails by itself for a value that is not a string.
    bool boolean = false;
    int number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // The member's value; null for a missing member or when this is no object.
    const JsonValue* Member(std::string_view key) const
    {
        // With a repeated key the first member wins. The result points into this value, so it must
        // not be used after the value is gone.
        for (const auto& [name, value] : members) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // The whole text as one value; empty when it is not exactly one well-formed value.
    std::optional<JsonValue> Document()
    {
        std::optional<JsonValue> value = Value();
        SkipSpace();
        // Text left after the value makes the line malformed: \"1 2\" reads 1, stops at the 2 and
        // is rejected.
        if (!value || pos_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    // Chooses the reader by the next character without consuming it; Object, Array and String
    // expect to stand on their opening character. What is no bracket, quote or literal has to be a
    // number.
    std::optional<JsonValue> Value()
    {
        SkipSpace();
        if (pos_ >= text_.size()) {
            return std::nullopt;
        }
        const char next = text_[pos_];
        if (next == '{') {
            return Object();
        }
        if (next == '[') {
            return Array();
        }
        if (next == '"') {
            std::optional<std::string> text = String();
            if (!text) {
                return std::nullopt;
            }
            JsonValue value{JsonValue::Type::kString};
            value.text = std::move(*text);
            return value;
        }
        if (Take("null")) {
            return JsonValue{JsonValue::Type::kNull};
        }
        for (const bool boolean : {true, false}) {
            if (Take(boolean ? "true" : "false")) {
                JsonValue value{JsonValue::Type::kBool};
                value.boolean = boolean;
                return value;
            }
        }
        return Number();
    }

    std::optional<JsonValue> Object()
    {
        JsonValue object{JsonValue::Type::kObject};
        const bool read = List("}", [&] {
            // String does not skip blanks itself, so those after a comma must go first. Take and
            // Value do their own skipping.
            SkipSpace();
            std::optional<std::string> key = String();
            std::optional<JsonValue> value = key && Take(":") ? Value() : std::nullopt;
            if (value) {
                object.members.emplace_back(std::move(*key), std::move(*value));
            }
            return value.has_value();
        });
        return read ? std::optional(std::move(object)) : std::nullopt;
    }

    std::optional<JsonValue> Array()
    {
        JsonValue array{JsonValue::Type::kArray};
        const bool read = List("]", [&] {
            std::optional<JsonValue> item = Value();
            if (item) {
                array.items.push_back(std::move(*item));
            }
            return item.has_value();
        });
        return read ? std::optional(std::move(array)) : std::nullopt;
    }

    // The items of an object or array after its opening bracket, each read by readItem, comma
    // separated, up to the closing bracket; false when one is malformed.
    template <typename ReadItem>
    bool List(std::string_view closing, ReadItem readItem)
    {
        // Steps over the opening bracket, which Value looked at but did not consume.
        ++pos_;
        if (Take(closing)) {
            return true;
        }
        // After a comma another item is required, so \"[1,]\" fails: the reader meets the closing
        // bracket where a value should start.
        do {
            if (!readItem()) {
                return false;
            }
        } while (Take(","));
        return Take(closing);
    }

    std::optional<std::string> String()
    {
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            return std::nullopt;
        }
        // Finds the first quote or backslash, so an escape rejects the string. For \"rank\" with
        // its opening quote at 0, end is 5, the four characters from 1 are copied and pos_ becomes
        // 6.
        const std::size_t end = text_.find_first_of("\"\\", pos_ + 1);
        if (end == std::string_view::npos || text_[end] != '"') {
            return std::nullopt;
        }
        std::string text(text_.substr(pos_ + 1, end - pos_ - 1));
        pos_ = end + 1;
        return text;
    }

    std::optional<JsonValue> Number()
    {
        JsonValue value{JsonValue::Type::kNumber};
        const char* first = text_.data() + pos_;
        // from_chars reports a number too large for int as an error, which rejects the value. Of
        // 1.5 it reads the 1, and the remaining .5 then fails in the caller, which expects a
        // comma, a closing bracket or the end.
        const auto [end, error] = std::from_chars(first, text_.data() + text_.size(), value.number);
        if (error != std::errc{} || end == first) {
            return std::nullopt;
        }
        pos_ += static_cast<std::size_t>(end - first);
        return value;
    }

    // Skips blanks, then consumes the token when it comes next.
    bool Take(std::string_view token)
    {
        SkipSpace();
        // Compares a prefix only: \"nullx\" gives null here and fails later on the x. A miss
        // leaves pos_ after the blanks, which does no harm to the next attempt.
        if (text_.substr(pos_, token.size()) != token) {
            return false;
        }
        pos_ += token.size();
        return true;
    }

    void SkipSpace()
    {
        // The cast is needed because isspace is undefined for negative char values, which bytes
        // above 127 can be.
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Accepts a null pointer so that the result of Member can be passed on directly; a missing member
// and one of the wrong type both come out empty.
std::optional<int> IntOf(const JsonValue* value)
{
    if (value == nullptr || value->type != JsonValue::Type::kNumber) {
        return std::nullopt;
    }
    return value->number;
}

std::optional<bool> BoolOf(const JsonValue* value)
{
    if (value == nullptr || value->type != JsonValue::Type::kBool) {
        return std::nullopt;
    }
    return value->boolean;
}

// A card object: rank and suit, and the playable flag where the object has one.
std::optional<LoggedCard> CardOf(const JsonValue* value)
{
    if (value == nullptr || value->type != JsonValue::Type::kObject) {
        return std::nullopt;
    }
    const std::optional<int> rank = IntOf(value->Member("rank"));
    const std::optional<int> suit = IntOf(value->Member("suit"));
    if (!rank || !suit) {
        return std::nullopt;
    }
    // Rank and suit are required, but a playable flag that is missing or not a boolean counts as
    // false.
    return LoggedCard{*rank, *suit, BoolOf(value->Member("playable")).value_or(false)};
}

// A trick slot: null for an empty one. False when the value is neither null nor a card.
bool ReadSlot(const JsonValue* value, std::optional<LoggedCard>& slot)
{
    // A missing slot is an error, unlike a slot written as null, which means that no card lies
    // there.
    if (value == nullptr) {
        return false;
    }
    if (value->type == JsonValue::Type::kNull) {
        slot.reset();
        return true;
    }
    slot = CardOf(value);
    return slot.has_value();
}

// Fills the action part of the decision and requires at least one action. Missing flags read as
// false and a missing suit as 0, so a suit of 0 alone is no action. A card member that is present
// must be a full card; even null there fails.
bool ReadAction(const JsonValue* action, LoggedDecision& decision)
{
    if (action == nullptr || action->type != JsonValue::Type::kObject) {
        return false;
    }
    decision.orderedUp = BoolOf(action->Member("order_up")).value_or(false);
    decision.passed = BoolOf(action->Member("pass")).value_or(false);
    decision.namedSuit = IntOf(action->Member("suit")).value_or(0);
    if (const JsonValue* card = action->Member("card")) {
        decision.card = CardOf(card);
        if (!decision.card) {
            return false;
        }
    }
    return decision.orderedUp || decision.passed || decision.namedSuit != 0 || decision.card;
}

std::optional<LoggedDecision> DecisionOf(const JsonValue& line)
{
    const JsonValue* type = line.Member("type");
    const JsonValue* kind = line.Member("kind");
    const JsonValue* hand = line.Member("hand");
    const JsonValue* offered = line.Member("offered");
    if (type == nullptr || type->text != "decision" || kind == nullptr || kind->type != JsonValue::Type::kString ||
        hand == nullptr || hand->type != JsonValue::Type::kArray || offered == nullptr ||
        offered->type != JsonValue::Type::kArray) {
        return std::nullopt;
    }
    LoggedDecision decision;
    decision.kind = kind->text;
    // One unreadable card rejects the decision, so a hand is not silently shortened. The offered
    // suits below are treated the same way.
    for (const JsonValue& item : hand->items) {
        const std::optional<LoggedCard> card = CardOf(&item);
        if (!card) {
            return std::nullopt;
        }
        decision.hand.push_back(*card);
    }
    for (const JsonValue& item : offered->items) {
        const std::optional<int> suit = IntOf(&item);
        if (!suit) {
            return std::nullopt;
        }
        decision.offered.push_back(*suit);
    }
    const std::optional<int> trump = IntOf(line.Member("trump"));
    const std::optional<bool> passOffered = BoolOf(line.Member("pass_offered"));
    // The slots and the action are written straight into the local decision as they are read; on
    // failure it is dropped, so no half-filled record gets out.
    if (!trump || !passOffered || !ReadSlot(line.Member("south"), decision.south) ||
        !ReadSlot(line.Member("east"), decision.east) || !ReadSlot(line.Member("west"), decision.west) ||
        !ReadSlot(line.Member("north"), decision.north) || !ReadAction(line.Member("action"), decision)) {
        return std::nullopt;
    }
    decision.trump = *trump;
    decision.passOffered = *passOffered;
    return decision;
}

}  // namespace

std::optional<std::vector<LoggedDecision>> ReadDecisions(std::string_view logText)
{
    std::vector<LoggedDecision> decisions;
    // A tail without a line end is not parsed: from \"a\\nb\" only \"a\" is read. An empty text
    // gives an empty list, not a failure, but a blank line holds no value and fails.
    for (std::size_t end = logText.find('\n'); end != std::string_view::npos; end = logText.find('\n')) {
        const std::string_view line = logText.substr(0, end);
        logText.remove_prefix(end + 1);
        const std::optional<JsonValue> value = JsonReader(line).Document();
        if (!value) {
            return std::nullopt;
        }
        const JsonValue* type = value->Member("type");
        // These lines are skipped after parsing, so they too must be well-formed JSON, though
        // their other members are not looked at.
        if (type != nullptr && (type->text == "game_end" || type->text == "ignored_click")) {
            continue;
        }
        std::optional<LoggedDecision> decision = DecisionOf(*value);
        if (!decision) {
            return std::nullopt;
        }
        decisions.push_back(std::move(*decision));
    }
    return decisions;
}

}  // namespace platform::x11::testing
