/*
 * Checks CExtBitmap from loading a picture to reading, matching, masking, drawing and screen
 * capture. Small images are built in memory and attached, and the results are read back as
 * COLORREF values, while platform::Image holds its own pixel form, so colours pass through
 * PixelFromColor on the way in. Reads outside a picture give 0, and the matching tests build on
 * that rule. The capture tests share a fixture whose simulated desktop shows a known pattern, so a
 * captured pixel can be compared with the pattern at the same screen point.
 */
#include "screen/ext_bitmap.h"

#include "platform/bmp_reader.h"
#include "platform/resources.h"
#include "platform/sim/sim_desktop.h"
#include "screen_fixtures.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

using screen_test::Solid;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A 3 x 2 picture of six distinct colours, pure red at the top left.
CExtBitmap SixColours()
{
    // The fill colour does not matter, since the loops below overwrite all six pixels; only the
    // size counts.
    platform::Image picture = Solid(3, 2, 0);
    // Indexed row first, as [y][x]. No entry is black, so a 0 from GetPixel cannot be mistaken for
    // one of these pixels.
    const COLORREF colours[2][3] = {{kRed, RGB(0, 255, 0), RGB(0, 0, 255)},
                                    {RGB(10, 20, 30), RGB(200, 100, 50), RGB(1, 2, 3)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture.At(x, y) = platform::PixelFromColor(colours[y][x]);
    CExtBitmap bitmap;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a function returning void.
    EXPECT_TRUE(bitmap.Attach(picture));
    return bitmap;
}

CExtBitmap Picture(const platform::Image& image)
{
    CExtBitmap bitmap;
    EXPECT_TRUE(bitmap.Attach(image));
    return bitmap;
}

TEST(ExtBitmapTest, PixelsReadTopDownWithZeroOutside)
{
    const CExtBitmap bitmap = SixColours();
    EXPECT_EQ(bitmap.GetSize(), (SIZE{3, 2}));
    // The valid range is x 0 to 2 and y 0 to 1, so the last four cases each step one past a
    // different edge.
    const struct {
        int x;
        int y;
        COLORREF expected;
    } cases[] = {
        {0, 0, 0x000000FF},  // pure red reads back with red in the low byte
        {2, 0, RGB(0, 0, 255)},
        {0, 1, RGB(10, 20, 30)},
        {2, 1, RGB(1, 2, 3)},
        {-1, 0, 0},
        {3, 0, 0},
        {0, -1, 0},
        {0, 2, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(bitmap.GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(ExtBitmapTest, AnEmptyPictureHasNoPixelsAndMatchesNothing)
{
    const CExtBitmap empty;
    EXPECT_EQ(empty.GetSize(), (SIZE{0, 0}));
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
    // Colour distance is at most the square root of 3 * 255 * 255, about 441.7, so a maximum of
    // 500 would accept any pair of colours. The refusal can come only from the template having no
    // pixels.
    EXPECT_FALSE(empty.MatchAt(SixColours(), 0, 0, kWhite, 500.0));
}

TEST(ExtBitmapTest, AttachingReplacesThePicture)
{
    CExtBitmap bitmap = SixColours();
    ASSERT_TRUE(bitmap.Attach(Solid(1, 1, kWhite)));
    EXPECT_EQ(bitmap.GetSize(), (SIZE{1, 1}));
    EXPECT_EQ(bitmap.GetPixel(0, 0), kWhite);
    // This position was green in the old picture, so a leftover pixel would show here.
    EXPECT_EQ(bitmap.GetPixel(1, 0), 0u);

    platform::Image malformed = Solid(2, 2, kWhite);
    // A 2 x 2 image needs four pixels. With three, Attach refuses it and also drops the white
    // picture held before, so a failed call does not keep the old content.
    malformed.pixels.resize(3);
    EXPECT_FALSE(bitmap.Attach(malformed));
    EXPECT_TRUE(bitmap.IsEmpty());
}

// The bytes of a 24-bit BMP file of 2 x 2 pixels, bottom row first: blue, white / red, green.
std::vector<std::uint8_t> TwoByTwoBmp()
{
    // Each row takes 2 * 3 = 6 bytes and is padded to 8, a multiple of four. Two rows make the 16
    // bytes given in the info header, and with the 54 header bytes the file size is 70. Each pixel
    // is stored blue, green, red.
    std::vector<std::uint8_t> file = {
        'B',  'M', 70,   0,    0,    0,    0, 0, 0, 0, 54, 0, 0, 0,                     // file header
        40,   0,   0,    0,    2,    0,    0, 0, 2, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,  // info header ...
        16,   0,   0,    0,    0,    0,    0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,
        0xFF, 0,   0,    0xFF, 0xFF, 0xFF, 0, 0,  // bottom row: blue, white, padding
        0,    0,   0xFF, 0,    0xFF, 0,    0, 0,  // top row: red, green, padding
    };
    return file;
}

TEST(ExtBitmapTest, A24BitPictureReadsBackWithRedInTheLowByte)
{
    const CExtBitmap bitmap = Picture(platform::DecodeBmp(TwoByTwoBmp()));
    EXPECT_EQ(bitmap.GetPixel(0, 0), 0x000000FFu);
    EXPECT_EQ(bitmap.GetPixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(bitmap.GetPixel(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(bitmap.GetPixel(1, 1), kWhite);
}

TEST(ExtBitmapTest, LoadingAResourceReplacesThePicture)
{
    // The OK and Use Computer Players button pictures, of different widths.
    CExtBitmap bitmap = SixColours();
    // The same bitmap is used for both ids without being cleared, so the second pass loads over a
    // resource picture of another width.
    for (const UINT id : {5121u, 5032u}) {
        const platform::Image expected = platform::LoadBitmapResource(static_cast<int>(id));
        // Without this check an absent resource would give an expected size of 0 x 0, and the
        // pixel loops would compare nothing.
        ASSERT_FALSE(expected.Empty()) << id;
        bitmap.LoadBitmap(id);
        ASSERT_EQ(bitmap.GetSize(), (SIZE{expected.width, expected.height})) << id;
        for (int y = 0; y < expected.height; ++y)
            for (int x = 0; x < expected.width; ++x)
                ASSERT_EQ(bitmap.GetPixel(x, y), screen_test::ColorAt(expected, x, y)) << id;
    }
}

TEST(ExtBitmapTest, LoadingAMissingResourceLeavesThePictureEmpty)
{
    CExtBitmap bitmap = SixColours();
    bitmap.LoadBitmap(65000);
    EXPECT_EQ(bitmap.GetSize(), (SIZE{0, 0}));
    EXPECT_EQ(bitmap.GetPixel(0, 0), 0u);
    EXPECT_FALSE(bitmap.MatchAt(SixColours(), 0, 0, kWhite, 500.0));
}

// The screen for the MatchAt cases: 4 x 3 black with RGB(3, 4, 0) at (1, 1) and white at (3, 2).
CExtBitmap MatchScreen()
{
    platform::Image screen = Solid(4, 3, kBlack);
    // The distance from black is the square root of 9 + 16, exactly 5, which lets the cases test
    // both sides of the limit.
    screen.At(1, 1) = platform::PixelFromColor(RGB(3, 4, 0));
    screen.At(3, 2) = platform::PixelFromColor(kWhite);
    return Picture(screen);
}

TEST(ExtBitmapTest, MatchAtComparesByColourDistance)
{
    const CExtBitmap screen = MatchScreen();
    platform::Image twoByTwo = Solid(2, 2, kBlack);
    // At offset (0, 0) this pixel lies over a black screen pixel, about 441.7 away, so the match
    // holds only if it is skipped. The template's (1, 1) still lies over RGB(3, 4, 0) and needs
    // the full maximum of 5.
    twoByTwo.At(1, 0) = platform::PixelFromColor(kWhite);  // a key-colour pixel
    const CExtBitmap withKey = Picture(twoByTwo);
    const CExtBitmap allKey = Picture(Solid(2, 2, kWhite));
    const CExtBitmap oneBlack = Picture(Solid(1, 1, kBlack));
    const CExtBitmap oneWhite = Picture(Solid(1, 1, kWhite));

    const struct {
        const char* what;
        // Refers to one of the bitmaps above instead of holding a copy.
        const CExtBitmap& templ;
        int dx;
        int dy;
        COLORREF key;
        double maxDistance;
        bool expected;
    } cases[] = {
        {"exact colour at distance 0", oneBlack, 0, 0, kRed, 0.0, true},
        {"a distance of 5 passes a maximum of 5", oneBlack, 1, 1, kRed, 5.0, true},
        {"and fails a maximum of 4.999", oneBlack, 1, 1, kRed, 4.999, false},
        {"the key-colour pixel is skipped", withKey, 0, 0, kWhite, 5.0, true},
        {"without the key it is compared", withKey, 0, 0, kRed, 5.0, false},
        {"a template wholly of the key colour", allKey, 0, 0, kWhite, 500.0, false},
        {"white against the screen's white", oneWhite, 3, 2, kRed, 0.0, true},
        {"outside on the right reads black", oneBlack, 4, 0, kRed, 0.0, true},
        {"outside at the bottom reads black", oneBlack, 0, 3, kRed, 0.0, true},
        {"negative offsets read black", oneBlack, -1, -1, kRed, 0.0, true},
        {"white outside does not match black", oneWhite, 4, 2, kRed, 441.0, false},
    };
    // MatchAt is called on the template and is given the screen; template pixel (x, y) is compared
    // with screen pixel (dx + x, dy + y).
    for (const auto& c : cases)
        EXPECT_EQ(c.templ.MatchAt(screen, c.dx, c.dy, c.key, c.maxDistance), c.expected) << c.what;
}

TEST(ExtBitmapTest, ATemplateOverhangingTheScreenMatchesWhenItsOutsidePixelsAreNearBlack)
{
    // Screen 4 x 3: the white pixel at (3, 2) is its bottom-right corner.
    platform::Image corner = Solid(2, 2, kBlack);
    // At offset (3, 2) this pixel lands on the screen's white corner, and the other three fall
    // outside, where they are compared with black.
    corner.At(0, 0) = platform::PixelFromColor(kWhite);
    const CExtBitmap templ = Picture(corner);
    EXPECT_TRUE(templ.MatchAt(MatchScreen(), 3, 2, kRed, 0.0));
    // This pixel falls outside the screen and is 30 away from black, so it passes a maximum of 30
    // and fails 29.9.
    corner.At(1, 1) = platform::PixelFromColor(RGB(0, 0, 30));
    EXPECT_TRUE(Picture(corner).MatchAt(MatchScreen(), 3, 2, kRed, 30.0));
    EXPECT_FALSE(Picture(corner).MatchAt(MatchScreen(), 3, 2, kRed, 29.9));
}

TEST(ExtBitmapTest, TheMaskMarksPixelsOfTheTransparentColour)
{
    platform::Image picture = Solid(3, 1, kWhite);
    picture.At(1, 0) = platform::PixelFromColor(kRed);
    const CExtBitmap bitmap = Picture(picture);

    // With false as the second argument the colour passed in is ignored and the top-left pixel's
    // colour is used; with true the given colour counts. The mask holds 1 where a pixel has that
    // colour, so white, red, white gives 1, 0, 1 here and 0, 1, 0 for red.
    const MonochromeMask ownColour = bitmap.CreateMask(kRed, false);  // the top-left pixel: white
    ASSERT_EQ(ownColour.width, 3);
    EXPECT_EQ(ownColour.bits, (std::vector<std::uint8_t>{1, 0, 1}));
    EXPECT_EQ(bitmap.CreateMask(kRed, true).bits, (std::vector<std::uint8_t>{0, 1, 0}));
    EXPECT_TRUE(CExtBitmap().CreateMask(kRed, true).Empty());
}

TEST(ExtBitmapTest, DrawTransparentLeavesTheTopLeftColourOut)
{
    // A 3 x 2 picture with a white top-left pixel, white also at (2, 1), drawn over a pattern.
    platform::Image picture = Solid(3, 2, kRed);
    picture.At(0, 0) = platform::PixelFromColor(kWhite);
    // A second white pixel away from the corner shows that transparency goes by colour, not by
    // position.
    picture.At(2, 1) = platform::PixelFromColor(kWhite);
    const CExtBitmap bitmap = Picture(picture);
    platform::Image canvas = screen_test::Pattern(6, 5);
    const platform::Image before = canvas;

    bitmap.DrawTransparent(canvas, 2, 1, 0, false);

    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // The 3 x 2 picture drawn at (2, 1) covers columns 2 to 4 and rows 1 to 2. Canvas (2,
            // 1) maps to the white picture pixel (0, 0) and keeps the pattern, while (3, 1) maps
            // to (1, 0) and turns red.
            const bool underPicture = x >= 2 && x < 5 && y >= 1 && y < 3;
            const bool transparent = underPicture && picture.At(x - 2, y - 1) == platform::PixelFromColor(kWhite);
            const std::uint32_t expected = underPicture && !transparent ? picture.At(x - 2, y - 1) : before.At(x, y);
            EXPECT_EQ(canvas.At(x, y), expected) << x << "," << y;
        }
    }
}

TEST(ExtBitmapTest, DrawTransparentClipsToTheCanvasAndDrawsNothingWhenEmpty)
{
    const CExtBitmap bitmap = Picture(Solid(3, 3, kRed));
    platform::Image canvas = Solid(2, 2, kBlack);
    // The picture would cover columns -2 to 0 and rows 1 to 3, so only (0, 1) lies on the canvas.
    // The transparent colour has to be given explicitly: taken from the top-left pixel it would be
    // red, and nothing would be drawn.
    bitmap.DrawTransparent(canvas, -2, 1, kWhite, true);
    EXPECT_EQ(screen_test::ColorAt(canvas, 0, 1), kRed);
    EXPECT_EQ(screen_test::ColorAt(canvas, 1, 1), kBlack);
    EXPECT_EQ(screen_test::ColorAt(canvas, 0, 0), kBlack);

    const platform::Image before = canvas;
    CExtBitmap().DrawTransparent(canvas, 0, 0, kWhite, true);
    EXPECT_EQ(canvas.pixels, before.pixels);
}

class CaptureScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A pattern painted over the whole screen, so each captured pixel tells where it came from.
        desktop.SetScreenSize(SIZE{200, 150});
        // The painter replaces the canvas with a pattern of the same size, so tests can rebuild
        // the expected picture with Pattern(200, 150).
        desktop.AddWindow(screen_test::WindowParams(
            "Pattern", RECT{0, 0, 200, 150}, kBlack,
            [](platform::Image& canvas) { canvas = screen_test::Pattern(canvas.width, canvas.height); }));
    }

    platform::SimDesktop desktop;
};

TEST_F(CaptureScreenTest, NegativeCoordinatesAreClampedToTheScreenCorner)
{
    CExtBitmap capture;
    int depth = 0;
    ASSERT_TRUE(capture.CaptureScreen(desktop, RECT{-10, -10, 100, 100}, depth));
    // Clamping cuts the rectangle to 0 to 100 on both axes, so the size is 100 and not 110, and
    // capture coordinates equal screen coordinates.
    EXPECT_EQ(capture.GetSize(), (SIZE{100, 100}));
    EXPECT_EQ(depth, 32);
    const platform::Image pattern = screen_test::Pattern(200, 150);
    for (const POINT p : {POINT{0, 0}, POINT{99, 0}, POINT{0, 99}, POINT{57, 31}})
        EXPECT_EQ(capture.GetPixel(p.x, p.y), screen_test::ColorAt(pattern, p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(CaptureScreenTest, EmptyRectanglesFailAndLeaveTheDepthAlone)
{
    const RECT cases[] = {
        {5, 5, 5, 9},        // empty as given
        {-50, 0, -10, 100},  // wholly left of the screen: empty once clamped
        {0, -40, 100, -1},   // wholly above it
    };
    for (const RECT& rect : cases) {
        CExtBitmap capture;
        // Starting with a picture shows that a failed capture empties the bitmap.
        ASSERT_TRUE(capture.Attach(Solid(2, 2, kRed)));
        // No real depth is negative, so any write to it would be noticed.
        int depth = -7;
        EXPECT_FALSE(capture.CaptureScreen(desktop, rect, depth)) << rect.left << "," << rect.top;
        EXPECT_EQ(depth, -7);
        EXPECT_TRUE(capture.IsEmpty());
    }
}

TEST_F(CaptureScreenTest, TheCaptureIsFullColourWhateverTheDepth)
{
    for (const int bitsPerPixel : {16, 24}) {
        desktop.SetBitsPerPixel(bitsPerPixel);
        CExtBitmap capture;
        int depth = 0;
        ASSERT_TRUE(capture.CaptureScreen(desktop, RECT{10, 20, 30, 40}, depth));
        EXPECT_EQ(depth, bitsPerPixel);
        // The capture starts at screen (10, 20), so its pixel (3, 4) is screen pixel (13, 24). The
        // colours must be the pattern's own at 16 bits too, with no rounding.
        EXPECT_EQ(capture.GetPixel(3, 4), screen_test::ColorAt(screen_test::Pattern(200, 150), 13, 24));
    }
}

TEST_F(CaptureScreenTest, ACoveringWindowShowsInTheCapture)
{
    desktop.AddWindow(screen_test::WindowParams("Cover", RECT{50, 50, 60, 60}, kRed));
    CExtBitmap capture;
    int depth = 0;
    ASSERT_TRUE(capture.CaptureScreen(desktop, RECT{40, 40, 80, 80}, depth));
    // The cover spans screen 50 to 59, as right and bottom are exclusive. Less the capture's
    // origin of 40 that is 10 to 19, so (20, 20) is the first point past its corner.
    EXPECT_EQ(capture.GetPixel(10, 10), kRed);
    EXPECT_EQ(capture.GetPixel(19, 19), kRed);
    EXPECT_NE(capture.GetPixel(20, 20), kRed);
}

TEST_F(CaptureScreenTest, AnUnreadableScreenLeavesThePictureEmpty)
{
    desktop.SetCaptureFails(true);
    CExtBitmap capture;
    int depth = 0;
    // The rectangle is valid and on the screen, so the failure comes from the desktop alone.
    EXPECT_FALSE(capture.CaptureScreen(desktop, RECT{0, 0, 10, 10}, depth));
    EXPECT_TRUE(capture.IsEmpty());
}

}  // namespace
}  // namespace screen
