#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A folder only this user can enter: made with mode 0700 when missing,
// refused when another user owns it, tightened when it is ours but open.
bool isPrivateFolder(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    if (!QFileInfo::exists(path) && !QDir().mkdir(path, ownerOnly))
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != uint(geteuid()))
        return false;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (info.permissions() & others)
        return QFile::setPermissions(path, ownerOnly);
    return true;
}
#endif

QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

} // namespace

SingleInstance::SingleInstance(const QString &identity, QObject *parent)
    : QObject(parent)
    , m_name(channelName(identity))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::channelName(const QString &identity)
{
    const QByteArray key = (QDir::fromNativeSeparators(identity) + QLatin1Char('\n') + userName()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("pdfvellix-") + QString::fromLatin1(hash);
}

QString SingleInstance::channelFolder()
{
#ifdef Q_OS_UNIX
    // Qt's runtime location is $XDG_RUNTIME_DIR or, without it, a per-user
    // folder of mode 0700 it checks itself.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString fallback = QDir::home().filePath(QStringLiteral(".pdfvellix-runtime"));
    return isPrivateFolder(fallback) ? fallback : QString();
#else
    // Named pipes and the temporary folder are per user on Windows.
    return QDir::tempPath();
#endif
}

bool SingleInstance::isRunning()
{
    if (!m_checked) {
        m_checked = true;
        m_running = !becomePrimary();
    }
    return m_running;
}

bool SingleInstance::becomePrimary()
{
    const QString folder = channelFolder();
    if (folder.isEmpty()) {
        // Better two windows than a start that anyone could block.
        qWarning("single instance: no private runtime folder; not checking for another instance");
        return true;
    }
#ifdef Q_OS_UNIX
    // A full path: the socket goes into the private folder too.
    m_socketName = QDir(folder).filePath(m_name);
#else
    m_socketName = m_name;
#endif
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(m_name + QStringLiteral(".lock")));
    // QLockFile removes the lock of a process that no longer exists.
    if (!m_lock->tryLock(0))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A crashed primary may have left its socket behind; we hold the lock,
    // so the name is ours.
    QLocalServer::removeServer(m_socketName);
    if (!m_server->listen(m_socketName))
        qWarning("single instance: cannot listen on %s: %s", qPrintable(m_socketName),
                 qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            const QString message = QString::fromUtf8(socket->readAll());
            socket->deleteLater();
            emit messageReceived(message);
            if (m_activateOnMessage)
                activateWindow();
        });
        // The sender may already be gone.
        if (socket->state() == QLocalSocket::UnconnectedState)
            emit socket->disconnected();
    }
}

bool SingleInstance::sendMessage(const QString &message, int timeoutMs)
{
    if (!isRunning())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message.toUtf8());
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

void SingleInstance::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_window = window;
    m_activateOnMessage = activateOnMessage;
}

void SingleInstance::activateWindow()
{
    if (!m_window)
        return;
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
