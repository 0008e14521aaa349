#pragma once
// Steps every layout page driver shares: the page's progress band, ending a
// page (release and progress to the band's end), and recognising the text
// of the page's usable picture regions, as page lines or as text boxes.

#include "Converter.h"

namespace layout {

// The page's band of the progress as the dispatch gave it.
struct ProgressBand {
    float start;
    float end;
};
ProgressBand currentProgressBand();

// Releases the page with its lines (without them when clearLines is false:
// pages stacked into one output keep theirs), restores the band and moves
// the progress to the band's end.
void endPage(Converter &converter, const ProgressBand &band, bool clearLines = true);

// Recognises the usable picture regions of the extracted page, each in its
// share of 0.1 .. 0.8 of the band, at the page's resolution, and appends
// their words as lines after the page's own; progress 0.8 of the band when
// done. False when a region cannot be recognised or a stop was requested.
bool recognisePictureRegions(Converter &converter, const ConversionOptions &options, const ProgressBand &band,
                             int resolution);

// The same for the regions of a page being laid out, except those already
// framing text: a region whose picture holds words becomes a text box over
// the picture (kind FramedBox, its lines relative to its pixel box).
bool recogniseRegionsAsTextBoxes(Converter &converter, QList<PictureRegion> &regions,
                                 const ConversionOptions &options, const ProgressBand &band, int resolution);

} // namespace layout
