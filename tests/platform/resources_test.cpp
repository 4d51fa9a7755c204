/*
 * Checks lookup by id in two resource tables: a small one whose exact bytes, pixels and texts are
 * written out here, and the program's own, which is walked entry by entry. Pictures are first
 * found as raw file bytes and then decoded. An id that is not in a table gives an empty result,
 * not an error.
 */
#include "platform/bmp_reader.h"
#include "platform/resource_table.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

// The table embedded from tests/platform/data at build time.
const platform::ResourceTable& TestResources();

namespace platform {
namespace {

TEST(ResourceTableTest, FindsEmbeddedPicturesById)
{
    const auto bytes = FindBitmap(TestResources(), 7);
    // Fits 54 bytes of BMP headers plus two pixel rows of 12 bytes.
    EXPECT_EQ(bytes.size(), 78u);
    const Image picture = DecodeBmp(bytes);
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    EXPECT_EQ(picture.pixels, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080}));

    const Image topDown = DecodeBmp(FindBitmap(TestResources(), 12));
    EXPECT_EQ(topDown.pixels, (std::vector<std::uint32_t>{0x010203, 0x040506}));

    // 8 lies between the present ids 7 and 12, so a search that returned the next entry without
    // comparing ids would fail here.
    for (const int missing : {0, 8, -1, 1000}) {
        EXPECT_TRUE(FindBitmap(TestResources(), missing).empty()) << missing;
    }
}

TEST(ResourceTableTest, FindsEmbeddedTextsById)
{
    // clang-format off
    const struct {
        int id;
        std::string_view text;
    } cases[] = {
        {503, "Hello, table"},
        {504, "tab\there, backslash \\ and\nnext line"},
        {510, ""},
        {505, ""},  // missing
    };
    // clang-format on
    for (const auto& c : cases) {
        // A caller cannot tell an empty text from a missing id, as both compare equal to "".
        EXPECT_EQ(FindString(TestResources(), c.id), c.text) << c.id;
    }
}

TEST(ResourceTableTest, EntriesAreSortedById)
{
    const ResourceTable& table = TestResources();
    // Equal neighbours pass this check, because neither id is less than the other.
    EXPECT_TRUE(std::is_sorted(table.bitmaps.begin(), table.bitmaps.end(),
                               [](const auto& a, const auto& b) { return a.id < b.id; }));
    EXPECT_TRUE(std::is_sorted(table.strings.begin(), table.strings.end(),
                               [](const auto& a, const auto& b) { return a.id < b.id; }));
}

TEST(ProgramResourcesTest, EveryCompiledPictureDecodes)
{
    for (const BitmapResource& bitmap : CompiledResources().bitmaps) {
        // Comparing addresses instead of contents shows that the lookup hands out the table's own
        // storage for this very entry.
        EXPECT_EQ(BitmapResourceBytes(bitmap.id).data(), bitmap.fileBytes.data()) << bitmap.id;
        EXPECT_FALSE(LoadBitmapResource(bitmap.id).Empty()) << "res/bmp/" << bitmap.id << ".bmp is not a BMP we read";
    }
}

TEST(ProgramResourcesTest, AMissingIdGivesNothing)
{
    EXPECT_TRUE(BitmapResourceBytes(-5).empty());
    EXPECT_TRUE(LoadBitmapResource(-5).Empty());
    EXPECT_TRUE(LoadStringResource(-5).empty());
}

}  // namespace
}  // namespace platform
