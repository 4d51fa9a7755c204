// The fast matchers against the plain definitions, on random pictures: the picture matcher must
// give CExtBitmap::MatchAt's verdict at every position, inside the capture and partly
// outside it, and its area search the first position in the area's order at which MatchAt holds;
// the window-area template search must find the first position at which every pixel is within the
// per-channel tolerance.
#include "platform/image.h"
#include "screen/ext_bitmap.h"
#include "screen/picture_matcher.h"
#include "screen/template_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

namespace screen {
namespace {

// Colours near a few base colours, so that pictures cut from a capture and disturbed a little
// match at some positions and miss at others, and tolerances fall between the distances.
class RandomPictures {
public:
    explicit RandomPictures(unsigned seed) : m_random(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::uint32_t Pixel()
    {
        static constexpr std::uint32_t kBases[] = {0x336699, 0x3A6C90, 0xF0F0F0, 0x000000, 0xFF0000};
        const std::uint32_t base = kBases[Between(0, 4)];
        if (Between(0, 3) == 0) return base;
        std::uint32_t pixel = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int channel = static_cast<int>((base >> shift) & 0xFF) + Between(-40, 40);
            pixel |= static_cast<std::uint32_t>(std::clamp(channel, 0, 255)) << shift;
        }
        return pixel;
    }

    platform::Image Picture(int width, int height)
    {
        platform::Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
        for (std::uint32_t& pixel : image.pixels) pixel = Pixel();
        return image;
    }

    // A piece of the capture (black outside it), some pixels disturbed, some set to the key colour
    // when there is one.
    platform::Image PieceOf(const platform::Image& capture, int width, int height, std::optional<std::uint32_t> key)
    {
        const int left = Between(-2, capture.width - 1);
        const int top = Between(-2, capture.height - 1);
        platform::Image piece{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int cx = left + x;
                const int cy = top + y;
                const bool inside = cx >= 0 && cy >= 0 && cx < capture.width && cy < capture.height;
                std::uint32_t pixel = inside ? capture.At(cx, cy) : 0;
                if (Between(0, 9) == 0) pixel ^= static_cast<std::uint32_t>(Between(0, 31)) << (8 * Between(0, 2));
                if (key && Between(0, 7) == 0) pixel = *key;
                piece.At(x, y) = pixel;
            }
        }
        return piece;
    }

private:
    std::mt19937 m_random;
};

// The plain template search: every position, rows from the top, each row from the left.
std::optional<POINT> PlainFindTemplate(const platform::Image& area, const platform::Image& templ, int tolerance)
{
    for (int y = 0; y + templ.height <= area.height; ++y) {
        for (int x = 0; x + templ.width <= area.width; ++x) {
            bool all = true;
            for (int ty = 0; ty < templ.height && all; ++ty) {
                for (int tx = 0; tx < templ.width && all; ++tx) {
                    const std::uint32_t a = area.At(x + tx, y + ty);
                    const std::uint32_t t = templ.At(tx, ty);
                    for (int shift = 0; shift <= 16; shift += 8)
                        all = all && std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                              static_cast<int>((t >> shift) & 0xFF)) <= tolerance;
                }
            }
            if (all) return POINT{x + templ.width / 2, y + templ.height / 2};
        }
    }
    return std::nullopt;
}

TEST(FastMatchers, GiveThePlainDefinitionsAnswerEverywhere)
{
    constexpr double kTolerances[] = {0.0, 12.0, 25.5, 40.0, 70.0, 70.000001, 125.0, -1.0};
    constexpr int kChannelTolerances[] = {0, 5, 12, 25, 35, 255, -1};
    int matchesSeen = 0;
    int templatesFound = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        RandomPictures random(seed);
        const platform::Image captured = random.Picture(random.Between(1, 37), random.Between(1, 23));
        CExtBitmap capture;
        ASSERT_TRUE(capture.Attach(captured));
        const std::uint32_t key = random.Between(0, 1) ? random.Pixel() : 0xFF0000;
        CExtBitmap picture;
        ASSERT_TRUE(picture.Attach(random.PieceOf(captured, random.Between(1, 9), random.Between(1, 7), key)));
        const COLORREF keyColor = platform::ColorFromPixel(key);
        const double tolerance = kTolerances[seed % std::size(kTolerances)];
        const PictureMatcher matcher(picture, tolerance, keyColor);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", tolerance " << tolerance);

        const SIZE size = capture.GetSize();
        for (int y = -8; y <= size.cy + 2; ++y) {
            for (int x = -10; x <= size.cx + 2; ++x) {
                const bool plain = picture.MatchAt(capture, x, y, keyColor, tolerance);
                ASSERT_EQ(matcher.MatchesAt(capture, x, y), plain) << "at " << x << "," << y;
                matchesSeen += plain ? 1 : 0;
            }
        }
        const ScanArea areas[] = {
            {-3, size.cy + 1, -4, size.cx + 1},
            {size.cy + 1, -3, size.cx + 1, -4},
            {random.Between(0, size.cy), random.Between(0, size.cy), random.Between(0, size.cx),
             random.Between(0, size.cx)},
        };
        for (const ScanArea& area : areas) {
            const std::optional<POINT> plain = FirstPositionWhere(
                area, [&](int x, int y) { return picture.MatchAt(capture, x, y, keyColor, tolerance); });
            ASSERT_EQ(matcher.FindFirst(capture, area), plain) << "rows " << area.rowFirst << ".." << area.rowLast
                                                               << ", columns " << area.colFirst << ".." << area.colLast;
        }

        const int channelTolerance = kChannelTolerances[seed % std::size(kChannelTolerances)];
        const platform::Image templ =
            random.PieceOf(captured, random.Between(1, 5), random.Between(1, 4), std::nullopt);
        POINT found{-1, -1};
        const std::optional<POINT> plain = PlainFindTemplate(captured, templ, channelTolerance);
        ASSERT_EQ(FindTemplate(captured, templ, found, channelTolerance), plain.has_value());
        if (plain) {
            EXPECT_EQ(found, *plain);
            ++templatesFound;
        }
    }
    EXPECT_GT(matchesSeen, 100) << "the random pictures must match somewhere, or nothing is compared";
    EXPECT_GT(templatesFound, 10) << "the same for the templates";
}

}  // namespace
}  // namespace screen
