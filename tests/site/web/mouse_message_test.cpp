// The page's socket takes only the mouse messages its script sends; anything else is dropped
// before it reaches the table.
#include "site/web/mouse_message.h"

#include <gtest/gtest.h>

namespace site {
namespace {

constexpr SIZE kFrame{610, 450};

TEST(MouseMessage, TakesThePagesPressesAndReleases)
{
    using Kind = MouseMessage::Kind;
    struct Case {
        const char* text;
        MouseMessage expected;
    };
    const Case cases[] = {
        {R"({"type":"down","x":25,"y":232,"t":1500})", {Kind::kDown, POINT{25, 232}, 1500}},
        {R"({"type":"up","x":25,"y":232})", {Kind::kUp, POINT{25, 232}, 0}},
        {R"({"type":"down","x":0,"y":0,"t":0})", {Kind::kDown, POINT{0, 0}, 0}},
        {R"({"type":"up","x":609.9,"y":449.5})", {Kind::kUp, POINT{609, 449}, 0}},  // the last pixel, zoomed
        {R"({"type":"down","x":10,"y":10,"t":9007199254740991})", {Kind::kDown, POINT{10, 10}, 9007199254740991}},
    };
    for (const Case& c : cases) {
        const std::optional<MouseMessage> message = ParseMouseMessage(c.text, kFrame);
        ASSERT_TRUE(message.has_value()) << c.text;
        EXPECT_EQ(*message, c.expected) << c.text;
    }
}

TEST(MouseMessage, DropsEverythingElse)
{
    const char* const texts[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"type":"move","x":1,"y":1})",
        R"({"x":1,"y":1,"t":1})",
        R"({"type":"up","x":610,"y":1})",  // one past the right edge
        R"({"type":"up","x":1,"y":450})",  // one past the bottom
        R"({"type":"up","x":-0.5,"y":1})",
        R"({"type":"up","x":"12","y":1})",
        R"({"type":"up","x":1e300,"y":1})",
        R"({"type":"up","y":1})",
        R"({"type":"down","x":1,"y":1})",  // a press without its time
        R"({"type":"down","x":1,"y":1,"t":-1})",
        R"({"type":"down","x":1,"y":1,"t":9007199254740992})",
        R"({"type":"down","x":1,"y":1,"t":1e300})",
    };
    for (const char* text : texts) EXPECT_FALSE(ParseMouseMessage(text, kFrame).has_value()) << text;
}

}  // namespace
}  // namespace site
