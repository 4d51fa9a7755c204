// The ticker file: five-line records (start date line, end date line, duration in seconds,
// category, text), every run of CR and LF ending one line, so that empty lines do not count.
// A date line reads "month/day/year hour:minute", for example "5/21/2019 10:30 PM": the time
// starts at the line's first blank (or, without one, its first '-'); blanks and '-' before it
// are skipped; a capital 'M' after an 'A' or 'P' makes it a 12-hour time. Numbers that are
// missing read as 0; numbers too big for an int saturate.
#pragma once

#include "ui/ticker/ticker_item.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Empties `items`, then appends one item per complete record in file order. Returns false when
// a date line has neither a blank nor a '-': parsing stops there, the items read before it
// stay. Lines left over after the last complete record make no item.
bool ParseTickerFile(const std::string& text, std::vector<TickerItem>& items);

// The date and time of one date line as calendar fields (seconds, weekday, day of the year and
// the daylight-saving flag 0); nullopt when the line has neither a blank nor a '-'.
std::optional<std::tm> ParseTickerDateLine(std::string_view line);

// The leading decimal number of `line` as the C library's atoi reads it (leading white space,
// an optional sign, digits), 0 when there is none, saturated at the int range.
int ParseTickerNumber(std::string_view line);
