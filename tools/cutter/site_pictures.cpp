/*
 * Produces a fixed set of small reference pictures by rendering a table page for each one and
 * cropping a rectangle out of it. A list of cuts gives each picture its id, a function that builds
 * the table state, a position in one of three coordinate frames and a size. The final loop
 * converts the position to window coordinates, renders, crops and, for some button labels, paints
 * the pixels that should not count in the key colour. Nothing is kept between cuts, so each starts
 * from a fresh default view and cannot affect the next.
 */
#include "tools/cutter/site_pictures.h"

#include "site/render/canvas.h"
#include "site/render/card_art.h"
#include "site/render/layout.h"
#include "site/render/palette.h"
#include "site/render/table_renderer.h"
#include "site/render/table_view.h"

#include <algorithm>
#include <functional>

namespace cutter {
namespace {

using site::BoxKind;
using site::TableView;

// Which pixels of a cut become the key colour.
enum class Key {
    kNone,           // every pixel is compared
    kAwayFromLabel,  // only the bevel, the white label pixels and the face pixels touching them stay
};

// Where a cut is taken: capture, game or window coordinates of the default page.
enum class Frame { kCapture, kGame, kWindow };

// One picture to take. The entries are filled in by position, so the field order matters; the key
// comes last and may be left out. The screen is a function, so its view is built only when the cut
// is rendered.
struct Cut {
    int id;
    std::function<TableView()> screen;
    Frame frame;
    POINT topLeft;
    SIZE size;
    Key key = Key::kNone;
};

TableView PlainTable() { return TableView{}; }

TableView WithBox(BoxKind box)
{
    TableView view;
    view.box = box;
    return view;
}

TableView WithNorthCard(int rank, int suit)
{
    TableView view;
    view.slots[site::kNorth] = site::Slot{site::SlotKind::kFace, site::CardFace{rank, suit}};
    return view;
}

TableView WithSlot(site::Seat seat, site::SlotKind kind)
{
    TableView view;
    view.slots[seat].kind = kind;
    // A face-down card also turns on the discard strip, which cut 5149 needs: it uses this same
    // view but crops at the strip.
    view.discardStrip = kind == site::SlotKind::kBack;
    return view;
}

TableView WithTrump(int suit)
{
    TableView view;
    view.trump = site::TrumpIndicator{suit, site::kEast, 0};
    return view;
}

TableView OrderUpPanel()
{
    TableView view;
    view.orderUpPanel = true;
    return view;
}

TableView NameTrumpPanel()
{
    TableView view;
    view.nameTrump.shown = true;
    // Offers every entry but the first, which keeps its default.
    std::fill(std::begin(view.nameTrump.offered) + 1, std::end(view.nameTrump.offered), true);
    return view;
}

// Brings a point from any frame to window coordinates. A capture point takes two steps, first to
// game and then to window coordinates; a window point is already there and must not be shifted
// again.
POINT ToWindow(Frame frame, POINT point)
{
    switch (frame) {
    case Frame::kCapture: return site::GameToWindow(site::CaptureToGame(point), site::kDefaultTableOrigin);
    case Frame::kGame: return site::GameToWindow(point, site::kDefaultTableOrigin);
    case Frame::kWindow: return point;
    }
    return point;
}

// Keeps the two bevel columns, the white label pixels and the face pixels beside a label pixel.
void KeyAwayFromLabel(platform::Image& image)
{
    const platform::Image original = image;
    // Coordinates outside the picture count as no label, so pixels on the border can ask about all
    // four neighbours. Diagonal neighbours are not asked about.
    const auto isLabel = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < original.width && y < original.height &&
               original.At(x, y) == site::palette::kButtonText;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 2; x < image.width; ++x) {
            const bool keep =
                isLabel(x, y) || isLabel(x - 1, y) || isLabel(x + 1, y) || isLabel(x, y - 1) || isLabel(x, y + 1);
            if (!keep) image.At(x, y) = site::palette::kKeyRed;
        }
    }
}

// Lists every cut. The order here is free, as the result is sorted by id later, but each position
// must suit the view it is paired with: the glyph, slot and trump cuts take theirs from the layout
// for the same seat that the view fills.
std::vector<Cut> Cuts()
{
    std::vector<Cut> cuts;
    const POINT north = site::SlotTopLeft(site::kNorth);
    // Ranks run from 9 to 14, each once in spades and once in hearts: index 3 is rank 12, with ids
    // 212 and 312. The lambda copies rank and suit because it runs after this loop has ended.
    for (int index = 0; index < 6; ++index) {
        const int rank = 9 + index;
        for (const bool red : {false, true}) {
            const int suit = red ? site::kHearts : site::kSpades;
            cuts.push_back({(red ? 309 : 209) + index, [=] { return WithNorthCard(rank, suit); }, Frame::kCapture,
                            POINT{north.x + site::kRankGlyphOffset.x, north.y + site::kRankGlyphOffset.y},
                            site::RankGlyphSize(rank, red)});
        }
    }
    // The id is 151 plus the suit's own value, so renumbering the suit constants would rename
    // these pictures. Rank 14 is used for each suit.
    for (int suit = site::kDiamonds; suit <= site::kClubs; ++suit) {
        cuts.push_back({151 + suit, [=] { return WithNorthCard(14, suit); }, Frame::kCapture,
                        POINT{north.x + site::kSuitGlyphOffset.x, north.y + site::kSuitGlyphOffset.y},
                        site::SuitPictureSize(suit)});
    }
    // East and 0 must match the indicator set in WithTrump, or the crop would miss the icon.
    const POINT trumpIcon = site::TrumpIconTopLeft(site::kEast, 0);
    const std::pair<int, int> trumpIds[] = {
        {5146, site::kDiamonds}, {5093, site::kHearts}, {5145, site::kSpades}, {5143, site::kClubs}};
    for (const auto& [id, suit] : trumpIds) {
        cuts.push_back({id, [suit] { return WithTrump(suit); }, Frame::kCapture, trumpIcon, site::TrumpIconSize(suit)});
    }
    cuts.push_back({5107, [] { return WithSlot(site::kSouth, site::SlotKind::kBack); }, Frame::kCapture,
                    site::SlotTopLeft(site::kSouth), SIZE{5, 5}});
    cuts.push_back(
        {5100, [] { return WithSlot(site::kNorth, site::SlotKind::kGreyed); }, Frame::kCapture, north, SIZE{5, 5}});
    cuts.push_back({5149, [] { return WithSlot(site::kSouth, site::SlotKind::kBack); }, Frame::kCapture,
                    POINT{site::kDiscardStrip.left, site::kDiscardStrip.top}, SIZE{19, 2}});
    cuts.push_back({587, PlainTable, Frame::kCapture, POINT{0, 0}, SIZE{2, 2}});

    // Fixed spots inside the boxes and panels, in capture coordinates. They do not follow the
    // layout, so moving a box or changing its text or colours can change what these cuts hold.
    cuts.push_back({5055, [] { return WithBox(BoxKind::kNotice); }, Frame::kCapture, {100, 150}, {29, 2}});
    cuts.push_back({5052, [] { return WithBox(BoxKind::kGameEndWon); }, Frame::kCapture, {40, 105}, {47, 2}});
    cuts.push_back({5163, [] { return WithBox(BoxKind::kGameEndLost); }, Frame::kCapture, {94, 131}, {17, 3}});
    cuts.push_back({156, [] { return WithBox(BoxKind::kGameEndWon); }, Frame::kCapture, {150, 230}, {21, 13}});
    cuts.push_back({5056, [] { return WithBox(BoxKind::kJoinRequest); }, Frame::kCapture, {150, 120}, {22, 3}});
    cuts.push_back({614, [] { return WithBox(BoxKind::kEmptySeat); }, Frame::kCapture, {300, 250}, {22, 3}});
    cuts.push_back({5057, NameTrumpPanel, Frame::kCapture, {231, 55}, {25, 2}, Key::kAwayFromLabel});
    // The x may be negative, since it counts from the capture's origin and is shifted to window
    // coordinates before cropping.
    cuts.push_back({5159, NameTrumpPanel, Frame::kCapture, {-8, 55}, {27, 3}, Key::kAwayFromLabel});
    cuts.push_back({5161, NameTrumpPanel, Frame::kCapture, {43, 55}, {25, 3}, Key::kAwayFromLabel});
    // Unlike the four other cuts from this panel, this one has no key, so all its pixels are
    // compared.
    cuts.push_back({5160, NameTrumpPanel, Frame::kCapture, {100, 55}, {27, 3}});
    cuts.push_back({5162, NameTrumpPanel, Frame::kCapture, {-80, 55}, {31, 2}, Key::kAwayFromLabel});
    cuts.push_back({5060, [] { return WithBox(BoxKind::kPlayAgain); }, Frame::kCapture, {150, 208}, {20, 3}});
    cuts.push_back({5164, [] { return WithBox(BoxKind::kNoBox); }, Frame::kCapture, {120, 120}, {50, 2}});
    cuts.push_back({133, [] { return WithBox(BoxKind::kFixedOk); }, Frame::kCapture, {242, 262}, {2, 22}});
    cuts.push_back({5030, [] { return WithBox(BoxKind::kOtherScreen); }, Frame::kCapture, {4, 172}, {17, 3}});
    cuts.push_back({617, [] { return WithBox(BoxKind::kYesBox); }, Frame::kCapture, {223, 250}, {17, 2}});
    cuts.push_back({5053, [] { return WithBox(BoxKind::kPlayAgainFixed); }, Frame::kCapture, {16, 215}, {17, 3}});
    cuts.push_back({5054, [] { return WithBox(BoxKind::kStartGame); }, Frame::kCapture, {160, 258}, {17, 2}});
    cuts.push_back({5050, [] { return WithBox(BoxKind::kOkOrYesYesVariant); }, Frame::kCapture, {302, 259}, {17, 3}});
    cuts.push_back({5029, OrderUpPanel, Frame::kCapture, {160, 95}, {20, 3}, Key::kAwayFromLabel});

    // Converted here and then marked as a window point, so that ToWindow leaves it alone. The x of
    // -1 starts the cut one column left of the game's origin.
    const POINT anchor = site::GameToWindow(POINT{-1, 206}, site::kDefaultTableOrigin);
    cuts.push_back({157, PlainTable, Frame::kWindow, anchor, {13, 13}});
    // This cut and the next share a corner and height, but the second is one column wider: 8
    // against 7.
    cuts.push_back({158, [] { return WithBox(BoxKind::kOrangeBox); }, Frame::kGame, {57, 229}, {7, 23}});
    cuts.push_back({159, [] { return WithBox(BoxKind::kOrangeBoxPale); }, Frame::kGame, {57, 229}, {8, 23}});
    cuts.push_back({160, PlainTable, Frame::kGame, {88, 370}, {11, 11}});
    return cuts;
}

}  // namespace

std::vector<SitePicture> CutSitePictures()
{
    std::vector<SitePicture> pictures;
    for (const Cut& cut : Cuts()) {
        const POINT topLeft = ToWindow(cut.frame, cut.topLeft);
        // The right and bottom edges are the corner plus the size, so a 13 x 13 cut at (x, y) ends
        // at (x + 13, y + 13).
        platform::Image image =
            site::Crop(site::RenderPage(cut.screen()),
                       RECT{topLeft.x, topLeft.y, topLeft.x + cut.size.cx, topLeft.y + cut.size.cy});
        if (cut.key == Key::kAwayFromLabel) KeyAwayFromLabel(image);
        pictures.push_back({cut.id, std::move(image)});
    }
    // std::sort does not keep equal elements in order, so ids must stay unique for the order to be
    // fixed.
    std::sort(pictures.begin(), pictures.end(), [](const SitePicture& a, const SitePicture& b) { return a.id < b.id; });
    return pictures;
}

}  // namespace cutter
