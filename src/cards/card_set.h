// The player's hand: an ordered list of cards held by value, index 0 the left-most as read.
// No lock of its own: whoever owns the set guards it.
#pragma once

#include "cards/card.h"

#include <vector>

class CardSet {
public:
    CardSet() = default;
    CardSet(const CardSet&) = default;
    CardSet& operator=(const CardSet&) = default;
    CardSet(CardSet&&) = default;
    CardSet& operator=(CardSet&&) = default;
    virtual ~CardSet() = default;

    int GetSize() const;
    void RemoveAll();
    // Appends a copy of `card` and returns its index (the count before the call).
    int Add(Card card);

    // Bounds-checked: an index outside 0 to GetSize() - 1 throws std::out_of_range.
    Card& operator[](int index);
    const Card& operator[](int index) const;

    std::vector<Card>::const_iterator begin() const { return m_cards.begin(); }
    std::vector<Card>::const_iterator end() const { return m_cards.end(); }

private:
    std::vector<Card> m_cards;
};
