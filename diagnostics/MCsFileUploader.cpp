/*
 * Posts a report archive as a multipart form and turns the server's reply into one finished()
 * signal. upload() wraps the file between formHead() and formTail() in a streaming body, which
 * m_reply reads while the request runs. Completion and abort() both lead to replyFinished(), which
 * clears the running state before it reports the outcome. Failures found before the post emit
 * finished() straight from upload(), without started().
 */
#include "MCsFileUploader.h"

#include "MCsFileUploadHelper.h"
#include "ReportServerSettings.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>

#include <limits>

namespace diagnostics {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// The leading line break ends the previous part's content and is not part of it. Boundary "B"
// gives a line "--B" between two parts.
QByteArray separator(const QByteArray &boundary)
{
    return kCrLf + "--" + boundary + kCrLf;
}

// The two dashes after the boundary mark the end of the whole form.
QByteArray closing(const QByteArray &boundary)
{
    return kCrLf + "--" + boundary + "--" + kCrLf;
}

// The empty line ends the part's headers, so the caller appends the value directly.
QByteArray field(const char *name)
{
    return QByteArrayLiteral("Content-Disposition: form-data; name=\"") + name + "\"\r\n\r\n";
}

// The Host header names the port too when it is not the scheme's default.
QByteArray hostHeader(const QUrl &address)
{
    QByteArray host = address.host(QUrl::FullyEncoded).toUtf8();
    // QUrl::port() gives -1 when the address names no port; an address with port 8443 yields
    // "host:8443".
    if (address.port() != -1)
        host += ':' + QByteArray::number(address.port());
    return host;
}

} // namespace

MCsFileUploader::MCsFileUploader(const QString &baseAddress, const QString &path, QObject *parent)
    : QObject(parent)
    , m_baseAddress(baseAddress)
    , m_path(path)
    , m_password(QStringLiteral(PDFVELLIX_REPORT_PASSWORD))
{
}

MCsFileUploader::~MCsFileUploader()
{
    // Disconnecting comes first because abort() emits finished(), which would run replyFinished()
    // on an object being destroyed. The reply is deleted here, while the m_body it reads from
    // still exists.
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        delete m_reply;
    }
}

QString MCsFileUploader::buildServerAddress()
{
    return QStringLiteral(PDFVELLIX_REPORT_URL);
}

QString MCsFileUploader::buildServerPath()
{
    return QStringLiteral(PDFVELLIX_REPORT_PATH);
}

QByteArray MCsFileUploader::formHead(const QByteArray &boundary, const QString &fileName)
{
    // Only the archive's own name is sent: its folders would name the user.
    // A quote or line break cannot end the header early.
    QString name = QFileInfo(fileName).fileName();
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // The first delimiter has no line break before it, as nothing precedes it. The head ends with
    // the empty line after the file part's headers, so the archive's bytes must follow at once.
    return "--" + boundary + kCrLf + field("action") + "file_upload" + separator(boundary)
        + "Content-Disposition: form-data; name=\"sfile\"; filename=\"" + name.toUtf8() + "\"\r\n"
        + "Content-Type: application/octet-stream\r\n\r\n";
}

QByteArray MCsFileUploader::formTail(const QByteArray &boundary, const QString &password, const QString &description,
                                     const QString &email)
{
    // Starts with a separator because it directly follows the last file byte.
    return separator(boundary) + field("password") + password.toUtf8() + separator(boundary) + field("description")
        + description.toUtf8() + separator(boundary) + field("email") + email.toUtf8() + closing(boundary);
}

void MCsFileUploader::upload(const QString &fileName, const QString &email, const QString &description)
{
    // A call during a running upload is dropped without a signal; the upload under way goes on
    // unchanged.
    if (m_running)
        return;
    m_aborted = false;
    if (m_baseAddress.isEmpty()) {
        emit finished(true, false, tr("Error: this build has no crash report server"));
        return;
    }
    // The two dashes belong to the boundary itself: for the number 123 the header announces
    // "--123" and the delimiter lines read "----123". Head, tail and Content-Type must share this
    // one value.
    const QByteArray boundary = "--" + QByteArray::number(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
    m_address = m_baseAddress + m_path;
    const QUrl url(m_address);

    QNetworkRequest request(url);
    request.setRawHeader("Host", hostHeader(url));
    request.setRawHeader("User-Agent", "Mozilla/5.0 (Windows; U; Windows NT 5.1; ru; rv:1.9.1.3) Gecko/20090824 "
                                       "Firefox/3.5.3 (.NET CLR 3.5.30729)");
    request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    request.setRawHeader("Accept-Language", "ru,en-us;q=0.7,en;q=0.3");
    // Setting this header by hand turns off Qt's automatic decompression, which has no effect here
    // because only the Location header of the answer is read.
    request.setRawHeader("Accept-Encoding", "gzip,deflate");
    request.setRawHeader("Accept-Charset", "windows-1251,utf-8;q=0.7,*;q=0.7");
    request.setRawHeader("Keep-Alive", "300");
    request.setRawHeader("Connection", "keep-alive");
    request.setRawHeader("Referer", m_address.toUtf8());
    request.setRawHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    // The server's answer is read as it is: a redirection's "Location" is
    // the report's address, not a page to fetch.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    m_body = std::make_unique<MCsFileUploadHelper>(fileName, formHead(boundary, fileName),
                                                   formTail(boundary, m_password, description, email));
    if (!m_body->open(QIODevice::ReadOnly)) {
        m_body.reset();
        emit finished(true, false, tr("Error: can't open file %1").arg(fileName));
        return;
    }
    // The body is sequential, so without a known length Qt would buffer it all before sending. The
    // size includes the file only once the body is open.
    request.setHeader(QNetworkRequest::ContentLengthHeader, m_body->size());
    // The reply does not own the body: m_body has to stay open and alive until the reply has
    // finished.
    m_reply = m_network.post(request, m_body.get());
    connect(m_reply, &QNetworkReply::uploadProgress, this, &MCsFileUploader::progress);
    connect(m_reply, &QNetworkReply::finished, this, &MCsFileUploader::replyFinished);
    m_running = true;
    emit started();
}

void MCsFileUploader::abort()
{
    // Set before the reply is aborted, because that call emits finished() and replyFinished()
    // reads the flag. With no upload running the flag has no effect, as upload() resets it.
    m_aborted = true;
    if (m_running && m_reply)
        m_reply->abort();
}

void MCsFileUploader::replyFinished()
{
    // The members are cleared before any finished() signal goes out, so a receiver may call
    // upload() again from its slot.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_running = false;
    if (!reply)
        return;
    disconnect(reply, nullptr, this, nullptr);
    // This runs inside a signal of the reply, so the reply may only be deleted later, from the
    // event loop.
    reply->deleteLater();
    if (m_body) {
        m_body->close();
        m_body.reset();
    }

    // Tested before the error code, because an aborted reply carries an error as well.
    if (m_aborted) {
        emit finished(false, true, QString());
    } else if (reply->error() == QNetworkReply::NoError) {
        // A reply without a Location counts as a failure even when the request succeeded. A
        // relative "/r/12" is put after the base address, while an absolute one is passed on as it
        // is.
        const QString location = QString::fromUtf8(reply->rawHeader("Location"));
        if (location.isEmpty())
            emit finished(true, false, tr("Error: %1").arg(reply->errorString()));
        else if (QUrl(location).isRelative())
            emit finished(false, false, m_baseAddress + location);
        else
            emit finished(false, false, location);
    } else {
        emit finished(true, false, tr("Network error: %1").arg(static_cast<int>(reply->error())));
    }
}

} // namespace diagnostics
