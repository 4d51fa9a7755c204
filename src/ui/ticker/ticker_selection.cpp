/*
 * Filters the news items and joins the texts of those that pass into a line owned by the caller,
 * continuing whatever that line already holds.
 */
#include "ui/ticker/ticker_selection.h"

#include "ui/ticker/ticker_calendar.h"

#include <algorithm>

namespace {

constexpr char kSeparator[] = " ... ";

bool Shows(const TickerItem& item, const std::vector<std::string>& keywords, int elapsedSeconds,
           std::int64_t nowSeconds)
{
    // The start and end seconds themselves still count, but a duration of 30 shows at 29 elapsed
    // seconds and no longer at 30.
    return std::find(keywords.begin(), keywords.end(), item.category) != keywords.end() &&
           nowSeconds - StandardTimeSeconds(item.start) >= 0 && StandardTimeSeconds(item.end) - nowSeconds >= 0 &&
           elapsedSeconds < item.duration;
}

}  // namespace

void AppendShownTexts(const std::vector<TickerItem>& items, const std::vector<std::string>& keywords,
                      int elapsedSeconds, std::int64_t nowSeconds, std::string& out)
{
    for (const TickerItem& item : items) {
        if (!Shows(item, keywords, elapsedSeconds, nowSeconds)) {
            continue;
        }
        if (!out.empty()) {
            out += kSeparator;
        }
        out += item.text;
    }
}
