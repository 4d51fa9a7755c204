#include "desktop_fixture.h"

#include "platform/x11/capture_method.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace platform::x11::testing {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Every pixel of the image has the colour that `expected` gives for its image coordinates.
::testing::AssertionResult PixelsAre(const Image& image, const std::function<std::uint32_t(POINT)>& expected)
{
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t wanted = expected(POINT{x, y});
            if (image.At(x, y) != wanted) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << image.At(x, y) << ", not " << wanted;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Every pixel of the rectangle (in image coordinates) has the colour.
::testing::AssertionResult AllPixelsAre(const Image& image, RECT area, std::uint32_t colour)
{
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (image.At(x, y) != colour) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << image.At(x, y) << ", not " << colour;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The ids of the System V shared memory segments that this process created and that still exist.
std::set<int> OwnSharedMemorySegments()
{
    std::ifstream table("/proc/sysvipc/shm");
    std::string line;
    std::getline(table, line);  // the column names: key shmid perms size cpid ...
    std::set<int> ids;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        long long key = 0;
        int id = 0;
        std::string perms;
        unsigned long long sizeBytes = 0;
        pid_t creator = 0;
        if (fields >> key >> id >> perms >> sizeBytes >> creator && creator == getpid()) {
            ids.insert(id);
        }
    }
    return ids;
}

class CaptureMethodTest : public DesktopTest, public ::testing::WithParamInterface<CaptureMethod> {
protected:
    void SetUp() override
    {
        DesktopTest::SetUp();
        X11DesktopOrStatus opened = OpenX11Desktop(SessionEnvironment::FromProcess(), GetParam());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<X11Desktop>>(opened));
        capturing_ = std::move(std::get<std::unique_ptr<X11Desktop>>(opened));
        ASSERT_EQ(capturing_->Capabilities().sharedMemoryCapture, GetParam() == CaptureMethod::kSharedMemory);
    }
    std::unique_ptr<X11Desktop> capturing_;
};

TEST_P(CaptureMethodTest, CapturesWindowsPixelExactWithTheCoveringWindowOnTop)
{
    const Window lower = client.CreateWindow({.utf8Title = "red", .rect = RECT{100, 100, 500, 400}, .colour = kRed});
    const Window upper = client.CreateWindow({.utf8Title = "blue", .rect = RECT{300, 250, 700, 600}, .colour = kBlue});
    const RECT lowerInside = client.InsideRect(lower);
    const RECT upperInside = client.InsideRect(upper);
    const RECT upperOuter = client.FrameRect(upper);  // its frame too, under a window manager
    ASSERT_LT(upperOuter.left, lowerInside.right);
    ASSERT_LT(upperOuter.top, lowerInside.bottom);

    // The whole lower window, as the game area would be captured.
    Image image;
    ASSERT_TRUE(capturing_->Capture(lowerInside, image));
    ASSERT_EQ(image.width, lowerInside.Width());
    ASSERT_EQ(image.height, lowerInside.Height());
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
    // In image coordinates: red up to the upper window's frame, blue inside it.
    const auto local = [&](RECT rect) {
        return RECT{rect.left - lowerInside.left, rect.top - lowerInside.top, rect.right - lowerInside.left,
                    rect.bottom - lowerInside.top};
    };
    const RECT cover = local(upperOuter);
    const RECT blue = local(upperInside);
    EXPECT_EQ(capturing_->LastCaptureMethod(), GetParam());
    EXPECT_TRUE(AllPixelsAre(image, RECT{0, 0, image.width, cover.top}, kRed));
    EXPECT_TRUE(AllPixelsAre(image, RECT{0, 0, cover.left, image.height}, kRed));
    EXPECT_TRUE(AllPixelsAre(image, RECT{blue.left, blue.top, image.width, image.height}, kBlue));
}

TEST_P(CaptureMethodTest, PixelsOutsideTheScreenAreBlack)
{
    const SIZE screen = capturing_->ScreenSize();
    // A window that reaches over the screen's bottom-right corner (a window manager may keep
    // it on the screen; then its frame or the root shows there).
    client.CreateWindow({.utf8Title = "corner",
                         .rect = RECT{screen.cx - 300, screen.cy - 200, screen.cx + 100, screen.cy + 100},
                         .colour = kWhite});

    // Half on the screen's bottom-right corner, half beyond it.
    const RECT straddling{screen.cx - 20, screen.cy - 10, screen.cx + 20, screen.cy + 10};
    Image image;
    ASSERT_TRUE(capturing_->Capture(straddling, image));
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 20);
    Image onScreen;
    ASSERT_TRUE(capturing_->Capture(RECT{screen.cx - 20, screen.cy - 10, screen.cx, screen.cy}, onScreen));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(image.At(x, y), onScreen.At(x, y)) << x << ", " << y;
        }
    }
    if (!HarnessRunsWindowManager()) {
        EXPECT_TRUE(AllPixelsAre(image, RECT{0, 0, 20, 10}, kWhite));
    }
    EXPECT_TRUE(AllPixelsAre(image, RECT{20, 0, 40, 20}, 0));
    EXPECT_TRUE(AllPixelsAre(image, RECT{0, 10, 40, 20}, 0));

    ASSERT_TRUE(capturing_->Capture(RECT{-50, 0, -10, 100}, image)) << "wholly off the screen";
    EXPECT_EQ(image.width, 40);
    EXPECT_TRUE(AllPixelsAre(image, RECT{0, 0, 40, 100}, 0));
}

// A rectangle that starts left of or above the screen: the screen's pixels land where they lie
// in the rectangle, and the part beyond the edge is black.
TEST_P(CaptureMethodTest, ClipsAtTheLeftAndTopEdgesWithEveryPixelInPlace)
{
    // A window at the screen's corner that the window manager leaves where it is, with a mark
    // inside it, so that a shifted copy shows.
    const RECT window{0, 0, 60, 40};
    const RECT mark{10, 5, 30, 15};
    const Window corner =
        client.CreateWindow({.utf8Title = "corner", .rect = window, .colour = kRed, .overrideRedirect = true});
    client.CreateChild(corner, mark, kBlue);
    const auto shownAt = [&](POINT screenPoint) {
        if (screenPoint.x < 0 || screenPoint.y < 0) {
            return std::uint32_t{0};
        }
        return PtInRect(mark, screenPoint) ? kBlue : kRed;
    };

    // One image for all, as a caller that keeps its buffer: nothing of an earlier capture stays.
    Image image;
    for (const RECT& rect : {RECT{-20, 5, 40, 35}, RECT{5, -10, 45, 30}, RECT{-20, -10, 40, 30}}) {
        SCOPED_TRACE(::testing::Message() << "rectangle from (" << rect.left << ", " << rect.top << ")");
        ASSERT_TRUE(capturing_->Capture(rect, image));
        ASSERT_EQ(image.width, rect.Width());
        ASSERT_EQ(image.height, rect.Height());
        EXPECT_EQ(capturing_->LastCaptureMethod(), GetParam());
        EXPECT_TRUE(PixelsAre(image, [&](POINT at) { return shownAt(POINT{rect.left + at.x, rect.top + at.y}); }));
    }
}

TEST_P(CaptureMethodTest, RefusesEmptyAndAbsurdRectangles)
{
    Image image;
    image.width = 1;
    image.height = 1;
    image.pixels = {7};
    for (const RECT& rect : {RECT{10, 10, 10, 50}, RECT{10, 10, 50, 5}, RECT{0, 0, 100000, 10}}) {
        EXPECT_FALSE(capturing_->Capture(rect, image)) << rect.left << "," << rect.top << "," << rect.right;
        EXPECT_TRUE(image.Empty());
        EXPECT_TRUE(image.pixels.empty());
    }
}

// Captures of changing sizes, into one image: rows land where they belong at every size (odd
// widths need padded rows on 8- and 16-bit screens).
TEST_P(CaptureMethodTest, GrowsAndShrinksBetweenCapturesOfDifferentSizes)
{
    const Window window = client.CreateWindow({.utf8Title = "sizes", .rect = RECT{50, 50, 1250, 950}, .colour = kRed});
    const RECT band{0, 200, 1200, 260};  // in the window
    const RECT column{301, 0, 340, 900};
    client.CreateChild(window, band, kBlue);
    client.CreateChild(window, column, kWhite);  // above the band
    const auto shownAt = [&](POINT inWindow) {
        if (PtInRect(column, inWindow)) {
            return kWhite;
        }
        return PtInRect(band, inWindow) ? kBlue : kRed;
    };
    const POINT origin = PointIn(window, {0, 0});
    Image image;
    for (const SIZE size : {SIZE{411, 391}, SIZE{1151, 851}, SIZE{3, 2}, SIZE{411, 391}}) {
        SCOPED_TRACE(::testing::Message() << size.cx << " x " << size.cy);
        ASSERT_TRUE(capturing_->Capture(RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy}, image));
        ASSERT_EQ(image.width, size.cx);
        ASSERT_EQ(image.height, size.cy);
        EXPECT_TRUE(PixelsAre(image, shownAt));
        EXPECT_EQ(capturing_->LastCaptureMethod(), GetParam());
    }
}

// Captures that outgrow the shared memory segment attach a larger one. The system removes each
// segment once the server and this process have let go of it: none is left when the desktop
// closes, as none would be if the program ended in any other way.
TEST_F(DesktopTest, SharedMemoryCapturesLeaveNoSegmentBehind)
{
    const std::set<int> before = OwnSharedMemorySegments();
    {
        X11DesktopOrStatus opened = OpenX11Desktop(SessionEnvironment::FromProcess(), CaptureMethod::kSharedMemory);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<X11Desktop>>(opened));
        X11Desktop& capturing = *std::get<std::unique_ptr<X11Desktop>>(opened);
        Image image;
        for (const SIZE size : {SIZE{64, 64}, SIZE{640, 480}, SIZE{1600, 1000}}) {
            ASSERT_TRUE(capturing.Capture(RECT{0, 0, size.cx, size.cy}, image));
            ASSERT_EQ(capturing.LastCaptureMethod(), CaptureMethod::kSharedMemory);
        }
        EXPECT_GT(OwnSharedMemorySegments().size(), before.size());
    }
    EXPECT_TRUE(client.WaitUntil([&] { return OwnSharedMemorySegments() == before; }))
        << "segments left: " << ::testing::PrintToString(OwnSharedMemorySegments());
}

INSTANTIATE_TEST_SUITE_P(BothMethods, CaptureMethodTest,
                         ::testing::Values(CaptureMethod::kSharedMemory, CaptureMethod::kGetImage),
                         [](const auto& info) {
                             return info.param == CaptureMethod::kSharedMemory ? "SharedMemory" : "GetImage";
                         });

using DesktopScreenTest = DesktopTest;

TEST_F(DesktopScreenTest, ReportsTheScreenTheHarnessMade)
{
    EXPECT_EQ(desktop().BitsPerPixel(), HarnessScreenDepth());
    const SIZE size = desktop().ScreenSize();
    EXPECT_EQ(size.cx, DisplayWidth(client.display(), DefaultScreen(client.display())));
    EXPECT_EQ(size.cy, DisplayHeight(client.display(), DefaultScreen(client.display())));
}

}  // namespace
}  // namespace platform::x11::testing
