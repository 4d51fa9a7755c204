/*
 * Runs ReadScreenDpi against a live X server while a second connection changes the root window's
 * resource text. The resource value is expected to win when it can be read, and the physical size
 * to apply otherwise.
 */
#include "platform/x11/screen_dpi.h"
#include "test_client.h"

#include <X11/Xatom.h>

#include <string>

namespace platform::x11::testing {
namespace {

// The root window's resource text, as the desktop's settings daemon publishes it; removed again
// when the test ends.
class RootResources {
public:
    explicit RootResources(const TestClient& client) : client_(client) {}
    ~RootResources()
    {
        XDeleteProperty(client_.display(), client_.Root(), XA_RESOURCE_MANAGER);
        XSync(client_.display(), False);
    }
    RootResources(const RootResources&) = delete;
    RootResources& operator=(const RootResources&) = delete;

    void Set(const std::string& text) const
    {
        XChangeProperty(client_.display(), client_.Root(), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        // Waits until the server has processed the change. Without it the request could still sit
        // in this connection's buffer when ReadScreenDpi looks.
        XSync(client_.display(), False);
    }

private:
    // Not owned: the client must outlive this object, whose destructor still uses the connection.
    // Declaring the client first ensures that.
    const TestClient& client_;
};

// The physical size gives 1920 * 25.4 / 488 = 99.9 and 1080 * 25.4 / 274 = 100.1, both rounded to
// 100.
TEST(ServerDpiTest, TheXftResourceWinsOverTheScreensPhysicalSize)
{
    TestClient client;
    RootResources resources(client);

    // The harness's Xvfb: 1920 x 1080 pixels on 488 x 274 millimetres.
    EXPECT_EQ(ReadScreenDpi(), (ScreenDpi{100, 100}));

    resources.Set("Xft.antialias:\t1\nXft.dpi:\t144\n");
    EXPECT_EQ(ReadScreenDpi(), (ScreenDpi{144, 144}));

    resources.Set("Xft.dpi:\tnone\n");
    EXPECT_EQ(ReadScreenDpi(), (ScreenDpi{100, 100})) << "an unreadable resource leaves the physical size";
}

TEST(ServerDpiTest, ADisplayThatCannotBeOpenedGivesNothing) { EXPECT_EQ(ReadScreenDpi(":4095"), std::nullopt); }

}  // namespace
}  // namespace platform::x11::testing
