/*
 * Turns short text into cards and hands for the tests, one token at a time, and throws
 * std::invalid_argument on a token it cannot parse.
 */
#include "card_notation.h"

#include <stdexcept>
#include <string>

namespace {

int ParseRank(char rank)
{
    switch (rank) {
    case '9': return Card::kRankNine;
    case 'T': return Card::kRankTen;
    case 'J': return Card::kRankJack;
    case 'Q': return Card::kRankQueen;
    case 'K': return Card::kRankKing;
    case 'A': return Card::kRankAce;
    default: throw std::invalid_argument(std::string("bad rank ") + rank);
    }
}

int ParseSuit(char suit)
{
    switch (suit) {
    case 'D': return Card::kSuitDiamonds;
    case 'H': return Card::kSuitHearts;
    case 'S': return Card::kSuitSpades;
    case 'C': return Card::kSuitClubs;
    default: throw std::invalid_argument(std::string("bad suit ") + suit);
    }
}

}  // namespace

Card MakeCard(std::string_view text)
{
    Card card;
    // The three words come before the length check, which would refuse the four letters of back
    // and grey. They set no suit.
    if (text == "--") {
        card.SetRank(Card::kRankNone);
    } else if (text == "back") {
        card.SetRank(Card::kRankBack);
    } else if (text == "grey") {
        card.SetRank(Card::kRankGreyed);
    } else {
        if (text.size() < 2 || text.size() > 3 || (text.size() == 3 && text[2] != '*')) {
            throw std::invalid_argument("bad card " + std::string(text));
        }
        card.SetRank(ParseRank(text[0]));
        card.SetSuit(ParseSuit(text[1]));
        card.m_bBright = text.size() == 3;
    }
    return card;
}

CardSet MakeHand(std::string_view text)
{
    CardSet hand;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view token = text.substr(0, end);
        // Skips the empty token that a doubled or leading space leaves.
        if (!token.empty()) {
            hand.Add(MakeCard(token));
        }
        // The last token needs its own branch: npos + 1 wraps to 0, so substr would return the
        // whole text and the loop would never end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return hand;
}
