#include "platform/x11/x_connection.h"

#include <X11/Xlibint.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

namespace platform::x11 {
namespace {

// What the connection's error hooks record. It lives in the Display's own extension data, so it
// exists exactly as long as the Display and is freed by XCloseDisplay.
struct ErrorLog {
    unsigned long errorCount;
};

// Tags our record among the Display's extension data.
constexpr int kErrorLogTag = 0x45524C47;

ErrorLog* FindErrorLog(Display* display)
{
    XEDataObject object;
    object.display = display;
    XExtData* data = XFindOnExtensionList(XEHeadOfExtensionList(object), kErrorLogTag);
    return data == nullptr ? nullptr : reinterpret_cast<ErrorLog*>(data->private_data);
}

// Replaces Xlib's process-wide error handler for this Display only: the error is counted and
// goes no further (the process-wide handler may print it or end the program).
Bool CountError(Display* display, XErrorEvent*, xError*)
{
    if (ErrorLog* log = FindErrorLog(display)) {
        ++log->errorCount;
    }
    return False;
}

bool InstallErrorLog(Display* display)
{
    // Xlib frees both blocks with free() when the display closes.
    auto* log = static_cast<ErrorLog*>(std::calloc(1, sizeof(ErrorLog)));
    auto* data = static_cast<XExtData*>(std::calloc(1, sizeof(XExtData)));
    if (log == nullptr || data == nullptr) {
        std::free(log);
        std::free(data);
        return false;
    }
    data->number = kErrorLogTag;
    data->private_data = reinterpret_cast<XPointer>(log);
    XEDataObject object;
    object.display = display;
    XAddToExtensionList(XEHeadOfExtensionList(object), data);

    // Extension libraries set their own error converters when first used; load the ones this
    // backend uses first, so that ours replace theirs for every error code.
    int major = 0;
    int minor = 0;
    int eventBase = 0;
    int errorBase = 0;
    XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
    XShmQueryExtension(display);
    for (int code = 1; code < 256; ++code) {
        XESetWireToError(display, code, CountError);
    }
    return true;
}

}  // namespace

std::unique_ptr<XConnection> XConnection::Open(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        return nullptr;
    }
    auto connection = std::make_unique<XConnection>(OpenKey{}, display);
    if (!InstallErrorLog(display)) {
        return nullptr;
    }
    return connection;
}

unsigned long XConnection::ErrorCount() const
{
    const ErrorLog* log = FindErrorLog(display_.get());
    return log == nullptr ? 0 : log->errorCount;
}

bool ErrorScope::Failed() const
{
    XSync(connection_.display(), False);
    return connection_.ErrorCount() != errorsAtStart_;
}

}  // namespace platform::x11
