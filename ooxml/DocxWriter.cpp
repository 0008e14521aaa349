/*
 * Puts a filled document model into a package. Each page handed to StorePage is appended to one
 * stored body, and Save builds all parts in one pass through a single XML writer. The relationship
 * list and picture list are shared by the steps: they start from the stored body if there is one,
 * and the relationships part and content types are written last, once the lists are final. A step
 * that fails ends the build and the result travels back as false.
 */
#include "DocxWriter.h"

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "DefaultTheme.h"
#include "DocumentSave.h"
#include "DocxParts.h"
#include "DrawingMLWriter.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "XmlRelations.h"

#include <memory>
#include <vector>

namespace {

// The parts in the order they are added to the package.
bool buildPackage(CBrXmlPackage &package, const CDocModel &model, DocxStoredBody *stored, const DocxBodyHooks &hooks)
{
    CBrXmlWriter writer;
    // Copies, so that a cancelled save can be tried again.
    CXmlRelItemArray relations("word/_rels/document.xml.rels");
    // Borrowed pointers: this array deletes nothing.
    BArray<const CDocPicture *> pictures;
    if (stored) {
        if (!relations.AddCopiesOf(stored->Relations()))
            return false;
        for (int i = 0; i < stored->Pictures().GetSize(); ++i) {
            if (pictures.Add(stored->Pictures()[i]) < 0)
                return false;
        }
    } else if (!AddDocumentRelations(relations)) {
        return false;
    }

    // The chain stops at the first failing part. The picture list is read only after it, because
    // the document step is given the list too.
    bool ok = WritePackageRelationships(package, writer, PackageFormat::Word) &&
              WriteWordAppProperties(package, writer, model.PageCount()) &&
              WriteCoreProperties(package, writer, PackageFormat::Word) &&
              WriteCustomProperties(package, writer) && WriteDocxWebSettings(package, writer) &&
              WriteDocxFontTable(package, writer, model) &&
              WriteDocxDocument(package, writer, model, stored, relations, pictures, hooks) &&
              WriteDocxSettings(package, writer) && WriteDocxStyles(package, writer, model);
    if (!ok)
        return false;

    // Without pictures the theme part and its relationship are both skipped, so no relationship
    // names an absent part.
    if (pictures.GetSize() == 0)
        return WriteRelationshipsPart(package, writer, relations) &&
               WriteWordContentTypes(package, writer, relations);

    relations.Add(RelWordTheme, QStringLiteral("theme/theme1.xml"));
    // The vector owns the records and the array borrows them. Each record has its own allocation,
    // so its address holds when the vector grows.
    std::vector<std::unique_ptr<DMLImgInfo>> infos;
    BArray<DMLImgInfo *> media;
    for (int i = 0; i < pictures.GetSize(); ++i) {
        auto info = std::make_unique<DMLImgInfo>();
        // A target name of image1.png gives the part word/media/image1.png.
        info->partName = QByteArrayLiteral("word/media/") + pictures[i]->targetName.toUtf8();
        info->sourcePath = pictures[i]->tempFilePath;
        media.Add(info.get());
        infos.push_back(std::move(info));
    }
    CBrDMLWriter drawing(writer, &package, DmlFlavour::Picture);
    return drawing.AddPictureParts(media) && WriteTheme(package, writer, "word/theme/theme1.xml", 1) &&
           WriteRelationshipsPart(package, writer, relations) && WriteWordContentTypes(package, writer, relations);
}

} // namespace

CDocxWriter::CDocxWriter() = default;

CDocxWriter::~CDocxWriter() = default;

CDocModel::PageStore CDocxWriter::StorePage(int pageIndex)
{
    if (!m_storedBody)
        m_storedBody = std::make_unique<DocxStoredBody>(TempFolder());
    return m_storedBody->AppendPage(*this, pageIndex) ? PageStore::Stored : PageStore::Failed;
}

int CDocxWriter::Save(const QString &destination)
{
    // Both cases return before the destination or a package is touched.
    if (PageCount() == 0 || PageStoreFailed())
        return WordSaveCodes.failed;
    const DocxBodyHooks hooks{m_stopRequested, m_progress};
    // The stored body is null if no page was stored; buildPackage then starts from the standard
    // relationships.
    return SaveOfficeDocument(
        destination, TempFolder(),
        [&](CBrXmlPackage &package) { return buildPackage(package, *this, m_storedBody.get(), hooks); },
        WordSaveCodes);
}
