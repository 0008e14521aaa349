#include "TextRecognizer.h"

#include "OutputFile.h"

#include "ConvProgress.h"
#include "PictureEnlarger.h"
#include "RecognizerLoader.h"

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

bool stopRequested() { return conv::stopIsRequested(); }

void showRecognitionProgress(int percent)
{
    conv::setPageProgress(kRecognitionStart + kRecognitionSpan * float(percent) / 100.0f);
}

const RecognizerHooks kHooks{&stopRequested, &showRecognitionProgress};

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

std::unique_ptr<Recognizer> startRecognizer(const QString &applicationFolder, const QByteArray &language,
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
    const RecognizerPlugin *plugin = recognizerPlugin(applicationFolder, error);
    if (!plugin)
        return nullptr;
    std::unique_ptr<Recognizer> recognizer(plugin->createRecognizer(nativePath(folder).constData(), code.constData(), &kHooks));
    if (!recognizer) {
        setError(error, QStringLiteral("the recogniser cannot load language \"%1\" from %2")
                            .arg(QString::fromLatin1(code), QDir::toNativeSeparators(folder)));
    }
    return recognizer;
}

using PageResult = std::function<bool(Recognizer &recognizer, int page)>;

// Reads, enlarges and recognises every page of the picture in turn, handing
// each recognised page to takeResult.
bool recognizePages(Recognizer &recognizer, const QString &applicationFolder, const QString &picturePath,
                    const PageResult &takeResult, QString *error)
{
    const RecognizerPlugin *plugin = recognizerPlugin(applicationFolder, error);
    if (!plugin)
        return false;
    std::unique_ptr<PictureReader> file(QFileInfo(picturePath).isFile()
                                            ? plugin->openPicture(nativePath(picturePath).constData())
                                            : nullptr);
    if (!file) {
        setError(error, QStringLiteral("cannot read the picture %1").arg(QDir::toNativeSeparators(picturePath)));
        return false;
    }
    for (int page = 0; page < file->pageCount(); ++page) {
        const PageBandShare band(page, file->pageCount());
        RgbPicture enlarged;
        int resolution = 0;
        {
            RgbPicture picture;
            if (!file->readPage(page, picture, resolution)) {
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
        const bool recognized = recognizer.recognize(std::move(enlarged), resolution > 0 ? 2 * resolution : 0);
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
        if (!takeResult(recognizer, page))
            return false;
    }
    return true;
}

// Appends the words of the current page, in reading order; words that would
// take the text beyond kMaxWordListBytes are dropped.
void appendPageWords(Recognizer &recognizer, int page, QByteArray &wordList)
{
    int dropped = 0;
    for (const WordListEntry &word : recognizer.words(page)) {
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
    const std::unique_ptr<Recognizer> recognizer = startRecognizer(applicationFolder, language, error);
    if (!recognizer)
        return false;
    QByteArray text;
    const bool recognized = recognizePages(
        *recognizer, applicationFolder, picturePath,
        [&text](Recognizer &pageRecognizer, int page) {
            if (page > 0)
                text += pageRecognizer.pageSeparator();
            text += pageRecognizer.text();
            return true;
        },
        error);
    if (!recognized)
        return false;

    OutputFile output(outputPath);
    if (!output.open()) {
        setError(error, output.errorString());
        return false;
    }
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
    wordList.clear();
    const std::unique_ptr<Recognizer> recognizer = startRecognizer(applicationFolder, language, error);
    if (!recognizer)
        return false;
    QByteArray words;
    const bool recognized = recognizePages(
        *recognizer, applicationFolder, picturePath,
        [&words](Recognizer &pageRecognizer, int page) {
            appendPageWords(pageRecognizer, page, words);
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
