// Raw presses and releases with their times, and the clicks they make.
#include "site/render/practice_table_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace site {
namespace {

// The time matters only for a press, as Feed does not pass it on for a release.
struct Event {
    bool down;
    POINT point;
    std::int64_t timeMs;
};

// Returns one entry per release, empty when that release made no click. Each call starts with a
// new input object, so no press carries over from one case to the next.
std::vector<std::optional<TableClick>> Feed(const std::vector<Event>& events)
{
    PracticeTableInput input;
    std::vector<std::optional<TableClick>> clicks;
    for (const Event& event : events) {
        if (event.down) {
            input.ButtonDown(event.point, event.timeMs);
        } else {
            clicks.push_back(input.ButtonUp(event.point));
        }
    }
    return clicks;
}

TEST(PracticeTableInput, PressesAndReleasesBecomeClicksAndDoubleClicks)
{
    constexpr POINT a{100, 100};
    // Four pixels off on both axes still counts as the same place, while five pixels on one axis,
    // as in farFromA, does not.
    constexpr POINT nearA{104, 96};
    constexpr POINT farFromA{105, 100};
    const TableClick singleA{a, ClickKind::kSingle};
    const TableClick doubleA{a, ClickKind::kDouble};
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::vector<std::optional<TableClick>> clicks;
    };
    // The double-click time runs from press to press: 0 to 500 ms is a double click and 0 to 501
    // is not, although the release came at 10. A finished double click is forgotten, so a third
    // press 40 ms later gives a single. A press 50 ms before the previous one must not pass as
    // being within the limit.
    const Case cases[] = {
        {"one click", {{true, a, 0}, {false, a, 20}}, {singleA}},
        {"double click 20 ms apart", {{true, a, 0}, {false, a, 20}, {true, a, 40}, {false, a, 60}}, {singleA, doubleA}},
        {"second press at the limit",
         {{true, a, 0}, {false, a, 10}, {true, a, 500}, {false, a, 510}},
         {singleA, doubleA}},
        {"second press too late", {{true, a, 0}, {false, a, 10}, {true, a, 501}, {false, a, 510}}, {singleA, singleA}},
        {"second press nearby",
         {{true, a, 0}, {false, a, 10}, {true, nearA, 40}, {false, nearA, 50}},
         {singleA, TableClick{nearA, ClickKind::kDouble}}},
        {"second press too far",
         {{true, a, 0}, {false, a, 10}, {true, farFromA, 40}, {false, farFromA, 50}},
         {singleA, TableClick{farFromA, ClickKind::kSingle}}},
        {"dragged away", {{true, a, 0}, {false, farFromA, 10}}, {std::nullopt}},
        {"release without press", {{false, a, 10}}, {std::nullopt}},
        {"third click starts afresh",
         {{true, a, 0}, {false, a, 10}, {true, a, 40}, {false, a, 50}, {true, a, 80}, {false, a, 90}},
         {singleA, doubleA, singleA}},
        {"clock going backwards is no double",
         {{true, a, 100}, {false, a, 110}, {true, a, 50}, {false, a, 60}},
         {singleA, singleA}},
    };
    for (const Case& test : cases) EXPECT_EQ(Feed(test.events), test.clicks) << test.name;
}

}  // namespace
}  // namespace site
