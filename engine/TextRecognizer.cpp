#include "TextRecognizer.h"

#include "ConvProgress.h"
#include "PictureEnlarger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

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

struct PixDeleter {
    void operator()(Pix *pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// The pages of a picture file, read one at a time through Leptonica so that
// every format the recogniser knows (PNG, JPEG, BMP, GIF, TIFF, PNM, WebP)
// is read the same way.
class PictureFile {
public:
    bool open(const QString &path)
    {
        m_name = QFile::encodeName(QDir::toNativeSeparators(path));
        if (!QFileInfo(path).isFile())
            return false;
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(m_name.constData(), "rb"));
        if (!file)
            return false;
        l_int32 format = IFF_UNKNOWN;
        if (findFileFormatStream(file.get(), &format) != 0)
            return false;
        m_tiff = L_FORMAT_IS_TIFF(format);
        m_pageCount = 1;
        if (m_tiff) {
            l_int32 count = 0;
            if (tiffGetCount(file.get(), &count) != 0 || count < 1)
                return false;
            m_pageCount = count;
        }
        return true;
    }

    int pageCount() const { return m_pageCount; }

    // Page `index` as 24-bit colour (transparency blended onto white), with
    // the resolution the file states (0 when none).
    bool readPage(int index, RgbPicture &picture, int &resolution) const
    {
        PixPtr pix(m_tiff ? pixReadTiff(m_name.constData(), index) : pixRead(m_name.constData()));
        if (!pix)
            return false;
        resolution = pixGetXRes(pix.get());
        PixPtr rgba(pixConvertTo32(pix.get()));
        if (!rgba)
            return false;
        PixPtr opaque(pixGetSpp(rgba.get()) == 4 ? pixRemoveAlpha(rgba.get()) : pixClone(rgba.get()));
        if (!opaque)
            return false;
        return copyPixels(opaque.get(), picture);
    }

private:
    static bool copyPixels(Pix *pix, RgbPicture &picture)
    {
        picture = RgbPicture();
        const int width = pixGetWidth(pix);
        const int height = pixGetHeight(pix);
        if (width < 1 || height < 1)
            return false;
        picture.width = width;
        picture.height = height;
        picture.pixels.resize(std::size_t(width) * std::size_t(height) * 3);
        const l_uint32 *data = pixGetData(pix);
        const int wordsPerLine = pixGetWpl(pix);
        std::uint8_t *out = picture.pixels.data();
        for (int y = 0; y < height; ++y) {
            const l_uint32 *line = data + std::size_t(y) * std::size_t(wordsPerLine);
            for (int x = 0; x < width; ++x) {
                *out++ = std::uint8_t(line[x] >> L_RED_SHIFT);
                *out++ = std::uint8_t(line[x] >> L_GREEN_SHIFT);
                *out++ = std::uint8_t(line[x] >> L_BLUE_SHIFT);
            }
        }
        return true;
    }

    QByteArray m_name;
    bool m_tiff = false;
    int m_pageCount = 0;
};

// Narrows the page band to one page of a multi-page picture, and restores
// the whole band when the page is done.
class PageBandShare {
public:
    PageBandShare(int page, int pageCount) : m_start(conv::pageBandStart.load()), m_end(conv::pageBandEnd.load())
    {
        const float share = (m_end - m_start) / float(pageCount);
        conv::pageBandStart = m_start + share * float(page);
        conv::pageBandEnd = m_start + share * float(page + 1);
    }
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

bool cancelOnStop(void *, int) { return conv::stopIsRequested(); }

bool showRecognitionProgress(tesseract::ETEXT_DESC *monitor, int, int, int, int)
{
    conv::setPageProgress(kRecognitionStart + kRecognitionSpan * float(monitor->progress) / 100.0f);
    return true;
}

std::unique_ptr<tesseract::TessBaseAPI> startRecognizer(const QString &applicationFolder, const QByteArray &language,
                                                        QString *error)
{
    const QByteArray code = language.isEmpty() ? QByteArray("eng") : language;
    if (!isLanguageCode(code)) {
        setError(error, QStringLiteral("\"%1\" is not a recognition language").arg(QString::fromLatin1(code)));
        return nullptr;
    }
    const QString folder = languageDataFolder(applicationFolder, code);
    if (folder.isEmpty()) {
        setError(error, QStringLiteral("no recognition data for language \"%1\" (looked in %2 and %3)")
                            .arg(QString::fromLatin1(code),
                                 QDir::toNativeSeparators(QDir(applicationFolder).filePath(QStringLiteral("tessdata"))),
                                 QDir::toNativeSeparators(systemLanguageDataFolder())));
        return nullptr;
    }
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    if (api->Init(QFile::encodeName(QDir::toNativeSeparators(folder)).constData(), code.constData(),
                  tesseract::OEM_DEFAULT) == -1) {
        setError(error, QStringLiteral("the recogniser cannot load language \"%1\" from %2")
                            .arg(QString::fromLatin1(code), QDir::toNativeSeparators(folder)));
        return nullptr;
    }
    if (api->GetPageSegMode() == tesseract::PSM_SINGLE_BLOCK)
        api->SetPageSegMode(tesseract::PSM_AUTO);
    return api;
}

using PageResult = std::function<bool(tesseract::TessBaseAPI &api, int page)>;

// Reads, enlarges and recognises every page of the picture in turn, handing
// each recognised page to takeResult.
bool recognizePages(tesseract::TessBaseAPI &api, const QString &picturePath, const PageResult &takeResult,
                    QString *error)
{
    PictureFile file;
    if (!file.open(picturePath)) {
        setError(error, QStringLiteral("cannot read the picture %1").arg(QDir::toNativeSeparators(picturePath)));
        return false;
    }
    for (int page = 0; page < file.pageCount(); ++page) {
        const PageBandShare band(page, file.pageCount());
        RgbPicture enlarged;
        int resolution = 0;
        {
            RgbPicture picture;
            if (!file.readPage(page, picture, resolution)) {
                setError(error, QStringLiteral("cannot read page %1 of the picture %2")
                                    .arg(page + 1)
                                    .arg(QDir::toNativeSeparators(picturePath)));
                return false;
            }
            if (!enlargePicture(picture, enlarged)) {
                setError(error, conv::stopIsRequested()
                                    ? QStringLiteral("stopped")
                                    : QStringLiteral("the picture %1 is too large to recognise")
                                          .arg(QDir::toNativeSeparators(picturePath)));
                return false;
            }
        }
        api.SetImage(enlarged.pixels.data(), enlarged.width, enlarged.height, 3, enlarged.bytesPerLine());
        enlarged = RgbPicture(); // the recogniser keeps its own copy
        if (resolution > 0)
            api.SetSourceResolution(2 * resolution);

        tesseract::ETEXT_DESC monitor;
        monitor.cancel = &cancelOnStop;
        monitor.progress_callback2 = &showRecognitionProgress;
        const bool recognized = api.Recognize(&monitor) == 0;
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
        if (!takeResult(api, page))
            return false;
    }
    return true;
}

// The recognised text of the current page, or an empty text.
QByteArray pageText(tesseract::TessBaseAPI &api)
{
    const std::unique_ptr<char[]> text(api.GetUTF8Text());
    return text ? QByteArray(text.get()) : QByteArray();
}

// What the recogniser puts between the texts of two pages (a form feed
// unless configured otherwise).
QByteArray pageSeparator(tesseract::TessBaseAPI &api)
{
    const char *separator = api.GetStringVariable("page_separator");
    return separator ? QByteArray(separator) : QByteArray("\f");
}

WordListEntry wordEntry(const tesseract::ResultIterator &word, int page)
{
    WordListEntry entry;
    const std::unique_ptr<char[]> text(word.GetUTF8Text(tesseract::RIL_WORD));
    entry.text = text ? QByteArray(text.get()) : QByteArray();
    entry.page = page;
    word.BoundingBox(tesseract::RIL_WORD, &entry.left, &entry.top, &entry.right, &entry.bottom);
    bool bold = false, italic = false, underlined = false, monospace = false, serif = false, smallCaps = false;
    int pointSize = 0;
    int fontId = 0;
    const char *fontName =
        word.WordFontAttributes(&bold, &italic, &underlined, &monospace, &serif, &smallCaps, &pointSize, &fontId);
    entry.pointSize = pointSize > 0 ? pointSize : 0;
    // The attributes are only meaningful when the engine identified a font.
    if (fontName) {
        entry.bold = bold;
        entry.italic = italic;
        entry.underlined = underlined;
        entry.monospace = monospace;
        entry.serif = serif;
        entry.smallCaps = smallCaps;
        entry.fontId = fontId > 0 ? fontId : 0;
        entry.fontName = fontName;
    }
    return entry;
}

// Appends the words of the current page, in reading order; words that would
// take the text beyond kMaxWordListBytes are dropped.
void appendPageWords(tesseract::TessBaseAPI &api, int page, QByteArray &wordList)
{
    const std::unique_ptr<tesseract::ResultIterator> word(api.GetIterator());
    if (!word)
        return;
    int dropped = 0;
    do {
        if (word->Empty(tesseract::RIL_WORD))
            continue;
        if (!appendWithinLimit(wordList, formatWordLine(wordEntry(*word, page))))
            ++dropped;
    } while (word->Next(tesseract::RIL_WORD));
    if (dropped > 0)
        qWarning("text recognition: %d words beyond the word list limit dropped", dropped);
}

} // namespace

QString systemLanguageDataFolder()
{
    return QString::fromLatin1(kSystemDataFolder);
}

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
    const std::unique_ptr<tesseract::TessBaseAPI> api = startRecognizer(applicationFolder, language, error);
    if (!api)
        return false;
    QByteArray text;
    const bool recognized = recognizePages(
        *api, picturePath,
        [&text](tesseract::TessBaseAPI &recognizer, int page) {
            if (page > 0)
                text += pageSeparator(recognizer);
            text += pageText(recognizer);
            return true;
        },
        error);
    if (!recognized)
        return false;

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("cannot create %1: %2").arg(QDir::toNativeSeparators(outputPath),
                                                                   output.errorString()));
        return false;
    }
    output.write("\xEF\xBB\xBF", 3);
    output.write(text);
    if (!output.commit()) {
        setError(error, QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(outputPath),
                                                                  output.errorString()));
        return false;
    }
    return true;
}

bool recognizeWords(const QString &applicationFolder, const QString &picturePath, const QByteArray &language,
                    QByteArray &wordList, QString *error)
{
    wordList.clear();
    const std::unique_ptr<tesseract::TessBaseAPI> api = startRecognizer(applicationFolder, language, error);
    if (!api)
        return false;
    QByteArray words;
    const bool recognized = recognizePages(
        *api, picturePath,
        [&words](tesseract::TessBaseAPI &recognizer, int page) {
            appendPageWords(recognizer, page, words);
            return true;
        },
        error);
    if (!recognized)
        return false;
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
    words += placeWords(wordList, region, language, placeOnPage, resolution, verticalOffset);
    return true;
}

void appendWordLines(const QList<RecognizedWord> &words, QList<PageLine> &lines)
{
    for (const RecognizedWord &word : words) {
        PageSpan span;
        span.box = PixelBox{word.left, word.top, word.right, word.bottom};
        span.text = word.text;
        span.charBoxes = QList<PixelBox>(span.text.size());
        if (!span.charBoxes.isEmpty())
            span.charBoxes.first() = span.box;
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
