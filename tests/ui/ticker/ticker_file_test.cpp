/*
 * Pins down how the ticker's text format is read, from single date and number lines up to whole
 * files. A record is five non-empty lines: start, end, duration, category and text. Numbers are
 * read leniently and clamped to the int range, so odd input yields odd fields, not an error; the
 * one thing that makes a file fail is a date line without a separator between date and time. Items
 * completed before such a line are kept.
 */
#include "ui/ticker/ticker_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Holds the values as a person writes them; the test converts them to the std::tm convention of
// years since 1900 and months from 0. A part that can't be read is expected as 0.
struct DateCase {
    const char* line;
    int year;   // in full
    int month;  // 1 to 12
    int day;
    int hour;
    int minute;
};

TEST(ParseTickerDateLineTest, ReadsDateAndTime)
{
    // Only an upper-case PM or AM shifts the hour: 10:30 PM gives 22, 12:15 AM gives 0, and "pm"
    // leaves 10. A leading blank already counts as the separator for the time, so " 5/21/2019
    // 10:30" takes its hour from the 5 and gets minute 0, while the date still reads correctly.
    const DateCase cases[] = {
        {"5/21/2019 10:30 PM", 2019, 5, 21, 22, 30},
        {"5/21/2019 12:15 PM", 2019, 5, 21, 12, 15},
        {"5/21/2019 12:15 AM", 2019, 5, 21, 0, 15},
        {"5/21/2019 1:05 AM", 2019, 5, 21, 1, 5},
        {"5/21/2019 11:59 PM", 2019, 5, 21, 23, 59},
        {"5/21/2019-10:30", 2019, 5, 21, 10, 30},
        {"5/21/2019 - 10:30", 2019, 5, 21, 10, 30},
        {"5/21/2019 10:30 pm", 2019, 5, 21, 10, 30},
        {"5/21/2019 10:30 PMX", 2019, 5, 21, 22, 30},
        {"12/31/2019 23:59", 2019, 12, 31, 23, 59},
        {"5/21/2019 10", 2019, 5, 21, 10, 0},
        {"5/21 10:30", 0, 5, 21, 10, 30},
        {"abc def", 0, 0, 0, 0, 0},
        {" 5/21/2019 10:30", 2019, 5, 21, 5, 0},
        {"99999999999/1/2019 1:99999999999", 2019, INT_MAX, 1, 1, INT_MAX},
        {"-5/21/2019 10:30", 2019, -5, 21, 10, 30},
        {"5/21/-99999999999 10:30", INT_MIN, 5, 21, 10, 30},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<std::tm> date = ParseTickerDateLine(c.line);
        ASSERT_TRUE(date.has_value());
        // INT_MIN - 1900 would overflow, so a year clamped to INT_MIN is expected to stay there. A
        // missing year, 0, becomes -1900.
        const int expectedYear = c.year == INT_MIN ? INT_MIN : c.year - 1900;
        EXPECT_EQ(date->tm_year, expectedYear);
        EXPECT_EQ(date->tm_mon, c.month - 1);
        EXPECT_EQ(date->tm_mday, c.day);
        EXPECT_EQ(date->tm_hour, c.hour);
        EXPECT_EQ(date->tm_min, c.minute);
        EXPECT_EQ(date->tm_sec, 0);
        EXPECT_EQ(date->tm_isdst, 0);
    }
    // No separator means no time part, and that alone gives an empty optional; even "abc def"
    // above yields a date.
    EXPECT_FALSE(ParseTickerDateLine("5/21/2019").has_value());
    EXPECT_FALSE(ParseTickerDateLine("").has_value());
}

TEST(ParseTickerNumberTest, ReadsLikeAtoiWithoutOverflow)
{
    // Reading stops at the first character that isn't a digit, so "42s" is 42, and a sign must
    // touch its digits, so "- 5" is 0. Values beyond int are clamped to the nearest limit.
    const struct {
        const char* line;
        int expected;
    } cases[] = {
        {"60", 60},
        {"  42s", 42},
        {"-5", -5},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ParseTickerNumber(c.line), c.expected);
    }
}

// Has no final line break, so that each case can add its own ending or a further record.
const std::string kRecord = "5/21/2019 10:30 PM\n5/22/2019 10:30 PM\n60\nALL\nHello world";

struct FileCase {
    const char* what;
    std::string text;
    bool succeeds;
    std::vector<std::string> texts;  // of the items, in order
};

TEST(ParseTickerFileTest, CutsLinesAndRecords)
{
    // CR, LF and runs of them all count as one break, so empty lines vanish and can't stand for an
    // empty field; a line of blanks does count. An incomplete last record is dropped and the parse
    // still succeeds. In the last two cases the bad date ends the parse, so "lost" is not reached
    // but "Hello world" remains.
    const FileCase cases[] = {
        {"empty", "", true, {}},
        {"line breaks only", "\r\n\n\r\r", true, {}},
        {"LF lines", kRecord, true, {"Hello world"}},
        {"final LF", kRecord + "\n", true, {"Hello world"}},
        {"final CR", kRecord + "\r", true, {"Hello world"}},
        {"CRLF lines", "1/1/2019 1:00\r\n1/2/2019 1:00\r\n5\r\nALL\r\nx\r\n", true, {"x"}},
        {"CR lines", "1/1/2019 1:00\r1/2/2019 1:00\r5\rALL\rx", true, {"x"}},
        {"runs of breaks", "\n\n1/1/2019 1:00\r\n\r\n\n1/2/2019 1:00\n\n5\r\rALL\n\r\nlast\n\n", true, {"last"}},
        {"two records", kRecord + "\n" + kRecord, true, {"Hello world", "Hello world"}},
        {"four lines left over", kRecord + "\n1/1/2019 1:00\n1/2/2019 1:00\n5\nALL\n", true, {"Hello world"}},
        {"truncated mid-line", kRecord + "\n1/1/2019 1:", true, {"Hello world"}},
        {"line of blanks is text", "1/1/2019 1:00\n1/2/2019 1:00\n5\nALL\n   ", true, {"   "}},
        {"date without separator stops", kRecord + "\n5/21/2019\n5/22/2019 1:00\n5\nALL\nlost", false, {"Hello world"}},
        {"end without separator stops", kRecord + "\n5/21/2019 1:00\n5/22/2019\n5\nALL\nlost", false, {"Hello world"}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with three stale items to prove that the parser replaces the old contents, even
        // when the text is empty.
        std::vector<TickerItem> items(3);
        EXPECT_EQ(ParseTickerFile(c.text, items), c.succeeds);
        std::vector<std::string> texts;
        for (const TickerItem& item : items) {
            texts.push_back(item.text);
        }
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(ParseTickerFileTest, FillsEveryField)
{
    std::vector<TickerItem> items;
    // The blanks around 60 don't disturb the number, but category and text are kept exactly as
    // written, blanks included. The year 2019 is stored as 119 and June as 5.
    ASSERT_TRUE(ParseTickerFile("5/21/2019 10:30 PM\n6/1/2020 7:05 AM\n 60 \n Euchre \n  two  words ", items));
    ASSERT_EQ(items.size(), 1u);
    const TickerItem& item = items[0];
    EXPECT_EQ(item.start.tm_year, 119);
    EXPECT_EQ(item.start.tm_hour, 22);
    EXPECT_EQ(item.end.tm_mon, 5);
    EXPECT_EQ(item.end.tm_mday, 1);
    EXPECT_EQ(item.end.tm_hour, 7);
    EXPECT_EQ(item.end.tm_min, 5);
    EXPECT_EQ(item.duration, 60);
    EXPECT_EQ(item.category, " Euchre ");
    EXPECT_EQ(item.text, "  two  words ");
}

TEST(ParseTickerFileTest, SurvivesBinaryInput)
{
    // A fixed seed gives the same bytes on each run of a build, so a failure can be repeated.
    std::mt19937 generator(20190521);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        std::string text(64 * 1024, '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(generator));
        }
        std::vector<TickerItem> items;
        // The return value is ignored because random bytes may or may not form a bad date line;
        // what must hold is that no text contains a line break.
        ParseTickerFile(text, items);
        for (const TickerItem& item : items) {
            EXPECT_EQ(item.text.find_first_of("\r\n"), std::string::npos);
        }
    }
}

TEST(ParseTickerFileTest, ReadsATenMegabyteFile)
{
    std::string text;
    const std::string record = kRecord + "\r\n";
    // Only whole records of 58 bytes are added, so the division below is exact: 180,789 records
    // make 10,485,762 bytes, the first multiple to reach 10 MiB.
    while (text.size() < 10 * 1024 * 1024) {
        text += record;
    }
    std::vector<TickerItem> items;
    EXPECT_TRUE(ParseTickerFile(text, items));
    EXPECT_EQ(items.size(), text.size() / record.size());

    std::vector<TickerItem> oneLine;
    // A lone line without a separator fails at once as a start date, although a record cut short
    // after valid dates would pass.
    EXPECT_FALSE(ParseTickerFile(std::string(10 * 1024 * 1024, 'x'), oneLine));
    EXPECT_TRUE(oneLine.empty());
}

}  // namespace
