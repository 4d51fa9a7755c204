// Decks in a chosen order, so a test deals the hands it needs.
#pragma once

#include "site/engine/euchre_deal.h"
#include "site/render/table_view.h"

#include <array>
#include <vector>

namespace site::test {

constexpr int kJ = 11;
constexpr int kQ = 12;
constexpr int kK = 13;
constexpr int kA = 14;

constexpr CardFace Card(int rank, int suit) { return CardFace{rank, suit}; }

// A 24-card deck that deals `hands` (by seat, five cards each or fewer, the rest filled from the
// unused cards) when `dealer` deals, and turns up `upCard`.
std::vector<CardFace> StackedDeck(Seat dealer, const std::array<std::vector<CardFace>, 4>& hands, CardFace upCard);

// The deal most tests start from, for any dealer; the up card is the queen of hearts.
//   south: J♥ J♦ A♥ K♥ A♠ (strong in hearts)    west: 9♠ 10♠ Q♠ 9♣ 10♣
//   north: A♣ K♣ Q♣ 9♦ 10♦                       east: Q♦ K♦ A♦ K♠ 9♥
EuchreDeal SampleDeal(Seat dealer);

}  // namespace site::test
