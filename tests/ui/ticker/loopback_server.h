// A tiny HTTP server on 127.0.0.1 for tests, run by the test thread's event loop: it answers
// every request with one fixed response, or, when silent, accepts and never answers.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <string>

class LoopbackServer {
public:
    LoopbackServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { Accept(); });
    }

    enum class Length { Announced, Unannounced };

    // Every later request gets this body with this status; an unannounced length is only
    // known when the server closes the connection.
    void Serve(const std::string& body, int status = 200, Length length = Length::Announced)
    {
        m_response = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/plain\r\n";
        if (length == Length::Announced) {
            m_response += "Content-Length: " + QByteArray::number(static_cast<qsizetype>(body.size())) + "\r\n";
        }
        m_response += "Connection: close\r\n\r\n" + QByteArray(body.data(), static_cast<qsizetype>(body.size()));
        m_silent = false;
    }
    // Every later request is accepted and never answered.
    void BeSilent() { m_silent = true; }

    std::string Url(const char* path = "/tickertext/ticker.txt") const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + path;
    }
    int Requests() const { return m_requests; }

private:
    void Accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(&m_server);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_pending[socket] += socket->readAll();
                if (!m_pending[socket].contains("\r\n\r\n")) {
                    return;
                }
                ++m_requests;
                if (!m_silent) {
                    socket->write(m_response);
                    socket->disconnectFromHost();
                }
            });
        }
    }

    QTcpServer m_server;
    QByteArray m_response;
    bool m_silent = true;
    int m_requests = 0;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
