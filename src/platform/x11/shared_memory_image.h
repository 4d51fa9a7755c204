// An image in the screen's format whose pixels live in a shared-memory segment, so that the X
// server writes a capture straight into this process's memory (MIT-SHM) instead of sending it
// over the connection. The segment and the image are kept from one capture to the next; the
// segment is replaced by a larger one when a capture needs more room than it has.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/win_types.h"
#include "platform/x11/shared_memory_segment.h"
#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <memory>
#include <utility>

namespace platform::x11 {

struct XImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
// An XImage that this process owns. For an image over shared memory it owns the header only:
// XDestroyImage leaves the segment's pixels alone.
using OwnedXImage = std::unique_ptr<XImage, XImageDeleter>;

class SharedMemoryImage {
public:
    // Null, with nothing left behind, when the server cannot attach a segment of ours (it
    // cannot across machines or some container boundaries).
    static std::unique_ptr<SharedMemoryImage> Create(const XConnection& connection);

    SharedMemoryImage(const SharedMemoryImage&) = delete;
    SharedMemoryImage& operator=(const SharedMemoryImage&) = delete;

    // The root window's pixels in the rectangle, which lies inside the screen: the image, sized
    // to the rectangle and valid until the next call. Null when the server refuses the read or
    // no segment large enough can be attached; the segment there is then kept for later reads.
    const XImage* Read(const RECT& onScreen);

    std::size_t CapacityBytes() const { return segment_->SizeBytes(); }

    // Only Create() makes images.
    class CreateKey {
        friend class SharedMemoryImage;
        CreateKey() = default;
    };
    SharedMemoryImage(CreateKey, const XConnection& connection, std::unique_ptr<SharedMemorySegment> segment,
                      OwnedXImage image)
        : connection_(connection), segment_(std::move(segment)), image_(std::move(image))
    {}

private:
    // Swaps in a segment of at least `sizeBytes` with an image over it; false (and the old pair
    // kept) when it cannot be attached.
    bool Grow(std::size_t sizeBytes);

    const XConnection& connection_;
    std::unique_ptr<SharedMemorySegment> segment_;
    OwnedXImage image_;  // over segment_'s memory, so it goes first
};

}  // namespace platform::x11
