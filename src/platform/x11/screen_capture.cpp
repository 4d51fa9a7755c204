#include "platform/x11/screen_capture.h"

#include <algorithm>
#include <cstdint>

namespace platform::x11 {
namespace {

// Larger rectangles are refused rather than allocated: no screen is this big.
constexpr int kMaxCaptureSidePx = 1 << 15;
// Indexed-colour visuals deeper than this are not read.
constexpr int kMaxPaletteDepth = 12;

RECT Intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool HasMasks(const Visual& visual) { return visual.c_class == TrueColor || visual.c_class == DirectColor; }

// Converts the whole of the server's image into `out`, its top-left pixel at `offset`.
void CopyRows(const XImage& image, const PixelLayout& layout, POINT offset, Image& out)
{
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(image.data) +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(image.bytes_per_line);
        ConvertRow(row, image.width, layout, &out.At(offset.x, offset.y + y));
    }
}

}  // namespace

ScreenCapture::ScreenCapture(const XConnection& connection, CaptureMethod preferred) : connection_(connection)
{
    if (preferred == CaptureMethod::kSharedMemory && XShmQueryExtension(connection.display())) {
        sharedImage_ = SharedMemoryImage::Create(connection);
    }
}

ScreenCapture::~ScreenCapture() = default;

bool ScreenCapture::Capture(const RECT& screenRect, Image& out)
{
    if (IsRectEmpty(screenRect) || screenRect.Width() > kMaxCaptureSidePx || screenRect.Height() > kMaxCaptureSidePx) {
        out = Image{};
        return false;
    }
    Display* display = connection_.display();
    const int screenNumber = DefaultScreen(display);
    const RECT screen{0, 0, DisplayWidth(display, screenNumber), DisplayHeight(display, screenNumber)};
    const RECT onScreen = Intersect(screenRect, screen);

    OwnedXImage fetched;
    const XImage* image = nullptr;
    PixelLayout layout;
    if (!IsRectEmpty(onScreen)) {
        image = ReadScreen(onScreen, fetched);
        if (image != nullptr) {
            layout = LayoutOf(*image);
        }
        if (image == nullptr || !IsSupported(layout)) {
            out = Image{};
            return false;
        }
    }
    // The caller's buffer serves again when it has the room; every pixel is written below.
    out.width = screenRect.Width();
    out.height = screenRect.Height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    if (onScreen != screenRect) {
        std::fill(out.pixels.begin(), out.pixels.end(), 0u);  // black beyond the screen's edges
    }
    if (image == nullptr) {
        return true;  // wholly off the screen
    }
    CopyRows(*image, layout, POINT{onScreen.left - screenRect.left, onScreen.top - screenRect.top}, out);
    return true;
}

const XImage* ScreenCapture::ReadScreen(const RECT& onScreen, OwnedXImage& fetched)
{
    if (sharedImage_) {
        if (const XImage* image = sharedImage_->Read(onScreen)) {
            lastMethod_ = CaptureMethod::kSharedMemory;
            return image;
        }
    }
    fetched = ReadThroughGetImage(onScreen);
    if (fetched) {
        lastMethod_ = CaptureMethod::kGetImage;
    }
    return fetched.get();
}

OwnedXImage ScreenCapture::ReadThroughGetImage(const RECT& onScreen) const
{
    const ErrorScope errors(connection_);
    const auto width = static_cast<unsigned int>(onScreen.Width());
    const auto height = static_cast<unsigned int>(onScreen.Height());
    OwnedXImage image(XGetImage(connection_.display(), connection_.Root(), onScreen.left, onScreen.top, width, height,
                                AllPlanes, ZPixmap));
    if (!image || errors.Failed()) {
        return nullptr;
    }
    return image;
}

PixelLayout ScreenCapture::LayoutOf(const XImage& image) const
{
    Display* display = connection_.display();
    const int screen = DefaultScreen(display);
    const Visual& visual = *DefaultVisual(display, screen);
    PixelLayout layout;
    layout.bitsPerPixel = image.bits_per_pixel;
    layout.mostSignificantByteFirst = image.byte_order == MSBFirst;
    layout.redMask = static_cast<std::uint32_t>(visual.red_mask);
    layout.greenMask = static_cast<std::uint32_t>(visual.green_mask);
    layout.blueMask = static_cast<std::uint32_t>(visual.blue_mask);
    const int depth = DefaultDepth(display, screen);
    if (!HasMasks(visual) && depth <= kMaxPaletteDepth) {
        // Indexed colour: look every pixel value up in the screen's colour map.
        std::vector<XColor> colours(std::size_t{1} << depth);
        for (std::size_t value = 0; value < colours.size(); ++value) {
            colours[value].pixel = value;
        }
        XQueryColors(display, DefaultColormap(display, screen), colours.data(), static_cast<int>(colours.size()));
        for (const XColor& colour : colours) {
            layout.palette.push_back((static_cast<std::uint32_t>(colour.red >> 8) << 16) |
                                     (static_cast<std::uint32_t>(colour.green >> 8) << 8) |
                                     static_cast<std::uint32_t>(colour.blue >> 8));
        }
    }
    return layout;
}

}  // namespace platform::x11
