#include "DocxWriter.h"

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "DocumentSave.h"
#include "DocxParts.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "XmlRelations.h"

namespace {

// The parts in the order they are added to the package.
bool buildPackage(CBrXmlPackage &package, const CDocModel &model, const DocxBodyHooks &hooks)
{
    CBrXmlWriter writer;
    CXmlRelItemArray relations("word/_rels/document.xml.rels");
    relations.Add(RelWebSettings, QStringLiteral("webSettings.xml"));
    relations.Add(RelFontTable, QStringLiteral("fontTable.xml"));
    relations.Add(RelSettings, QStringLiteral("settings.xml"));
    relations.Add(RelStyles, QStringLiteral("styles.xml"));
    BArray<const CDocPicture *> pictures;

    bool ok = WritePackageRelationships(package, writer, PackageFormat::Word) &&
              WriteWordAppProperties(package, writer, model.PageCount()) &&
              WriteCoreProperties(package, writer, PackageFormat::Word) &&
              WriteCustomProperties(package, writer) && WriteDocxWebSettings(package, writer) &&
              WriteDocxFontTable(package, writer, model) &&
              WriteDocxDocument(package, writer, model, relations, pictures, hooks) &&
              WriteDocxSettings(package, writer) && WriteDocxStyles(package, writer, model);
    if (!ok)
        return false;

    BArray<int> pictureTypes;
    for (int i = 0; i < pictures.GetSize(); ++i) {
        const CDocPicture *picture = pictures[i];
        pictureTypes.Add(picture->type);
        const QByteArray partName = QByteArrayLiteral("word/media/") + picture->mediaName.toUtf8();
        if (!package.AddFilePart(partName.constData(), picture->filePath))
            return false;
    }
    return WriteRelationshipsPart(package, writer, relations) &&
           WriteWordContentTypes(package, writer, pictureTypes, relations);
}

} // namespace

int CDocxWriter::Save(const QString &destination)
{
    if (PageCount() == 0)
        return WordSaveCodes.failed;
    const DocxBodyHooks hooks{m_stopRequested, m_progress};
    return SaveOfficeDocument(
        destination, TempFolder(), [&](CBrXmlPackage &package) { return buildPackage(package, *this, hooks); },
        WordSaveCodes);
}
