// The translation catalogues against the texts the sources ask for: lupdate
// reads the application and the diagnostics module into a scratch catalogue,
// and every catalogue of the bundle must hold each of those texts in its
// context (the English one may leave a text to the source wording; the
// others translate it) and nothing the sources no longer ask for. The build
// only compiles the catalogues, so a text added to the code without its
// translations would otherwise reach the user in English.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Message {
    bool finished = false;
    QStringList forms; // one, or one per plural form
};

// (context, source text) -> translation.
using Catalogue = QMap<std::pair<QString, QString>, Message>;

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(path);
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message message;
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            QString text;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement
                                     && xml.name() == QLatin1String("translation"))) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
            }
            if (message.forms.isEmpty())
                message.forms = {text};
            catalogue.insert({context, source}, message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path) << ": " << qPrintable(xml.errorString());
    return catalogue;
}

// An accelerator is "&" before a letter; "drag & drop" has none.
bool hasAccelerator(const QString &text)
{
    return text.contains(QRegularExpression(QStringLiteral("&[^&\\s]")));
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

TEST(Catalogues, HoldEveryTextTheSourcesAskFor)
{
    const QDir sources(QStringLiteral(PDFVELLIX_SOURCE_DIR));
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString asked = QDir(scratch.path()).filePath(QStringLiteral("asked.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(PDFVELLIX_LUPDATE_PATH),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), sources.filePath(QStringLiteral("app")),
                   sources.filePath(QStringLiteral("diagnostics")), QStringLiteral("-ts"), asked});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const Catalogue wanted = readCatalogue(asked);
    ASSERT_GT(wanted.size(), 100);
    for (const auto &key : wanted.keys())
        EXPECT_FALSE(key.first.isEmpty()) << "lupdate found no context for: " << qPrintable(key.second);

    const QDir folder(sources.filePath(QStringLiteral("app/translations")));
    const QStringList names = folder.entryList({QStringLiteral("pdfvellix_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), 11);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        const Catalogue held = readCatalogue(path);
        const bool english = name == QLatin1String("pdfvellix_en.ts");
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            const auto &[context, source] = it.key();
            const auto found = held.constFind(it.key());
            if (found == held.cend()) {
                ADD_FAILURE() << qPrintable(name) << " lacks " << qPrintable(context) << ": " << qPrintable(source);
                continue;
            }
            if (!found->finished) {
                EXPECT_TRUE(english) << qPrintable(name) << " leaves untranslated " << qPrintable(context) << ": "
                                     << qPrintable(source);
                continue;
            }
            for (const QString &form : found->forms) {
                EXPECT_EQ(placeholders(form), placeholders(source))
                    << qPrintable(name) << " " << qPrintable(context) << ": " << qPrintable(form);
                EXPECT_EQ(hasAccelerator(form), hasAccelerator(source))
                    << qPrintable(name) << " " << qPrintable(context) << ": " << qPrintable(form);
            }
        }
        for (const auto &key : held.keys())
            EXPECT_TRUE(wanted.contains(key)) << qPrintable(name) << " holds a text no source asks for: "
                                              << qPrintable(key.first) << ": " << qPrintable(key.second);
    }
}

} // namespace
