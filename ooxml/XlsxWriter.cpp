#include "XlsxWriter.h"

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "DefaultTheme.h"
#include "DocumentSave.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "XlsxParts.h"
#include "XmlRelations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

// The worksheet parts of the sheets stored so far, sheets 1..Count() in
// order, and the encoded bytes of the pictures known by then, as files of a
// private folder inside the temporary folder; the folder goes with the
// object. A stored picture keeps a digest of its bytes, so that a later
// page's equal picture is still found once.
class XlsxStoredSheets
{
public:
    explicit XlsxStoredSheets(const QString &tempFolder)
        : m_folder(QDir(tempFolder).filePath(QStringLiteral("sheets-XXXXXX")))
    {
    }

    // Writes sheet index (from 0), which must be the next one.
    bool Append(const CSheet &sheet, int index)
    {
        if (!m_folder.isValid() || index != m_count)
            return false;
        CBrXmlWriter writer;
        if (!WriteXlsxWorksheetFile(Path(index), writer, sheet, index + 1))
            return false;
        ++m_count;
        return true;
    }
    int Count() const { return m_count; }
    QString Path(int index) const
    {
        return QDir(m_folder.path()).filePath(QStringLiteral("sheet%1.xml").arg(index + 1));
    }

    // Writes picture index (from 0), which must be the next one, to its file
    // and frees its bytes.
    bool AppendPicture(COOXImage &picture, int index)
    {
        if (!m_folder.isValid() || index != PictureCount() || !picture.bytes)
            return false;
        const QByteArray bytes = QByteArray::fromRawData(picture.bytes->GetData(), picture.bytes->GetSize());
        QFile file(PicturePath(index));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            return false;
        file.close();
        if (file.error() != QFileDevice::NoError)
            return false;
        m_pictureDigests.push_back(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
        m_pictureLengths.push_back(bytes.size());
        picture.bytes.reset();
        return true;
    }
    int PictureCount() const { return int(m_pictureDigests.size()); }
    QString PicturePath(int index) const
    {
        return QDir(m_folder.path()).filePath(QStringLiteral("picture%1").arg(index + 1));
    }
    // The stored picture with the candidate's bytes (the same test as
    // COOXImage::IsSameAs), or -1: the length and the digest find it, the
    // file confirms it.
    int FindPicture(const COOXImage &candidate) const
    {
        if (!candidate.bytes)
            return -1;
        const QByteArray bytes = QByteArray::fromRawData(candidate.bytes->GetData(), candidate.bytes->GetSize());
        QByteArray digest;
        for (int i = 0; i < PictureCount(); ++i) {
            if (m_pictureLengths[size_t(i)] != bytes.size())
                continue;
            if (digest.isEmpty())
                digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            if (digest != m_pictureDigests[size_t(i)])
                continue;
            QFile file(PicturePath(i));
            if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes)
                return i;
        }
        return -1;
    }

private:
    QTemporaryDir m_folder;
    int m_count = 0;
    std::vector<QByteArray> m_pictureDigests; // by picture index
    std::vector<qsizetype> m_pictureLengths;
};

namespace {

// The background pictures of the sheets: the relationship part of every
// sheet that has one, and each distinct picture once as "xl/media/imageK.*",
// numbered in the order the sheets first use them.
bool writeSheetPictures(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book,
                        const XlsxStoredSheets *stored)
{
    std::vector<QString> names(size_t(book.Pictures().GetSize()));
    int named = 0;
    for (int s = 0; s < book.SheetCount(); ++s) {
        const int index = book.Sheet(s)->picture;
        if (index < 0 || index >= book.Pictures().GetSize())
            continue;
        const COOXImage &picture = *book.Pictures()[index];
        const char *extension = PictureExtension(picture.type);
        const bool isStored = stored && index < stored->PictureCount();
        if (!extension || picture.type == PicturePict || (!picture.bytes && !isStored))
            continue;
        QString &name = names[size_t(index)];
        if (name.isEmpty()) {
            name = QStringLiteral("image%1.%2").arg(++named).arg(QLatin1String(extension));
            const QByteArray part = ("xl/media/" + name).toUtf8();
            if (isStored) {
                if (!package.AddRequiredFilePart(part.constData(), stored->PicturePath(index)))
                    return false;
            } else {
                const QString file = WritePictureFile(book.TempFolder(), named, picture.bytes->GetData(),
                                                      picture.bytes->GetSize(), picture.type, true);
                if (file.isEmpty() || !package.AddFilePart(part.constData(), file, /*removeSource=*/true))
                    return false;
            }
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
bool buildPackage(CBrXmlPackage &package, const CXlsxWriter &book, const XlsxStoredSheets *stored,
                  const std::function<bool()> &stopRequested, const std::function<void(double)> &progress)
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
    const int storedSheets = stored ? stored->Count() : 0;
    for (int i = 0; i < sheets; ++i) {
        const double from = 0.5 + 0.5 * i / sheets;
        const double to = 0.5 + 0.5 * (i + 1) / sheets;
        if (i < storedSheets) {
            // Copied into the archive by the package, in chunks, when it is
            // zipped; a lost file fails the save instead of losing a sheet.
            if ((stopRequested && stopRequested()) ||
                !package.AddRequiredFilePart(WorksheetPartName(i + 1).constData(), stored->Path(i)))
                return false;
            share(from, to)(1.0);
            continue;
        }
        if (!WriteXlsxWorksheet(package, writer, *book.Sheet(i), i + 1, XlsxSaveHooks{stopRequested, share(from, to)}))
            return false;
    }
    // The content types name the theme, so the package carries it.
    return writeSheetPictures(package, writer, book, stored) && WriteTheme(package, writer, "xl/theme/theme1.xml", 1) &&
           WriteSheetContentTypes(package, writer, sheets);
}

} // namespace

CXlsxWriter::CXlsxWriter() = default;

CXlsxWriter::~CXlsxWriter()
{
    Clear();
}

void CXlsxWriter::DropStoredSheets()
{
    m_storedSheets.reset();
    m_finishedPages = 0;
    m_pageStoreFailed = false;
}

int CXlsxWriter::StoredSheetCount() const
{
    return m_storedSheets ? m_storedSheets->Count() : 0;
}

int CXlsxWriter::HeldSheetCount() const
{
    int held = 0;
    for (int i = 0; i < m_sheets.GetSize(); ++i) {
        const CSheet &sheet = *m_sheets[i];
        held += sheet.RowCount() > 0 || sheet.ColumnCount() > 0 || sheet.merges.GetSize() > 0 ? 1 : 0;
    }
    return held;
}

bool CXlsxWriter::FinishPage(int ordinal)
{
    const int pages = m_eachPage ? m_sheets.GetSize() : ordinal;
    if (ordinal < 1 || ordinal > pages || m_pageStoreFailed)
        return false;
    m_finishedPages = std::max(m_finishedPages, ordinal);
    if (!m_eachPage)
        return true; // the shared sheet is laid out from the last page and kept
    if (!m_storedSheets)
        m_storedSheets = std::make_unique<XlsxStoredSheets>(m_tempFolder);
    for (int i = m_storedSheets->Count(); i < ordinal; ++i) {
        CSheet &sheet = *m_sheets[i];
        if (!m_storedSheets->Append(sheet, i)) {
            m_pageStoreFailed = true;
            return false;
        }
        // The name and picture index stay for the workbook part and the
        // sheet's relationships.
        sheet.rows.SetSize(0);
        sheet.columns.SetSize(0);
        sheet.cells.SetSize(0);
        sheet.merges.SetSize(0);
        sheet.rowBreaks.SetSize(0);
    }
    // The pictures known so far never change: their bytes go to files too.
    for (int i = m_storedSheets->PictureCount(); i < m_pictures.GetSize(); ++i) {
        if (!m_storedSheets->AppendPicture(*m_pictures[i], i)) {
            m_pageStoreFailed = true;
            return false;
        }
    }
    return true;
}

int CXlsxWriter::FindStoredPicture(const COOXImage &picture) const
{
    return m_storedSheets ? m_storedSheets->FindPicture(picture) : -1;
}

int CXlsxWriter::Save()
{
    if (m_sheets.GetSize() == 0 || m_pageStoreFailed)
        return SheetSaveCodes.failed;
    return SaveOfficeDocument(
        m_destination, m_tempFolder,
        [this](CBrXmlPackage &package) {
            return buildPackage(package, *this, m_storedSheets.get(), m_stopRequested, m_progress);
        },
        SheetSaveCodes);
}
