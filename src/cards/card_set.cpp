/*
 * Bounds checks come from vector::at: a negative index becomes a huge size_t in the cast, so it
 * throws like one past the end.
 */
#include "cards/card_set.h"

#include <cstddef>
#include <utility>

int CardSet::GetSize() const { return static_cast<int>(m_cards.size()); }

void CardSet::RemoveAll() { m_cards.clear(); }

int CardSet::Add(Card card)
{
    m_cards.push_back(std::move(card));
    return GetSize() - 1;
}

Card& CardSet::operator[](int index) { return m_cards.at(static_cast<std::size_t>(index)); }

const Card& CardSet::operator[](int index) const { return m_cards.at(static_cast<std::size_t>(index)); }
