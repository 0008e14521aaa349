/*
 * Opens PDF files through MuPDF and reads their page count and document information for Qt
 * callers. A PdfContext owns the library context and keeps the last error text, while a
 * PdfDocumentHandle holds the document together with the context needed to drop it. Opening checks
 * the file, tries the password, hands the result to the handle and then demands at least one
 * reachable page. MuPDF raises errors by longjmp, so its raising calls sit in small helpers that
 * turn a raise into a step, a flag or -1. A context must outlive the documents opened with it.
 */
#include "PdfDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

namespace pdf {

PdfContext::PdfContext()
{
    // Null locking callbacks mean that the context must not be shared between threads. If creation
    // fails, m_ctx stays null and no callback is installed.
    m_ctx = fz_new_context(nullptr, nullptr, kStoreLimit);
    if (!m_ctx)
        return;
    // Both callbacks are registered with this object's address, so it must not move while the
    // context lives.
    fz_set_error_callback(m_ctx, &PdfContext::onError, this);
    fz_set_warning_callback(m_ctx, &PdfContext::onWarning, this);
}

PdfContext::~PdfContext()
{
    if (m_ctx)
        fz_drop_context(m_ctx);
}

void PdfContext::onError(void *self, const char *message)
{
    auto *context = static_cast<PdfContext *>(self);
    // Each error overwrites the one before, so a caller has to read the text before the next
    // failure.
    context->m_lastError = QString::fromUtf8(message);
    qWarning("error: %s", message);
}

void PdfContext::onWarning(void *, const char *message)
{
    qWarning("warning: %s", message);
}

void PdfContext::reportError(const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    // Taking the same path as library errors makes this message the last error that callers read.
    onError(this, utf8.constData());
}

void PdfDocumentHandle::reset(fz_context *ctx, fz_document *doc)
{
    // The old document is dropped with the context it was opened in, so this has to happen before
    // m_ctx is overwritten.
    if (m_doc && m_ctx)
        fz_drop_document(m_ctx, m_doc);
    m_ctx = ctx;
    m_doc = doc;
}

QByteArray libraryPath(const QString &path)
{
    return QFile::encodeName(QDir::fromNativeSeparators(path));
}

namespace {

enum class OpenStep { Opened, OpenFailed, PasswordRefused };

// The only place that touches the library while opening: no C++ objects with
// destructors live inside the fz_try.
OpenStep openWithPassword(fz_context *ctx, const char *path, const char *password,
                          fz_document **docOut, int *needsPassword)
{
    fz_document *doc = nullptr;
    OpenStep step = OpenStep::Opened;
    *needsPassword = 0;
    // fz_var keeps these locals valid after the longjmp; without it the catch block could see a
    // stale doc and leak the document.
    fz_var(doc);
    fz_var(step);
    fz_try(ctx)
    {
        doc = &pdf_open_document(ctx, path)->super;
        if (fz_needs_password(ctx, doc)) {
            *needsPassword = 1;
            // Zero means that the password was refused. The document stays open and is still
            // returned, so the caller must drop it.
            if (!fz_authenticate_password(ctx, doc, password))
                step = OpenStep::PasswordRefused;
        }
    }
    fz_catch(ctx)
    {
        // A raise after the document was opened comes from the password calls, so it counts as a
        // refusal; with doc still null the opening itself failed.
        step = doc ? OpenStep::PasswordRefused : OpenStep::OpenFailed;
    }
    *docOut = doc;
    return step;
}

} // namespace

bool openDocument(PdfContext &context, const QString &path, const QByteArray &password,
                  bool &needsPassword, PdfDocumentHandle &document)
{
    needsPassword = false;
    document.reset();
    if (!context.isValid())
        return false;
    // A FIFO or a device would block or never end: only regular files (or
    // links to them) are read.
    const QFileInfo info(QDir::fromNativeSeparators(path));
    // A missing path passes this test and is left to fail in the library's open.
    if (info.exists() && !info.isFile()) {
        context.reportError(QStringLiteral("cannot open document: not a regular file: %1").arg(path));
        return false;
    }
    const QByteArray file = libraryPath(path);
    fz_document *doc = nullptr;
    int needs = 0;
    const OpenStep step = openWithPassword(context.get(), file.constData(), password.constData(), &doc, &needs);
    // This stays true even when the password was accepted: it says that the file needs one, not
    // that opening failed.
    needsPassword = needs != 0;
    // The handle takes the document before the result is examined, so the early returns below
    // cannot leak it.
    document.reset(context.get(), doc);
    switch (step) {
    case OpenStep::Opened:
        // A document without a single reachable page is damaged beyond use.
        if (countPages(context, doc) < 1) {
            context.reportError(QStringLiteral("cannot open document: no pages: %1").arg(path));
            return false;
        }
        return true;
    case OpenStep::OpenFailed:
        context.reportError(QStringLiteral("cannot open document: %1").arg(path));
        return false;
    case OpenStep::PasswordRefused:
        context.reportError(QStringLiteral("cannot authenticate password: %1").arg(path));
        return false;
    }
    return false;
}

namespace {

// Whether page index (0-based) can be found in the page tree; no content is read.
bool pageIsInTree(fz_context *ctx, pdf_document *pdf, int index)
{
    int found = 0;
    fz_var(found);
    fz_try(ctx)
    {
        // Only success matters: the call raises when the tree has no page at this index.
        pdf_lookup_page_obj(ctx, pdf, index);
        found = 1;
    }
    fz_catch(ctx)
        found = 0;
    return found != 0;
}

// The result of a library call that returns a count, -1 when it raises.
template <typename Call>
int countOrMinusOne(fz_context *ctx, Call call)
{
    // The callable runs inside fz_try, where a raise skips destructors, so it should capture plain
    // pointers only and create no owning objects.
    int count = -1;
    fz_var(count);
    fz_try(ctx)
        count = call();
    fz_catch(ctx)
        count = -1;
    return count;
}

} // namespace

int countPages(PdfContext &context, fz_document *document)
{
    fz_context *ctx = context.get();
    if (!ctx || !document)
        return -1;
    int count = countOrMinusOne(ctx, [ctx, document] { return fz_count_pages(ctx, document); });
    pdf_document *pdf = pdf_specifics(ctx, document);
    if (count <= 0 || !pdf)
        return count;
    // The page tree's /Count is only a claim: a damaged 1 KB file may claim
    // a billion pages. Every page is an object of the file, so the file
    // cannot hold more pages than it has objects...
    const int objects = countOrMinusOne(ctx, [ctx, pdf] { return pdf_xref_len(ctx, pdf); });
    // A failed object count (-1) leaves the claimed page count uncapped.
    if (objects >= 0 && count > objects) {
        qWarning("warning: the page tree claims %d pages, the file holds %d objects", count, objects);
        count = objects;
    }
    // ...and the last page must be findable. Otherwise the pages end where
    // the tree stops leading to one (binary search; no page is loaded).
    if (!pageIsInTree(ctx, pdf, count - 1)) {
        // The search assumes that reachable pages form an unbroken run from the first. With count
        // 12 and 7 reachable pages, middle goes 6 (found), 9 (not), 7 (found), 8 (not) and ends
        // with low = 7. If none is found, low stays 0 and openDocument rejects the file.
        int low = 0;      // pages known to be reachable
        int high = count; // a count known to be too many
        while (high - low > 1) {
            const int middle = low + (high - low) / 2;
            if (pageIsInTree(ctx, pdf, middle - 1))
                low = middle;
            else
                high = middle;
        }
        qWarning("warning: the page tree leads to %d of %d pages", low, count);
        count = low;
    }
    return count;
}

int countPages(const QString &path, const QByteArray &password, bool &needsPassword)
{
    needsPassword = false;
    PdfContext context;
    if (!context.isValid())
        return -1;
    // Declared after the context, so it is destroyed first, while the context still exists.
    PdfDocumentHandle document;
    if (!openDocument(context, path, password, needsPassword, document))
        return -1;
    return countPages(context, document.get());
}

namespace {

QByteArray lookupInfo(fz_context *ctx, fz_document *doc, const char *key)
{
    // Values longer than 255 bytes are cut to fit; a missing key or a raise gives an empty result.
    char buffer[256] = {};
    int found = -1;
    fz_var(found);
    fz_try(ctx)
        found = fz_lookup_metadata(ctx, doc, key, buffer, sizeof buffer);
    fz_catch(ctx)
        found = -1;
    if (found < 0)
        return QByteArray();
    buffer[sizeof buffer - 1] = '\0';
    return QByteArray(buffer);
}

} // namespace

QString combineContributor(const QString &creator, const QString &producer)
{
    if (!creator.isEmpty() && !producer.isEmpty())
        return creator + QStringLiteral(", ") + producer;
    // At least one part is empty here, so the sum is the other part without a stray comma.
    return creator + producer;
}

QString isoCreationDate(const QByteArray &pdfDate)
{
    if (!pdfDate.startsWith("D:"))
        return QString();
    const QString date = QString::fromLatin1(pdfDate);
    // Skips the "D:" prefix and cuts by position: "D:20240315120000" gives "2024-03-15".
    return date.mid(2, 4) + u'-' + date.mid(6, 2) + u'-' + date.mid(8, 2);
}

DocumentInfo readDocumentInfo(PdfContext &context, fz_document *document, const QString &sourcePath)
{
    DocumentInfo info;
    // baseName stops at the first dot, so "report.v2.pdf" gives "report". It is filled even
    // without a document.
    info.baseName = QFileInfo(QDir::fromNativeSeparators(sourcePath)).baseName().left(1024);
    if (!context.isValid() || !document)
        return info;
    fz_context *ctx = context.get();
    info.title = QString::fromUtf8(lookupInfo(ctx, document, FZ_META_INFO_TITLE));
    info.author = QString::fromUtf8(lookupInfo(ctx, document, FZ_META_INFO_AUTHOR));
    info.subject = QString::fromUtf8(lookupInfo(ctx, document, FZ_META_INFO_SUBJECT));
    info.contributor = combineContributor(QString::fromUtf8(lookupInfo(ctx, document, FZ_META_INFO_CREATOR)),
                                          QString::fromUtf8(lookupInfo(ctx, document, FZ_META_INFO_PRODUCER)));
    info.creationDate = isoCreationDate(lookupInfo(ctx, document, FZ_META_INFO_CREATIONDATE));
    return info;
}

QList<QPair<QString, QString>> DocumentInfo::entries() const
{
    return {
        {QStringLiteral("Title"), title},
        {QStringLiteral("Author"), author},
        {QStringLiteral("Subject"), subject},
        {QStringLiteral("Contributor"), contributor},
        {QStringLiteral("CreationDate"), creationDate},
    };
}

} // namespace pdf

namespace pdf {

DocumentSummary inspectDocument(const QString &path, const QByteArray &password)
{
    DocumentSummary summary;
    // Set before opening, so a summary of a file that fails to open still carries its name.
    summary.info.baseName = QFileInfo(QDir::fromNativeSeparators(path)).baseName().left(1024);
    PdfContext context;
    if (!context.isValid()) {
        summary.error = QStringLiteral("cannot create the PDF library context");
        return summary;
    }
    PdfDocumentHandle document;
    summary.opened = openDocument(context, path, password, summary.needsPassword, document);
    if (!summary.opened) {
        // Copied now because the text belongs to the local context, which ends with this function.
        summary.error = context.lastError();
        return summary;
    }
    summary.pageCount = countPages(context, document.get());
    summary.info = readDocumentInfo(context, document.get(), path);
    return summary;
}

} // namespace pdf
