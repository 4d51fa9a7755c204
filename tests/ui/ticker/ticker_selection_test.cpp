/*
 * Tests which ticker items are shown at a given moment and how their texts are joined. Date lines
 * go through the file parser into std::tm, StandardTimeSeconds turns those into epoch seconds, and
 * AppendShownTexts compares them with the current time, the keywords and the elapsed time. The
 * conversion depends on the time zone, so each test sets a fixed one before converting anything.
 * The last test takes the same path through StatusBarTicker with a clock of its own.
 */
#include "ui/ticker/ticker_selection.h"

#include "tests/ui/ticker/fixed_time_zone.h"
#include "ui/ticker/status_bar_ticker.h"
#include "ui/ticker/ticker_calendar.h"
#include "ui/ticker/ticker_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A line without a date and time separator makes value() throw, so the dates in these tables need
// a time part.
std::tm Date(const char* line) { return ParseTickerDateLine(line).value(); }

// Seconds since the epoch of a UTC calendar moment.
std::int64_t Utc(const char* line)
{
    // timegm writes normalized fields back through its pointer, so it needs a variable it may
    // change.
    std::tm fields = Date(line);
    return static_cast<std::int64_t>(::timegm(&fields));
}

TEST(StandardTimeSecondsTest, ConvertsInUtc)
{
    const FixedTimeZone zone("UTC");
    // -1 marks a date that can't be used, which covers moments before 1970, two-digit years and
    // anything from the year 3001 on. Fields out of range carry over instead: January 32 at 0:75
    // becomes February 1 at 1:15, and month 13 becomes January of the next year.
    const struct {
        const char* line;
        std::int64_t expected;
    } cases[] = {
        {"1/1/1970 0:00", 0},
        {"5/21/2019 10:30 PM", 1558477800},
        {"12/31/1969 23:59", -1},
        {"5/21/19 10:30", -1},
        {"12/31/3000 23:59", kLatestCalendarSecond - 59},
        {"1/1/3001 0:00", -1},
        {"1/32/2019 0:75", Utc("2/1/2019 1:15")},
        {"13/1/2019 0:00", Utc("1/1/2020 0:00")},
        {"1/1/99999999999 0:00", -1},
        {"-99999999999/-99999999999/-99999999999 -99999999999:-99999999999", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(StandardTimeSeconds(Date(c.line)), c.expected);
    }
}

TEST(StandardTimeSecondsTest, ReadsSummerDatesAsStandardTime)
{
    const FixedTimeZone zone(kEasternTime);
    // Eastern standard time is UTC-5 all year for this conversion: noon in July is 17:00 UTC,
    // one hour after noon on the summer wall clock (16:00 UTC).
    EXPECT_EQ(StandardTimeSeconds(Date("7/1/2019 12:00")), Utc("7/1/2019 17:00"));
    // The winter date has the same five-hour offset as the July one, which shows that no daylight
    // saving is applied to either.
    EXPECT_EQ(StandardTimeSeconds(Date("1/15/2019 12:00")), Utc("1/15/2019 17:00"));
}

// The braces fill TickerItem by position, so this order must follow the order of its fields.
TickerItem Item(const char* start, const char* end, int duration, const char* category, const char* text)
{
    return {Date(start), Date(end), duration, category, text};
}

// Matching is exact, case and blanks included, so "Euchre" and " ALL" find nothing here.
const std::vector<std::string> kKeywords = {"ALL", "EUCHRE", "CARD", "PLAZA"};

struct SelectionCase {
    const char* what;
    TickerItem item;
    int elapsed;
    bool shows;
};

TEST(AppendShownTextsTest, ChoosesByCategoryDateAndDuration)
{
    const FixedTimeZone zone("UTC");
    const std::int64_t now = Utc("5/21/2019 12:00");
    // Both ends of the period are inclusive, while elapsed must stay below the duration: 59 of 60
    // shows, 60 does not. An unusable date counts as -1, which lies before now; as a start it
    // therefore passes as already begun, and as an end it is already over.
    const SelectionCase cases[] = {
        {"current", Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "ALL", "t"), 0, true},
        {"keyword", Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "EUCHRE", "t"), 0, true},
        {"mixed-case category", Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "Euchre", "t"), 0, false},
        {"lower-case category", Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "all", "t"), 0, false},
        {"category with blanks", Item("5/20/2019 0:00", "5/22/2019 0:00", 60, " ALL", "t"), 0, false},
        {"starts this second", Item("5/21/2019 12:00", "5/22/2019 0:00", 60, "ALL", "t"), 0, true},
        {"ends this second", Item("5/20/2019 0:00", "5/21/2019 12:00", 60, "ALL", "t"), 0, true},
        {"starts later", Item("5/21/2019 12:01", "5/22/2019 0:00", 60, "ALL", "t"), 0, false},
        {"has ended", Item("5/20/2019 0:00", "5/21/2019 11:59", 60, "ALL", "t"), 0, false},
        {"last second of duration", Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "ALL", "t"), 59, true},
        {"duration over", Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "ALL", "t"), 60, false},
        {"duration 0", Item("5/20/2019 0:00", "5/22/2019 0:00", 0, "ALL", "t"), 0, false},
        {"negative duration", Item("5/20/2019 0:00", "5/22/2019 0:00", -1, "ALL", "t"), 0, false},
        {"two-digit start year counts as started", Item("5/20/19 0:00", "5/22/2019 0:00", 60, "ALL", "t"), 0, true},
        {"two-digit end year never shows", Item("5/20/2019 0:00", "5/22/19 0:00", 60, "ALL", "t"), 0, false},
        {"end after year 3000 never shows", Item("5/20/2019 0:00", "1/1/3001 0:00", 60, "ALL", "t"), 0, false},
        {"far-out numbers", Item("5/20/2019 0:00", "99999999999/1/2019 0:00", 60, "ALL", "t"), 0, false},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new string per case, because AppendShownTexts adds to what is there.
        std::string out;
        AppendShownTexts({c.item}, kKeywords, c.elapsed, now, out);
        EXPECT_EQ(out, c.shows ? "t" : "");
    }
}

TEST(AppendShownTextsTest, JoinsShownTextsInFileOrder)
{
    const FixedTimeZone zone("UTC");
    const std::int64_t now = Utc("5/21/2019 12:00");
    // The empty text must not leave a separator at the front, nor the hidden item a doubled one in
    // the middle. At elapsed 5 the item with duration 5 drops out and its neighbours join
    // directly.
    const std::vector<TickerItem> items = {
        Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "ALL", ""),
        Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "ALL", "first"),
        Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "OTHER", "hidden"),
        Item("5/20/2019 0:00", "5/22/2019 0:00", 5, "ALL", "short"),
        Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "ALL", "second"),
    };
    const std::vector<TickerItem> before = items;
    std::string out;
    AppendShownTexts(items, kKeywords, 0, now, out);
    EXPECT_EQ(out, "first ... short ... second");
    out.clear();
    AppendShownTexts(items, kKeywords, 5, now, out);
    EXPECT_EQ(out, "first ... second");
    // Two passes over the items must leave their dates as parsed, since the same list is used
    // again for later texts.
    EXPECT_EQ(items[1].start.tm_mday, before[1].start.tm_mday);
}

TEST(StatusBarTickerTest, BuildTextUsesItsKeywordsAndClock)
{
    const FixedTimeZone zone("UTC");
    // The injected clock stands still at noon, so the item that starts at 12:01 stays hidden
    // however long the test takes.
    StatusBarTicker ticker(TickerTiming{}, [] { return Utc("5/21/2019 12:00"); });
    // Setup supplies the keywords and so comes before BuildText. ALL is not implied: with only
    // CARD given, the ALL item is left out.
    ticker.Setup(nullptr, "", {"CARD"}, RGB(255, 255, 255), RGB(255, 0, 0));
    const std::vector<TickerItem> items = {
        Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "ALL", "all"),
        Item("5/20/2019 0:00", "5/22/2019 0:00", 60, "CARD", "card"),
        Item("5/21/2019 12:01", "5/22/2019 0:00", 60, "CARD", "later"),
    };
    std::string out;
    ticker.BuildText(items, 0, out);
    EXPECT_EQ(out, "card");
}

}  // namespace
