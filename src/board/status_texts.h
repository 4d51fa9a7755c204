// The board's status texts and counter labels: entries of the program's string table.
#pragma once

#include <string>

namespace board {

constexpr int IDS_GAME_NOT_FOUND = 503;     // "Game Not Found"
constexpr int IDS_PLAYING = 504;            // "Playing"
constexpr int IDS_WAITING = 505;            // " Waiting" (leading blank)
constexpr int IDS_MONITORING_GAME = 508;    // "Monitoring game": the table, automatic play off
constexpr int IDS_MONITORING_SCREEN = 513;  // "Monitoring game": a box or bidding panel handled
constexpr int IDS_256_COLORS = 517;         // "256 color mode is not supported"
constexpr int IDS_GAMES_FORMAT = 520;       // "Games: %d"
constexpr int IDS_WON_FORMAT = 522;         // "Won: %d"

// The text of the string-table entry; empty when there is none.
std::string LoadText(int stringId);

// The text with every ASCII capital lower-cased (" Waiting" gives " waiting").
std::string LowerCased(std::string text);

}  // namespace board
