// Tests run inside a real ConvClientApp (a QApplication), offscreen, with the
// settings store and the temporary folder redirected into a fresh folder so
// the user's own settings are never read or written.

#include "AppTestEnvironment.h"
#include "ConvClientApp.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QString g_sandbox;
}

namespace apptest {

QString sandbox()
{
    return g_sandbox;
}

void clearSettings()
{
    QSettings store;
    store.clear();
    store.sync();
}

InterfaceLanguage::InterfaceLanguage(int language)
{
    QSettings().setValue(QStringLiteral("iProgramLanguage"), language);
    if (ConvClientApp *app = ConvClientApp::instance())
        m_loaded = app->loadConfig();
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (m_loaded)
        ConvClientApp::instance()->releaseConfig();
}

EnvConfig *InterfaceLanguage::config() const
{
    return m_loaded ? ConvClientApp::instance()->config() : nullptr;
}

} // namespace apptest

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 1;
    g_sandbox = sandbox.path();
    QDir(g_sandbox).mkpath(QStringLiteral("tmp"));
    qputenv("TMPDIR", QDir(g_sandbox).filePath(QStringLiteral("tmp")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(g_sandbox).filePath(QStringLiteral("config")).toLocal8Bit());
    // The single-instance lock and socket of the tests stay in the sandbox.
    const QString runtime = QDir(g_sandbox).filePath(QStringLiteral("runtime"));
    QDir().mkdir(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QDir(g_sandbox).filePath(QStringLiteral("settings")));

    ConvClientApp app(argc, argv, QDir(g_sandbox).filePath(QStringLiteral("pdfvellix-under-test")));
    QCoreApplication::setOrganizationName(QStringLiteral("Calvoro"));
    QCoreApplication::setApplicationName(QStringLiteral("PDFVellix"));
    return RUN_ALL_TESTS();
}
