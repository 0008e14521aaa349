/*
 * Holds the settings and the two translators for the run and publishes the application object
 * through a static pointer. loadConfig() has to come first, because loadTranslator() takes the
 * language from the settings and returns at once without them. execAndSave() ends the run by
 * saving and dropping the settings, after which config() returns null.
 */
#include "ConvClientApp.h"

#include "EnvConfig.h"
#include "Languages.h"

#include <QLibraryInfo>

#include <new>

ConvClientApp *ConvClientApp::s_instance = nullptr;

ConvClientApp::ConvClientApp(int &argc, char **argv, const QString &identity)
    : QApplication(argc, argv)
    , m_applicationFolder(QCoreApplication::applicationDirPath())
    , m_singleInstance(identity.isEmpty() ? QCoreApplication::applicationFilePath() : identity)
{
    s_instance = this;
}

ConvClientApp::~ConvClientApp()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool ConvClientApp::loadConfig()
{
    // With nothrow a failed allocation gives null, which the caller sees as false instead of an
    // exception.
    m_config.reset(new (std::nothrow) EnvConfig);
    if (!m_config)
        return false;
    m_config->load();
    m_language = m_config->iProgramLanguage;
    loadTranslator();
    return true;
}

void ConvClientApp::loadTranslator()
{
    if (!m_config)
        return;
    const QString catalogue = lang::catalogueName(m_config->iProgramLanguage);
    // The translator is reused across language changes: take it out first so
    // a failed load leaves the source texts rather than the old language.
    unloadTranslators();
    if (!catalogue.isEmpty() && m_translator.load(QStringLiteral(":/res/") + catalogue))
        m_translatorInstalled = installTranslator(&m_translator);
    // Independent of the catalogue above: either can load without the other. Qt asks the
    // translator installed last first.
    if (m_qtTranslator.load(QStringLiteral("qtbase_") + lang::localeName(m_config->iProgramLanguage),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtTranslatorInstalled = installTranslator(&m_qtTranslator);
}

void ConvClientApp::unloadTranslators()
{
    if (m_translatorInstalled) {
        removeTranslator(&m_translator);
        m_translatorInstalled = false;
    }
    if (m_qtTranslatorInstalled) {
        removeTranslator(&m_qtTranslator);
        m_qtTranslatorInstalled = false;
    }
}

int ConvClientApp::execAndSave()
{
    const int result = exec();
    releaseConfig();
    return result;
}

void ConvClientApp::releaseConfig()
{
    // A second call finds no settings and returns, so they are saved once.
    if (!m_config)
        return;
    m_config->save();
    m_config.reset();
    unloadTranslators();
}
