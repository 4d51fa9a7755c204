// The cut site pictures: every id at its size, with key colours only where they belong.
#include "platform/resources.h"
#include "site/render/palette.h"
#include "tools/cutter/site_pictures.h"

#include <gtest/gtest.h>

#include <map>

namespace site {
namespace {

// How a picture is keyed: the reader's pictures by white (their background), some detector
// pictures by pure red, the other detector and locator pictures not at all.
enum class Key { kNone, kRed, kWhite };

struct Expected {
    SIZE size;
    Key key = Key::kNone;
};

const std::map<int, Expected>& ExpectedPictures()
{
    // clang-format off
    static const std::map<int, Expected> pictures = {
        {209, {{7, 9}, Key::kWhite}}, {210, {{7, 9}, Key::kWhite}}, {211, {{7, 9}, Key::kWhite}}, {212, {{6, 9}, Key::kWhite}}, {213, {{6, 9}, Key::kWhite}}, {214, {{6, 8}, Key::kWhite}},
        {309, {{6, 8}, Key::kWhite}}, {310, {{6, 8}, Key::kWhite}}, {311, {{7, 9}, Key::kWhite}}, {312, {{6, 9}, Key::kWhite}}, {313, {{5, 7}, Key::kWhite}}, {314, {{6, 8}, Key::kWhite}},
        {152, {{3, 7}, Key::kWhite}}, {153, {{6, 6}, Key::kWhite}}, {154, {{4, 6}, Key::kWhite}}, {155, {{4, 7}, Key::kWhite}},
        {5093, {{8, 10}, Key::kWhite}}, {5146, {{10, 11}, Key::kWhite}}, {5145, {{8, 8}, Key::kWhite}}, {5143, {{8, 8}, Key::kWhite}},
        {5107, {{5, 5}, Key::kWhite}}, {5100, {{5, 5}, Key::kWhite}}, {5149, {{19, 2}, Key::kWhite}}, {587, {{2, 2}}},
        {5055, {{29, 2}}}, {5052, {{47, 2}}}, {5163, {{17, 3}}}, {156, {{21, 13}}}, {5056, {{22, 3}}},
        {614, {{22, 3}}}, {5057, {{25, 2}, Key::kRed}}, {5159, {{27, 3}, Key::kRed}}, {5161, {{25, 3}, Key::kRed}},
        {5160, {{27, 3}}}, {5162, {{31, 2}, Key::kRed}}, {5060, {{20, 3}}}, {5164, {{50, 2}}}, {133, {{2, 22}}},
        {5030, {{17, 3}}}, {617, {{17, 2}}}, {5053, {{17, 3}}}, {5054, {{17, 2}}}, {5050, {{17, 3}}},
        {5029, {{20, 3}, Key::kRed}},
        {157, {{13, 13}}}, {158, {{7, 23}}}, {159, {{8, 23}}}, {160, {{11, 11}}},
    };
    // clang-format on
    return pictures;
}

TEST(SitePictures, EveryPictureIsCutAtItsSize)
{
    std::map<int, SIZE> cut;
    for (const cutter::SitePicture& picture : cutter::CutSitePictures()) {
        cut[picture.id] = SIZE{picture.image.width, picture.image.height};
    }
    ASSERT_EQ(cut.size(), ExpectedPictures().size());
    for (const auto& [id, expected] : ExpectedPictures()) EXPECT_EQ(cut[id], expected.size) << id;
}

TEST(SitePictures, KeyColoursAppearOnlyWhereIntended)
{
    for (const cutter::SitePicture& picture : cutter::CutSitePictures()) {
        int red = 0;
        int white = 0;
        for (std::uint32_t pixel : picture.image.pixels) {
            red += pixel == palette::kKeyRed;
            white += pixel == palette::kKeyWhite;
        }
        const Expected& expected = ExpectedPictures().at(picture.id);
        const int total = static_cast<int>(picture.image.pixels.size());
        switch (expected.key) {
        case Key::kRed:
            EXPECT_GT(red, 0) << picture.id;
            EXPECT_LT(red, total) << picture.id;
            EXPECT_GT(white, 0) << picture.id << " keeps white label pixels";
            break;
        case Key::kWhite: EXPECT_LT(white, total) << picture.id << " has pixels to compare"; break;
        case Key::kNone: EXPECT_EQ(red, 0) << picture.id; break;
        }
    }
}

// The program loads the checked-in pictures through its compiled resources: they must hold the
// cut pixels exactly (pure red and white included).
TEST(SitePictures, CompiledResourcesHoldTheCutPixels)
{
    for (const cutter::SitePicture& picture : cutter::CutSitePictures()) {
        const platform::Image loaded = platform::LoadBitmapResource(picture.id);
        EXPECT_EQ(loaded.width, picture.image.width) << picture.id;
        EXPECT_EQ(loaded.height, picture.image.height) << picture.id;
        EXPECT_EQ(loaded.pixels, picture.image.pixels) << picture.id;
    }
}

}  // namespace
}  // namespace site
