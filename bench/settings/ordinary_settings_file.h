// The settings file as the program leaves it after a user has set every option: what the
// settings benchmarks read and write.
#pragma once

#include <string_view>

namespace settings_bench {

inline constexpr std::string_view kOrdinaryFile =
    "[OPTIONS]\r\nnPredict=1\r\nbUseRobot=1\r\nbTreasureChests=0\r\nbSaveGoldCards=0\r\nAlwaysOnTop=1\r\n"
    "AlwaysHint=1\r\nMinimizeToTray=0\r\nAlwaysPlayAgain=1\r\nPlayTime=0\r\nPlaySpeed=1000\r\nAllowJoin=1\r\n"
    "UseWildCard=0\r\nSoundFile=Morvane.wav\r\nPlaySpeedMin=500\r\nPlaySpeedMax=5000\r\n"
    "[PlazaRooms]\r\nMain Room=http://www.euchre.example/rooms/main\r\nLobby=http://www.euchre.example/lobby\r\n"
    "[WINDOW]\r\nEXPANDED=1\r\n";

}  // namespace settings_bench
