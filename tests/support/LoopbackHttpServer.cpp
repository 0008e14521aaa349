/*
 * Plays the server side of one HTTP exchange. The constructor starts listening, and arriving data
 * collects in m_received until the head and the announced body are complete; only then is the
 * chosen answer given. Everything is driven by socket signals, so the thread that owns the object
 * must run an event loop. A test should read the public fields only after the exchange.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

namespace testsupport {

LoopbackHttpServer::LoopbackHttpServer(Answer answer)
    : m_answer(answer)
{
    // No port is given, so the system picks a free one and tests can run side by side. baseAddress
    // depends on this having been done.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // The socket is a child of m_server and is deleted with it.
        m_socket = m_server.nextPendingConnection();
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { onData(); });
    });
}

QString LoopbackHttpServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LoopbackHttpServer::onData()
{
    // A request can arrive in several pieces. Each call adds to the buffer and parses it from the
    // start again.
    m_received += m_socket->readAll();
    const int headEnd = m_received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QList<QByteArray> lines = m_received.left(headEnd).split('\n');
    requestLine = lines.first().trimmed();
    headers.clear();
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Without this header the value is empty and converts to 0, so the request is complete at the
    // end of its head.
    const qint64 length = headers.value("content-length").toLongLong();
    if (m_received.size() - (headEnd + 4) < length)
        return;
    body = m_received.mid(headEnd + 4, length);
    switch (m_answer) {
    case Answer::Location:
        m_socket->write("HTTP/1.1 200 OK\r\nLocation: /reports/42\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Closes only after the pending answer has been sent, whereas abort below drops the
        // connection at once.
        m_socket->disconnectFromHost();
        break;
    case Answer::NoLocation:
        m_socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        m_socket->disconnectFromHost();
        break;
    case Answer::CloseWithoutAnswer:
        m_socket->abort();
        break;
    case Answer::Silent:
        break;
    }
}

} // namespace testsupport
