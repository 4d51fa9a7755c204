#include "platform/x11/shared_memory_image.h"

#include <X11/extensions/XShm.h>

#include <optional>
#include <utility>

namespace platform::x11 {
namespace {

// The first segment only proves that the server can attach ours; captures grow it.
constexpr std::size_t kFirstSegmentBytes = 4096;

// A header in the screen's format over the segment's memory. Its size is set per read.
OwnedXImage MakeImage(const XConnection& connection, SharedMemorySegment& segment)
{
    Display* display = connection.display();
    const int screen = DefaultScreen(display);
    OwnedXImage image(XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                      nullptr, &segment.Info(), 1, 1));
    if (image) {
        image->data = segment.Info().shmaddr;
    }
    return image;
}

struct SegmentWithImage {
    std::unique_ptr<SharedMemorySegment> segment;
    OwnedXImage image;
};

// A new segment of the size with an image header over it; nullopt (nothing kept) when either
// cannot be made.
std::optional<SegmentWithImage> AttachWithImage(const XConnection& connection, std::size_t sizeBytes)
{
    SegmentWithImage made{SharedMemorySegment::Attach(connection, sizeBytes), nullptr};
    if (!made.segment) {
        return std::nullopt;
    }
    made.image = MakeImage(connection, *made.segment);
    if (!made.image) {
        return std::nullopt;
    }
    return made;
}

// Bytes per row of an image of the width, padded as the server pads the rows it writes.
std::size_t RowBytes(const XImage& image, int widthPx)
{
    const std::size_t bits = static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(image.bits_per_pixel);
    const auto pad = static_cast<std::size_t>(image.bitmap_pad);
    return (bits + pad - 1) / pad * pad / 8;
}

}  // namespace

std::unique_ptr<SharedMemoryImage> SharedMemoryImage::Create(const XConnection& connection)
{
    std::optional<SegmentWithImage> made = AttachWithImage(connection, kFirstSegmentBytes);
    if (!made) {
        return nullptr;
    }
    return std::make_unique<SharedMemoryImage>(CreateKey{}, connection, std::move(made->segment),
                                               std::move(made->image));
}

bool SharedMemoryImage::Grow(std::size_t sizeBytes)
{
    std::optional<SegmentWithImage> made = AttachWithImage(connection_, sizeBytes);
    if (!made) {
        return false;
    }
    // The old header goes before the old segment it lies over.
    image_ = std::move(made->image);
    segment_ = std::move(made->segment);
    return true;
}

const XImage* SharedMemoryImage::Read(const RECT& onScreen)
{
    const std::size_t rowBytes = RowBytes(*image_, onScreen.Width());
    const std::size_t neededBytes = rowBytes * static_cast<std::size_t>(onScreen.Height());
    if (neededBytes > segment_->SizeBytes() && !Grow(neededBytes)) {
        return nullptr;
    }
    // XShmGetImage takes the size from the image and writes rows of the server's padding, which
    // RowBytes follows.
    image_->width = onScreen.Width();
    image_->height = onScreen.Height();
    image_->bytes_per_line = static_cast<int>(rowBytes);
    // The read waits for its reply: a refused one (an error) gives false here.
    if (!XShmGetImage(connection_.display(), connection_.Root(), image_.get(), onScreen.left, onScreen.top,
                      AllPlanes)) {
        return nullptr;
    }
    return image_.get();
}

}  // namespace platform::x11
