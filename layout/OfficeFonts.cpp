#include "OfficeFonts.h"

#include <QStringList>

namespace layout {

namespace {

// Families that every Office reader draws with their own widths: the core
// Windows families, which other systems' readers map to metric-compatible
// fonts (Liberation, Carlito, Caladea; Verdana to DejaVu Sans, of nearly
// its width), and those fonts themselves. A family
// such as Garamond or Tahoma is on Windows but has no such counterpart
// elsewhere, where the reader's wide fallback made a page of Garamond wrap
// onto two.
const QStringList &knownFamilies()
{
    static const QStringList families{
        "Arial", "Arial Narrow", "Calibri", "Cambria", "Courier New", "Times New Roman", "Verdana",
        "Liberation Sans", "Liberation Sans Narrow", "Liberation Serif", "Liberation Mono", "DejaVu Sans",
        "DejaVu Serif", "DejaVu Sans Mono", "Carlito", "Caladea",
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

// The family name of a Japanese face that PDFs name by its PostScript name:
// "HiraKakuPro" is "Hiragino Kaku Gothic Pro", which a reader that has it
// draws, and whose "Gothic" tells the others it is a sans face. Empty for
// other names.
QString japaneseFamily(const QString &family)
{
    static const struct {
        const char *prefix;
        const char *name;
    } families[] = {
        {"HiraKaku", "Hiragino Kaku Gothic"}, {"HiraMaru", "Hiragino Maru Gothic"}, {"HiraMin", "Hiragino Mincho"},
        {"KozGo", "Kozuka Gothic"},           {"KozMin", "Kozuka Mincho"},
    };
    for (const auto &f : families) {
        const QString prefix = QLatin1String(f.prefix);
        if (!family.startsWith(prefix))
            continue;
        const QString edition = family.mid(prefix.size()); // "Pro", "ProN", "Std", "Pr6N"
        if (edition.isEmpty() || !edition.at(0).isUpper())
            return QString();
        return QLatin1String(f.name) + QLatin1Char(' ') + edition;
    }
    return QString();
}

} // namespace

QString officeFontName(const QString &family, bool monospace)
{
    const QString japanese = japaneseFamily(family);
    if (!japanese.isEmpty())
        return japanese;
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
                                       "Grotesque", "Gill", "Optima", "Avenir", "Roboto", "Lato", "OpenSans",
                                       "Candara", "Corbel", "Trebuchet", "Impact"};
    if (containsAny(family, sansParts)) {
        // A condensed face in Arial's widths would overflow its line.
        static const QStringList narrowParts{"Condensed", "Narrow", "Compressed"};
        return containsAny(family, narrowParts) ? QStringLiteral("Arial Narrow") : QStringLiteral("Arial");
    }
    return QStringLiteral("Times New Roman");
}

} // namespace layout
