#include "platform/x11/shared_memory_segment.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform::x11 {
namespace {

constexpr int kOwnerReadWrite = 0600;

}  // namespace

std::unique_ptr<SharedMemorySegment> SharedMemorySegment::Attach(const XConnection& connection, std::size_t sizeBytes)
{
    XShmSegmentInfo info{};
    info.shmid = shmget(IPC_PRIVATE, sizeBytes, IPC_CREAT | kOwnerReadWrite);
    if (info.shmid < 0) {
        return nullptr;
    }
    void* address = shmat(info.shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(info.shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    info.shmaddr = static_cast<char*>(address);
    info.readOnly = False;

    const ErrorScope errors(connection);
    const bool attached = XShmAttach(connection.display(), &info) != 0;
    const bool failed = errors.Failed();  // waits until the server has attached (or refused)
    // Both sides hold it now (or never will): let the system remove it when they let go.
    shmctl(info.shmid, IPC_RMID, nullptr);
    if (!attached || failed) {
        shmdt(address);
        return nullptr;
    }
    return std::make_unique<SharedMemorySegment>(AttachKey{}, connection, info, sizeBytes);
}

SharedMemorySegment::~SharedMemorySegment()
{
    XShmDetach(connection_.display(), &info_);
    XSync(connection_.display(), False);
    shmdt(info_.shmaddr);
}

}  // namespace platform::x11
