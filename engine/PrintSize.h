#pragma once
// How tall the print of a picture is, and from that whether the recogniser
// should see the picture enlarged. Small print (a screenshot, a 150-dpi
// region of a page) recognises better at twice the size; print that is
// already large enough only costs four times the pixels when enlarged.

#include "PictureEnlarger.h"

namespace ocr {

// Print whose typical blob is lower than this is enlarged. Measured on
// pictures of the tesseract and tesseract.js test sets and 300-dpi book
// pages: print of 11 pixels (a 96-dpi screenshot of small type) gained
// 5 points of character recall from the enlargement; print of 17 pixels
// and more (200-dpi Latin text, Chinese and Korean text, whose characters
// fall apart into lower blobs) gained nothing, or lost up to 17 points on a
// small Chinese picture, at up to twice the time.
constexpr int kMinPrintHeight = 15;

// The median height in pixels of the picture's ink blobs (letters, parts of
// letters, marks); 0 when the picture holds no blob that could be print.
int typicalPrintHeight(const GreyPicture &picture);

// True for print (of the typicalPrintHeight given) lower than kMinPrintHeight.
bool printNeedsEnlarging(int printHeight);

} // namespace ocr
