/*
 * Tries each plug-in folder in order until a library loads, offers the entry symbol and reports
 * the expected version, then keeps that result, or the collected reasons for failure, for the
 * whole process.
 */
#include "RecognizerLoader.h"

#include "DataFolders.h"

#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace ocr {

namespace {

const char *const kPluginName = "pdfvellix-recognizer";

struct LoadedPlugin {
    const RecognizerPlugin *plugin = nullptr;
    QString error;
};

LoadedPlugin loadPlugin(const QString &applicationFolder)
{
    LoadedPlugin loaded;
    QStringList reasons;
    for (const QString &folder : conv::pluginFolders(applicationFolder)) {
        // The name has no prefix or suffix; QLibrary tries the platform's own forms.
        QLibrary library(QDir(folder).filePath(QLatin1String(kPluginName)));
        if (!library.load()) {
            reasons << library.errorString();
            continue;
        }
        const auto entry = reinterpret_cast<RecognizerPluginEntry>(library.resolve(PDFVELLIX_RECOGNIZER_ENTRY));
        const RecognizerPlugin *plugin = entry ? entry() : nullptr;
        // The version is compared before any function pointer in the table is used, since another
        // version may lay the table out differently.
        if (plugin && plugin->version == kRecognizerPluginVersion) {
            loaded.plugin = plugin; // stays loaded for the life of the process
            return loaded;
        }
        reasons << QStringLiteral("%1 is not a recogniser plug-in of this version").arg(library.fileName());
        library.unload();
    }
    loaded.error = QStringLiteral("the text recogniser cannot be loaded: %1").arg(reasons.join(QStringLiteral("; ")));
    return loaded;
}

} // namespace

const RecognizerPlugin *recognizerPlugin(const QString &applicationFolder, QString *error)
{
    // Initialised once, even with concurrent callers. Later calls ignore their applicationFolder,
    // and a failure is not retried.
    static const LoadedPlugin loaded = loadPlugin(applicationFolder);
    if (!loaded.plugin && error)
        *error = loaded.error;
    return loaded.plugin;
}

} // namespace ocr
