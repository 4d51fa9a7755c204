/*
 * Parses the ticker file's text into items. ParseTickerFile cuts it into lines and takes them in
 * groups of five: start, end, duration, category and text. Date lines go through
 * ParseTickerDateLine, which reads its numbers with ReadInts and corrects the hour with
 * TwentyFourHour. Numbers saturate instead of overflowing, and missing ones count as 0, so of the
 * five lines only a date line can make the parse fail.
 */
#include "ui/ticker/ticker_file.h"

#include <climits>

namespace {

constexpr std::string_view kLineBreaks = "\r\n";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one "%d" from the front of `text` (white space skipped, optional sign, digits),
// saturated at the int range; consumes what it read. nullopt, consuming nothing, without digits.
std::optional<int> ReadInt(std::string_view& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) {
        return std::nullopt;
    }
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Once the value has passed 2147483648, further digits are consumed but no longer added.
        // The value therefore stays below 21474836490, well inside long long, however long the
        // number is.
        if (value <= static_cast<long long>(INT_MAX) + 1) {
            value = value * 10 + (text[i] - '0');
        }
    }
    text.remove_prefix(i);
    if (negative) {
        // The limit is one higher than for positive numbers: -2147483648 converts exactly, and
        // anything lower becomes INT_MIN.
        return value > static_cast<long long>(INT_MAX) + 1 ? INT_MIN : static_cast<int>(-value);
    }
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Reads "%d<separator>%d..." into `fields` as sscanf does: stops at the first number or
// separator that does not match; unread fields keep their value.
void ReadInts(std::string_view text, char separator, std::initializer_list<int*> fields)
{
    bool first = true;
    for (int* field : fields) {
        // The separator is expected only between numbers. "3/15" sets the first two fields and
        // leaves the third as the caller set it.
        if (!first) {
            if (text.empty() || text.front() != separator) {
                return;
            }
            text.remove_prefix(1);
        }
        first = false;
        const auto value = ReadInt(text);
        if (!value) {
            return;
        }
        *field = *value;
    }
}

// The test is rearranged so that it cannot overflow itself, which holds for amounts of 0 or more.
int SaturatingSubtract(int value, int amount) { return value < INT_MIN + amount ? INT_MIN : value - amount; }

int TwentyFourHour(int hour, std::string_view timePart)
{
    // Only the letter right before the first capital M counts, so lower-case "pm" changes nothing.
    const auto m = timePart.find('M');
    if (m == std::string_view::npos || m == 0) {
        return hour;
    }
    if (timePart[m - 1] == 'P') {
        // 7 PM becomes 19, while 12 PM stays 12 and an hour already above 12 is kept.
        return (hour >= 1 && hour <= 11) ? hour + 12 : hour;
    }
    if (timePart[m - 1] == 'A') {
        return hour == 12 ? 0 : hour;
    }
    return hour;
}

}  // namespace

int ParseTickerNumber(std::string_view line) { return ReadInt(line).value_or(0); }

std::optional<std::tm> ParseTickerDateLine(std::string_view line)
{
    // A blank is preferred to a hyphen, so "3/15/2024 - 7:30 PM" splits at the first blank. A line
    // with neither has no time part and is rejected.
    auto timeStart = line.find(' ');
    if (timeStart == std::string_view::npos) {
        timeStart = line.find('-');
    }
    if (timeStart == std::string_view::npos) {
        return std::nullopt;
    }
    int month = 0;
    int day = 0;
    int year = 0;
    ReadInts(line, '/', {&month, &day, &year});

    const std::string_view timePart = line.substr(timeStart);
    std::string_view clock = timePart;
    // The hyphen has to go before the hour is read, or ReadInt would take it for a minus sign and
    // "-7:30" would give hour -7.
    while (!clock.empty() && (clock.front() == ' ' || clock.front() == '-')) {
        clock.remove_prefix(1);
    }
    int hour = 0;
    int minute = 0;
    ReadInts(clock, ':', {&hour, &minute});

    // Seconds stay 0. "3/15/2024 7:30 PM" ends as month 2, day 15, year 124, hour 19 and minute
    // 30, since tm counts months from 0 and years from 1900.
    std::tm fields{};
    fields.tm_min = minute;
    fields.tm_hour = TwentyFourHour(hour, timePart);
    fields.tm_mday = day;
    fields.tm_mon = SaturatingSubtract(month, 1);
    fields.tm_year = SaturatingSubtract(year, 1900);
    return fields;
}

bool ParseTickerFile(const std::string& text, std::vector<TickerItem>& items)
{
    items.clear();
    TickerItem item;
    int lineInRecord = 0;
    std::string_view rest = text;
    while (true) {
        // Skips whole runs of break characters, so "\r\n" counts as one break and blank lines
        // vanish; a record cannot hold an empty line as a field. At the end of the text an
        // unfinished record is dropped and the result is still true.
        const auto lineStart = rest.find_first_not_of(kLineBreaks);
        if (lineStart == std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(lineStart);
        const auto lineEnd = rest.find_first_of(kLineBreaks);
        const std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(line.size());

        switch (++lineInRecord) {
        case 1:
        case 2: {
            const auto date = ParseTickerDateLine(line);
            if (!date) {
                // The items completed before the bad date stay in the list.
                return false;
            }
            (lineInRecord == 1 ? item.start : item.end) = *date;
            break;
        }
        case 3: item.duration = ParseTickerNumber(line); break;
        case 4: item.category = std::string(line); break;
        default:
            item.text = std::string(line);
            // A copy is stored and the item is reused. Nothing leaks into the next record, because
            // its five lines overwrite every field set here.
            items.push_back(item);
            lineInRecord = 0;
            break;
        }
    }
}
