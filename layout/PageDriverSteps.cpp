/*
 * Runs a page's shared progress and recognition steps on conv's global progress band. A driver
 * reads the band first and passes that copy to every later step, because recognition narrows the
 * globals for each region and puts the copy back afterwards. Both public recognisers go through
 * one loop and differ in which regions they accept and where the resulting lines go: into the page
 * model, or into the region itself.
 */
#include "PageDriverSteps.h"

#include "ConvProgress.h"
#include "LineCleanup.h"
#include "TextRecognizer.h"

#include <QtDebug>

namespace layout {

ProgressBand currentProgressBand()
{
    return {conv::pageBandStart.load(), conv::pageBandEnd.load()};
}

// The band has to be the one read before the page's work began; it is written back after the
// release, so the next reader of the globals sees the full band.
void endPage(Converter &converter, const ProgressBand &band, bool clearLines)
{
    converter.releasePageData(clearLines);
    conv::pageBandStart = band.start;
    conv::pageBandEnd = band.end;
    conv::conversionProgress = band.end;
}

namespace {

// Recognises each usable region of `regions` that `wanted` accepts, in its
// share of 0.1 .. 0.8 of the band, and hands its words as page lines to
// `take`. False when a region cannot be recognised or a stop was requested.
template <typename Wanted, typename Take>
bool recogniseRegions(Converter &converter, QList<PictureRegion> &regions, const ConversionOptions &options,
                      const ProgressBand &band, int resolution, Wanted wanted, Take take)
{
    const QByteArray language = fieldBytes(options.documentLanguage);
    const int verticalOffset = converter.pageModel().verticalOffset;
    const float span = band.end - band.start;
    const int n = int(regions.size());
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) {
        // Shares go by index, so a skipped region still uses up its part. With a band of 0.2 ..
        // 0.6 and two regions, the first gets 0.24 .. 0.38 and the second 0.38 .. 0.52, which is
        // 0.8 of the band.
        conv::pageBandStart = band.start + span * (0.1f + 0.7f * float(i) / float(n));
        conv::pageBandEnd = band.start + span * (0.1f + 0.7f * float(i + 1) / float(n));
        PictureRegion &region = regions[i];
        if (region.usable && wanted(region)) {
            ocr::RegionPicture picture;
            picture.x0 = region.pixelBox.x0;
            picture.y0 = region.pixelBox.y0;
            picture.x1 = region.pixelBox.x1;
            picture.y1 = region.pixelBox.y1;
            picture.width = region.width;
            picture.height = region.height;
            picture.imagePath = region.imagePath;
            QList<ocr::RecognizedWord> words;
            QString error;
            ok = ocr::recognizePictureRegion(converter.applicationFolder(), picture, language, words, true,
                                             resolution, verticalOffset, &error);
            if (!ok)
                qWarning("picture region %d: %s", i + 1, qUtf8Printable(error));
            QList<PageLine> lines;
            ocr::appendWordLines(words, lines);
            take(region, std::move(lines));
        }
        // Checked after skipped regions too; a stop during the last region also makes the result
        // false.
        if (conv::stopIsRequested())
            ok = false;
    }
    // Restored on failure as well, and before the callers set 0.8, which is meant for the whole
    // band.
    conv::pageBandStart = band.start;
    conv::pageBandEnd = band.end;
    return ok;
}

} // namespace

bool recognisePictureRegions(Converter &converter, const ConversionOptions &options, const ProgressBand &band,
                             int resolution)
{
    PageModel &model = converter.pageModel();
    // Gathered apart from the model, so a failure or stop halfway leaves the page's lines as they
    // were.
    QList<PageLine> recognised;
    const bool ok = recogniseRegions(
        converter, model.regions, options, band, resolution, [](const PictureRegion &) { return true; },
        [&](PictureRegion &, QList<PageLine> &&lines) { recognised += lines; });
    if (!ok)
        return false;
    model.lines += recognised;
    conv::setPageProgress(0.8f);
    return true;
}

bool recogniseRegionsAsTextBoxes(Converter &converter, QList<PictureRegion> &regions,
                                 const ConversionOptions &options, const ProgressBand &band, int resolution)
{
    // Words are placed on the page (with its vertical offset); region boxes
    // are not offset.
    const int verticalOffset = converter.pageModel().verticalOffset;
    // Framed boxes are left out because the assignment below would replace the lines they hold.
    const bool ok = recogniseRegions(
        converter, regions, options, band, resolution,
        [](const PictureRegion &region) { return region.kind != FramedBox; },
        [verticalOffset](PictureRegion &region, QList<PageLine> &&lines) {
            if (lines.isEmpty())
                return;
            // With a region top of 80 and an offset of 50, a line at page y 150 lands at 20 in the
            // box.
            pagelayout::translateLines(lines, -region.pixelBox.x0, -region.pixelBox.y0 - verticalOffset);
            region.kind = FramedBox;
            region.lines = std::move(lines);
        });
    if (ok)
        conv::setPageProgress(0.8f);
    return ok;
}

} // namespace layout
