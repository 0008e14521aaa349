// The builder turns a band's layout grid into paragraphs of runs.
//
// Example at 300 dots per inch, a text band whose grid has two rows:
//   row 0: one line, spans "Name" at x 300..420 and "Total" at x 900..1040,
//          y 600..650 (twips 2880..3120)
//   row 1: one line, span "Smith" at x 300..430, y 660..710 (3168..3408)
// Row 0 opens a paragraph. Its first span starts 300 pixels right of the
// left edge: 300 / (300 * 1.1995968 / 72) = 60 tabs of 24 twips (the default
// tab stop), written in the default run attributes; then the run "Name".
// "Total" starts 480 pixels after "Name" ends: 96 tabs in its own
// attributes, then "Total". Row 1 ends that paragraph: the band started at
// the position 2000 twips, so an empty paragraph of exact height 880 fills
// the gap down to 2880, and the paragraph gets an exact line height of 240
// (2880..3120). Row 1 follows the same way: a filler of 48 twips (3120..3168;
// gaps below 14 twips get none), then an exact line of 240.
// Finally, when this is not the page's last band, an empty paragraph fills
// the rest of the band down to 20 twips above its bottom, so the next band
// starts where it does on the page.
//
// A band cut into strips (AddTextFlow with DocTextStrip) goes the same way
// strip by strip, the position running on. A strip of two columns, x 0..1280
// and 1280..2480 with first lines at y 600, becomes a filler down to 2880
// twips in the flow, then a column set whose two frames (0..6144 and
// 6144..11904 twips) each get the paragraphs of their column's rows as
// above, starting from 2880 and counting tab runs from their own left edge;
// the flow goes on from where the longer column ends.

#include "DocModel.h"

#include "GridCellText.h"
#include "OoxmlNames.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int BandFillerMargin = 20; // twips kept free above a band's bottom
constexpr int MaximumSpacing = 1584; // twips of character spacing Word accepts either way

// One default tab stop (24 twips) per 1.2 points of gap, in pixels.
double tabWidthPixels(int resolution) { return resolution * 1.1995968 / 72.0; }

bool isWingdingsBullet(const DocSpan &span)
{
    return span.text.size() == 1 && (span.text[0].unicode() == 131 || span.text[0].unicode() == 132) &&
           span.fontName.contains(QLatin1String("Wingdings"), Qt::CaseInsensitive);
}

CTextAttrInfo attributesOf(const DocSpan &span)
{
    CTextAttrInfo attr;
    attr.fontName = span.fontName;
    attr.size = span.fontSize;
    attr.color = std::uint32_t(span.red) | std::uint32_t(span.green) << 8 | std::uint32_t(span.blue) << 16;
    attr.bold = span.bold;
    attr.italic = span.italic;
    attr.underline = span.underline;
    attr.spacing = std::clamp(int(std::lround(span.letterSpacing * 20.0f)), -MaximumSpacing, MaximumSpacing);
    return attr;
}

int pictureTypeOf(const QByteArray &head)
{
    const auto starts = [&](const char *magic, int n) { return head.size() >= n && std::memcmp(head.constData(), magic, n) == 0; };
    if (starts("\xFF\xD8\xFF", 3))
        return PictureJpeg;
    if (starts("\x89PNG\r\n\x1A\n", 8))
        return PicturePng;
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return PictureGif;
    if (starts("BM", 2))
        return PictureBmp;
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return PictureTiff;
    if (starts("\xD7\xCD\xC6\x9A", 4))
        return PictureWmf;
    if (head.size() >= 44 && std::memcmp(head.constData() + 40, " EMF", 4) == 0)
        return PictureEmf;
    return 0; // not a picture a word-processing package can hold
}

} // namespace

bool CTextAttrInfo::operator==(const CTextAttrInfo &other) const
{
    return fontName == other.fontName && size == other.size && color == other.color && bold == other.bold &&
           italic == other.italic && strikeOut == other.strikeOut && reserved == other.reserved &&
           underline == other.underline && spacing == other.spacing;
}

void CParaAtt::Reset()
{
    std::memset(static_cast<void *>(this), 0, sizeof(*this));
    alignWord = 320; // left, automatic vertical alignment, no wrapping
    lineSpacing = 150.0;
    lineRule = LineSingle;
    defaultTab = 24;
    borderStyle = 257;
    shadingPattern = 255;
    borderWidth = 20;
    barColor = -1;
    borderColor = 0xFFFFFF;
}

bool CParaAtt::SameBytes(const CParaAtt &other) const
{
    return std::memcmp(static_cast<const void *>(this), static_cast<const void *>(&other), sizeof(*this)) == 0;
}

const CTableMerge *CTableInfo::MergeAt(int row, int column) const
{
    for (int i = 0; i < merges.GetSize(); ++i) {
        const CTableMerge &m = merges[i];
        if (row >= m.firstRow && row <= m.lastRow && column >= m.firstColumn && column <= m.lastColumn)
            return &merges[i];
    }
    return nullptr;
}

CLineInfo::~CLineInfo()
{
    delete table;
    delete columns;
}

CColumnSet::~CColumnSet() { DeleteAll(columns); }

void CLineInfo::AddRun(const QString &text, int attrIndex)
{
    runTexts.append(text);
    runAttrs.Add(attrIndex);
}

CFrameInfo::~CFrameInfo()
{
    DeleteAll(items);
    DeleteAll(pictures);
}

CPageInfo::~CPageInfo() { DeleteAll(frames); }

CDocModel::CDocModel() = default;

CDocModel::~CDocModel()
{
    for (int p = 0; p < m_pages.GetSize(); ++p) {
        CFrameInfo *layer = m_pages[p]->PictureLayer();
        for (int i = 0; layer && i < layer->pictures.GetSize(); ++i)
            QFile::remove(layer->pictures[i]->tempFilePath);
    }
    for (int i = 0; i < m_storedPictures.GetSize(); ++i)
        QFile::remove(m_storedPictures[i]->tempFilePath);
    DeleteAll(m_storedPictures);
    DeleteAll(m_pages);
    DeleteAll(m_paraAtts);
    DeleteAll(m_textAttrs);
}

bool CDocModel::Begin(int pageCount, const QString &tempFolder)
{
    if (pageCount < 1 || m_pages.GetSize() > 0)
        return false;
    m_tempFolder = tempFolder;
    for (int i = 0; i < pageCount; ++i) {
        if (m_pages.Add(new CPageInfo) < 0)
            return false;
    }
    CTextAttrInfo defaults;
    defaults.fontName = QStringLiteral("Arial");
    defaults.size = 9.5f;
    m_defaultTextAttr = AddTextAttr(defaults);
    return m_defaultTextAttr >= 0;
}

int CDocModel::ToTwips(double pixels) const { return int(std::lround(pixels * 1440.0 / m_resolution)); }

bool CDocModel::SetPageSize(int pageNumber, int resolution, int width, int height)
{
    if (pageNumber <= m_finishedPages || pageNumber > m_pages.GetSize() || resolution <= 0 || width <= 0 ||
        height <= 0)
        return false;
    m_resolution = resolution;
    CPageInfo *page = m_pages[pageNumber - 1];
    page->width = ToTwips(width);
    page->height = ToTwips(height);
    page->paperCode = 11;
    page->marginTop = page->marginBottom = page->marginLeft = page->marginRight = 0;
    if (page->frames.GetSize() == 0) {
        AddFrame(page, FramePictures);
        CFrameInfo *flow = AddFrame(page, FrameTextFlow);
        flow->right = page->width;
        flow->bottom = page->height;
    }
    m_currentPage = page;
    return true;
}

CDocModel::PageStore CDocModel::StorePage(int) { return PageStore::Kept; }

bool CDocModel::FinishPage(int pageNumber)
{
    if (pageNumber < 1 || pageNumber > m_pages.GetSize())
        return false;
    while (m_finishedPages < pageNumber) {
        CPageInfo *page = m_pages[m_finishedPages];
        if (page == m_currentPage)
            m_currentPage = nullptr; // a complete page takes no more changes
        const PageStore stored = m_pageStoreFailed ? PageStore::Failed : StorePage(m_finishedPages);
        ++m_finishedPages;
        if (stored == PageStore::Failed) {
            m_pageStoreFailed = true;
            return false;
        }
        if (stored == PageStore::Stored && !ReleasePage(page)) {
            m_pageStoreFailed = true;
            return false;
        }
    }
    return true;
}

bool CDocModel::ReleasePage(CPageInfo *page)
{
    bool kept = true;
    if (CFrameInfo *layer = page->PictureLayer()) {
        for (int i = 0; i < layer->pictures.GetSize(); ++i) {
            if (m_storedPictures.Add(layer->pictures[i]) < 0) {
                // Out of memory: the stored page lost a picture, so the
                // document fails; the file goes now rather than leak.
                QFile::remove(layer->pictures[i]->tempFilePath);
                delete layer->pictures[i];
                kept = false;
            }
        }
        layer->pictures.SetSize(0);
    }
    DeleteAll(page->frames);
    return kept;
}

int CDocModel::HeldPageCount() const
{
    int held = 0;
    for (int p = 0; p < m_pages.GetSize(); ++p)
        held += m_pages[p]->frames.GetSize() > 0 ? 1 : 0;
    return held;
}

CFrameInfo *CDocModel::AddFrame(CPageInfo *page, std::uint8_t kind)
{
    auto *frame = new CFrameInfo;
    frame->kind = kind;
    frame->id = m_nextFrameId++;
    page->frames.Add(frame);
    return frame;
}

int CDocModel::AddParaAtt(const CParaAtt &att)
{
    for (int i = 0; i < m_paraAtts.GetSize(); ++i) {
        if (m_paraAtts[i]->SameBytes(att))
            return i;
    }
    auto *copy = new CParaAtt;
    std::memcpy(static_cast<void *>(copy), static_cast<const void *>(&att), sizeof(CParaAtt));
    const int index = m_paraAtts.Add(copy);
    if (index < 0)
        delete copy;
    return index;
}

int CDocModel::AddTextAttr(const CTextAttrInfo &attr)
{
    for (int i = 0; i < m_textAttrs.GetSize(); ++i) {
        if (*m_textAttrs[i] == attr)
            return i;
    }
    auto *copy = new CTextAttrInfo(attr);
    const int index = m_textAttrs.Add(copy);
    if (index < 0)
        delete copy;
    return index;
}

int CDocModel::ExactParaAtt(double lineSpacing)
{
    CParaAtt att;
    att.Reset();
    att.lineRule = LineExact;
    att.lineSpacing = lineSpacing;
    return AddParaAtt(att);
}

void CDocModel::AddSpacer(CFrameInfo *frame, int height)
{
    auto *spacer = new CLineInfo;
    spacer->paraAttIndex = ExactParaAtt(height);
    frame->items.Add(spacer);
}

bool CDocModel::FillParagraphs(CFrameInfo *frame, const QList<DocLine> &lines, const QList<DocGridCell> &cells,
                               int startPosition, int *endPosition, int originX)
{
    int position = startPosition;
    std::unique_ptr<CLineInfo> open;
    auto endParagraph = [&]() {
        if (!open)
            return;
        if (open->top - position >= m_minimumLineStep) {
            AddSpacer(frame, open->top - position);
            position = open->top;
        }
        const int height = open->bottom - position;
        const int step = std::max(height, m_minimumLineStep);
        open->paraAttIndex = ExactParaAtt(step);
        position = height < m_minimumLineStep ? position + m_minimumLineStep : open->bottom;
        frame->items.Add(open.release());
    };

    const double tabPixels = tabWidthPixels(m_resolution);
    bool started = false;
    bool newParagraph = false;
    int previousRow = 0;
    int previousEnd = 0;
    for (const DocGridCell &cell : cells) {
        // A cell's one line and the lines no block of the grid holds whole
        // that lie mostly in it; blocks of several lines are left out.
        QList<const DocLine *> cellText;
        if (cell.contentKind == DocGridCell::OneLine && cell.contentLine >= 0 && cell.contentLine < lines.size())
            cellText.append(&lines[cell.contentLine]);
        for (int index : cell.strayLines) {
            if (index >= 0 && index < lines.size())
                cellText.append(&lines[index]);
        }
        if (cellText.isEmpty())
            continue;
        if (cellText.size() > 1)
            cellText = gridcell::inReadingOrder(cellText);
        if (!started || cell.row != previousRow) {
            endParagraph();
            newParagraph = true;
        }
        started = true;
        previousRow = cell.row;
        for (const DocLine *line : std::as_const(cellText)) {
            bool lineStart = line != cellText.front();
            for (const DocSpan &span : line->spans) {
                if (isWingdingsBullet(span))
                    continue;
                const int top = std::max(ToTwips(span.box.y0), position);
                const int bottom = std::max(ToTwips(span.box.y1), position);
                if (newParagraph) {
                    newParagraph = false;
                    previousEnd = originX;
                    open = std::make_unique<CLineInfo>();
                    open->top = top;
                    open->bottom = bottom;
                }
                const int attr = AddTextAttr(attributesOf(span));
                open->top = std::min(open->top, top);
                open->bottom = std::max(open->bottom, bottom);
                if (span.box.x0 > previousEnd) {
                    const int tabs = int((span.box.x0 - previousEnd) / tabPixels);
                    if (tabs > 0) {
                        open->AddRun(QString(tabs, QLatin1Char('\t')),
                                     open->runTexts.isEmpty() ? m_defaultTextAttr : attr);
                        open->tabTargets.Add(ToTwips(span.box.x0 - originX));
                        lineStart = false;
                    }
                }
                // Lines of one cell stay apart as words.
                open->AddRun(lineStart ? QLatin1Char(' ') + span.text : span.text, attr);
                lineStart = false;
                previousEnd = span.box.x1;
            }
        }
    }
    endParagraph();
    *endPosition = position;
    return true;
}

bool CDocModel::AddTextFlow(const QList<DocLine> &lines, const QList<DocGridCell> &cells, const DocBox &band,
                            bool lastBand)
{
    DocTextColumn column;
    column.box = band;
    column.lines = lines;
    column.cells = cells;
    DocTextStrip strip;
    strip.columns.append(column);
    return AddTextFlow(QList<DocTextStrip>{strip}, band, lastBand);
}

bool CDocModel::AddTextFlow(const QList<DocTextStrip> &strips, const DocBox &band, bool lastBand)
{
    if (!m_currentPage || !m_currentPage->TextFlow())
        return false;
    CFrameInfo *flow = m_currentPage->TextFlow();
    if (flow->kind != FrameTable)
        flow->kind = FrameTextFlow;
    int position = ToTwips(band.y0);
    for (const DocTextStrip &strip : strips) {
        if (strip.columns.size() == 1) {
            const DocTextColumn &column = strip.columns.first();
            FillParagraphs(flow, column.lines, column.cells, position, &position);
        } else if (strip.columns.size() > 1 && !AddColumnSet(flow, strip, position, &position)) {
            return false;
        }
    }
    const int fillTo = ToTwips(band.y1) - BandFillerMargin;
    const int count = flow->items.GetSize();
    const bool endsInColumns = count > 0 && flow->items[count - 1]->columns;
    if (!lastBand && fillTo - position > BandFillerMargin)
        AddSpacer(flow, fillTo - position);
    else if (!lastBand && endsInColumns)
        AddSpacer(flow, m_minimumLineStep); // keeps a table of the next band from joining the columns
    return true;
}

bool CDocModel::AddColumnSet(CFrameInfo *flow, const DocTextStrip &strip, int startPosition, int *endPosition)
{
    int position = startPosition;
    // The gap above the columns' first line is a paragraph of the flow, so
    // the page's floating objects anchor outside the columns.
    int firstTop = INT_MAX;
    for (const DocTextColumn &column : strip.columns) {
        for (const DocLine &line : column.lines) {
            for (const DocSpan &span : line.spans)
                firstTop = std::min(firstTop, ToTwips(span.box.y0));
        }
    }
    const int count = flow->items.GetSize();
    if (firstTop != INT_MAX && firstTop - position >= m_minimumLineStep) {
        AddSpacer(flow, firstTop - position);
        position = firstTop;
    } else if (count > 0 && (flow->items[count - 1]->table || flow->items[count - 1]->columns)) {
        // Readers join two tables with nothing between them.
        AddSpacer(flow, m_minimumLineStep);
        position += m_minimumLineStep;
    }
    auto set = std::make_unique<CColumnSet>();
    int end = position;
    for (const DocTextColumn &column : strip.columns) {
        auto frame = std::make_unique<CFrameInfo>();
        frame->kind = FrameTextFlow;
        frame->left = ToTwips(column.box.x0);
        frame->right = ToTwips(column.box.x1);
        frame->top = position;
        int columnEnd = position;
        FillParagraphs(frame.get(), column.lines, column.cells, position, &columnEnd, column.box.x0);
        end = std::max(end, columnEnd);
        if (set->columns.Add(frame.get()) < 0)
            return false;
        frame.release();
    }
    for (int i = 0; i < set->columns.GetSize(); ++i)
        set->columns[i]->bottom = end;
    auto item = std::make_unique<CLineInfo>();
    item->columns = set.release();
    item->top = position;
    item->bottom = end;
    if (flow->items.Add(item.get()) < 0)
        return false;
    item.release();
    *endPosition = end;
    return true;
}

bool CDocModel::AddTextBox(const QList<DocLine> &lines, const QList<DocGridCell> &cells, int left, int top, int right,
                           int bottom)
{
    if (!m_currentPage)
        return false;
    if (lines.isEmpty() || cells.isEmpty())
        return true;
    CFrameInfo *box = AddFrame(m_currentPage, FrameTextBox);
    box->left = left;
    box->top = top;
    box->right = right;
    box->bottom = bottom;
    int end = 0;
    return FillParagraphs(box, lines, cells, 0, &end);
}

bool CDocModel::AddPicture(const QString &pictureFile, const DocBox &box, int resolution, bool behindText,
                           PictureStorage storage)
{
    if (!m_currentPage || !m_currentPage->PictureLayer() || resolution <= 0 || box.width() <= 0 ||
        box.height() <= 0)
        return false;
    QFile source(pictureFile);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    auto picture = std::make_unique<CDocPicture>();
    picture->type = pictureTypeOf(source.read(64));
    if (picture->type == 0)
        return false;
    if (picture->type == PictureJpeg && storage == PictureStorage::ReduceLarge) {
        std::unique_ptr<COOXImage> loaded = LoadPicture(pictureFile);
        if (!loaded || !loaded->bytes)
            return false;
        picture->bytes = std::move(loaded->bytes);
    } else {
        source.seek(0);
        const QByteArray bytes = source.readAll();
        picture->bytes = std::make_unique<BArray<char>>();
        if (bytes.isEmpty() || !picture->bytes->SetSize(int(bytes.size())))
            return false;
        std::memcpy(picture->bytes->GetData(), bytes.constData(), size_t(bytes.size()));
    }
    picture->length = picture->bytes->GetSize();

    // Kept as a file of the model's own, so memory holds no picture bytes
    // beyond the page being built and the caller may delete its file.
    picture->tempFilePath = WritePictureFile(m_tempFolder, m_nextPicture, picture->bytes->GetData(),
                                             picture->length, picture->type, false);
    picture->bytes.reset();
    if (picture->tempFilePath.isEmpty())
        return false;
    m_nextPicture = QFileInfo(picture->tempFilePath).completeBaseName().mid(6).toInt() + 1; // after "fImage"
    picture->targetName = QFileInfo(picture->tempFilePath).fileName();
    picture->behindText = behindText;
    const double scale = 1440.0 / resolution;
    picture->left = int(std::lround(box.x0 * scale));
    picture->top = int(std::lround(box.y0 * scale));
    picture->right = int(std::lround(box.x1 * scale));
    picture->bottom = int(std::lround(box.y1 * scale));
    if (m_currentPage->PictureLayer()->pictures.Add(picture.get()) < 0) {
        QFile::remove(picture->tempFilePath);
        return false;
    }
    picture.release();
    return true;
}

int CDocModel::PictureCount() const
{
    int count = m_storedPictures.GetSize();
    for (int p = 0; p < m_pages.GetSize(); ++p) {
        if (const CFrameInfo *layer = m_pages[p]->PictureLayer())
            count += layer->pictures.GetSize();
    }
    return count;
}
