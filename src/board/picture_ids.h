// Resource ids of the pictures the Euchre board loads and shows.
#pragma once

#include "platform/win_types.h"

namespace board {

// Reading the table.
constexpr UINT IDB_BLACK_RANK_FIRST = 209;  // 209 .. 214: nine .. ace
constexpr UINT IDB_RED_RANK_FIRST = 309;    // 309 .. 314
constexpr UINT IDB_SUIT_FIRST = 152;        // 152 .. 155: diamonds, hearts, spades, clubs
constexpr UINT IDB_TRUMP_HEARTS = 5093;
constexpr UINT IDB_TRUMP_DIAMONDS = 5146;
constexpr UINT IDB_TRUMP_SPADES = 5145;
constexpr UINT IDB_TRUMP_CLUBS = 5143;
constexpr UINT IDB_CARD_BACK = 5107;
constexpr UINT IDB_GREY_BACK = 5100;
constexpr UINT IDB_DISCARD_STRIP = 5149;

// Recognising the site's screens.
constexpr UINT IDB_NOTICE_PANEL = 5055;
constexpr UINT IDB_GAME_END_BOX = 5052;
constexpr UINT IDB_LOSS_MARK = 5163;
constexpr UINT IDB_OK_BUTTON = 156;
constexpr UINT IDB_JOIN_REQUEST = 5056;
constexpr UINT IDB_SEAT_EMPTY = 614;
constexpr UINT IDB_NAME_PASS = 5057;
constexpr UINT IDB_NAME_HEARTS = 5159;
constexpr UINT IDB_NAME_SPADES = 5161;
constexpr UINT IDB_NAME_CLUBS = 5160;
constexpr UINT IDB_NAME_DIAMONDS = 5162;
constexpr UINT IDB_PLAY_AGAIN_BOX = 5060;
constexpr UINT IDB_NO_BOX = 5164;
constexpr UINT IDB_BUTTON_EDGE = 133;
constexpr UINT IDB_OTHER_SCREEN = 5030;
constexpr UINT IDB_YES_BOX = 617;
constexpr UINT IDB_PLAY_AGAIN_FIXED = 5053;
constexpr UINT IDB_START_GAME_BOX = 5054;
constexpr UINT IDB_YES_LABEL = 5050;
constexpr UINT IDB_ORDER_UP_PANEL = 5029;
constexpr UINT IDB_TABLE_MARKER = 587;

// Bidding buttons drawn as hints.
constexpr UINT IDB_PIC_ORDER_UP = 5092;
constexpr UINT IDB_PIC_ORDER_UP_ALONE = 5101;
constexpr UINT IDB_PIC_PASS = 5128;
constexpr UINT IDB_PIC_DIAMONDS = 5155;
constexpr UINT IDB_PIC_HEARTS = 5156;
constexpr UINT IDB_PIC_SPADES = 5157;
constexpr UINT IDB_PIC_CLUBS = 5158;

// The site's buttons shown as the button hint when a box is answered.
constexpr UINT IDB_HINT_OK = 5032;
constexpr UINT IDB_HINT_YES = 5062;
constexpr UINT IDB_HINT_NO = 5152;
constexpr UINT IDB_HINT_USE_COMPUTER = 5121;
constexpr UINT IDB_HINT_WAIT_FOR_PLAYER = 5153;
constexpr UINT IDB_HINT_PLAY_AGAIN = 5071;
constexpr UINT IDB_HINT_START_GAME = 5065;

}  // namespace board
