/*
 * Finds which kinds of Office document the computer has a program for and returns them as flags.
 * One of the two detectOfficePrograms() is built: the Windows one looks for values in the current
 * user's registry, the other asks whether an application is registered for a MIME type. That
 * question goes to the mimeapps.list files and then to the .desktop files, both read through
 * listValues(). Nothing is cached, so each call searches again, and an unreadable file or absent
 * key counts as nothing found.
 */
#include "OfficeDetection.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace office {

const char kDocxMime[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
const char kXlsxMime[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
const char kPptxMime[] = "application/vnd.openxmlformats-officedocument.presentationml.presentation";
const char kDocMime[] = "application/msword";

namespace {

// The values of "key=a;b;c" lines of one group of a desktop-entry style file.
QStringList listValues(const QString &filePath, const QString &group, const QString &key)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList values;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // The line has to equal the whole "[group]", so any other header ends the group.
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals < 0 || line.left(equals).trimmed() != key)
            continue;
        // "MimeType=application/msword;text/rtf;" gives two values, as the empty part after the
        // last semicolon is skipped. A repeated key adds to the list.
        values += line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return values;
}

bool desktopFileHandles(const QString &mimeType, const QStringList &applicationFolders)
{
    for (const QString &folder : applicationFolders) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (listValues(it.next(), QStringLiteral("Desktop Entry"), QStringLiteral("MimeType")).contains(mimeType))
                return true;
        }
    }
    return false;
}

bool mimeAppsListHandles(const QString &mimeType, const QStringList &configFolders)
{
    for (const QString &folder : configFolders) {
        const QString list = folder + QStringLiteral("/mimeapps.list");
        if (!QFile::exists(list))
            continue;
        // Here the MIME type is the key and the values name applications, so one non-empty value
        // is enough; whether that application exists is not checked. The removal is tested first
        // because it overrides the default and added groups of the same file.
        const bool removed = !listValues(list, QStringLiteral("Removed Associations"), mimeType).isEmpty();
        if (removed)
            continue;
        if (!listValues(list, QStringLiteral("Default Applications"), mimeType).isEmpty()
            || !listValues(list, QStringLiteral("Added Associations"), mimeType).isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool hasRegisteredApplication(const QString &mimeType, const QStringList &applicationFolders,
                              const QStringList &configFolders)
{
    // The few list files are read first; the recursive search through the .desktop files runs just
    // when they give no answer.
    return mimeAppsListHandles(mimeType, configFolders) || desktopFileHandles(mimeType, applicationFolders);
}

} // namespace office

#ifdef Q_OS_WIN

namespace {

bool registryHasValue(const QString &key, const QString &name)
{
    QSettings settings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\") + key,
                       QSettings::NativeFormat);
    // childKeys() lists the values directly under the key and is empty for an absent key. For
    // "12.0" and "Word" the key ends in Office\12.0\Word.
    return settings.childKeys().contains(name, Qt::CaseSensitive);
}

bool registryHasValueIn(const char *program, const char *valueName, std::initializer_list<const char *> versions)
{
    for (const char *version : versions) {
        if (registryHasValue(QLatin1String(version) + QLatin1Char('\\') + QLatin1String(program),
                             QLatin1String(valueName)))
            return true;
    }
    return false;
}

} // namespace

OfficePrograms detectOfficePrograms()
{
    OfficePrograms found;
    found.word2007 = registryHasValueIn("Word", "WordName", {"12.0", "14.0"});
    // With 11.0 alone, wordAny is true and word2007 stays false.
    found.wordAny = found.word2007 || registryHasValueIn("Word", "WordName", {"11.0"});
    found.excel2007 = registryHasValueIn("Excel", "ExcelName", {"12.0", "14.0"});
    found.powerPoint2007 = registryHasValueIn("PowerPoint", "PowerPointName", {"12.0", "14.0"});
    return found;
}

#else

OfficePrograms detectOfficePrograms()
{
    const QStringList applications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // A mimeapps.list can sit in the configuration folders or beside the .desktop files, so both
    // places are searched.
    const QStringList configs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)
        + QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    auto registered = [&](const char *mime) {
        return office::hasRegisteredApplication(QString::fromLatin1(mime), applications, configs);
    };
    OfficePrograms found;
    found.word2007 = registered(office::kDocxMime);
    // Once the docx type is found, the second search is skipped, and wordAny is true whenever
    // word2007 is.
    found.wordAny = found.word2007 || registered(office::kDocMime);
    found.excel2007 = registered(office::kXlsxMime);
    found.powerPoint2007 = registered(office::kPptxMime);
    return found;
}

#endif
