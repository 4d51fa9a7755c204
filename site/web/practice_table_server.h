// The practice table as a web page on the loopback address: "/" is the page, "/frame.png" the
// table's current picture, and a WebSocket at "/socket" pushes every new picture (binary PNG) and
// status (JSON text) to the page and carries its mouse presses and releases back to the table.
// Thread rule: Qt objects; use it only from the thread that runs the event loop.
#pragma once

#include "site/render/table_view.h"
#include "site/session/practice_table_session.h"

#include <QByteArray>
#include <QHttpServer>
#include <QObject>
#include <QWebSocket>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace site {

class PracticeTableServer {
public:
    // log: the decision log stream, kept alive by the caller; null for none.
    PracticeTableServer(const EngineOptions& options, std::ostream* log);

    // Listens on 127.0.0.1 at `port` (0: a free port). The port listened on, or 0 on failure.
    quint16 Listen(quint16 port);

    const PracticeEngine& Engine() const { return m_session->Engine(); }

private:
    struct DeleteLater {
        void operator()(QWebSocket* socket) const { socket->deleteLater(); }
    };
    using SocketPtr = std::unique_ptr<QWebSocket, DeleteLater>;

    void Publish();
    void AcceptSockets();
    void Forget(QWebSocket* socket);
    void OnText(const QString& text);
    void SendAll(const QByteArray& message, bool binary);

    QHttpServer m_http;
    std::vector<SocketPtr> m_sockets;
    TableView m_shownView;
    QByteArray m_framePng;
    QByteArray m_statusJson;
    // Last but one, so that its timer stops before the rest goes.
    std::unique_ptr<PracticeTableSession> m_session;
    // The context of the sockets' connections, which call back into this object. It goes first,
    // and with it those connections: the HTTP server's end closes the sockets still open, and
    // their signals must not reach the members that have gone before it.
    QObject m_socketContext;
};

}  // namespace site
