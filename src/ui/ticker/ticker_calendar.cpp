/*
 * Turns calendar fields into epoch seconds through mktime, which normalises the function's own
 * copy.
 */
#include "ui/ticker/ticker_calendar.h"

std::int64_t StandardTimeSeconds(std::tm fields)
{
    fields.tm_isdst = 0;
    const std::time_t seconds = std::mktime(&fields);
    if (seconds < 0 || seconds > kLatestCalendarSecond) {
        return -1;
    }
    return static_cast<std::int64_t>(seconds);
}
