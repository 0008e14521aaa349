/*
 * Writes a finished Book to disk as a ZIP archive. saveBook guards the destination: it opens a
 * temporary output, lets writeEntries fill it, checks the result and then commits. writeEntries
 * takes the texts from the EpubParts functions and the pictures from the paths in the page frames,
 * so those picture files must still exist when the book is saved.
 */
#include "epub/EpubPackage.h"

#include "ConvProgress.h"
#include "epub/EpubParts.h"
#include "OutputFile.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace epub {

namespace {

// Adds the archive entries; false at the first that fails (named in *error).
bool writeEntries(ZipArchiveWriter &zip, const Book &book, QString *error)
{
    auto fail = [error](const QString &what) {
        *error = QStringLiteral("cannot write %1 into the book").arg(what);
        return false;
    };
    // The EPUB container format wants this entry first and uncompressed, so that the type can be
    // read at a fixed place in the file.
    if (!zip.AddStoredBytes(QStringLiteral("mimetype"), QByteArrayLiteral("application/epub+zip")))
        return fail(QStringLiteral("mimetype"));
    const std::pair<QString, QByteArray> parts[] = {
        {QStringLiteral("OPS/css/style.css"), styleSheet()},
        {QStringLiteral("META-INF/container.xml"), containerDocument()},
        {QStringLiteral("OPS/fb.ncx"), tableOfContents(book)},
        {QStringLiteral("OPS/fb.opf"), packageDocument(book)},
    };
    for (const auto &part : parts) {
        if (!zip.AddBytes(part.first, part.second))
            return fail(part.first);
    }
    QSet<QString> added;
    for (int i = 0; i < book.pages().size(); ++i) {
        // A stop request is noticed between pages; the false result makes saveBook abandon the
        // temporary file.
        if (conv::stopIsRequested()) {
            *error = QStringLiteral("stopped");
            return false;
        }
        const QString entry = pageEntryName(book, i);
        if (!zip.AddBytes(entry, pageDocument(book, i)))
            return fail(entry);
        for (const PictureFrame &frame : book.pages().at(i).pictures) {
            // Pictures are told apart by name, not by path: two frames with the same name share
            // the entry made from the first one's file.
            if (added.contains(frame.name))
                continue;
            added.insert(frame.name);
            if (!zip.AddFile(QStringLiteral("OPS/images/") + frame.name, frame.path))
                return fail(QDir::toNativeSeparators(frame.path));
        }
    }
    return true;
}

} // namespace

bool saveBook(const Book &book, const QString &destination, QString *error)
{
    QString reason;
    // With a local string standing in for a null pointer, the code below can write the reason
    // without testing.
    if (!error)
        error = &reason;
    if (book.normalPageCount() == 0) {
        *error = QStringLiteral("the book has no page");
        return false;
    }
    OutputFile output(destination, QStringLiteral(".qbk"));
    if (!output.open()) {
        *error = output.errorString();
        return false;
    }
    const QString archive = output.temporaryPath();
    ZipArchiveWriter zip;
    if (!zip.Create(archive)) {
        *error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(archive));
        output.abandon();
        return false;
    }
    const bool written = writeEntries(zip, book, error);
    // Close comes first in the condition so that the archive is closed even after a failed entry,
    // before the file is abandoned. The message is replaced only if the entries were written,
    // which keeps the more exact reason from writeEntries.
    if (!zip.Close() || !written) {
        if (written)
            *error = QStringLiteral("cannot complete %1").arg(QDir::toNativeSeparators(archive));
        output.abandon();
        return false;
    }
    // The size is final only after Close. An archive of exactly 141 bytes is still refused.
    if (QFileInfo(archive).size() <= kSmallestBook) {
        *error = QStringLiteral("the book is too small to hold a page");
        output.abandon();
        return false;
    }
    if (!output.commit()) {
        *error = output.errorString();
        return false;
    }
    return true;
}

} // namespace epub
