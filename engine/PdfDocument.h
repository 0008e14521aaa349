#pragma once
// Access to PDF documents through MuPDF: one library context per conversion
// or per page count, opening with the open password, the page count and the
// document information entries.
//
// MuPDF reports errors by longjmp out of fz_try blocks; C++ objects with
// destructors must never live between a library call and its fz_try, so every
// library call of the engine sits in a small fz_try block that turns a raised
// error into a false/negative return.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

struct fz_context;
struct fz_document;

namespace pdf {

// Resource store limit of every context the engine creates.
constexpr size_t kStoreLimit = 256u << 20;

// Owns one fz_context. Errors and warnings the library raises on it go to the
// process's message channel (qWarning, so they reach the log) and the last
// error text is kept for callers that show it to a user.
class PdfContext {
public:
    PdfContext();
    ~PdfContext();
    PdfContext(const PdfContext &) = delete;
    PdfContext &operator=(const PdfContext &) = delete;

    bool isValid() const { return m_ctx != nullptr; }
    fz_context *get() const { return m_ctx; }

    // Raises a message on the library's error channel without unwinding.
    void reportError(const QString &message);
    QString lastError() const { return m_lastError; }
    void clearLastError() { m_lastError.clear(); }

private:
    static void onError(void *self, const char *message);
    static void onWarning(void *self, const char *message);

    fz_context *m_ctx = nullptr;
    QString m_lastError;
};

// Owns an open document of one context.
class PdfDocumentHandle {
public:
    explicit PdfDocumentHandle(fz_context *ctx = nullptr, fz_document *doc = nullptr) : m_ctx(ctx), m_doc(doc) {}
    ~PdfDocumentHandle() { reset(); }
    PdfDocumentHandle(const PdfDocumentHandle &) = delete;
    PdfDocumentHandle &operator=(const PdfDocumentHandle &) = delete;

    fz_document *get() const { return m_doc; }
    explicit operator bool() const { return m_doc != nullptr; }
    void reset(fz_context *ctx = nullptr, fz_document *doc = nullptr);

private:
    fz_context *m_ctx;
    fz_document *m_doc;
};

// The path as the library wants it: forward slashes, file-system encoding.
QByteArray libraryPath(const QString &path);

// Opens a PDF with the given open password. needsPassword is set when the
// document is encrypted with a non-empty user password. On failure the reason
// is raised on the context's error channel ("cannot open document: PATH" or
// "cannot authenticate password: PATH") and the result is false; a document
// that opened but refused the password is still handed back for closing.
bool openDocument(PdfContext &context, const QString &path, const QByteArray &password,
                  bool &needsPassword, PdfDocumentHandle &document);

// Page count of the document, or -1 when it cannot be opened or counted. Uses
// a context of its own, so it is safe on any thread at any time.
int countPages(const QString &path, const QByteArray &password, bool &needsPassword);

// Page count of an open document, -1 on a library error.
int countPages(PdfContext &context, fz_document *document);

// The document information entries in the order a book's metadata takes them.
struct DocumentInfo {
    QString title;
    QString author;
    QString subject;
    QString contributor;  // Creator, then ", " and Producer when both are set
    QString creationDate; // YYYY-MM-DD from a "D:YYYYMMDD..." value, else empty
    QString baseName;     // the source's name up to its first dot

    QList<QPair<QString, QString>> entries() const;
};

DocumentInfo readDocumentInfo(PdfContext &context, fz_document *document, const QString &sourcePath);

// Pure helpers of readDocumentInfo, exposed for reuse and tests.
QString combineContributor(const QString &creator, const QString &producer);
QString isoCreationDate(const QByteArray &pdfDate);

} // namespace pdf

namespace pdf {

// What --info and the file list show of a document, read with a context of
// its own: page count (-1 when it cannot be opened), the password flag and
// the information entries (empty when locked).
struct DocumentSummary {
    int pageCount = -1;
    bool needsPassword = false;
    bool opened = false;
    QString error;
    DocumentInfo info;
};

DocumentSummary inspectDocument(const QString &path, const QByteArray &password);

} // namespace pdf
