/*
 * Copies the settings fields to and from QSettings through a single field list: visitStored()
 * hands a visitor each key with its field, and load() passes a Reader where save() passes a
 * Writer, so both directions share the same keys. Both refuse to run without an organization and
 * application name, because a default-constructed QSettings takes its location from them. After
 * reading, load() repairs the two language indexes and then fills the Office flags, which are not
 * among the visited fields.
 */
#include "EnvConfig.h"

#include "Languages.h"
#include "OfficeDetection.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

namespace {

bool namesAreSet()
{
    return !QCoreApplication::organizationName().isEmpty() && !QCoreApplication::applicationName().isEmpty();
}

// Reading: the stored value with the field's current value as the fallback,
// converted to the field's type.
struct Reader {
    QSettings &store;
    void operator()(const char *key, unsigned int &field) const { field = value(key, field).toUInt(); }
    void operator()(const char *key, int &field) const { field = value(key, field).toInt(); }
    void operator()(const char *key, bool &field) const { field = value(key, field).toBool(); }
    void operator()(const char *key, float &field) const { field = value(key, field).toFloat(); }
    void operator()(const char *key, QString &field) const { field = value(key, field).toString(); }
    // The fallback covers a missing key only. A stored value that cannot be converted gives zero
    // or false: an iWatermarkAngle stored as "abc" reads as 0, not 315.
    QVariant value(const char *key, const QVariant &fallback) const
    {
        return store.value(QLatin1String(key), fallback);
    }
};

struct Writer {
    QSettings &store;
    template <typename T> void operator()(const char *key, const T &field) const
    {
        store.setValue(QLatin1String(key), field);
    }
};

} // namespace

// A new persistent field needs one line here to be both loaded and saved. Changing a key abandons
// the value stored under the old one, and the field then loads with its default.
template <typename Visitor> void EnvConfig::visitStored(Visitor &&visit)
{
    visit("iSelectedFormat", iSelectedFormat);
    visit("bApplyOCRInPDF", bApplyOCRInPDF);
    visit("bApplyWatermark", bApplyWatermark);
    visit("bDstFolderType", bDstFolderType);
    visit("sDstFolderPath", sDstFolderPath);
    visit("sLastOpenedFolder", sLastOpenedFolder);
    visit("iProgramLanguage", iProgramLanguage);
    visit("sWatermarkText", sWatermarkText);
    visit("iWatermarkAngle", iWatermarkAngle);
    visit("fWatermarkOpacity", fWatermarkOpacity);
    visit("bEachPageIntoExcelSheet", bEachPageIntoExcelSheet);
    visit("bCombineAllPagesIntoExcelSheet", bCombineAllPagesIntoExcelSheet);
    visit("bRetainWithoutFormatting", bRetainWithoutFormatting);
    visit("bRetainWithFormating", bRetainWithFormating);
    visit("bRetainOnlyTableContent", bRetainOnlyTableContent);
    visit("bEachPageAnImage", bEachPageAnImage);
    visit("bExtractAllImages", bExtractAllImages);
    visit("iImageFormatType", iImageFormatType);
    visit("bIgnoreHyperLinks", bIgnoreHyperLinks);
    visit("bIgnoreImages", bIgnoreImages);
    visit("bTextImage2EPUB", bTextImage2EPUB);
    visit("bNoBookCover", bNoBookCover);
    visit("sBookCoverFilePath", sBookCoverFilePath);
    visit("iDocumentLanguage", iDocumentLanguage);
}

bool EnvConfig::load()
{
    if (!namesAreSet())
        return false;
    QSettings store;
    visitStored(Reader{store});
    // A hand-edited or foreign store must not leave a list without a choice.
    iProgramLanguage = std::clamp(iProgramLanguage, 0, lang::kLanguageCount - 1);
    // The reader cannot tell a missing key from a stored 0, hence the separate contains() test. It
    // follows the clamp above so that ocrLanguageFor() receives an index in range.
    if (!store.contains(QStringLiteral("iDocumentLanguage")))
        iDocumentLanguage = lang::ocrLanguageFor(iProgramLanguage);
    iDocumentLanguage = std::clamp(iDocumentLanguage, 0, lang::kOcrLanguageCount - 1);
    detectOffice();
    return true;
}

bool EnvConfig::save()
{
    if (!namesAreSet())
        return false;
    QSettings store;
    visitStored(Writer{store});
    // setValue() may leave changes in memory, so the write is forced here; otherwise status()
    // could not report a failed write.
    store.sync();
    if (store.status() != QSettings::NoError) {
        qWarning("settings: cannot write %s", qPrintable(store.fileName()));
        return false;
    }
    return true;
}

void EnvConfig::detectOffice()
{
    const OfficePrograms found = detectOfficePrograms();
    bWord2007 = found.word2007;
    bWordAny = found.wordAny;
    bExcel2007 = found.excel2007;
    bExcelAny = bExcel2007;
    bPowerPoint2007 = found.powerPoint2007;
    bPowerPointAny = bPowerPoint2007;
}
