// A desktop opened on the harness's display, beside the tests' own client.
#pragma once

#include "platform/x11/x11_desktop.h"
#include "test_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <variant>

// Points read as "(x, y)" in failure messages.
inline void PrintTo(const POINT& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

namespace platform::x11 {

// Names the method in test names and failure messages.
inline void PrintTo(CaptureMethod method, std::ostream* out)
{
    *out << (method == CaptureMethod::kSharedMemory ? "MIT-SHM" : "XGetImage");
}

}  // namespace platform::x11

namespace platform::x11::testing {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        X11DesktopOrStatus opened = OpenX11Desktop();
        if (auto* status = std::get_if<std::string>(&opened)) {
            FAIL() << *status;
        }
        desktop_ = std::move(std::get<std::unique_ptr<X11Desktop>>(opened));
    }

    X11Desktop& desktop() { return *desktop_; }

    // A point inside a window, in root coordinates, `offset` pixels from its inside corner.
    POINT PointIn(Window window, POINT offset) const
    {
        const RECT inside = client.InsideRect(window);
        return POINT{inside.left + offset.x, inside.top + offset.y};
    }

    TestClient client;

private:
    std::unique_ptr<X11Desktop> desktop_;
};

}  // namespace platform::x11::testing
