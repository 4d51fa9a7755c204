/*
 * Lets tests ask whether a cut site picture appears at a given spot of a rendered table. Picture
 * cuts all pictures on its first call and keeps them by id, CaptureOf renders a view into a
 * bitmap, and MatchesAt compares the two.
 */
#include "tests/site/render/picture_fixture.h"

#include "site/render/table_renderer.h"
#include "tools/cutter/site_pictures.h"

#include <gtest/gtest.h>

#include <map>

namespace site::testing {

const screen::CExtBitmap& Picture(int id)
{
    static const std::map<int, screen::CExtBitmap> pictures = [] {
        std::map<int, screen::CExtBitmap> byId;
        for (const cutter::SitePicture& picture : cutter::CutSitePictures()) byId[picture.id].Attach(picture.image);
        return byId;
    }();
    static const screen::CExtBitmap empty;
    const auto found = pictures.find(id);
    // Records the failure without stopping the test; the static empty bitmap gives the caller a
    // valid reference to go on with.
    EXPECT_NE(found, pictures.end()) << "no site picture " << id;
    return found == pictures.end() ? empty : found->second;
}

screen::CExtBitmap CaptureOf(const TableView& view)
{
    screen::CExtBitmap capture;
    capture.Attach(RenderCapture(view));
    return capture;
}

bool MatchesAt(int id, const screen::CExtBitmap& capture, int x, int y, COLORREF key, double maxDistance)
{
    return Picture(id).MatchAt(capture, x, y, key, maxDistance);
}

TableView BusyTable()
{
    TableView view;
    view.slots[kNorth] = Slot{SlotKind::kFace, CardFace{14, kSpades}};
    view.slots[kWest] = Slot{SlotKind::kFace, CardFace{11, kDiamonds}};
    view.slots[kEast] = Slot{SlotKind::kGreyed, {}};
    view.slots[kSouth] = Slot{SlotKind::kBack, {}};
    view.discardStrip = true;
    view.trump = TrumpIndicator{kHearts, kEast, 1};
    for (int index = 0; index < 5; ++index) {
        // Ranks 9 to 13 in suits 1, 2, 3, 4, 1, with every second card unplayable, so both looks
        // of a hand card are present.
        view.hand.push_back(HandCard{CardFace{9 + index, 1 + index % 4}, index % 2 == 0});
    }
    return view;
}

}  // namespace site::testing
