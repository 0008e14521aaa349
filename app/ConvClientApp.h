#pragma once
// The application object: one running instance per executable, the settings
// and the user-interface translation for the whole run. Every window reaches
// it through instance().

#include "SingleInstance.h"

#include <QApplication>
#include <QTranslator>

#include <memory>

class EnvConfig;

class ConvClientApp : public QApplication {
    Q_OBJECT
public:
    // identity names the single-instance channel; empty means the full path
    // of the executable.
    ConvClientApp(int &argc, char **argv, const QString &identity = QString());
    ~ConvClientApp() override;

    static ConvClientApp *instance() { return s_instance; }

    // Creates and loads the settings, then loads the translation.
    bool loadConfig();
    // Loads ":/res/" + the catalogue of the current iProgramLanguage into the
    // translator, installing it only when the load succeeded, and Qt's own
    // catalogue of the language (standard buttons, file dialog) beside it.
    void loadTranslator();
    // Takes both catalogues out: the source texts are shown again.
    void unloadTranslators();
    // Runs the event loop, then saves and releases the settings.
    virtual int execAndSave();
    // Saves and releases the settings and takes the catalogues out.
    void releaseConfig();

    EnvConfig *config() const { return m_config.get(); }
    const QString &applicationFolder() const { return m_applicationFolder; }
    int language() const { return m_language; }
    bool translatorInstalled() const { return m_translatorInstalled; }
    bool qtTranslatorInstalled() const { return m_qtTranslatorInstalled; }

    bool isRunning() { return m_singleInstance.isRunning(); }
    bool sendMessage(const QString &message, int timeoutMs) { return m_singleInstance.sendMessage(message, timeoutMs); }
    void setActivationWindow(QWidget *window, bool activateOnMessage = true)
    {
        m_singleInstance.setActivationWindow(window, activateOnMessage);
    }
    SingleInstance &singleInstance() { return m_singleInstance; }

private:
    static ConvClientApp *s_instance;

    QTranslator m_translator;
    QTranslator m_qtTranslator;
    QString m_applicationFolder;
    std::unique_ptr<EnvConfig> m_config;
    int m_language = 0;
    bool m_translatorInstalled = false;
    bool m_qtTranslatorInstalled = false;
    SingleInstance m_singleInstance;
};
