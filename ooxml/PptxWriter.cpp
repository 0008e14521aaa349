#include "PptxWriter.h"

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "DefaultTheme.h"
#include "DocumentSave.h"
#include "DrawingMLWriter.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "PptxParts.h"
#include "XmlRelations.h"

#include <memory>
#include <vector>

namespace {

using RelationList = std::unique_ptr<CXmlRelItemArray>;

RelationList newRelations(const QByteArray &partName)
{
    return std::make_unique<CXmlRelItemArray>(partName.constData());
}

QString numbered(const char *prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n) + QStringLiteral(".xml"); }

struct MediaList
{
    BArray<DMLImgInfo *> items;
    ~MediaList() { DeleteAll(items); }
};

bool writeRelations(CBrXmlPackage &package, CBrXmlWriter &writer, const CXmlRelItemArray &relations)
{
    return WriteRelationshipsPart(package, writer, relations, true);
}

// The slides, each with its relationships kept for later.
bool writeSlides(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model, const SlideSize &size,
                 std::vector<RelationList> &slideRelations, MediaList &media, const DocumentSaveHooks &hooks)
{
    const int count = model.PageCount();
    for (int i = 0; i < count; ++i) {
        if (hooks.StopRequested())
            return false;
        RelationList relations = newRelations("ppt/slides/_rels/slide" + QByteArray::number(i + 1) + ".xml.rels");
        if (!relations->Add(RelSlideLayout, numbered("../slideLayouts/slideLayout", BlankLayout)))
            return false;
        if (!WritePptxSlide(package, writer, model, i, size, *relations, media.items))
            return false;
        slideRelations.push_back(std::move(relations));
        hooks.ReportProgress(double(i + 1) / count);
    }
    return true;
}

bool writeMasterAndLayouts(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    bool ok = WriteTheme(package, writer, "ppt/theme/theme1.xml", 1);
    for (int n = 1; ok && n <= StandardLayoutCount; ++n)
        ok = WritePptxSlideLayout(package, writer, n, n);
    ok = ok && WritePptxSlideMaster(package, writer, 1, FirstMasterId, StandardLayoutCount);
    for (int n = 1; ok && n <= StandardLayoutCount; ++n) {
        CXmlRelItemArray layout(("ppt/slideLayouts/_rels/slideLayout" + QByteArray::number(n) + ".xml.rels").constData());
        ok = layout.Add(RelSlideMaster, QStringLiteral("../slideMasters/slideMaster1.xml")) &&
             writeRelations(package, writer, layout);
    }
    if (!ok)
        return false;
    CXmlRelItemArray master("ppt/slideMasters/_rels/slideMaster1.xml.rels");
    for (int n = 1; n <= StandardLayoutCount; ++n) {
        if (!master.Add(RelSlideLayout, numbered("../slideLayouts/slideLayout", n)))
            return false;
    }
    return master.Add(RelTheme, QStringLiteral("../theme/theme1.xml")) && writeRelations(package, writer, master);
}

bool writePresentationRelations(CBrXmlPackage &package, CBrXmlWriter &writer, int slideCount)
{
    CXmlRelItemArray relations("ppt/_rels/presentation.xml.rels");
    bool ok = relations.Add(RelSlideMaster, QStringLiteral("slideMasters/slideMaster1.xml")) != nullptr;
    for (int n = 1; ok && n <= slideCount; ++n)
        ok = relations.Add(RelSlide, numbered("slides/slide", n)) != nullptr;
    ok = ok && relations.Add(RelTheme, QStringLiteral("theme/theme1.xml")) &&
         relations.Add(RelPresProps, QStringLiteral("presProps.xml")) &&
         relations.Add(RelViewProps, QStringLiteral("viewProps.xml")) &&
         relations.Add(RelTableStyles, QStringLiteral("tableStyles.xml"));
    return ok && writeRelations(package, writer, relations);
}

// The parts in the order they are added to the package.
bool buildPackage(CBrXmlPackage &package, const CDocModel &model, const DocumentSaveHooks &hooks)
{
    CBrXmlWriter writer;
    const SlideSize size = PresentationSlideSize(model);
    const int slides = model.PageCount();
    std::vector<RelationList> slideRelations;
    MediaList media;
    if (!writeSlides(package, writer, model, size, slideRelations, media, hooks) ||
        !writeMasterAndLayouts(package, writer))
        return false;
    for (const RelationList &relations : slideRelations) {
        if (!writeRelations(package, writer, *relations))
            return false;
    }
    if (!writePresentationRelations(package, writer, slides))
        return false;
    CBrDMLWriter drawing(writer, &package, DmlFlavour::Presentation);
    if (media.items.GetSize() > 0 && !drawing.AddPictureParts(media.items))
        return false;
    BArray<int> slideNumbers;
    for (int n = 1; n <= slides; ++n)
        slideNumbers.Add(n);
    return WritePptxTableStyles(package, writer) && WritePptxPresProps(package, writer) &&
           WritePptxViewProps(package, writer) && WritePptxPresentation(package, writer, FirstMasterId, slides, size) &&
           WritePresentationAppProperties(package, writer) &&
           WriteCoreProperties(package, writer, PackageFormat::Presentation) &&
           WritePackageRelationships(package, writer, PackageFormat::Presentation) &&
           WritePresentationContentTypes(package, writer, StandardLayoutCount, 1, slideNumbers);
}

} // namespace

CPptxWriter::CPptxWriter() { m_minimumLineStep = MinimumSlideLineStep; }

int CPptxWriter::Save(const QString &destination)
{
    if (PageCount() == 0)
        return PresentationSaveCodes.failed;
    return SaveOfficeDocument(
        destination, TempFolder(), [&](CBrXmlPackage &package) { return buildPackage(package, *this, *this); },
        PresentationSaveCodes);
}
