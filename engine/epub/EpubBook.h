#pragma once
// The book of the Epub format: an EPUB 2 package whose pages reproduce the
// PDF pages one to one. Each page is an XHTML document of pictures placed
// absolutely, a flow of text lines and tables from the top of the page down,
// and boxes of text laid over pictures, all measured in em of 16 points.
//
// The page driver fills the book page by page (all sizes in points); save
// writes the archive: "mimetype", the style sheet, the container, the table
// of contents, the package document, then each page with the pictures it
// shows (EpubParts.h builds the texts, EpubPackage.h writes the archive).

#include <QList>
#include <QString>

#include <cstdint>

namespace epub {

// One distinct text style of the book.
struct FontEntry {
    QString family;
    float size = 9.5f; // points
    std::uint32_t color = 0; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontEntry &other) const;
};

// A run of one style; gap is the white space before it in points.
struct TextRun {
    QString text;
    int font = 0; // index in Book::fonts()
    float gap = 0.0f;
};

// One paragraph of a text flow, of an exact height in points; a spacer
// line has no runs.
struct TextLine {
    float height = 0.0f;
    QList<TextRun> runs;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A cell of a table; sizes in points. A border colour below 0 means no
// border on that side.
struct TableCellInfo {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    float width = 0.0f;
    float height = 0.0f;
    qint64 borderTop = -1, borderLeft = -1, borderBottom = -1, borderRight = -1; // 0xRRGGBB or -1
    std::uint32_t background = 0xFFFFFF;
    HorizontalAlign align = HorizontalAlign::Left;
    float padding = 0.0f; // left padding of left-aligned, right padding of right-aligned text
    VerticalAlign verticalAlign = VerticalAlign::Top;
    QList<TextRun> runs;
};

struct TableInfo {
    float width = 0.0f;
    float indent = 0.0f; // left margin in points
    int rowCount = 0;
    QList<TableCellInfo> cells; // by row, then column
};

// An item of a page's text flow: a line, or a table when table is set.
struct FlowItem {
    TextLine line;
    bool isTable = false;
    TableInfo table;
};

struct PictureFrame {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f; // points
    QString path; // the picture file
    QString name; // its name in the book's "images" folder
    bool behindText = false;
};

// Text laid over a picture: lines placed at the box's corner.
struct TextBox {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    QList<TextLine> lines;
};

struct BookPage {
    int width = 0; // points
    int height = 0;
    bool titlePage = false;
    QList<PictureFrame> pictures; // in drawing order
    QList<FlowItem> flow;         // from the top of the page down
    QList<TextBox> textBoxes;
};

struct Metadata {
    QString title, creator, subject, contributor, date;
};

// Points for pixels at a resolution, rounded to whole points.
int pixelsToPoints(int pixels, int resolution);

class Book {
public:
    Book();

    // Sets a document information value: "Title", "Author", "Subject",
    // "Contributor" and "CreationDate"; other keys are ignored.
    void setMetadata(const QString &key, const QString &value);
    const Metadata &metadata() const { return m_metadata; }
    // The name shown as the title of the table of contents.
    void setBaseName(const QString &name) { m_baseName = name; }
    QString baseName() const { return m_baseName; }
    // The book's identifier ("urn:uuid:..."), the same in the package
    // document and the table of contents.
    QString identifier() const { return m_identifier; }
    void setIdentifier(const QString &identifier) { m_identifier = identifier; }

    // The index of an equal font entry, added when new. Entry 0 is Arial at
    // 9.5 points, black and plain.
    int fontIndex(const FontEntry &font);
    const QList<FontEntry> &fonts() const { return m_fonts; }

    // Starts a page of the given pixel size; it becomes the current page.
    BookPage &beginPage(int resolution, int widthPixels, int heightPixels);
    // Adds the title page holding the cover picture (its pixel size at 300
    // dots per inch), after the converted pages.
    void addTitlePage(const QString &picturePath, int widthPixels, int heightPixels);
    // A picture frame on the current page; the box in pixels.
    void addPictureFrame(int left, int top, int right, int bottom, int resolution, const QString &path,
                         const QString &name, bool behindText);
    BookPage *currentPage() { return m_pages.isEmpty() ? nullptr : &m_pages.last(); }
    // Drops the current page (one that failed while being filled).
    void dropCurrentPage();

    const QList<BookPage> &pages() const { return m_pages; }
    bool hasCover() const { return m_hasCover; }
    // Pages that are not the title page.
    int normalPageCount() const;

private:
    Metadata m_metadata;
    QString m_baseName;
    QString m_identifier;
    QList<FontEntry> m_fonts;
    QList<BookPage> m_pages;
    bool m_hasCover = false;
};

} // namespace epub
