/*
 * Checks that an application registered for a MIME type is found through desktop entries and
 * through mimeapps.list. Each row builds its own small directory tree, writes just the files it
 * needs and passes the two directories to hasRegisteredApplication, so the row itself supplies the
 * registrations being searched.
 */
#include "OfficeDetection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    // QFile does not create missing directories, and the desktop entry goes into a sub directory
    // that nothing else makes.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct RegistrationCase {
    const char *what;
    QByteArray desktopEntry; // written to applications/sub/writer.desktop when not empty
    QByteArray mimeApps;     // written to config/mimeapps.list when not empty
    bool registered;
};

TEST(OfficeDetection, FindsApplicationsRegisteredForTheMimeType)
{
    const QByteArray docx = office::kDocxMime;
    // The near misses matter most: the type with .template appended must not match, so entries are
    // compared whole, and a removed association beats an added one for the same application.
    const RegistrationCase cases[] = {
        {"nothing registered", "", "", false},
        {"desktop entry lists the type",
         "[Desktop Entry]\nName=Writer\nMimeType=text/plain;" + docx + ";\n", "", true},
        {"type only in another group", "[Desktop Action x]\nMimeType=" + docx + "\n", "", false},
        {"a similar type is not the type",
         "[Desktop Entry]\nMimeType=" + docx + ".template;\n", "", false},
        {"default application", "", "[Default Applications]\n" + docx + "=writer.desktop\n", true},
        {"added association", "", "[Added Associations]\n" + docx + "=writer.desktop;\n", true},
        {"added and removed again", "",
         "[Added Associations]\n" + docx + "=writer.desktop;\n[Removed Associations]\n" + docx
             + "=writer.desktop;\n",
         false},
    };
    for (const RegistrationCase &c : cases) {
        // A fresh directory per row, deleted at the end of the iteration, keeps one row's files
        // out of the next.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString applications = root.filePath(QStringLiteral("applications"));
        const QString config = root.filePath(QStringLiteral("config"));
        QDir().mkpath(applications);
        QDir().mkpath(config);
        if (!c.desktopEntry.isEmpty())
            writeFile(applications + QStringLiteral("/sub/writer.desktop"), c.desktopEntry);
        if (!c.mimeApps.isEmpty())
            writeFile(config + QStringLiteral("/mimeapps.list"), c.mimeApps);
        EXPECT_EQ(office::hasRegisteredApplication(QString::fromLatin1(docx), {applications}, {config}), c.registered)
            << c.what;
    }
}

} // namespace
