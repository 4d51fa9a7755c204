// Fuzzes the news file's parser and the choice of the items to show.
//
// Input: the file's bytes. Checked:
// - the lines (runs of bytes other than CR and LF) make one item per five, none from the
//   lines left over, and a parse stopped by a bad date line has made fewer;
// - no item's category or text holds a CR or LF;
// - the shown line is no longer than the item texts with their separators, and is empty once
//   the ticker has run longer than any item's duration allows.
#include "ui/ticker/ticker_file.h"
#include "ui/ticker/ticker_selection.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::int64_t kNowSeconds = 1'559'390'400;  // 2019-06-01 12:00 UTC, in summer time

void Require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

std::size_t CountLines(std::string_view text)
{
    std::size_t lines = 0;
    bool inLine = false;
    for (const char c : text) {
        const bool lineByte = kLineBreaks.find(c) == std::string_view::npos;
        lines += lineByte && !inLine ? 1 : 0;
        inLine = lineByte;
    }
    return lines;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of(kLineBreaks) != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A zone with daylight-saving time, given in full so that no zone file is read.
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<TickerItem> items;
    const bool complete = ParseTickerFile(text, items);

    const std::size_t records = CountLines(text) / 5;
    Require(complete ? items.size() == records : items.size() <= records);
    std::size_t longestShown = 0;
    for (const TickerItem& item : items) {
        Require(!HasLineBreak(item.category) && !HasLineBreak(item.text));
        longestShown += item.text.size() + 5;
    }

    const std::vector<std::string> keywords = {"ALL", "EUCHRE", "CARD", "PLAZA"};
    std::string shown;
    AppendShownTexts(items, keywords, 0, kNowSeconds, shown);
    Require(shown.size() <= longestShown);
    std::string afterEveryDuration;
    AppendShownTexts(items, keywords, INT_MAX, kNowSeconds, afterEveryDuration);
    Require(afterEveryDuration.empty());
    return 0;
}
