/*
 * Builds one JSON object from numbers and fixed words, none of which need escaping.
 */
#include "site/render/ignored_click_json.h"

#include <sstream>

namespace site {

std::string IgnoredClickJson(int game, int deal, const TableView& shown, POINT gamePoint, ClickKind kind)
{
    std::ostringstream out;
    out << "{\"type\":\"ignored_click\",\"game\":" << game << ",\"deal\":" << deal << ",\"click\":\""
        << (kind == ClickKind::kDouble ? "double" : "single") << "\",\"x\":" << gamePoint.x << ",\"y\":" << gamePoint.y
        << ",\"hand_card\":";
    // HandCardIndexAt takes no notice of a box, so the test is made here; with a box up the card
    // is written as null.
    const int index = shown.box == BoxKind::kNone ? HandCardIndexAt(shown, gamePoint) : -1;
    if (index >= 0) {
        const CardFace& card = shown.hand[static_cast<std::size_t>(index)].card;
        out << "{\"rank\":" << card.rank << ",\"suit\":" << card.suit << '}';
    } else {
        out << "null";
    }
    out << '}';
    return out.str();
}

}  // namespace site
