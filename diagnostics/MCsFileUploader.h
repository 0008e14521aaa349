#pragma once
// Sends one crash report archive to the report server as a multipart form
// (fields "action" = "file_upload", "sfile" = the archive, "password",
// "description", "email") in one POST. The server accepts a report by
// answering without error and with a "Location" header; anything else is
// reported through finished() as an error.

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkReply;

namespace diagnostics {

class MCsFileUploadHelper;

class MCsFileUploader : public QObject {
    Q_OBJECT
public:
    // baseAddress like "https://reports.example.com", path like "/pdf_report.php".
    MCsFileUploader(const QString &baseAddress, const QString &path, QObject *parent = nullptr);
    ~MCsFileUploader() override;

    // The report server of this build (empty when it sends no reports) and
    // the path of its upload page.
    static QString buildServerAddress();
    static QString buildServerPath();

    // The upload password; by default the build's. It is sent, never logged.
    void setPassword(const QString &password) { m_password = password; }
    bool isRunning() const { return m_running; }

    // The multipart body around the file, separated by boundary B; the file
    // is named by its base name alone.
    static QByteArray formHead(const QByteArray &boundary, const QString &fileName);
    static QByteArray formTail(const QByteArray &boundary, const QString &password, const QString &description,
                               const QString &email);

signals:
    void started();
    void progress(qint64 bytesSent, qint64 bytesTotal);
    // error and aborted are exclusive; text is the report's address on
    // success, else the reason.
    void finished(bool error, bool aborted, const QString &text);

public slots:
    void upload(const QString &fileName, const QString &email, const QString &description);
    void abort();

private slots:
    void replyFinished();

private:
    std::unique_ptr<MCsFileUploadHelper> m_body;
    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    QString m_address;
    bool m_aborted = false;
    bool m_running = false;
    QString m_baseAddress;
    QString m_path;
    QString m_password;
};

} // namespace diagnostics
