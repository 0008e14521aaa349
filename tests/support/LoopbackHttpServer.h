#pragma once
// A one-request HTTP server on 127.0.0.1 for tests of the report upload: it
// records the request and answers as told.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace testsupport {

class LoopbackHttpServer : public QObject {
public:
    enum class Answer {
        Location,           // 200 with "Location: /reports/42"
        NoLocation,         // 200 without Location
        CloseWithoutAnswer, // drops the connection after the request
        Silent,             // never answers
    };

    explicit LoopbackHttpServer(Answer answer);
    QString baseAddress() const;
    quint16 port() const { return m_server.serverPort(); }

    QByteArray requestLine;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

private:
    void onData();

    Answer m_answer;
    QTcpServer m_server;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_received;
};

} // namespace testsupport
