// Copies what the screen shows in a rectangle into a 32-bit image: through a shared-memory
// segment (MIT-SHM) when the server offers it, else by XGetImage over the connection.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"
#include "platform/x11/capture_method.h"
#include "platform/x11/pixel_layout.h"
#include "platform/x11/shared_memory_segment.h"
#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
    CaptureMethod Method() const { return method_; }
    // The method that the last capture reading the screen used; nullopt before the first one.
    std::optional<CaptureMethod> LastMethod() const { return lastMethod_; }

    // The screen inside the rectangle (right and bottom excluded), covering windows included,
    // as a top-down image of the rectangle's size; the part outside the screen is black.
    // False with `out` emptied for an empty or oversized rectangle or when the server does not
    // hand out the pixels.
    bool Capture(const RECT& screenRect, Image& out);

private:
    struct XImageDeleter {
        void operator()(XImage* image) const { XDestroyImage(image); }
    };
    using OwnedImage = std::unique_ptr<XImage, XImageDeleter>;

    // The pixels of a rectangle that lies inside the screen.
    OwnedImage ReadScreen(const RECT& onScreen);
    OwnedImage ReadThroughSharedMemory(const RECT& onScreen);
    OwnedImage ReadThroughGetImage(const RECT& onScreen);
    PixelLayout LayoutOf(const XImage& image) const;

    const XConnection& connection_;
    CaptureMethod method_;
    std::optional<CaptureMethod> lastMethod_;
    std::unique_ptr<SharedMemorySegment> segment_;
};

}  // namespace platform::x11
