// A System V shared-memory segment attached to the X server for MIT-SHM image transfers.
// Created private to this user (mode 0600) and marked for removal as soon as both sides have
// attached it, so that it cannot outlive the process.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <memory>

namespace platform::x11 {

class SharedMemorySegment {
public:
    // Null when the segment cannot be made or the server cannot attach it.
    static std::unique_ptr<SharedMemorySegment> Attach(const XConnection& connection, std::size_t sizeBytes);
    ~SharedMemorySegment();

    SharedMemorySegment(const SharedMemorySegment&) = delete;
    SharedMemorySegment& operator=(const SharedMemorySegment&) = delete;

    XShmSegmentInfo& Info() { return info_; }
    std::size_t SizeBytes() const { return sizeBytes_; }

    // Only Attach() makes segments.
    class AttachKey {
        friend class SharedMemorySegment;
        AttachKey() = default;
    };
    SharedMemorySegment(AttachKey, const XConnection& connection, const XShmSegmentInfo& info, std::size_t sizeBytes)
        : connection_(connection), info_(info), sizeBytes_(sizeBytes)
    {}

private:
    const XConnection& connection_;
    XShmSegmentInfo info_;
    std::size_t sizeBytes_;
};

}  // namespace platform::x11
