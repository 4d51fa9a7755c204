// Copies what the screen shows in a rectangle into a 32-bit image: through a shared-memory
// image kept between captures (MIT-SHM) when the server offers it, else by XGetImage over the
// connection.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"
#include "platform/x11/capture_method.h"
#include "platform/x11/pixel_layout.h"
#include "platform/x11/shared_memory_image.h"
#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>

#include <memory>
#include <optional>

namespace platform::x11 {

class ScreenCapture {
public:
    // Uses the preferred method when the server allows it, else XGetImage.
    ScreenCapture(const XConnection& connection, CaptureMethod preferred);
    ~ScreenCapture();

    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // The method used unless a capture needs a segment larger than can be attached.
    CaptureMethod Method() const { return sharedImage_ ? CaptureMethod::kSharedMemory : CaptureMethod::kGetImage; }
    // The method that the last capture reading the screen used; nullopt before the first one.
    std::optional<CaptureMethod> LastMethod() const { return lastMethod_; }

    // The screen inside the rectangle (right and bottom excluded), covering windows included,
    // as a top-down image of the rectangle's size; the part outside the screen is black. The
    // image's own buffer is reused when it is large enough. False with `out` emptied for an
    // empty or oversized rectangle or when the server does not hand out the pixels.
    bool Capture(const RECT& screenRect, Image& out);

private:
    // The pixels of a rectangle that lies inside the screen, or null; `fetched` owns them when
    // they came over the connection.
    const XImage* ReadScreen(const RECT& onScreen, OwnedXImage& fetched);
    OwnedXImage ReadThroughGetImage(const RECT& onScreen) const;
    PixelLayout LayoutOf(const XImage& image) const;

    const XConnection& connection_;
    std::unique_ptr<SharedMemoryImage> sharedImage_;  // null: XGetImage only
    std::optional<CaptureMethod> lastMethod_;
};

}  // namespace platform::x11
