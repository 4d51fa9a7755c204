// One playing card as the board reads it from the table or draws it: rank and suit codes, the
// card's click point, its bright/highlighted flags and a colour tag; and the trick comparison.
// A plain value type with no lock of its own: whoever owns the card guards it.
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"

class Card {
public:
    // Rank codes. Face ranks run from nine to ace; the other codes describe what a slot shows.
    static constexpr int kRankUnset = 0;  // freshly built, or not recognised
    static constexpr int kRankBack = 1;   // a face-down card; in the south slot: our turn
    static constexpr int kRankNine = 9;
    static constexpr int kRankTen = 10;
    static constexpr int kRankJack = 11;
    static constexpr int kRankQueen = 12;
    static constexpr int kRankKing = 13;
    static constexpr int kRankAce = 14;
    static constexpr int kRankGreyed = 15;        // a greyed back: a seat out of this hand
    static constexpr int kRankNone = 100;         // no card: an empty slot or history entry
    static constexpr int kRankPlainYellow = 101;  // a faceless yellow card, drawn only

    // Suit codes. 1/2 (red) and 3/4 (black) are the two pairs of sister suits.
    static constexpr int kSuitNone = 0;
    static constexpr int kSuitDiamonds = 1;
    static constexpr int kSuitHearts = 2;
    static constexpr int kSuitSpades = 3;
    static constexpr int kSuitClubs = 4;

    // The tags that SetRank gives an unset card and a card back.
    static constexpr COLORREF kUnsetTag = RGB(173, 189, 221);
    static constexpr COLORREF kBackTag = RGB(0, 255, 0);

    Card() = default;
    Card(const Card&) = default;
    Card& operator=(const Card&) = default;
    Card(Card&&) = default;
    Card& operator=(Card&&) = default;
    virtual ~Card() = default;

    // Sets the rank; rank 0 also sets kUnsetTag and rank 1 kBackTag. Nothing else changes.
    void SetRank(int rank);
    void SetSuit(int suit);
    void SetColor(COLORREF tag);

    // TRUE when this card's suit and `suit` are the two different suits of one colour.
    BOOL IsSisterSuit(int suit) const;

    // Two unset cards are equal, and an unset card equals an empty slot (either way round);
    // otherwise tag, rank and suit must all match. Point and flags play no part.
    bool operator==(const Card& other) const;

    // Whether this card takes `other` when `trump` is trump (0: none known), with the jack of
    // trump (right bower) and the jack of its sister suit (left bower) on top. The suit led plays
    // no part; only `other` is screened for ranks that are no face card.
    BOOL Beats(const Card& other, int trump) const;

    // The jack of `trump` (right bower) and the jack of its sister suit (left bower).
    bool IsRightBower(int trump) const;
    bool IsLeftBower(int trump) const;

    // Draws the card as a 16 x 28 picture with its top-left corner at topLeft (board painting).
    void Draw(platform::Image& canvas, POINT topLeft) const;

    COLORREF m_crTag = 0;
    int m_nRank = kRankUnset;
    int m_nSuit = kSuitNone;
    POINT m_pt;                   // click point, game coordinates
    bool m_bBright = false;       // read as bright: in the hand, the card is playable
    bool m_bHighlighted = false;  // drawn highlighted: a tracker cell the user marked
};
