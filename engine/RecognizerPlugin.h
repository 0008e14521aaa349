#pragma once
// The boundary between the engine and the text recogniser, which lives in a
// plug-in of its own (libpdfvellix-recognizer.so / pdfvellix-recognizer.dll)
// loaded on first use. The recogniser library and the many libraries it
// needs then cost nothing to a run that recognises no text.
//
// Only plain values cross: 8-bit grey pictures in, UTF-8 text and word
// entries out. The plug-in never touches the engine's process-wide progress and stop
// values; it reaches them through the hooks the engine lends it.

#include "PictureEnlarger.h"
#include "WordList.h"

#include <QByteArray>
#include <QList>

namespace ocr {

constexpr int kRecognizerPluginVersion = 2;

struct RecognizerHooks {
    bool (*stopRequested)();
    void (*recognitionProgress)(int percent); // 0..100 of the current picture
};

// The pages of a picture file as 8-bit grey (luminance), transparency
// blended onto white; resolution is the one the file states, 0 when none.
class PictureReader {
public:
    virtual ~PictureReader() = default;
    virtual int pageCount() const = 0;
    virtual bool readPage(int index, GreyPicture &picture, int &resolution) const = 0;
};

// One recogniser with its language loaded; pictures are recognised one
// after the other and the results read before the next one. Loading a
// language costs far more than a small picture's recognition, so the engine
// keeps one recogniser per language and thread for many pictures.
class Recognizer {
public:
    virtual ~Recognizer() = default;
    // False when the engine failed or the stop hook cut it short. The
    // recogniser copies the picture and drops this one before it starts.
    // resolution is the picture's in dots per inch, 0 to let the recogniser
    // estimate it from the size of the print.
    virtual bool recognize(GreyPicture picture, int resolution) = 0;
    virtual QByteArray text() = 0;
    // What goes between the texts of two pages (a form feed by default).
    virtual QByteArray pageSeparator() = 0;
    // The words of the recognised picture in reading order, page set to `page`.
    virtual QList<WordListEntry> words(int page) = 0;
    // Drops the last picture and its results; the language stays loaded.
    virtual void clear() = 0;
};

struct RecognizerPlugin {
    int version;
    // Null when the language cannot be loaded from dataFolder. The caller owns
    // the result; hooks must outlive it.
    Recognizer *(*createRecognizer)(const char *dataFolder, const char *language, const RecognizerHooks *hooks);
    // Null when the file is missing or no picture the plug-in reads.
    PictureReader *(*openPicture)(const char *path);
};

} // namespace ocr

// The one symbol the plug-in exports.
#define PDFVELLIX_RECOGNIZER_ENTRY "pdfvellixRecognizerPlugin"
using RecognizerPluginEntry = const ocr::RecognizerPlugin *(*)();
