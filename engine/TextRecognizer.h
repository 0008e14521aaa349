#pragma once
// Text recognition of picture files with the Tesseract library: a whole file
// into a UTF-8 text file, or into the word list text with boxes, and the
// recognised words of a page's picture region placed on the page.
//
// A loaded recogniser is kept for the next call of its language
// (RecognizerPool.h). Pictures are recognised in grey; a picture whose print is
// small is enlarged twice on our side first (see PrintSize.h). Word boxes
// always count in pixels of the picture enlarged twice, whether or not it
// was. Progress moves inside the current page band and a stop request ends
// the call with false.

#include "PageModel.h"
#include "WordList.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ocr {

// The recogniser's language data folder of the system.
QString systemLanguageDataFolder();

// A language code the recogniser may be asked for: letters, digits and "_",
// several joined by "+" ("eng", "chi_sim", "eng+rus").
bool isLanguageCode(const QByteArray &language);

// The folder holding "<code>.traineddata" for every part of the language:
// "tessdata" below the application folder first, then the system's folder.
// Empty when neither has all of them.
QString languageDataFolder(const QString &applicationFolder, const QByteArray &language);

// Recognises every page of the picture (multi-page TIFF page by page) and
// writes the UTF-8 byte order mark and the text to outputPath. The file is
// written under a temporary name and only appears when complete.
bool recognizeToTextFile(const QString &applicationFolder, const QString &picturePath, const QString &outputPath,
                         const QByteArray &language, QString *error = nullptr);

// Recognises the picture into the word list text (see WordList.h).
bool recognizeWords(const QString &applicationFolder, const QString &picturePath, const QByteArray &language,
                    QByteArray &wordList, QString *error = nullptr);

// Recognises the saved picture of a page region and appends its words,
// placed in page pixels, to words. True also when a stop request cut the
// word list short.
bool recognizePictureRegion(const QString &applicationFolder, const RegionPicture &region,
                            const QByteArray &language, QList<RecognizedWord> &words, bool placeOnPage,
                            int resolution, int verticalOffset, QString *error = nullptr);

// Appends one line of one span per placed word: the word's box, text, font
// and attributes, black, the first character box the span's box and the
// others empty.
void appendWordLines(const QList<RecognizedWord> &words, QList<PageLine> &lines);

} // namespace ocr
