// How the screen's pixels are read: through a shared-memory segment (MIT-SHM), or over the
// connection (XGetImage).
#pragma once

namespace platform::x11 {

enum class CaptureMethod { kSharedMemory, kGetImage };

}  // namespace platform::x11
