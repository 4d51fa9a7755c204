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

}  // namespace

ScreenCapture::ScreenCapture(const XConnection& connection, CaptureMethod preferred)
    : connection_(connection), method_(CaptureMethod::kGetImage)
{
    if (preferred == CaptureMethod::kSharedMemory && XShmQueryExtension(connection.display())) {
        // A first segment proves that the server can attach ours (it cannot across machines
        // or some container boundaries); it grows when a larger capture needs it.
        segment_ = SharedMemorySegment::Attach(connection, 1);
        if (segment_) {
            method_ = CaptureMethod::kSharedMemory;
        }
    }
}

ScreenCapture::~ScreenCapture() = default;

bool ScreenCapture::Capture(const RECT& screenRect, Image& out)
{
    out = Image{};
    if (IsRectEmpty(screenRect) || screenRect.Width() > kMaxCaptureSidePx ||
        screenRect.Height() > kMaxCaptureSidePx) {
        return false;
    }
    Display* display = connection_.display();
    const int screenNumber = DefaultScreen(display);
    const RECT screen{0, 0, DisplayWidth(display, screenNumber), DisplayHeight(display, screenNumber)};
    const RECT onScreen = Intersect(screenRect, screen);

    Image captured;
    captured.width = screenRect.Width();
    captured.height = screenRect.Height();
    captured.pixels.assign(static_cast<std::size_t>(captured.width) * captured.height, 0);
    if (IsRectEmpty(onScreen)) {
        out = std::move(captured);  // wholly off the screen: all black
        return true;
    }
    const OwnedImage image = ReadScreen(onScreen);
    if (!image) {
        return false;
    }
    const PixelLayout layout = LayoutOf(*image);
    if (!IsSupported(layout)) {
        return false;
    }
    const int offsetX = onScreen.left - screenRect.left;
    const int offsetY = onScreen.top - screenRect.top;
    for (int y = 0; y < onScreen.Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(image->data) +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(image->bytes_per_line);
        ConvertRow(row, onScreen.Width(), layout, &captured.At(offsetX, offsetY + y));
    }
    out = std::move(captured);
    return true;
}

ScreenCapture::OwnedImage ScreenCapture::ReadScreen(const RECT& onScreen)
{
    if (method_ == CaptureMethod::kSharedMemory) {
        if (OwnedImage image = ReadThroughSharedMemory(onScreen)) {
            lastMethod_ = CaptureMethod::kSharedMemory;
            return image;
        }
    }
    lastMethod_ = CaptureMethod::kGetImage;
    return ReadThroughGetImage(onScreen);
}

ScreenCapture::OwnedImage ScreenCapture::ReadThroughSharedMemory(const RECT& onScreen)
{
    Display* display = connection_.display();
    const int screen = DefaultScreen(display);
    // The image's own header; its pixels live in the segment (XDestroyImage leaves them).
    OwnedImage image(XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                     nullptr, &segment_->Info(), onScreen.Width(), onScreen.Height()));
    if (!image) {
        return nullptr;
    }
    const std::size_t needed = static_cast<std::size_t>(image->bytes_per_line) * image->height;
    if (needed > segment_->SizeBytes()) {
        segment_.reset();
        segment_ = SharedMemorySegment::Attach(connection_, needed);
        if (!segment_) {
            method_ = CaptureMethod::kGetImage;
            return nullptr;
        }
        image->obdata = reinterpret_cast<char*>(&segment_->Info());
    }
    image->data = segment_->Info().shmaddr;
    const ErrorScope errors(connection_);
    const bool read = XShmGetImage(display, connection_.Root(), image.get(), onScreen.left, onScreen.top, AllPlanes);
    if (!read || errors.Failed()) {
        return nullptr;
    }
    return image;
}

ScreenCapture::OwnedImage ScreenCapture::ReadThroughGetImage(const RECT& onScreen)
{
    const ErrorScope errors(connection_);
    const auto width = static_cast<unsigned int>(onScreen.Width());
    const auto height = static_cast<unsigned int>(onScreen.Height());
    OwnedImage image(XGetImage(connection_.display(), connection_.Root(), onScreen.left, onScreen.top, width, height,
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
