// One connection to an X server. It counts the protocol errors that its requests cause, so that
// a request on a window that has gone is a failed result here and never reaches Xlib's
// process-wide error handler (which may print it or end the program).
//
// Thread rule: not thread-safe. The owner serialises every use of the connection and of the
// Display it hands out (X11Desktop holds one mutex around it).
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace platform::x11 {

class XConnection {
public:
    // Opens the named display (empty: the DISPLAY variable's); null when it cannot be opened.
    static std::unique_ptr<XConnection> Open(const std::string& displayName);

    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return display_.get(); }
    Window Root() const { return DefaultRootWindow(display_.get()); }
    std::string Name() const { return DisplayString(display_.get()); }

    // Protocol errors met so far on this connection.
    unsigned long ErrorCount() const;

    // Only Open() makes connections.
    class OpenKey {
        friend class XConnection;
        OpenKey() = default;
    };
    XConnection(OpenKey, Display* display) : display_(display) {}

private:
    struct DisplayCloser {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };

    std::unique_ptr<Display, DisplayCloser> display_;
};

// Watches the requests made during its life. Failed() waits until the server has answered every
// request sent so far, so that errors of requests without a reply are seen too.
class ErrorScope {
public:
    explicit ErrorScope(const XConnection& connection)
        : connection_(connection), errorsAtStart_(connection.ErrorCount())
    {}
    bool Failed() const;

private:
    const XConnection& connection_;
    unsigned long errorsAtStart_;
};

}  // namespace platform::x11
