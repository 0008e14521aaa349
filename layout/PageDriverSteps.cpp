#include "PageDriverSteps.h"

#include "ConvProgress.h"
#include "TextRecognizer.h"

#include <QtDebug>

namespace layout {

ProgressBand currentProgressBand()
{
    return {conv::pageBandStart.load(), conv::pageBandEnd.load()};
}

void endPage(Converter &converter, const ProgressBand &band, bool clearLines)
{
    converter.releasePageData(clearLines);
    conv::pageBandStart = band.start;
    conv::pageBandEnd = band.end;
    conv::conversionProgress = band.end;
}

bool recognisePictureRegions(Converter &converter, const ConversionOptions &options, const ProgressBand &band,
                             int resolution)
{
    PageModel &model = converter.pageModel();
    const QByteArray language = fieldBytes(options.documentLanguage);
    const float span = band.end - band.start;
    const int n = int(model.regions.size());
    QList<PageLine> recognised;
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) {
        conv::pageBandStart = band.start + span * (0.1f + 0.7f * float(i) / float(n));
        conv::pageBandEnd = band.start + span * (0.1f + 0.7f * float(i + 1) / float(n));
        const PictureRegion &region = model.regions.at(i);
        if (region.usable) {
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
                                             resolution, model.verticalOffset, &error);
            if (!ok)
                qWarning("picture region %d: %s", i + 1, qUtf8Printable(error));
            ocr::appendWordLines(words, recognised);
        }
        if (conv::stopIsRequested())
            ok = false;
    }
    conv::pageBandStart = band.start;
    conv::pageBandEnd = band.end;
    if (!ok)
        return false;
    model.lines += recognised;
    conv::setPageProgress(0.8f);
    return true;
}

} // namespace layout
