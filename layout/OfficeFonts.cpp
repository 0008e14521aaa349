#include "OfficeFonts.h"

#include <QStringList>

namespace layout {

namespace {

// Families an Office reader has or maps to a metric-compatible font.
const QStringList &knownFamilies()
{
    static const QStringList families{
        "Arial", "Arial Black", "Arial Narrow", "Book Antiqua", "Bookman Old Style", "Calibri", "Cambria",
        "Candara", "Century Gothic", "Comic Sans MS", "Consolas", "Constantia", "Corbel", "Courier New",
        "Garamond", "Georgia", "Impact", "Lucida Console", "Lucida Sans Unicode", "Palatino Linotype",
        "Segoe UI", "Tahoma", "Times New Roman", "Trebuchet MS", "Verdana", "Liberation Sans",
        "Liberation Serif", "Liberation Mono", "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono",
        "Carlito", "Caladea",
    };
    return families;
}

bool containsAny(const QString &name, const QStringList &parts)
{
    for (const QString &part : parts) {
        if (name.contains(part, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isLatinName(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

} // namespace

QString officeFontName(const QString &family, bool monospace)
{
    for (const QString &known : knownFamilies()) {
        if (family.compare(known, Qt::CaseInsensitive) == 0 ||
            QString(family).remove(u' ').compare(QString(known).remove(u' '), Qt::CaseInsensitive) == 0)
            return known;
    }
    static const QStringList keptParts{"Symbol", "Dingbat", "Wingding", "Webding", "PiStd", "Universal", "Math",
                                       "Mincho", "Gothic", "Ming", "Song", "Kai", "Hei", "Batang", "Gulim",
                                       "Dotum", "Gungsuh", "Meiryo", "YaHei", "JhengHei", "Malgun"};
    // An East Asian "Gothic" is a sans face, but its characters are not
    // Latin ones: the reader's CJK fallback serves them better.
    if (family.isEmpty() || !isLatinName(family) ||
        (containsAny(family, keptParts) && !family.contains(QLatin1String("Franklin"), Qt::CaseInsensitive) &&
         !family.contains(QLatin1String("Century"), Qt::CaseInsensitive)))
        return family;
    static const QStringList monoParts{"Courier", "Mono", "CMTT", "Consol", "Typewriter", "Fixed", "Code"};
    if (monospace || containsAny(family, monoParts))
        return QStringLiteral("Courier New");
    static const QStringList sansParts{"Helvetica", "Arial", "Sans", "Gothic", "Univers", "Verdana", "Futura",
                                       "Frutiger", "Myriad", "Calibri", "Segoe", "Tahoma", "CMSS", "Grotesk",
                                       "Grotesque", "Gill", "Optima", "Avenir", "Roboto", "Lato", "OpenSans"};
    if (containsAny(family, sansParts))
        return QStringLiteral("Arial");
    return QStringLiteral("Times New Roman");
}

} // namespace layout
