#include "XlsxWriter.h"

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "DefaultTheme.h"
#include "DocumentSave.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "XlsxParts.h"
#include "XmlRelations.h"

#include <QStringList>

#include <vector>

namespace {

// The background pictures of the sheets: the relationship part of every
// sheet that has one, and each distinct picture once as "xl/media/imageK.*",
// numbered in the order the sheets first use them.
bool writeSheetPictures(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book)
{
    std::vector<QString> names(size_t(book.Pictures().GetSize()));
    int named = 0;
    for (int s = 0; s < book.SheetCount(); ++s) {
        const int index = book.Sheet(s)->picture;
        if (index < 0 || index >= book.Pictures().GetSize())
            continue;
        const COOXImage &picture = *book.Pictures()[index];
        const char *extension = PictureExtension(picture.type);
        if (!extension || picture.type == PicturePict || !picture.bytes)
            continue;
        QString &name = names[size_t(index)];
        if (name.isEmpty()) {
            name = QStringLiteral("image%1.%2").arg(++named).arg(QLatin1String(extension));
            const QString file = WritePictureFile(book.TempFolder(), named, picture.bytes->GetData(),
                                                  picture.bytes->GetSize(), picture.type, true);
            if (file.isEmpty() ||
                !package.AddFilePart(("xl/media/" + name).toUtf8().constData(), file, /*removeSource=*/true))
                return false;
        }
        const QByteArray part = "xl/worksheets/_rels/sheet" + QByteArray::number(s + 1) + ".xml.rels";
        CXmlRelItemArray relations(part.constData());
        if (!relations.Add(RelImage, QStringLiteral("../media/") + name) ||
            !WriteRelationshipsPart(package, writer, relations))
            return false;
    }
    return true;
}

// The parts in the order they are added to the package.
bool buildPackage(CBrXmlPackage &package, const CXlsxWriter &book, const std::function<bool()> &stopRequested,
                  const std::function<void(double)> &progress)
{
    CBrXmlWriter writer;
    QStringList names;
    for (int i = 0; i < book.SheetCount(); ++i)
        names << book.Sheet(i)->name;
    const auto share = [&](double from, double to) {
        return [&progress, from, to](double done) {
            if (progress)
                progress(from + (to - from) * done);
        };
    };

    if (!WritePackageRelationships(package, writer, PackageFormat::Spreadsheet) ||
        !WriteSheetAppProperties(package, writer, names) ||
        !WriteCoreProperties(package, writer, PackageFormat::Spreadsheet) ||
        !WriteXlsxWorkbook(package, writer, book) ||
        !WriteXlsxWorkbookRelationships(package, writer, book.SheetCount()) || !WriteXlsxStyles(package, writer, book) ||
        !WriteXlsxSharedStrings(package, writer, book, XlsxSaveHooks{stopRequested, share(0.0, 0.5)}))
        return false;

    const int sheets = book.SheetCount();
    for (int i = 0; i < sheets; ++i) {
        const double from = 0.5 + 0.5 * i / sheets;
        const double to = 0.5 + 0.5 * (i + 1) / sheets;
        if (!WriteXlsxWorksheet(package, writer, *book.Sheet(i), i + 1, XlsxSaveHooks{stopRequested, share(from, to)}))
            return false;
    }
    // The content types name the theme, so the package carries it.
    return writeSheetPictures(package, writer, book) && WriteTheme(package, writer, "xl/theme/theme1.xml", 1) &&
           WriteSheetContentTypes(package, writer, sheets);
}

} // namespace

int CXlsxWriter::Save()
{
    if (m_sheets.GetSize() == 0)
        return SheetSaveCodes.failed;
    return SaveOfficeDocument(
        m_destination, m_tempFolder,
        [this](CBrXmlPackage &package) { return buildPackage(package, *this, m_stopRequested, m_progress); },
        SheetSaveCodes);
}
