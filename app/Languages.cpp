/*
 * Looks up the properties of an interface language by its index, which is the row in kLanguages
 * and the position in the locale list; siteTable() and ocrLanguageFor() use the same numbers as
 * keys. Table lookups test inRange() first, so a bad stored index yields a fallback text instead
 * of a read outside an array. Page addresses are made by appending a path to the site that
 * homePage() finds. No table changes once built, so the functions can be called in any order.
 */
#include "Languages.h"

#include "BuildSettings.h"

#include <QHash>
#include <QStringList>

namespace lang {
namespace {

struct Language {
    const char *name; // UTF-8
    const char *catalogue;
    bool offered;
    const char *supportPath;
};

const char kDefaultSupportPath[] = "/PDFVellix-support.html";

// The row's position is the language index, so the order must stay in step with kLocales in
// localeName() and with the numbers in siteTable() and ocrLanguageFor(). If kLanguageCount grows
// without a new row here, the code still compiles and the last entry holds null pointers.
const Language kLanguages[kLanguageCount] = {
    {"English", "pdfvellix_en.qm", false, kDefaultSupportPath},
    {"한국의", "pdfvellix_ko.qm", false, kDefaultSupportPath},
    {"日本語", "pdfvellix_ja.qm", false, kDefaultSupportPath},
    {"简体中文", "pdfvellix_cn.qm", true, "/support-all-41.html"},
    {"繁體中文", "pdfvellix_zh.qm", false, kDefaultSupportPath},
    {"Deutsch", "pdfvellix_de.qm", false, kDefaultSupportPath},
    {"Française", "pdfvellix_fr.qm", false, kDefaultSupportPath},
    {"Española", "pdfvellix_es.qm", false, kDefaultSupportPath},
    {"Português", "pdfvellix_pt.qm", false, kDefaultSupportPath},
    {"Italiana", "pdfvellix_it.qm", false, kDefaultSupportPath},
    {"Nederlands", "pdfvellix_nl.qm", false, kDefaultSupportPath},
    {"русский", "pdfvellix_ru.qm", false, kDefaultSupportPath},
    {"Polsku", "pdfvellix_pl.qm", false, kDefaultSupportPath},
};

bool inRange(int index)
{
    return index >= 0 && index < kLanguageCount;
}

// Languages sharing a national site; the rest use the default site.
const QHash<int, QString> &siteTable()
{
    static const QHash<int, QString> sites = [] {
        QHash<int, QString> table;
        table.insert(0, QStringLiteral(PDFVELLIX_SITE_DEFAULT));
        table.insert(1, QStringLiteral(PDFVELLIX_SITE_KOREAN));
        table.insert(2, QStringLiteral(PDFVELLIX_SITE_JAPANESE));
        table.insert(3, QStringLiteral(PDFVELLIX_SITE_CHINESE));
        table.insert(4, QStringLiteral(PDFVELLIX_SITE_CHINESE));
        return table;
    }();
    return sites;
}

} // namespace

int ocrLanguageFor(int programLanguage)
{
    switch (programLanguage) {
    case 1: return 4;  // Korean
    case 2: return 3;  // Japanese
    case 3: return 1;  // Simplified Chinese
    case 4: return 2;  // Traditional Chinese
    case 11: return 5; // Russian
    default: return 0; // English
    }
}

QString localeName(int index)
{
    static const char *const kLocales[kLanguageCount] = {"en", "ko", "ja", "zh_CN", "zh_TW", "de", "fr",
                                                         "es", "pt_BR", "it", "nl", "ru", "pl"};
    return QString::fromLatin1(inRange(index) ? kLocales[index] : "en");
}

QString displayName(int index)
{
    return inRange(index) ? QString::fromUtf8(kLanguages[index].name) : QStringLiteral("UNKONWN");
}

QString catalogueName(int index)
{
    return inRange(index) ? QString::fromLatin1(kLanguages[index].catalogue) : QString();
}

bool isOffered(int index)
{
    return inRange(index) && kLanguages[index].offered;
}

bool isSelectable(int index)
{
    // Row 0 has its offered flag set to false, so index 0 needs a test of its own; with the
    // present table, 0 and 3 pass.
    return index == 0 || isOffered(index);
}

QString supportPagePath(int index)
{
    return QString::fromLatin1(inRange(index) ? kLanguages[index].supportPath : kDefaultSupportPath);
}

QString homePage(int index)
{
    const QHash<int, QString> &sites = siteTable();
    // Index 5 has no entry and gets the site of entry 0, as does an index outside the language
    // range.
    return sites.value(index, sites.value(0));
}

QString supportPage(int index)
{
    return homePage(index) + supportPagePath(index);
}

QString contactPage(int index)
{
    return homePage(index) + QStringLiteral("/contact.php");
}

QString supportChatPage()
{
    return QStringLiteral(PDFVELLIX_SUPPORT_CHAT_URL);
}

QString editionIdentifier()
{
    return QStringLiteral(PDFVELLIX_EDITION);
}

QString editionVersion(const QString &edition)
{
    // split() keeps empty fields: "a_b_c_d" gives "d", "a_b_c" gives the fallback text, and
    // "a_b_c_" gives an empty version.
    const QStringList fields = edition.split(QLatin1Char('_'));
    return fields.size() == 4 ? fields.at(3) : QStringLiteral("UNKNOW_VERSION");
}

} // namespace lang
