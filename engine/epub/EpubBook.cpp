/*
 * Collects the content of a book in memory while a page driver fills it. beginPage appends a page,
 * and the calls that follow work on the last page of the list, so a page has to be begun before
 * pictures are framed on it. Pixel measures become whole points on the way in. Text runs refer to
 * the shared font list by index, which is why entries are appended there and not moved.
 */
#include "epub/EpubBook.h"

#include <QUuid>

#include <cmath>

namespace epub {

bool FontEntry::operator==(const FontEntry &other) const
{
    return family == other.family && size == other.size && color == other.color && bold == other.bold
        && italic == other.italic && underline == other.underline;
}

// Adding 0.5 before the cut to int rounds a positive size to the nearest point: 1240 pixels at 150
// dots per inch are 595.2 points, giving 595. A resolution of zero or less yields 0 instead of a
// division by zero.
int pixelsToPoints(int pixels, int resolution)
{
    if (resolution <= 0)
        return 0;
    return int(double(pixels) * 72.0 / resolution + 0.5);
}

// Entry 0 of the font list is made here, so fonts().first() is valid even for a book without text.
Book::Book()
    : m_identifier(QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    FontEntry base;
    base.family = QStringLiteral("Arial");
    m_fonts.append(base);
}

void Book::setMetadata(const QString &key, const QString &value)
{
    if (key == QLatin1String("Title"))
        m_metadata.title = value;
    else if (key == QLatin1String("Author"))
        m_metadata.creator = value;
    else if (key == QLatin1String("Subject"))
        m_metadata.subject = value;
    else if (key == QLatin1String("Contributor"))
        m_metadata.contributor = value;
    else if (key == QLatin1String("CreationDate"))
        m_metadata.date = value;
}

int Book::fontIndex(const FontEntry &font)
{
    const qsizetype found = m_fonts.indexOf(font);
    if (found >= 0)
        return int(found);
    m_fonts.append(font);
    return int(m_fonts.size() - 1);
}

// The returned reference points into m_pages and must not be used after another page is begun or
// dropped.
BookPage &Book::beginPage(int resolution, int widthPixels, int heightPixels)
{
    BookPage page;
    page.width = pixelsToPoints(widthPixels, resolution);
    page.height = pixelsToPoints(heightPixels, resolution);
    m_pages.append(std::move(page));
    return m_pages.last();
}

void Book::addTitlePage(const QString &picturePath, int widthPixels, int heightPixels)
{
    constexpr int kCoverResolution = 300;
    BookPage &page = beginPage(kCoverResolution, widthPixels, heightPixels);
    page.titlePage = true;
    addPictureFrame(0, 0, widthPixels, heightPixels, kCoverResolution, picturePath, QStringLiteral("cover.jpg"),
                    false);
    m_hasCover = true;
}

void Book::addPictureFrame(int left, int top, int right, int bottom, int resolution, const QString &path,
                           const QString &name, bool behindText)
{
    // Without a page the picture is silently left out.
    BookPage *page = currentPage();
    if (!page)
        return;
    PictureFrame frame;
    frame.left = float(pixelsToPoints(left, resolution));
    frame.top = float(pixelsToPoints(top, resolution));
    frame.right = float(pixelsToPoints(right, resolution));
    frame.bottom = float(pixelsToPoints(bottom, resolution));
    frame.path = path;
    frame.name = name;
    frame.behindText = behindText;
    page->pictures.append(frame);
}

void Book::dropCurrentPage()
{
    if (!m_pages.isEmpty())
        m_pages.removeLast();
}

int Book::normalPageCount() const
{
    int count = 0;
    for (const BookPage &page : m_pages)
        count += page.titlePage ? 0 : 1;
    return count;
}

} // namespace epub
