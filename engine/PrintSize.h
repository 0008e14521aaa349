#pragma once
// How tall the print of a picture is, and from that whether the recogniser
// should see the picture enlarged. Small print (a screenshot, a 150-dpi
// region of a page) recognises better at twice the size; print that is
// already large enough only costs four times the pixels when enlarged.

#include "PictureEnlarger.h"

namespace ocr {

// Blobs lower than this (in the picture as it would be recognised) are
// enlarged: the x-height of 10-point type scanned at 300 dots per inch is
// about 20 pixels, where the recogniser's accuracy levels off.
constexpr int kMinPrintHeight = 20;

// The median height in pixels of the picture's ink blobs (letters, parts of
// letters, marks); 0 when the picture holds no blob that could be print.
int typicalPrintHeight(const GreyPicture &picture);

// True when the picture holds print lower than kMinPrintHeight.
bool printNeedsEnlarging(const GreyPicture &picture);

} // namespace ocr
