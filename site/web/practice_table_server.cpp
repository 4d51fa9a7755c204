/*
 * Serves the page, the picture and the sockets from one cached frame and status. A press or
 * release arrives in OnText and goes to the session, which calls back into Publish once the table
 * has moved; Publish renews the caches and SendAll pushes what changed to the connected pages.
 * They all show and drive the same single table.
 */
#include "site/web/practice_table_server.h"

#include "site/web/mouse_message.h"
#include "site/web/page_frame.h"
#include "site/web/table_status.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>

#include <algorithm>

namespace site {
namespace {

constexpr char kSocketPath[] = "/socket";

QByteArray PageHtml()
{
    // The ":/" prefix names a Qt resource built into the program, so the page does not depend on
    // the working directory.
    QFile file(":/site/web/page/index.html");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture changes while its address stays the same, so the browser is told not to keep a copy.
QHttpServerResponse Uncached(QByteArray mimeType, QByteArray body)
{
    QHttpServerResponse response(std::move(mimeType), std::move(body));
    response.setHeader("Cache-Control", "no-store");
    return response;
}

}  // namespace

PracticeTableServer::PracticeTableServer(const EngineOptions& options, std::ostream* log)
{
    m_session = std::make_unique<PracticeTableSession>(options, log, kFrameTableOrigin, "practice_table_web",
                                                       [this] { Publish(); });
    // The session does not call back for the first screen, so the caches are filled here, before a
    // route or a new socket can ask for them.
    m_shownView = m_session->Engine().View();
    m_framePng = FramePng(m_shownView);
    m_statusJson = QJsonDocument(TableStatus(m_session->Engine())).toJson(QJsonDocument::Compact);

    m_http.route("/", [] { return Uncached("text/html; charset=utf-8", PageHtml()); });
    m_http.route("/frame.png", [this] { return Uncached("image/png", m_framePng); });
    // The server upgrades a WebSocket request only when a route takes it and writes nothing back.
    m_http.route(kSocketPath, [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0) {
            responder.write(QHttpServerResponder::StatusCode::BadRequest);
        }
    });
    QObject::connect(&m_http, &QHttpServer::newWebSocketConnection, &m_socketContext, [this] { AcceptSockets(); });
}

quint16 PracticeTableServer::Listen(quint16 port) { return m_http.listen(QHostAddress::LocalHost, port); }

void PracticeTableServer::Publish()
{
    const TableView view = m_session->Engine().View();
    // The callback also comes after steps that change nothing visible; comparing first saves
    // rendering, encoding and sending an identical picture. The status is compared separately, so
    // a change in it alone sends only text.
    if (!(view == m_shownView)) {
        m_shownView = view;
        m_framePng = FramePng(view);
        SendAll(m_framePng, true);
    }
    const QByteArray status = QJsonDocument(TableStatus(m_session->Engine())).toJson(QJsonDocument::Compact);
    if (status != m_statusJson) {
        m_statusJson = status;
        SendAll(m_statusJson, false);
    }
}

void PracticeTableServer::AcceptSockets()
{
    while (m_http.hasPendingWebSocketConnections()) {
        // The deleter is deleteLater because a socket is dropped from within its own disconnected
        // signal, where deleting it at once would destroy the sender while it is still emitting.
        SocketPtr socket(m_http.nextPendingWebSocketConnection().release());
        if (!socket) continue;
        // The signal reports sockets for the whole server, so the path is checked here as well as
        // in the route.
        if (socket->requestUrl().path() != kSocketPath) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            continue;  // deleted later, after the close has gone out
        }
        // The lambda below needs a plain pointer, since ownership moves into m_sockets at the end
        // of the loop.
        QWebSocket* raw = socket.get();
        QObject::connect(raw, &QWebSocket::textMessageReceived, &m_socketContext,
                         [this](const QString& text) { OnText(text); });
        QObject::connect(raw, &QWebSocket::disconnected, &m_socketContext, [this, raw] { Forget(raw); });
        // A new page starts with the current picture and status; after that it receives only
        // changes through SendAll.
        raw->sendBinaryMessage(m_framePng);
        raw->sendTextMessage(QString::fromUtf8(m_statusJson));
        m_sockets.push_back(std::move(socket));
    }
}

void PracticeTableServer::Forget(QWebSocket* socket)
{
    std::erase_if(m_sockets, [socket](const SocketPtr& kept) { return kept.get() == socket; });
}

void PracticeTableServer::OnText(const QString& text)
{
    const std::optional<MouseMessage> message = ParseMouseMessage(text.toUtf8(), kFrameSize);
    // A message that fails the checks is dropped and the connection stays open.
    if (!message) return;
    if (message->kind == MouseMessage::Kind::kDown) {
        m_session->ButtonDown(message->point, message->timeMs);
    } else {
        m_session->ButtonUp(message->point);
    }
}

void PracticeTableServer::SendAll(const QByteArray& message, bool binary)
{
    for (const SocketPtr& socket : m_sockets) {
        if (binary) {
            socket->sendBinaryMessage(message);
        } else {
            socket->sendTextMessage(QString::fromUtf8(message));
        }
    }
}

}  // namespace site
