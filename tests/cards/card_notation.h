// A short text notation for cards in tests: rank 9 T J Q K A, then suit D H S C, and a trailing
// '*' for a bright (playable) card: "JS*". Slots that hold no face: "--" (none), "back", "grey".
#pragma once

#include "cards/card.h"
#include "cards/card_set.h"

#include <string_view>

// Suit codes by their letters, for tables of cases; kNoTrump while no trump is known.
inline constexpr int kNoTrump = Card::kSuitNone;
inline constexpr int D = Card::kSuitDiamonds;
inline constexpr int H = Card::kSuitHearts;
inline constexpr int S = Card::kSuitSpades;
inline constexpr int C = Card::kSuitClubs;

Card MakeCard(std::string_view text);
// Space-separated cards, left to right: "QS* AH* AC".
CardSet MakeHand(std::string_view text);
