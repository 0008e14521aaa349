#pragma once
// One running instance per executable path and user. The first process to
// take the lock file becomes the primary instance and listens on a local
// socket; a later process finds the lock taken and sends its message through
// that socket instead. The message is UTF-8 text; the connection's end marks
// its end. Lock and socket live in the user's private runtime folder
// ($XDG_RUNTIME_DIR, or a per-user folder of mode 0700), never in the shared
// temporary folder where another user could take the name first.

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLocalServer;


class SingleInstance : public QObject {
    Q_OBJECT
public:
    // identity: what makes two processes "the same application", by default
    // the full path of the executable.
    explicit SingleInstance(const QString &identity, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The name of the lock file and the socket, derived from the identity
    // and the user, so two users or two copies of the program never meet.
    static QString channelName(const QString &identity);
    // The folder of the lock file and the socket; empty when no private
    // folder could be found or made.
    static QString channelFolder();

    // True when another process holds the instance lock. The first call that
    // finds it free takes it and starts listening.
    bool isRunning();
    // Sends the message to the primary instance; false when it could not be
    // delivered within the timeout.
    bool sendMessage(const QString &message, int timeoutMs);

    // The window that comes to the front when a message arrives.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_window; }

public slots:
    // Restores the activation window from the minimized state, raises and
    // activates it.
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    bool becomePrimary();
    void acceptConnection();

    QString m_name;
    QString m_socketName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
    bool m_activateOnMessage = false;
    bool m_checked = false;
    bool m_running = false;
};
