/*
 * Draws the program's pictures and pairs each with its resource id. The bitmaps come from two
 * tables of captioned buttons and a run of single pictures, and one sort at the end puts them in
 * order, so new entries can be added anywhere. Nothing is kept between calls: each call draws the
 * pictures again. Ids must stay unique across both tables and the single entries, because the
 * generator names each file after its id and a second picture would overwrite the first.
 */
#include "tools/art/art_catalog.h"

#include <algorithm>
#include <string_view>

#include "tools/art/board_pictures.h"
#include "tools/art/buttons.h"
#include "tools/art/card_pictures.h"
#include "tools/art/icons.h"
#include "tools/art/palette.h"
#include "tools/art/skin.h"

#include "site/render/button_art.h"

namespace art {
namespace {

struct FaceSet {
    std::string_view caption;
    int normal;
    int hover;
    int down;
    int disabled;
};

// The ids follow no single pattern, so each is written out. In the first four rows the hover face
// has the lowest id (hover 50, down 51, normal 52), while in the last two the normal face has it
// (66, then hover 67).
constexpr FaceSet kFaceSets[] = {
    {"Show Hint", 52, 50, 51, 53}, {"Autoplay", 56, 54, 55, 57},  {"Collapse", 60, 58, 59, 61},
    {"Expand", 64, 62, 63, 65},    {"Play Hint", 66, 67, 68, 69}, {"Stop", 70, 71, 72, 73},
};

struct SiteButtonPicture {
    int id;
    std::string_view label;
    int width;
};

// The bidding pictures and the buttons that answer the site's boxes, drawn by the practice
// table's own button renderer so that a hint looks like the button it stands for. Clubs has no
// button of its own: its picture is the Yes button.
constexpr SiteButtonPicture kSiteButtons[] = {
    {5092, "Order it up", 64},
    {5101, "Order it up alone", 101},
    {5128, "Pass", 35},
    {5155, "Diamonds", 68},
    {5156, "Hearts", 47},
    {5157, "Spades", 53},
    {5158, "Yes", 41},
    {5032, "OK", 41},
    {5062, "Yes", 41},
    {5152, "No", 41},
    {5121, "Use Computer Players", 135},
    {5153, "Wait for Player", 84},
    {5071, "Play Again", 63},
    {5065, "Start Game", 72},
};

}  // namespace

std::vector<ArtPicture> ProgramBitmaps()
{
    using namespace palette;
    std::vector<ArtPicture> pictures;
    for (const FaceSet& set : kFaceSets) {
        pictures.push_back({set.normal, ButtonFace(set.caption, FaceState::Normal)});
        pictures.push_back({set.hover, ButtonFace(set.caption, FaceState::Hover)});
        pictures.push_back({set.down, ButtonFace(set.caption, FaceState::Down)});
        pictures.push_back({set.disabled, ButtonFace(set.caption, FaceState::Disabled)});
    }
    pictures.push_back({577, Skin()});
    pictures.push_back({574, HintArrow()});
    pictures.push_back({5058, ResetPlaque()});
    pictures.push_back({566, SuitIcon(Suit::Diamonds)});
    pictures.push_back({567, SuitIcon(Suit::Hearts)});
    pictures.push_back({568, SuitIcon(Suit::Spades)});
    pictures.push_back({565, SuitIcon(Suit::Clubs)});
    pictures.push_back({576, RankStrip(kPureRed, kWhite)});
    pictures.push_back({575, RankStrip(kBlack, kWhite)});
    pictures.push_back({5151, RankStrip(kPureRed, kHighlightBlue)});
    pictures.push_back({5150, RankStrip(kBlack, kHighlightBlue)});
    for (const SiteButtonPicture& button : kSiteButtons) {
        pictures.push_back({button.id, site::RenderButton(button.width, button.label)});
    }
    // The first face set alone adds 52, 50, 51, 53, and 577 goes in before 574, so the ascending
    // order rests on this sort.
    std::sort(pictures.begin(), pictures.end(), [](const ArtPicture& a, const ArtPicture& b) { return a.id < b.id; });
    return pictures;
}

std::vector<ArtPicture> ProgramIcons()
{
    std::vector<ArtPicture> icons;
    icons.push_back({128, ProgramIcon()});
    icons.push_back({137, FolderIcon()});
    icons.push_back({138, PlayIcon()});
    return icons;
}

}  // namespace art
