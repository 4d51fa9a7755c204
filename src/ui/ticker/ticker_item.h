// One news item of the ticker file.
#pragma once

#include <ctime>
#include <string>

struct TickerItem {
    std::tm start{};   // local date and time from which the item may show
    std::tm end{};     // local date and time until which the item may show
    int duration = 0;  // seconds after the ticker's start during which the item may show
    std::string category;
    std::string text;
};
