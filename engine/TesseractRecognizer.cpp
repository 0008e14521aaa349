// The recogniser plug-in: Tesseract for recognition and Leptonica for reading
// picture files, behind the plain interface of RecognizerPlugin.h. Built as a
// module of its own; it links none of the engine.

#include "RecognizerPlugin.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>
#include <QtGlobal>

#include <omp.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

namespace {

using ocr::GreyPicture;
using ocr::WordListEntry;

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
class LeptonicaPictureReader : public ocr::PictureReader {
public:
    bool open(const char *path)
    {
        m_name = path;
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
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

    int pageCount() const override { return m_pageCount; }

    bool readPage(int index, GreyPicture &picture, int &resolution) const override
    {
        PixPtr pix(m_tiff ? pixReadTiff(m_name.c_str(), index) : pixRead(m_name.c_str()));
        if (!pix)
            return false;
        resolution = pixGetYRes(pix.get());
        // Transparency goes onto white first, then colours become luminance;
        // black-and-white pages become 0 and 255.
        PixPtr opaque(pixGetDepth(pix.get()) == 32 && pixGetSpp(pix.get()) == 4 ? pixRemoveAlpha(pix.get())
                                                                                 : pixClone(pix.get()));
        if (!opaque)
            return false;
        PixPtr grey(pixConvertTo8(opaque.get(), 0));
        if (!grey)
            return false;
        return copyPixels(grey.get(), picture);
    }

private:
    static bool copyPixels(Pix *pix, GreyPicture &picture)
    {
        picture = GreyPicture();
        const int width = pixGetWidth(pix);
        const int height = pixGetHeight(pix);
        if (width < 1 || height < 1 || pixGetDepth(pix) != 8)
            return false;
        picture.width = width;
        picture.height = height;
        picture.pixels.resize(std::size_t(width) * std::size_t(height));
        const l_uint32 *data = pixGetData(pix);
        const int wordsPerLine = pixGetWpl(pix);
        std::uint8_t *out = picture.pixels.data();
        for (int y = 0; y < height; ++y) {
            const l_uint32 *line = data + std::size_t(y) * std::size_t(wordsPerLine);
            for (int x = 0; x < width; ++x)
                *out++ = std::uint8_t(GET_DATA_BYTE(line, x));
        }
        return true;
    }

    std::string m_name;
    bool m_tiff = false;
    int m_pageCount = 0;
};

// The monitor's cancel_this carries the engine's hooks to both callbacks.
const ocr::RecognizerHooks *hooksOf(const tesseract::ETEXT_DESC *monitor)
{
    return static_cast<const ocr::RecognizerHooks *>(monitor->cancel_this);
}

bool cancelOnStop(void *hooks, int)
{
    return hooks && static_cast<const ocr::RecognizerHooks *>(hooks)->stopRequested();
}

bool reportProgress(tesseract::ETEXT_DESC *monitor, int, int, int, int)
{
    if (const ocr::RecognizerHooks *hooks = hooksOf(monitor))
        hooks->recognitionProgress(monitor->progress);
    return true;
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

// The recogniser's OpenMP thread teams only compete for the cores of a small
// machine and make recognition several times slower. The runtime reads
// OMP_THREAD_LIMIT when it loads, which happens before main() (the Qt core
// library needs it too), so a limit set later has no effect. Unless the
// caller's environment names a limit, the parallel sections are made
// inactive instead: they run on the recognising thread alone.
void keepRecognitionOnThisThread()
{
    if (!std::getenv("OMP_THREAD_LIMIT"))
        omp_set_max_active_levels(0);
}

// Tesseract prints its own diagnostics ("Estimating resolution as 604") to
// stderr unless its process-wide debug_file names a file. They go to a
// private temporary file instead and are passed on line by line to the
// application's message handler, which writes the log.
class RecognizerMessages {
public:
    static RecognizerMessages &instance()
    {
        static RecognizerMessages messages;
        return messages;
    }

    void redirect(tesseract::TessBaseAPI &api)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_file.isOpen())
            api.SetVariable("debug_file", QFile::encodeName(m_file.fileName()).constData());
    }

    void forward()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_file.isOpen())
            return;
        std::fflush(nullptr); // the recogniser's stream is buffered
        if (!m_file.seek(m_forwarded))
            return;
        const QByteArray fresh = m_file.readAll();
        m_forwarded += fresh.size();
        for (const QByteArray &line : fresh.split('\n')) {
            if (!line.trimmed().isEmpty())
                qInfo("recognizer: %s", line.trimmed().constData());
        }
    }

private:
    RecognizerMessages()
    {
        // Made with O_EXCL under a random name, so the recogniser's fopen
        // writes into our own file.
        m_file.setFileTemplate(QDir::temp().filePath(QStringLiteral("pdfvellix-recognizer-XXXXXX.log")));
        if (!m_file.open())
            qWarning("recognizer: cannot make a file for its messages; they stay on stderr");
    }

    std::mutex m_mutex;
    QTemporaryFile m_file;
    qint64 m_forwarded = 0;
};

class TesseractRecognizer : public ocr::Recognizer {
public:
    explicit TesseractRecognizer(const ocr::RecognizerHooks *hooks) : m_hooks(hooks) {}

    bool init(const char *dataFolder, const char *language)
    {
        RecognizerMessages::instance().redirect(m_api);
        const bool initialised = m_api.Init(dataFolder, language, tesseract::OEM_DEFAULT) != -1;
        RecognizerMessages::instance().forward();
        if (!initialised)
            return false;
        if (m_api.GetPageSegMode() == tesseract::PSM_SINGLE_BLOCK)
            m_api.SetPageSegMode(tesseract::PSM_AUTO);
        return true;
    }

    bool recognize(GreyPicture picture, int resolution) override
    {
        if (!picture.isValid())
            return false;
        m_api.SetImage(picture.pixels.data(), picture.width, picture.height, 1, picture.bytesPerLine());
        picture = GreyPicture(); // the recogniser works on its own copy
        if (resolution > 0)
            m_api.SetSourceResolution(resolution);
        keepRecognitionOnThisThread();
        tesseract::ETEXT_DESC monitor;
        monitor.cancel = &cancelOnStop;
        monitor.cancel_this = const_cast<ocr::RecognizerHooks *>(m_hooks);
        monitor.progress_callback2 = &reportProgress;
        const bool recognized = m_api.Recognize(&monitor) == 0;
        RecognizerMessages::instance().forward();
        return recognized && !(m_hooks && m_hooks->stopRequested());
    }

    QByteArray text() override
    {
        const std::unique_ptr<char[]> text(m_api.GetUTF8Text());
        return text ? QByteArray(text.get()) : QByteArray();
    }

    QByteArray pageSeparator() override
    {
        const char *separator = m_api.GetStringVariable("page_separator");
        return separator ? QByteArray(separator) : QByteArray("\f");
    }

    QList<WordListEntry> words(int page) override
    {
        QList<WordListEntry> result;
        const std::unique_ptr<tesseract::ResultIterator> word(m_api.GetIterator());
        if (!word)
            return result;
        do {
            if (!word->Empty(tesseract::RIL_WORD))
                result.append(wordEntry(*word, page));
        } while (word->Next(tesseract::RIL_WORD));
        return result;
    }

    void clear() override { m_api.Clear(); }

private:
    tesseract::TessBaseAPI m_api;
    const ocr::RecognizerHooks *m_hooks;
};

ocr::Recognizer *createRecognizer(const char *dataFolder, const char *language, const ocr::RecognizerHooks *hooks)
{
    auto recognizer = std::make_unique<TesseractRecognizer>(hooks);
    if (!recognizer->init(dataFolder, language))
        return nullptr;
    return recognizer.release();
}

ocr::PictureReader *openPicture(const char *path)
{
    auto reader = std::make_unique<LeptonicaPictureReader>();
    if (!reader->open(path))
        return nullptr;
    return reader.release();
}

const ocr::RecognizerPlugin kPlugin{ocr::kRecognizerPluginVersion, &createRecognizer, &openPicture};

} // namespace

extern "C" Q_DECL_EXPORT const ocr::RecognizerPlugin *pdfvellixRecognizerPlugin()
{
    return &kPlugin;
}
