/*
 * Turns pictures into text or into a list of words with boxes, using a recogniser plug-in. Both
 * entry points follow the same path: lease a recogniser from the pool or load one, run each page
 * of the picture through reading, enlarging and recognising, and let a callback collect the page's
 * result. Results stay in local buffers until the whole picture has succeeded, so a failure or a
 * stop hands over nothing partial. Progress and stop requests travel through the shared conv
 * state, whose page band is narrowed while a page is being worked on.
 */
#include "TextRecognizer.h"

#include "OutputFile.h"

#include "ConvProgress.h"
#include "PictureEnlarger.h"
#include "PrintSize.h"
#include "RecognizerLoader.h"
#include "RecognizerPool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace ocr {

namespace {

constexpr const char *kSystemDataFolder = "/usr/share/tesseract-ocr/5/tessdata";
// Share of a page band: enlargement runs in 0.05..0.25 (see enlargePicture),
// recognition in 0.25..0.95.
constexpr float kRecognitionStart = 0.25f;
constexpr float kRecognitionSpan = 0.70f;

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

// Narrows the page band to one page of a multi-page picture, and restores
// the whole band when the page is done.
class PageBandShare {
public:
    // Saves the current band, then sets one equal slice of it. For a band of 0.2..0.6 and four
    // pages a share is 0.1, so page 2 (counted from 0) gets 0.4..0.5. pageCount must be at least
    // 1. One object has to be gone before the next is made, or the next would divide the slice
    // instead of the whole band.
    PageBandShare(int page, int pageCount) : m_start(conv::pageBandStart.load()), m_end(conv::pageBandEnd.load())
    {
        const float share = (m_end - m_start) / float(pageCount);
        conv::pageBandStart = m_start + share * float(page);
        conv::pageBandEnd = m_start + share * float(page + 1);
    }
    // Being in the destructor, the restore also happens when a page fails and the loop is left
    // early.
    ~PageBandShare()
    {
        conv::pageBandStart = m_start;
        conv::pageBandEnd = m_end;
    }
    PageBandShare(const PageBandShare &) = delete;
    PageBandShare &operator=(const PageBandShare &) = delete;

private:
    float m_start;
    float m_end;
};

bool stopRequested() { return conv::stopIsRequested(); }

// Called by the recogniser while it works: 50 percent becomes 0.25 + 0.70 * 0.5 = 0.60 of the page
// band.
void showRecognitionProgress(int percent)
{
    conv::setPageProgress(kRecognitionStart + kRecognitionSpan * float(percent) / 100.0f);
}

// The recogniser keeps a pointer to these hooks, and a pooled one lives on after the recognition
// that loaded it. They must therefore last as long as the program and hold no state of a single
// recognition.
const RecognizerHooks kHooks{&stopRequested, &showRecognitionProgress};

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

// A loaded recogniser for one recognition: it comes from the pool when one
// is idle and goes back when the recognition succeeded, rid of its picture
// and results. One whose recognition failed is not trusted with the next.
class RecognizerLease {
public:
    RecognizerLease() = default;
    RecognizerLease(QString dataFolder, QByteArray language, std::unique_ptr<Recognizer> recognizer)
        : m_dataFolder(std::move(dataFolder)), m_language(std::move(language)), m_recognizer(std::move(recognizer))
    {
    }
    // Without a call to succeeded the recogniser is simply destroyed with the lease. The clear
    // comes before the return, so an idle recogniser does not hold on to the last page's memory.
    ~RecognizerLease()
    {
        if (!m_recognizer || !m_succeeded)
            return;
        m_recognizer->clear();
        returnIdleRecognizer(m_dataFolder, m_language, std::move(m_recognizer));
    }
    // Needed to hand a lease out of startRecognizer. The moved-from lease is left with a null
    // recogniser, so its destructor returns nothing to the pool.
    RecognizerLease(RecognizerLease &&) = default;
    RecognizerLease &operator=(RecognizerLease &&) = delete;
    RecognizerLease(const RecognizerLease &) = delete;
    RecognizerLease &operator=(const RecognizerLease &) = delete;

    Recognizer *get() const { return m_recognizer.get(); }
    void succeeded() { m_succeeded = true; }

private:
    QString m_dataFolder;
    QByteArray m_language;
    std::unique_ptr<Recognizer> m_recognizer;
    bool m_succeeded = false;
};

// Checks the language, finds its data, then asks the pool, and loads the plug-in's recogniser only
// when none is idle. A lease without a recogniser means failure, with the reason in error, so
// callers must test get() first.
RecognizerLease startRecognizer(const QString &applicationFolder, const QByteArray &language, QString *error)
{
    const QByteArray code = language.isEmpty() ? QByteArray("eng") : language;
    if (!isLanguageCode(code)) {
        setError(error, QStringLiteral("\"%1\" is not a recognition language").arg(QString::fromLatin1(code)));
        return RecognizerLease();
    }
    const QString folder = languageDataFolder(applicationFolder, code);
    if (folder.isEmpty()) {
        setError(error, QStringLiteral("no recognition data for language \"%1\" (looked in %2 and %3)")
                            .arg(QString::fromLatin1(code),
                                 QDir::toNativeSeparators(QDir(applicationFolder).filePath(QStringLiteral("tessdata"))),
                                 QDir::toNativeSeparators(systemLanguageDataFolder())));
        return RecognizerLease();
    }
    // The folder and code used here are stored in the lease, so the recogniser goes back under the
    // same key it is looked up by.
    if (std::unique_ptr<Recognizer> idle = takeIdleRecognizer(folder, code))
        return RecognizerLease(folder, code, std::move(idle));
    const RecognizerPlugin *plugin = recognizerPlugin(applicationFolder, error);
    if (!plugin)
        return RecognizerLease();
    std::unique_ptr<Recognizer> recognizer(plugin->createRecognizer(nativePath(folder).constData(), code.constData(), &kHooks));
    if (!recognizer) {
        setError(error, QStringLiteral("the recogniser cannot load language \"%1\" from %2")
                            .arg(QString::fromLatin1(code), QDir::toNativeSeparators(folder)));
    }
    return RecognizerLease(folder, code, std::move(recognizer));
}

// The picture as the recogniser gets it: enlarged twice when its print is
// small. scale is how many word-list pixels one pixel of it makes (word
// lists count in pixels of the picture enlarged twice, whether or not it
// was).
struct PreparedPicture {
    GreyPicture picture;
    int resolution = 0;
    int scale = 1;
};

bool preparePicture(GreyPicture picture, int resolution, PreparedPicture &prepared)
{
    const int printHeight = typicalPrintHeight(picture);
    const bool enlarge = printNeedsEnlarging(printHeight);
    qInfo("recognizer: %d x %d pixels, print %d pixels high%s", picture.width, picture.height, printHeight,
          enlarge ? ", enlarged twice" : "");
    prepared = PreparedPicture();
    if (!enlarge) {
        prepared.picture = std::move(picture);
        prepared.resolution = resolution;
        // Keeps both cases in the same units: a word at x = 10 in the picture as read is listed at
        // 20, and in the enlarged picture it is found at 20 already and multiplied by 1.
        prepared.scale = 2;
        return true;
    }
    // Fails for a stop request as well as for a picture that is too large; recognizePages tells
    // them apart by asking for the stop state.
    if (!enlargePicture(picture, prepared.picture))
        return false;
    // The same print now covers twice as many pixels, so the dots per inch double too. An unknown
    // resolution of 0 stays 0.
    prepared.resolution = 2 * resolution;
    prepared.scale = 1;
    return true;
}

using PageResult = std::function<bool(Recognizer &recognizer, int page, int scale)>;

// Reads, enlarges and recognises every page of the picture in turn, handing
// each recognised page to takeResult.
bool recognizePages(Recognizer &recognizer, const QString &applicationFolder, const QString &picturePath,
                    const PageResult &takeResult, QString *error)
{
    const RecognizerPlugin *plugin = recognizerPlugin(applicationFolder, error);
    if (!plugin)
        return false;
    // A folder or a missing file never reaches the plug-in; it ends as a null reader and the error
    // below.
    std::unique_ptr<PictureReader> file(QFileInfo(picturePath).isFile()
                                            ? plugin->openPicture(nativePath(picturePath).constData())
                                            : nullptr);
    if (!file) {
        setError(error, QStringLiteral("cannot read the picture %1").arg(QDir::toNativeSeparators(picturePath)));
        return false;
    }
    for (int page = 0; page < file->pageCount(); ++page) {
        // Lives for one pass of the loop, so the whole band is back before the next page takes its
        // share.
        const PageBandShare band(page, file->pageCount());
        PreparedPicture prepared;
        {
            // The page as read exists only inside this block; during the recognition, the long
            // step, just the prepared picture is in memory.
            GreyPicture picture;
            int resolution = 0;
            if (!file->readPage(page, picture, resolution)) {
                setError(error, QStringLiteral("cannot read page %1 of the picture %2")
                                    .arg(page + 1)
                                    .arg(QDir::toNativeSeparators(picturePath)));
                return false;
            }
            // A negative resolution is turned into 0, which the recogniser takes as not given.
            if (!preparePicture(std::move(picture), std::max(resolution, 0), prepared)) {
                setError(error, conv::stopIsRequested()
                                    ? QStringLiteral("stopped")
                                    : QStringLiteral("the picture %1 is too large to recognise")
                                          .arg(QDir::toNativeSeparators(picturePath)));
                return false;
            }
        }
        const int scale = prepared.scale;
        const bool recognized = recognizer.recognize(std::move(prepared.picture), prepared.resolution);
        // Tested before the result, because recognize also returns false when it was stopped, and
        // that should be reported as a stop and not as a failed recognition.
        if (conv::stopIsRequested()) {
            setError(error, QStringLiteral("stopped"));
            return false;
        }
        if (!recognized) {
            setError(error, QStringLiteral("recognition failed on page %1 of %2")
                                .arg(page + 1)
                                .arg(QDir::toNativeSeparators(picturePath)));
            return false;
        }
        // The recogniser holds the results of one page at a time, so they have to be taken before
        // the next page is recognised. A callback that returns false ends the run without a
        // message of its own.
        if (!takeResult(recognizer, page, scale))
            return false;
    }
    return true;
}

// Appends the words of the current page, in reading order, their boxes
// multiplied by scale; words that would take the text beyond
// kMaxWordListBytes are dropped.
void appendPageWords(Recognizer &recognizer, int page, int scale, QByteArray &wordList)
{
    int dropped = 0;
    // Each word is a copy, so scaling its box leaves the recogniser's results alone. The loop goes
    // on after a refused word so that the warning can give the full count.
    for (WordListEntry word : recognizer.words(page)) {
        word.left *= scale;
        word.top *= scale;
        word.right *= scale;
        word.bottom *= scale;
        if (!appendWithinLimit(wordList, formatWordLine(word)))
            ++dropped;
    }
    if (dropped > 0)
        qWarning("text recognition: %d words beyond the word list limit dropped", dropped);
}

} // namespace

QString systemLanguageDataFolder()
{
    return QString::fromLatin1(kSystemDataFolder);
}

// Accepts one or more parts joined by plus signs, such as "eng" or "eng+chi_sim". Splitting "eng+"
// or "eng++deu" yields an empty part, which is refused. As dots and slashes are not allowed, a
// part can be used as a file name without leading out of the data folder.
bool isLanguageCode(const QByteArray &language)
{
    if (language.isEmpty())
        return false;
    for (const QByteArray &part : language.split('+')) {
        if (part.isEmpty())
            return false;
        for (const char c : part) {
            const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            if (!allowed)
                return false;
        }
    }
    return true;
}

// Looks in the application's own tessdata folder first, then in the system's. A folder counts only
// when it has the data of every part: for "eng+deu", eng in one folder and deu in the other finds
// nothing, since the recogniser is given a single folder.
QString languageDataFolder(const QString &applicationFolder, const QByteArray &language)
{
    if (!isLanguageCode(language))
        return QString();
    QStringList candidates;
    if (!applicationFolder.isEmpty())
        candidates << QDir(applicationFolder).filePath(QStringLiteral("tessdata"));
    candidates << systemLanguageDataFolder();
    for (const QString &folder : candidates) {
        const QDir dir(folder);
        bool complete = true;
        for (const QByteArray &part : language.split('+'))
            complete = complete && QFileInfo(dir.filePath(QString::fromLatin1(part) + ".traineddata")).isFile();
        if (complete)
            return dir.absolutePath();
    }
    return QString();
}

bool recognizeToTextFile(const QString &applicationFolder, const QString &picturePath, const QString &outputPath,
                         const QByteArray &language, QString *error)
{
    RecognizerLease recognizer = startRecognizer(applicationFolder, language, error);
    if (!recognizer.get())
        return false;
    QByteArray text;
    const bool recognized = recognizePages(
        *recognizer.get(), applicationFolder, picturePath,
        [&text](Recognizer &pageRecognizer, int page, int) {
            // Separators stand between pages only, so three pages get two.
            if (page > 0)
                text += pageRecognizer.pageSeparator();
            text += pageRecognizer.text();
            return true;
        },
        error);
    if (!recognized)
        return false;
    // Said before the file is written: an output error is no fault of the recogniser, which can
    // still go back to the pool.
    recognizer.succeeded();

    OutputFile output(outputPath);
    if (!output.open()) {
        setError(error, output.errorString());
        return false;
    }
    // The UTF-8 byte order mark, which tells readers the encoding of the text that follows.
    output.device()->write("\xEF\xBB\xBF", 3);
    output.device()->write(text);
    if (!output.commit()) {
        setError(error, output.errorString());
        return false;
    }
    return true;
}

bool recognizeWords(const QString &applicationFolder, const QString &picturePath, const QByteArray &language,
                    QByteArray &wordList, QString *error)
{
    // Emptied first and filled only at the very end, so after a failure the caller finds an empty
    // list and not the words of the pages done so far.
    wordList.clear();
    RecognizerLease recognizer = startRecognizer(applicationFolder, language, error);
    if (!recognizer.get())
        return false;
    QByteArray words;
    const bool recognized = recognizePages(
        *recognizer.get(), applicationFolder, picturePath,
        [&words](Recognizer &pageRecognizer, int page, int scale) {
            appendPageWords(pageRecognizer, page, scale, words);
            return true;
        },
        error);
    if (!recognized)
        return false;
    recognizer.succeeded();
    wordList = words;
    return true;
}

bool recognizePictureRegion(const QString &applicationFolder, const RegionPicture &region,
                            const QByteArray &language, QList<RecognizedWord> &words, bool placeOnPage,
                            int resolution, int verticalOffset, QString *error)
{
    QByteArray wordList;
    if (!recognizeWords(applicationFolder, region.imagePath, language, wordList, error))
        return false;
    // Appends to the words of earlier regions; a failed recognition returns above and leaves them
    // as they were.
    words += placeWords(wordList, region, language, placeOnPage, resolution, verticalOffset);
    return true;
}

// Makes one line with a single span for each word; words that stood on one printed line are not
// joined here.
void appendWordLines(const QList<RecognizedWord> &words, QList<PageLine> &lines)
{
    for (const RecognizedWord &word : words) {
        PageSpan span;
        span.box = PixelBox{word.left, word.top, word.right, word.bottom};
        span.text = word.text;
        // The list is as long as the text, but only the word's box is known: the first entry gets
        // it and the rest keep their default. An empty text gives an empty list, hence the test
        // before first().
        span.charBoxes = QList<PixelBox>(span.text.size());
        if (!span.charBoxes.isEmpty())
            span.charBoxes.first() = span.box;
        // Cuts a long name so that the last byte of the fixed array is never written, which leaves
        // room for the terminating zero.
        const QByteArray font = word.fontName.left(int(sizeof(span.fontName)) - 1);
        std::copy(font.cbegin(), font.cend(), span.fontName);
        span.fontSize = word.fontSize;
        span.bold = word.bold ? 1 : 0;
        span.italic = word.italic ? 1 : 0;
        span.underline = word.underline ? 1 : 0;
        span.monospace = word.monospace ? 1 : 0;
        span.smallCaps = word.smallCaps ? 1 : 0;
        PageLine line;
        line.box = span.box;
        line.spans.append(std::move(span));
        lines.append(std::move(line));
    }
}

} // namespace ocr
