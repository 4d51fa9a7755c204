// Which news items show at a given moment, and the line their texts make.
#pragma once

#include "ui/ticker/ticker_item.h"

#include <cstdint>
#include <string>
#include <vector>

// Appends to `out`, in list order, the text of every item that shows now, each but the first
// preceded by " ... ". An item shows when its category equals one of `keywords` (whole and
// case-sensitive), its start (StandardTimeSeconds) is at or before `nowSeconds`, its end at or
// after it, and `elapsedSeconds` is less than its duration. A start that does not convert
// (-1) counts as started; an end that does not convert never shows. The items are not changed.
void AppendShownTexts(const std::vector<TickerItem>& items, const std::vector<std::string>& keywords,
                      int elapsedSeconds, std::int64_t nowSeconds, std::string& out);
