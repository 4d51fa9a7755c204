// The practice table's web server as a browser meets it: the page, the table's picture pixel for
// pixel, the live socket that pushes every new screen and status, and a click on the picture
// acting on the table exactly where the window program's would.
#include "site/web/practice_table_server.h"

#include "site/render/layout.h"
#include "site/render/table_renderer.h"
#include "site/web/page_frame.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QWebSocket>
#include <gtest/gtest.h>

#include <memory>

namespace site {
namespace {

// Runs the web server on a local port and talks to it as a browser would, over HTTP and a web
// socket, checking each answer against the server's own engine. The fixture starts a fresh server
// per test on a deal where south must bid at once, so the view stays still until a test clicks.
// Pictures are decoded and compared with a fresh rendering of the engine's current view. Signal
// spies do the waiting, since their waits run the Qt event loop that network traffic depends on.
constexpr int kWaitMs = 5000;

// Static because Qt keeps references to argc and argv for the application's whole life, and one
// process may hold only one application object.
QGuiApplication& Application()
{
    static int argc = 1;
    static char name[] = "practice_table_server_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return application;
}

// A table whose first deal waits for south's first-round bid, with the computer seats too slow
// to move during a test and no boxes.
EngineOptions SouthBidsFirst()
{
    EngineOptions options;
    // 10,000,000 ms is about 2.8 hours, far beyond the 5 second waits.
    options.paceMs = 10'000'000;
    options.boxRate = 0.0;
    // The loop has no bound: it ends at the first seed whose fresh engine, never ticked, already
    // shows south the order-up panel. The returned options carry that seed, so the server starts
    // from the same deal.
    for (options.seed = 1;; ++options.seed) {
        const PracticeEngine engine(options, nullptr);
        if (engine.AwaitingSouth() && engine.View().orderUpPanel) return options;
    }
}

int DifferingPixels(const QImage& shown, const TableView& view)
{
    const platform::Image expected = RenderPage(view, kFrameSize, kFrameTableOrigin);
    // -1 keeps a wrong size, or a PNG that failed to decode (width 0), from passing as 0
    // differences.
    if (shown.width() != expected.width || shown.height() != expected.height) return -1;
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) differing += (line[x] & 0xFFFFFFu) != expected.At(x, y);
    }
    return differing;
}

class PracticeTableServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application();
        m_server = std::make_unique<PracticeTableServer>(SouthBidsFirst(), nullptr);
        // Port 0 asks the system for a free port, so the addresses are built from the returned
        // one.
        m_port = m_server->Listen(0);
        ASSERT_NE(m_port, 0);
    }

    QByteArray Get(const QString& path, int* status, QByteArray* mimeType = nullptr)
    {
        QNetworkAccessManager network;
        // Declared after the manager so that it is destroyed first; the manager would otherwise
        // delete its child reply as well.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(Address("http") + path))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(finished.wait(kWaitMs)) << path.toStdString();
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (mimeType) *mimeType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        return reply->readAll();
    }

    QString Address(const QString& scheme) const { return scheme + "://127.0.0.1:" + QString::number(m_port); }

    // Only sends: the caller must wait for a resulting message before looking at the engine. The
    // press carries the time, the release does not.
    void Click(QWebSocket& socket, POINT gamePoint, std::int64_t timeMs)
    {
        const POINT page = GameToWindow(gamePoint, kFrameTableOrigin);
        const QString at = QString(R"("x":%1,"y":%2)").arg(page.x).arg(page.y);
        socket.sendTextMessage(QString(R"({"type":"down",%1,"t":%2})").arg(at).arg(timeMs));
        socket.sendTextMessage(QString(R"({"type":"up",%1})").arg(at));
    }

    std::unique_ptr<PracticeTableServer> m_server;
    quint16 m_port = 0;
};

TEST_F(PracticeTableServerTest, ServesThePageAndTheTablesPicturePixelForPixel)
{
    int status = 0;
    QByteArray mimeType;
    const QByteArray page = Get("/", &status, &mimeType);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(mimeType.startsWith("text/html"));
    EXPECT_TRUE(page.contains(R"(<img id="table" src="/frame.png" width="610" height="450")"));
    EXPECT_TRUE(page.contains("image-rendering: pixelated"));

    const QByteArray png = Get("/frame.png", &status, &mimeType);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(mimeType, "image/png");
    EXPECT_EQ(DifferingPixels(QImage::fromData(png, "PNG"), m_server->Engine().View()), 0);

    Get("/nothing", &status);
    EXPECT_EQ(status, 404);
    // A plain GET without the web socket upgrade.
    Get("/socket", &status);
    EXPECT_EQ(status, 400) << "the socket's address is no page";
}

TEST_F(PracticeTableServerTest, TheSocketPushesTheScreenAndCarriesClicksToTheTable)
{
    QWebSocket socket;
    // Both spies exist before the socket opens, so the messages pushed on connecting are recorded.
    QSignalSpy pictures(&socket, &QWebSocket::binaryMessageReceived);
    QSignalSpy statuses(&socket, &QWebSocket::textMessageReceived);
    socket.open(QUrl(Address("ws") + "/socket"));
    ASSERT_TRUE(pictures.wait(kWaitMs)) << "the current screen on connecting";
    // The status may have arrived during the wait for the picture, and wait() only notices new
    // signals, so the recorded ones are checked first.
    ASSERT_TRUE(!statuses.isEmpty() || statuses.wait(kWaitMs));
    EXPECT_EQ(
        DifferingPixels(QImage::fromData(pictures.takeFirst().at(0).toByteArray(), "PNG"), m_server->Engine().View()),
        0);
    const QJsonObject status = QJsonDocument::fromJson(statuses.takeFirst().at(0).toString().toUtf8()).object();
    EXPECT_EQ(status.value("dealer").toString(), "East");
    EXPECT_EQ(status.value("us").toInt(), 0);
    EXPECT_TRUE(status.value("calls").toArray().isEmpty());

    // Messages that are not the page's own change nothing.
    socket.sendTextMessage(R"({"type":"down","x":1e300,"y":5,"t":1})");
    // The socket keeps messages in order, so both bad ones have been received before the click
    // that follows them.
    socket.sendTextMessage("{}");
    // South passes on the order-up panel: "Pass" is at game point (363, 101).
    Click(socket, POINT{363, 101}, 1000);
    ASSERT_TRUE(pictures.wait(kWaitMs)) << "the panel went: a new screen";
    // The first picture was taken out above, so this is the one pushed after the click.
    EXPECT_EQ(
        DifferingPixels(QImage::fromData(pictures.takeFirst().at(0).toByteArray(), "PNG"), m_server->Engine().View()),
        0);
    EXPECT_FALSE(m_server->Engine().View().orderUpPanel);
    ASSERT_EQ(m_server->Engine().CurrentDeal().Calls().size(), 1u);
    // A first-round call with no suit is a pass.
    EXPECT_EQ(m_server->Engine().CurrentDeal().Calls()[0], (BidCall{kSouth, 1, kNoSuit, false}));
    ASSERT_TRUE(!statuses.isEmpty() || statuses.wait(kWaitMs));
    // The last status is taken, as it is the newest if several came.
    const QJsonObject after = QJsonDocument::fromJson(statuses.takeLast().at(0).toString().toUtf8()).object();
    const QJsonArray calls = after.value("calls").toArray();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].toObject().value("seat").toString(), "South");
    EXPECT_EQ(calls[0].toObject().value("suit").toString(), "");
    EXPECT_EQ(m_server->Engine().IgnoredActions(), 0);
}

}  // namespace
}  // namespace site
