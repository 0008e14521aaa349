/*
 * Saves a filled page model as a presentation package. Pages reported finished go through
 * StorePage to PptxStoredSlides, which writes them as slide files in page order; Save then hands
 * the model, those files and the save hooks to buildPackage. There the slides come first, stored
 * ones as files and later pages from memory, and they fill a relationship list per slide and one
 * shared media list. The master, the layouts, the relationships, the pictures and the package-wide
 * parts follow, because they depend on what the slides collected. A failing step ends the build
 * with false.
 */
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

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using RelationList = std::unique_ptr<CXmlRelItemArray>;

RelationList newRelations(const QByteArray &partName)
{
    return std::make_unique<CXmlRelItemArray>(partName.constData());
}

QString numbered(const char *prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n) + QStringLiteral(".xml"); }

// Owns its records, so that a return at any step of the build frees them.
struct MediaList
{
    BArray<DMLImgInfo *> items;
    ~MediaList() { DeleteAll(items); }
};

// Part numbers start at 1 while page indexes start at 0: page index 0 is ppt/slides/slide1.xml.
QByteArray slidePartName(int n) { return "ppt/slides/slide" + QByteArray::number(n) + ".xml"; }

QByteArray slideRelationsPartName(int n) { return "ppt/slides/_rels/slide" + QByteArray::number(n) + ".xml.rels"; }

// Appends a copy of the record; false when out of memory.
bool appendCopy(BArray<DMLImgInfo *> &list, const DMLImgInfo &info)
{
    // The unique_ptr owns the copy until the list has taken the pointer, so a failed Add leaks
    // nothing.
    auto copy = std::make_unique<DMLImgInfo>(info);
    if (list.Add(copy.get()) < 0)
        return false;
    copy.release();
    return true;
}

} // namespace

// The slides of the pages finished so far, each with its relationship part,
// in files of a private folder inside the temporary folder (the folder goes
// with the object), and the media records they placed, in order. A slide
// whose page has a background candidate is kept both ways (see
// PptxSlidePart.cpp); one flag per slide says so.
class PptxStoredSlides
{
public:
    // QTemporaryDir replaces the XXXXXX by random letters and creates the folder at once. A
    // failure shows up only through isValid, which AppendSlide checks for each page.
    explicit PptxStoredSlides(const QString &tempFolder)
        : m_folder(QDir(tempFolder).filePath(QStringLiteral("pages-XXXXXX")))
    {
    }
    // The object owns its records through raw pointers; a copy would delete them a second time.
    PptxStoredSlides(const PptxStoredSlides &) = delete;
    PptxStoredSlides &operator=(const PptxStoredSlides &) = delete;
    ~PptxStoredSlides() { DeleteAll(m_media); }

    // Stores page pageIndex, which must be the next one.
    bool AppendSlide(const CDocModel &model, int pageIndex)
    {
        // The page index doubles as the position in m_twoWays, so slides can only be appended
        // without gaps: after two stored slides, only index 2 is accepted.
        if (!m_folder.isValid() || pageIndex != SlideCount() || pageIndex >= model.PageCount())
            return false;
        const int n = pageIndex + 1;
        CBrXmlWriter writer;
        RelationList relations = newRelations(slideRelationsPartName(n));
        BArray<DMLImgInfo *> media;
        // The layout relationship goes in before the slide adds its own, in the same order as in
        // writeSlides.
        bool ok = relations->Add(RelSlideLayout, numbered("../slideLayouts/slideLayout", BlankLayout)) &&
                  WritePptxSlideFile(SlideFile(n, false), writer, model, pageIndex, false, *relations, media);
        // Whether the page fills the slide depends on the largest page of the whole document,
        // which is not known while pages are still coming. A page with a candidate is therefore
        // written in both forms and SlidePath picks one at save time.
        const bool twoWays = ok && SlideBackgroundCandidate(*model.Page(pageIndex)) != nullptr;
        if (twoWays) {
            // This way places the same relationships and media as the first:
            // those of the first are the ones kept.
            RelationList sameRelations = newRelations(slideRelationsPartName(n));
            // Receives the second pass's media records and frees them at the end of the block, so
            // that a picture is not listed twice.
            MediaList sameMedia;
            ok = sameRelations->Add(RelSlideLayout, numbered("../slideLayouts/slideLayout", BlankLayout)) &&
                 WritePptxSlideFile(SlideFile(n, true), writer, model, pageIndex, true, *sameRelations,
                                    sameMedia.items);
        }
        // One relationship file serves both forms of the slide.
        ok = ok && WriteRelationshipsFile(RelationsFile(n), writer, *relations, true);
        // Ownership moves record by record: a slot is cleared once m_media holds its pointer, so
        // DeleteAll(media) below frees just the records that were not moved.
        for (int i = 0; ok && i < media.GetSize(); ++i) {
            ok = m_media.Add(media[i]) >= 0;
            if (ok)
                media[i] = nullptr;
        }
        DeleteAll(media);
        // The flag is added last because SlideCount counts the flags: a page that failed on the
        // way is not counted as stored.
        return ok && m_twoWays.Add(twoWays ? 1 : 0) >= 0;
    }
    int SlideCount() const { return m_twoWays.GetSize(); }
    // The stored slide part of page pageIndex for the final slide size.
    QString SlidePath(const CDocModel &model, int pageIndex, const SlideSize &size) const
    {
        // The background form exists only for slides flagged in m_twoWays, so the flag is tested
        // before the size.
        const bool background = m_twoWays[pageIndex] && PageFillsSlide(*model.Page(pageIndex), size);
        return SlideFile(pageIndex + 1, background);
    }
    QString RelationsPath(int pageIndex) const { return RelationsFile(pageIndex + 1); }
    const BArray<DMLImgInfo *> &Media() const { return m_media; }

private:
    QString SlideFile(int n, bool background) const
    {
        // Slide 3 is slide3.xml in the plain form and slide3-bg.xml with the picture as
        // background.
        const QLatin1String suffix = background ? QLatin1String("-bg") : QLatin1String();
        return QDir(m_folder.path()).filePath(QStringLiteral("slide%1%2.xml").arg(n).arg(suffix));
    }
    QString RelationsFile(int n) const
    {
        return QDir(m_folder.path()).filePath(QStringLiteral("slide%1.xml.rels").arg(n));
    }

    QTemporaryDir m_folder;
    BArray<std::uint8_t> m_twoWays;
    BArray<DMLImgInfo *> m_media; // owned
};

namespace {

bool writeRelations(CBrXmlPackage &package, CBrXmlWriter &writer, const CXmlRelItemArray &relations)
{
    return WriteRelationshipsPart(package, writer, relations, true);
}

// The slides, each with its relationships kept for later (null for a
// stored slide, whose relationship part is a file already).
bool writeSlides(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model, const SlideSize &size,
                 const PptxStoredSlides *stored, std::vector<RelationList> &slideRelations, MediaList &media,
                 const DocumentSaveHooks &hooks)
{
    const int count = model.PageCount();
    const int storedSlides = stored ? stored->SlideCount() : 0;
    // The records are copied because both lists delete what they hold, and the stored slides keep
    // theirs for a further Save. They go in before the loop since stored pages are the first
    // pages, which keeps the list in slide order.
    for (int i = 0; stored && i < stored->Media().GetSize(); ++i) {
        if (!appendCopy(media.items, *stored->Media()[i]))
            return false;
    }
    for (int i = 0; i < count; ++i) {
        if (hooks.StopRequested())
            return false;
        // Stored slides are the leading pages: with 5 pages and 3 stored, indexes 0 to 2 come from
        // files and 3 and 4 are written from memory.
        if (i < storedSlides) {
            // Required: a package without it would name a missing slide.
            if (!package.AddRequiredFilePart(slidePartName(i + 1).constData(), stored->SlidePath(model, i, size)))
                return false;
            // The null entry keeps slideRelations[i] in step with slide i + 1; buildPackage reads
            // it as "take the stored file".
            slideRelations.push_back(nullptr);
            hooks.ReportProgress(double(i + 1) / count);
            continue;
        }
        RelationList relations = newRelations(slideRelationsPartName(i + 1));
        if (!relations->Add(RelSlideLayout, numbered("../slideLayouts/slideLayout", BlankLayout)))
            return false;
        if (!WritePptxSlide(package, writer, model, i, size, *relations, media.items))
            return false;
        slideRelations.push_back(std::move(relations));
        hooks.ReportProgress(double(i + 1) / count);
    }
    return true;
}

// The links run both ways: each layout names the master, and the master names each layout and the
// theme.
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

// Targets are relative to the ppt folder here, so "slides/slide1.xml" is ppt/slides/slide1.xml,
// whereas slides and layouts climb out of their own folder with "../".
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
bool buildPackage(CBrXmlPackage &package, const CDocModel &model, const PptxStoredSlides *stored,
                  const DocumentSaveHooks &hooks)
{
    CBrXmlWriter writer;
    // Computed once from the complete model, so that the choice of stored forms, the slides
    // written from memory and the presentation part agree on one size.
    const SlideSize size = PresentationSlideSize(model);
    const int slides = model.PageCount();
    std::vector<RelationList> slideRelations;
    MediaList media;
    if (!writeSlides(package, writer, model, size, stored, slideRelations, media, hooks) ||
        !writeMasterAndLayouts(package, writer))
        return false;
    // A null entry arises only for a stored slide, so stored is not null in the second branch.
    for (std::size_t i = 0; i < slideRelations.size(); ++i) {
        const bool written =
            slideRelations[i] ? writeRelations(package, writer, *slideRelations[i])
                              : package.AddRequiredFilePart(slideRelationsPartName(int(i) + 1).constData(),
                                                            stored->RelationsPath(int(i)));
        if (!written)
            return false;
    }
    if (!writePresentationRelations(package, writer, slides))
        return false;
    CBrDMLWriter drawing(writer, &package, DmlFlavour::Presentation);
    // The pictures wait until all slides are done, since only then is the media list complete.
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

// Defined here, where PptxStoredSlides is a complete type; the unique_ptr in the header could not
// delete it otherwise.
CPptxWriter::~CPptxWriter() = default;

CDocModel::PageStore CPptxWriter::StorePage(int pageIndex)
{
    // Created with the first finished page, so the temporary folder must be set by then, and a
    // writer that finishes no page makes no folder.
    if (!m_storedSlides)
        m_storedSlides = std::make_unique<PptxStoredSlides>(TempFolder());
    return m_storedSlides->AppendSlide(*this, pageIndex) ? PageStore::Stored : PageStore::Failed;
}

int CPptxWriter::Save(const QString &destination)
{
    // A model without pages, or one that lost a page while storing it, is refused before the save
    // begins.
    if (PageCount() == 0 || PageStoreFailed())
        return PresentationSaveCodes.failed;
    // The writer passes itself twice, as the model and as the hooks for stop and progress. The
    // stored slides may be null; all pages are then written from memory.
    return SaveOfficeDocument(
        destination, TempFolder(),
        [&](CBrXmlPackage &package) { return buildPackage(package, *this, m_storedSlides.get(), *this); },
        PresentationSaveCodes);
}
