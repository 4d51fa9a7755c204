/*
 * Checks the generated program art against fixed expectations: ids, sizes, and the colours of
 * particular pixels. Each test asks the catalog for a fresh set of pictures, so the tests share no
 * state and can run in any order. Those that look at single pictures fetch them by id through one
 * lookup helper, then read pixels as 0xRRGGBB values. The colour constants are compared for exact
 * equality, so a blended or slightly different shade fails.
 */
#include "tools/art/art_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kPureRed = 0xFF0000;
constexpr std::uint32_t kHighlightBlue = 0x2392FF;  // (35,146,255)
constexpr std::uint32_t kArrowGrey = 0x7F7F7F;
constexpr std::uint32_t kSiteBevel = 0x99CCFF;  // (153,204,255)

// Returns a reference into `pictures`, so the vector must outlive it; that is why the callers keep
// the catalog in a local variable. An unknown id throws, which fails the calling test instead of
// reading past the end.
const platform::Image& Find(const std::vector<art::ArtPicture>& pictures, int id)
{
    const auto found = std::find_if(pictures.begin(), pictures.end(), [id](const auto& p) { return p.id == id; });
    if (found == pictures.end()) throw std::runtime_error("no picture " + std::to_string(id));
    return found->image;
}

// Collects what the catalog holds into a map and compares whole maps, so a missing id, an extra id
// and a wrong size each fail.
TEST(ArtCatalog, EveryBitmapExistsAtItsSizeAndNothingElse)
{
    std::map<int, std::pair<int, int>> expected = {
        {577, {227, 328}}, {5058, {20, 74}},  {574, {23, 23}},   {566, {11, 9}},   {567, {11, 9}},
        {568, {11, 9}},    {565, {11, 9}},    {576, {143, 14}},  {575, {143, 14}}, {5151, {143, 14}},
        {5150, {143, 14}}, {5092, {64, 22}},  {5101, {101, 22}}, {5128, {35, 22}}, {5155, {68, 22}},
        {5156, {47, 22}},  {5157, {53, 22}},  {5158, {41, 22}},  {5032, {41, 22}}, {5062, {41, 22}},
        {5152, {41, 22}},  {5121, {135, 22}}, {5153, {84, 22}},  {5071, {63, 22}}, {5065, {72, 22}},
    };
    // The 24 ids from 50 to 73 share one size.
    for (int id = 50; id <= 73; ++id) expected[id] = {101, 29};

    const std::vector<art::ArtPicture> pictures = art::ProgramBitmaps();
    std::map<int, std::pair<int, int>> actual;
    for (const art::ArtPicture& picture : pictures) {
        // emplace keeps the first entry and returns false for an id already there; without this
        // check the map would hide a duplicate.
        EXPECT_TRUE(actual.emplace(picture.id, std::pair{picture.image.width, picture.image.height}).second)
            << "id " << picture.id << " twice";
        EXPECT_EQ(picture.image.pixels.size(),
                  static_cast<std::size_t>(picture.image.width) * static_cast<std::size_t>(picture.image.height));
    }
    EXPECT_EQ(actual, expected);
}

TEST(ArtCatalog, IconsAreTheWindowIconAndTheTwoSmallOnes)
{
    std::map<int, std::pair<int, int>> actual;
    for (const art::ArtPicture& icon : art::ProgramIcons()) actual[icon.id] = {icon.image.width, icon.image.height};
    EXPECT_EQ(actual, (std::map<int, std::pair<int, int>>{{128, {32, 32}}, {137, {16, 16}}, {138, {16, 16}}}));
}

// Pictures drawn transparently lose their own top-left colour: the ground around the figure.
TEST(ArtCatalog, TransparentColourIsTheGroundAroundEachFigure)
{
    const std::vector<art::ArtPicture> pictures = art::ProgramBitmaps();
    const std::vector<std::pair<int, std::uint32_t>> cases = {
        {574, kArrowGrey},  {565, kWhite},      {566, kWhite},      {567, kWhite},      {568, kWhite},
        {5092, kSiteBevel}, {5101, kSiteBevel}, {5128, kSiteBevel}, {5155, kSiteBevel}, {5156, kSiteBevel},
        {5157, kSiteBevel}, {5158, kSiteBevel}, {5032, kSiteBevel}, {5062, kSiteBevel}, {5152, kSiteBevel},
        {5121, kSiteBevel}, {5153, kSiteBevel}, {5071, kSiteBevel}, {5065, kSiteBevel},
    };
    for (const auto& [id, ground] : cases) {
        EXPECT_EQ(Find(pictures, id).At(0, 0), ground) << "id " << id;
    }
}

// The corner colour serves as the key here, so a pixel of that colour inside the figure would be
// lost as well.
TEST(ArtCatalog, PlaqueCornerColourAppearsOnlyInTheCorners)
{
    const std::vector<art::ArtPicture> pictures = art::ProgramBitmaps();
    const platform::Image& plaque = Find(pictures, 5058);
    const std::uint32_t key = plaque.At(0, 0);
    // The plaque is 20 x 74, so its last column is 19 and its last row 73.
    const std::set<std::pair<int, int>> corners = {{0, 0}, {19, 0}, {0, 73}, {19, 73}};
    for (int y = 0; y < plaque.height; ++y) {
        for (int x = 0; x < plaque.width; ++x) {
            // Comparing the two truth values checks both directions: each corner has the key
            // colour, and no other pixel has it.
            EXPECT_EQ(plaque.At(x, y) == key, corners.count({x, y}) == 1) << x << "," << y;
        }
    }
}

TEST(ArtCatalog, ClubsPictureIsTheYesButtonPixelForPixel)
{
    const std::vector<art::ArtPicture> pictures = art::ProgramBitmaps();
    EXPECT_EQ(Find(pictures, 5158).pixels, Find(pictures, 5062).pixels);
}

// The set of colours must equal the pair exactly: a third colour fails, and so does an icon that
// lacks one of the two.
TEST(ArtCatalog, SuitIconsUseOnlyWhiteAndTheirSuitColour)
{
    const std::vector<art::ArtPicture> pictures = art::ProgramBitmaps();
    for (const auto& [id, ink] : {std::pair{566, kPureRed}, {567, kPureRed}, {568, kBlack}, {565, kBlack}}) {
        const platform::Image& icon = Find(pictures, id);
        const std::set<std::uint32_t> colours(icon.pixels.begin(), icon.pixels.end());
        EXPECT_EQ(colours, (std::set<std::uint32_t>{kWhite, ink})) << "id " << id;
    }
}

// Cell i of a strip is the glyph of rank i + 2, 11 x 13 at x = 11 i; the board draws cells whole.
TEST(ArtCatalog, RankStripsHoldThirteenDistinctGlyphsInTwoExactColours)
{
    struct Case {
        int id;
        std::uint32_t ink;
        std::uint32_t ground;
    };
    const std::vector<art::ArtPicture> pictures = art::ProgramBitmaps();
    for (const Case& c : {Case{576, kPureRed, kWhite}, Case{575, kBlack, kWhite}, Case{5151, kPureRed, kHighlightBlue},
                          Case{5150, kBlack, kHighlightBlue}}) {
        SCOPED_TRACE(c.id);
        const platform::Image& strip = Find(pictures, c.id);
        std::set<std::vector<bool>> glyphs;
        for (int cell = 0; cell < 13; ++cell) {
            std::vector<bool> inked;
            for (int y = 0; y < 13; ++y) {
                for (int x = 0; x < 11; ++x) {
                    // Cell 12 covers x = 132 to 142, the last columns of a strip 143 wide. Rows 0
                    // to 12 are read; the strip's fourteenth row is not.
                    const std::uint32_t pixel = strip.At(cell * 11 + x, y);
                    ASSERT_TRUE(pixel == c.ink || pixel == c.ground);
                    // Only ink or ground is recorded, so glyphs are compared by shape.
                    inked.push_back(pixel == c.ink);
                }
            }
            EXPECT_NE(std::count(inked.begin(), inked.end(), true), 0) << "cell " << cell;
            glyphs.insert(inked);
        }
        // The set drops repeats, so 13 entries mean that no two cells have the same shape.
        EXPECT_EQ(glyphs.size(), 13u);
    }
}

}  // namespace
