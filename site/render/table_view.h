// What one screen of the practice table shows, and what a click on it means.
// The engine fills a TableView; the renderer paints it pixel for pixel and the click mapper
// turns a game point into a SiteAction. Both are plain values: no behaviour, no ownership.
#pragma once

#include <string>
#include <vector>

namespace site {

// Suits use the table's own numbering; 0 means "no suit" (trump not made yet).
enum Suit : int { kNoSuit = 0, kDiamonds = 1, kHearts = 2, kSpades = 3, kClubs = 4 };

// Ranks 9..14 (14 = ace). The slots also use 1 (face-down back) and 15 (greyed back) in the log;
// in a TableView those two are SlotKind values instead.
struct CardFace {
    int rank = 9;          // 9..14
    int suit = kDiamonds;  // kDiamonds..kClubs
    friend bool operator==(const CardFace&, const CardFace&) = default;
};

// One card of south's hand, left to right.
struct HandCard {
    CardFace card;
    bool playable = true;  // bright face (playable) or dimmed face (not playable now)
    friend bool operator==(const HandCard&, const HandCard&) = default;
};

// How the hand is laid out: cards 30 px apart side by side, or fanned 14 px apart, each card
// covering the right part of the previous one.
enum class HandLayout { kSpread, kFan };

// What a trick slot shows.
enum class SlotKind {
    kEmpty,   // table background
    kFace,    // a face-up card (always bright)
    kBack,    // a face-down card (south: the dealer's picked-up card / south to act)
    kGreyed,  // a greyed back: the seat sits out while its partner plays alone
};

struct Slot {
    SlotKind kind = SlotKind::kEmpty;
    CardFace card;  // meaningful only for kFace
    friend bool operator==(const Slot&, const Slot&) = default;
};

// The four seats in the order the slots are stored.
enum Seat : int { kSouth = 0, kWest = 1, kNorth = 2, kEast = 3 };

// The trump indicator: a white plate with the trump suit's icon beside one seat's slot.
struct TrumpIndicator {
    int suit = kNoSuit;      // kNoSuit: no indicator shown
    Seat position = kSouth;  // which of the four indicator places (next to that seat's slot)
    int rowOffset = 0;       // 0, 1 or 2 rows down from the place's base row
    friend bool operator==(const TrumpIndicator&, const TrumpIndicator&) = default;
};

// The second-round panel: a button per offered suit, and Pass unless the dealer is stuck.
struct NameTrumpPanel {
    bool shown = false;
    bool offered[5] = {false, false, false, false, false};  // indexed by Suit; [0] unused
    bool passOffered = true;
    friend bool operator==(const NameTrumpPanel&, const NameTrumpPanel&) = default;
};

// The box (or whole-screen state) shown over or instead of the table. kNone is the table alone,
// possibly with one of the two bidding panels.
enum class BoxKind {
    kNone,               // plain table (with the order-up or name-trump panel when those are shown)
    kNotice,             // notice panel over the table, no button; goes away by itself
    kGameEndWon,         // game-end box, won: title, text, OK
    kGameEndLost,        // game-end box, lost: as won plus the loss line
    kOrangeBox,          // a box with an orange-edged button
    kJoinRequest,        // a player asks to join: Yes / No
    kEmptySeat,          // an empty seat: Wait for Player / Use Computer Players
    kOkOverTable,        // small OK box over the hand
    kPlayAgain,          // Play Again box
    kNoBox,              // a box whose only button is No
    kFixedOk,            // fixed-place box with a "Close" button
    kOtherScreen,        // another page of the site over the whole game area; the table's edge stays
    kFixedOk2,           // the second fixed-place box, its button 7 px further right
    kYesBox,             // a box whose only button is Yes
    kPlayAgainFixed,     // Play Again box at the left edge
    kStartGame,          // Start Game box
    kOkOrYes,            // box with an OK button beyond the usual OK area
    kOkOrYesYesVariant,  // the same box with a Yes label strip beside the OK
    kOrangeBoxPale,      // the orange-edged box in its second colours (orange edge, pale yellow face)
};

// Everything one screen of the practice table shows. Slots are indexed by Seat.
struct TableView {
    std::vector<HandCard> hand;  // 0..6 cards, left to right (6 while south discards)
    HandLayout handLayout = HandLayout::kSpread;
    Slot slots[4];  // [kSouth], [kWest], [kNorth], [kEast] (Qt code: QT_NO_KEYWORDS)
    TrumpIndicator trump;
    bool discardStrip = false;  // the striped strip under the south slot
    bool orderUpPanel = false;  // Order it up / Order it up alone / Pass
    NameTrumpPanel nameTrump;
    BoxKind box = BoxKind::kNone;
    int scoreUs = 0;     // north-south points, written in the game-end box
    int scoreThem = 0;   // east-west points, written in the game-end box
    std::string notice;  // text of the notice panel (kNotice); empty: a default text
    friend bool operator==(const TableView&, const TableView&) = default;
};

// The buttons of the boxes.
enum class BoxButton {
    kOk,                  // game end, OK over table, OK-or-Yes
    kYes,                 // join request, Yes box
    kNo,                  // join request, No box
    kPlayAgain,           // both Play Again boxes
    kWaitForPlayer,       // empty seat
    kUseComputerPlayers,  // empty seat
    kStartGame,           // Start Game box
    kClose,               // both fixed-place boxes
    kOrange,              // the orange-edged button
};

// What a click on the table means to the site.
struct SiteAction {
    enum class Kind {
        kIgnored,       // nothing under the click acts (logged by the receiver)
        kPlayCard,      // double click on a playable hand card: handIndex
        kOrderUp,       // "Order it up"
        kOrderUpAlone,  // "Order it up alone"
        kPass,          // Pass on either bidding panel
        kNameSuit,      // a suit button of the name-trump panel: suit
        kPressButton,   // a box button: button
    };
    Kind kind = Kind::kIgnored;
    int handIndex = -1;                 // kPlayCard: index into TableView::hand
    int suit = kNoSuit;                 // kNameSuit
    BoxButton button = BoxButton::kOk;  // kPressButton
    friend bool operator==(const SiteAction&, const SiteAction&) = default;

    // Actions with their one detail filled in.
    static SiteAction Of(Kind kind) { return SiteAction{kind, -1, kNoSuit, BoxButton::kOk}; }
    static SiteAction PlayCard(int handIndex)
    {
        return SiteAction{Kind::kPlayCard, handIndex, kNoSuit, BoxButton::kOk};
    }
    static SiteAction NameSuit(int suit) { return SiteAction{Kind::kNameSuit, -1, suit, BoxButton::kOk}; }
    static SiteAction Press(BoxButton button) { return SiteAction{Kind::kPressButton, -1, kNoSuit, button}; }
};

}  // namespace site
