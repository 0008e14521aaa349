#pragma once
// Page content extraction: one page is interpreted once into a display list,
// and the page model is derived from replays of that list (text lines and
// styled spans, underlines, picture regions saved as files, the background
// picture without text and without what the analysis took out of it).

#include "DisplayList.h"
#include "PageModel.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct ConvFileInfo;

// Where the installed font families come from: the desktop application hands
// in its font database's list; without a source (the command-line converter,
// which links no GUI library) the PDF's own family names are kept.
using FontFamilySource = QStringList (*)();
void setFontFamilySource(FontFamilySource source);

// Installed font families in the order the system font database lists them,
// for normaliseFontName. Empty when no source is installed.
class FontFamilyIndex {
public:
    FontFamilyIndex() = default;
    explicit FontFamilyIndex(const QStringList &families) { setFamilies(families); }
    // Reads the installed source (once; later calls do nothing).
    void load();
    void setFamilies(const QStringList &families);
    // The first family equal to name, or equal to it once the family's blanks
    // are removed; empty when none.
    QString match(const QString &name) const;

private:
    bool m_loaded = false;
    QStringList m_families;
    QStringList m_compact; // the same families without blanks
};

struct NormalisedFont {
    QByteArray family; // UTF-8, at most 31 bytes, never cut inside a character
    bool bold = false;
    bool italic = false;
};

// The family and the name-derived style of a PDF font name:
// "ABCDEF+TimesNewRomanPS-BoldMT" gives TimesNewRoman (Times New Roman when
// installed) and bold; "Arial,Italic" gives Arial and italic.
NormalisedFont normaliseFontName(const QByteArray &pdfName, const FontFamilyIndex &fonts);

// The table detection of the layout module: appends the page's ruled cells to
// cellsOut, marks the nodes it consumed (disposition 1 or 4, areaMark) and
// reports whether the page has text. Registered by the layout module.
using TableDetector = void (*)(fz_context *ctx, pagelist::DisplayList &list, QList<TableCell> &cellsOut,
                               float resolution, int verticalOffset, bool &hasTextOut);
void setTableDetector(TableDetector detector);
TableDetector tableDetector();

// The arguments of one extraction, as the page drivers pass them.
struct ExtractRequest {
    int pageNumber = 1; // 1-based
    int resolution = 300;
    bool detectTables = false;
    bool picturesOnly = false;
    bool processPictures = false;
    bool keepPicturesOutOfBackground = true;
    bool integerFontSizes = false;
    const ConvFileInfo *file = nullptr; // output folder and name prefix when picturesOnly
    bool renderWholePage = false;
    QByteArray pictureExtension; // with picturesOnly; "jpg" otherwise
    // Whether the driver uses the background picture; without it the page is
    // never rendered at the page resolution (same model, less work).
    bool renderBackground = true;
    // With renderBackground: no background at all when nothing but text would
    // be drawn on it (no path, shading or picture left in the background),
    // for a driver that drops a background without ink anyway.
    bool skipInklessBackground = false;
    // The background's pixel size for the page's pixel size at the page
    // resolution, when the driver keeps it smaller (the Office writers keep
    // pictures near 800 pixels: rendering larger would only be thrown
    // away). Unset, or a size that is not smaller: the page's size.
    std::function<QSize(int pageWidth, int pageHeight)> backgroundSize;
    // Folder of the region pictures when not picturesOnly.
    QString temporaryFolder;
    // The most pixels one picture of the page may have: the background and
    // every region picture larger than this are drawn at a smaller scale, so
    // a page's memory stays bounded whatever its size.
    double maxPicturePixels = kMaxPicturePixels;
    static constexpr double kMaxPicturePixels = 64.0 * 1024 * 1024;
};

// The library objects of the page being converted. Released by release() or
// the destructor; the model's regions point into the display list, so the
// regions are released first (releasePageData does both).
class PageData {
public:
    explicit PageData(fz_context *ctx = nullptr) : m_ctx(ctx) {}
    ~PageData() { release(); }
    PageData(const PageData &) = delete;
    PageData &operator=(const PageData &) = delete;

    void reset(fz_context *ctx);
    void release();

    fz_context *context() const { return m_ctx; }
    fz_page *page = nullptr;
    fz_rect bounds = fz_empty_rect;
    std::unique_ptr<pagelist::DisplayList> list;
    fz_stext_page *textPage = nullptr;
    // Background, RGB at the request's background size (the page resolution
    // unless it asks for less) times backgroundScale (1 unless that size
    // would exceed the picture pixel cap).
    fz_pixmap *pagePixmap = nullptr;
    float backgroundScale = 1.0f;
    fz_pixmap *regionPixmap = nullptr; // the region being saved
    double maxPicturePixels = ExtractRequest::kMaxPicturePixels;

private:
    fz_context *m_ctx;
};

// Runs every step of the extraction; false (with the reason raised on the
// library's error channel) when the page cannot be loaded or interpreted, a
// picture cannot be saved or a stop was requested.
bool extractPageData(fz_context *ctx, fz_document *doc, const ExtractRequest &request, const FontFamilyIndex &fonts,
                     PageData &data, PageModel &model);

// Drops the page objects and the regions; with clearLines also the lines and
// the table cells.
void releasePageData(PageData &data, PageModel &model, bool clearLines);

// The steps, exposed for the drivers and tests.
void buildPageLines(fz_context *ctx, fz_stext_page *textPage, int resolution, bool integerFontSizes,
                    const FontFamilyIndex &fonts, PageModel &model);
void detectUnderlines(fz_context *ctx, pagelist::DisplayList &list, int resolution, PageModel &model);
void groupPictureRegions(pagelist::DisplayList &list, fz_rect pageBounds, bool picturesOnly, bool pageHasText,
                         QList<PictureRegion> &regions);
void mergeOverlappingRegions(QList<PictureRegion> &regions);
// Saves every region as a picture file and fills its pixel box, size, path
// and name; false (the reason raised on the library's error channel) when a
// picture cannot be rendered or saved, or a stop was requested.
bool extractImageInPage(fz_context *ctx, PageData &data, QList<PictureRegion> &regions, int resolution,
                        const QString &folder, const QByteArray &namePrefix, const QByteArray &extension,
                        int pageNumber, bool keepPicturesOutOfBackground);
// "bg%03d%05d.ext" without prefix (n + 1), "prefix-%04d(n).ext" with one.
QString regionPictureName(const QByteArray &namePrefix, int pageNumber, int n, const QByteArray &extension);
// Writes the pixmap by extension: jpg, bmp, tiff, gif or png; raises "cannot
// save image" for any other.
void savePixmap(fz_context *ctx, fz_pixmap *pixmap, const char *path, const QByteArray &extension);
