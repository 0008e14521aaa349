/*
 * Checks PDF opening, password handling, page counting, document information and CID font repair,
 * using files that PdfBuilder writes into a temporary folder and files of a corpus. A typical test
 * saves a file, then hands its path to pdf::countPages, pdf::inspectDocument or pdf::openDocument.
 * The first two need no context from the caller; openDocument fills a handle and leaves its
 * message in the lastError of the PdfContext it was given. The needsPassword argument is an
 * output, so it is often preset to the opposite of the expected value to prove that the call sets
 * it.
 */
#include "FontRepair.h"
#include "PdfBuilder.h"
#include "PdfDocument.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

namespace {

// GoogleTest builds a new fixture for each test, so every test gets its own folder and two tests
// can both write "locked.pdf" without meeting. QTemporaryDir removes the folder with its contents
// when the fixture is destroyed.
class PdfDocumentTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PdfDocumentTest, PlainDocumentNeedsNoPassword)
{
    ASSERT_TRUE(PdfBuilder().addTextPage("one").addTextPage("two").addTextPage("three").save(path("plain.pdf")));
    bool needsPassword = true;
    // A password given for an unencrypted file must do no harm: the count is still 3 and the flag
    // is cleared.
    EXPECT_EQ(pdf::countPages(path("plain.pdf"), QByteArray("ignored"), needsPassword), 3);
    EXPECT_FALSE(needsPassword);
}

TEST_F(PdfDocumentTest, UserPasswordGuardsTheDocument)
{
    ASSERT_TRUE(PdfBuilder().addTextPage("secret").addTextPage("more").encrypt("user pw", "owner pw")
                    .save(path("locked.pdf")));
    // Either password opens the file. The flag tells that the document is guarded, not that the
    // attempt failed, so it is expected to be true for the two good passwords as well.
    const struct {
        const char *password;
        int pages;
    } cases[] = {{"", -1}, {"wrong", -1}, {"user pw", 2}, {"owner pw", 2}};
    for (const auto &c : cases) {
        bool needsPassword = false;
        EXPECT_EQ(pdf::countPages(path("locked.pdf"), QByteArray(c.password), needsPassword), c.pages) << c.password;
        EXPECT_TRUE(needsPassword) << c.password;
    }
}

TEST_F(PdfDocumentTest, EmptyUserPasswordIsNotReportedAsNeeded)
{
    // The file is encrypted, but an empty user password lets anyone open it, so it has to behave
    // like a plain document here.
    ASSERT_TRUE(PdfBuilder().addTextPage("open").encrypt("", "owner").save(path("owner-only.pdf")));
    bool needsPassword = true;
    EXPECT_EQ(pdf::countPages(path("owner-only.pdf"), QByteArray(), needsPassword), 1);
    EXPECT_FALSE(needsPassword);
}

TEST_F(PdfDocumentTest, MissingDamagedAndForeignFilesCannotBeOpened)
{
    QFile text(path("notes.pdf"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some text, not a PDF\n");
    // Closing flushes the buffered text to disk; the file is opened again by path further down.
    text.close();
    ASSERT_TRUE(PdfBuilder().addTextPage("whole").save(path("whole.pdf")));
    QFile whole(path("whole.pdf"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(path("cut.pdf"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(40)); // header and the start of the first object only
    cut.close();

    // A directory with a .pdf name exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(path("folder.pdf")));
    // The name "missing.pdf" is never created, and /dev/zero delivers bytes without end, so
    // opening it has to fail rather than read until the input runs out.
    for (const char *name : {"missing.pdf", "notes.pdf", "cut.pdf", "folder.pdf", "/dev/zero"}) {
        // A new context for each name keeps an error left by the previous file from satisfying the
        // lastError check. The handle is declared after the context and is therefore destroyed
        // before it.
        pdf::PdfContext context;
        pdf::PdfDocumentHandle document;
        bool needsPassword = true;
        // Absolute names are used as they stand; the others are placed in the temporary folder.
        const QString file = name[0] == '/' ? QString::fromLatin1(name) : path(name);
        EXPECT_FALSE(pdf::openDocument(context, file, QByteArray(), needsPassword, document)) << name;
        EXPECT_FALSE(needsPassword) << name;
        EXPECT_TRUE(context.lastError().startsWith(QStringLiteral("cannot open document: "))) << name;
        EXPECT_EQ(pdf::countPages(file, QByteArray(), needsPassword), -1) << name;
    }
}

TEST_F(PdfDocumentTest, WrongPasswordIsRaisedOnTheErrorChannel)
{
    ASSERT_TRUE(PdfBuilder().addTextPage("x").encrypt("right", "owner").save(path("locked.pdf")));
    pdf::PdfContext context;
    pdf::PdfDocumentHandle document;
    bool needsPassword = false;
    EXPECT_FALSE(pdf::openDocument(context, path("locked.pdf"), QByteArray("wrong"), needsPassword, document));
    EXPECT_TRUE(needsPassword);
    // A wrong password has its own message, distinct from the "cannot open document: " prefix of
    // unreadable files, and the message ends with the full path.
    EXPECT_EQ(context.lastError(), QStringLiteral("cannot authenticate password: ") + path("locked.pdf"));
}

TEST_F(PdfDocumentTest, DocumentInformationEntries)
{
    ASSERT_TRUE(PdfBuilder()
                    .addTextPage("x")
                    .setInfo("Title", "Annual Report")
                    .setInfo("Author", "Ann Example")
                    .setInfo("Subject", "Figures")
                    .setInfo("Creator", "Writer")
                    .setInfo("Producer", "Exporter 2.1")
                    .setInfo("CreationDate", "D:20240315093000+01'00'")
                    .save(path("report.final.pdf")));
    // Creator and Producer are joined into one contributor, the date loses its time and zone, and
    // the base name stops at the first dot, so "report.final.pdf" gives "report".
    const pdf::DocumentSummary summary = pdf::inspectDocument(path("report.final.pdf"), QByteArray());
    ASSERT_TRUE(summary.opened);
    EXPECT_EQ(summary.pageCount, 1);
    EXPECT_EQ(summary.info.title, QStringLiteral("Annual Report"));
    EXPECT_EQ(summary.info.author, QStringLiteral("Ann Example"));
    EXPECT_EQ(summary.info.subject, QStringLiteral("Figures"));
    EXPECT_EQ(summary.info.contributor, QStringLiteral("Writer, Exporter 2.1"));
    EXPECT_EQ(summary.info.creationDate, QStringLiteral("2024-03-15"));
    EXPECT_EQ(summary.info.baseName, QStringLiteral("report"));
    const auto entries = summary.info.entries();
    // Fatal on a mismatch, because the next line indexes the list. Creator and Producer share one
    // entry, so the contributor sits at index 3 after title, author and subject.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[3].first, QStringLiteral("Contributor"));
}

TEST_F(PdfDocumentTest, DocumentWithoutInformationGivesEmptyEntries)
{
    ASSERT_TRUE(PdfBuilder().addTextPage("x").save(path("bare.pdf")));
    const pdf::DocumentSummary summary = pdf::inspectDocument(path("bare.pdf"), QByteArray());
    // Without this check a file that failed to open could pass, since its entries might be empty
    // too.
    ASSERT_TRUE(summary.opened);
    for (const auto &entry : summary.info.entries())
        EXPECT_TRUE(entry.second.isEmpty()) << qPrintable(entry.first);
}

TEST(DocumentInfoRules, ContributorAndCreationDate)
{
    // The comma appears only when both parts are present, so a single part comes back unchanged.
    EXPECT_EQ(pdf::combineContributor(QStringLiteral("Writer"), QString()), QStringLiteral("Writer"));
    EXPECT_EQ(pdf::combineContributor(QString(), QStringLiteral("Exporter")), QStringLiteral("Exporter"));
    EXPECT_EQ(pdf::combineContributor(QStringLiteral("W"), QStringLiteral("E")), QStringLiteral("W, E"));
    EXPECT_EQ(pdf::isoCreationDate("D:19991231235959Z"), QStringLiteral("1999-12-31"));
    // Without the "D:" prefix the text is not taken as a PDF date, even if it already looks like
    // the result. A null QString compares equal to an empty one, so either would pass.
    EXPECT_EQ(pdf::isoCreationDate("2024-01-01"), QString());
    EXPECT_EQ(pdf::isoCreationDate(""), QString());
}

// Every encrypted file of the corpus opens with its user password, and with
// its owner password, and not without a password when it has a user one.
TEST(EncryptedCorpus, OpensWithTheKnownPasswords)
{
    SKIP_WITHOUT_CORPUS(QStringLiteral("encrypted/PASSWORDS_ALL.tsv"));
    QFile table(corpusPath(QStringLiteral("encrypted/PASSWORDS_ALL.tsv")));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&table);
    in.readLine(); // header
    int checked = 0;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u'\t');
        // The size test comes first, since the fields up to index 2 are read afterwards and a
        // blank or short row would lack them.
        if (fields.size() < 3 || fields[0].contains(u',') || fields[1].contains(u'('))
            continue; // rows that describe several files or generated passwords
        const QString file = corpusPath(QStringLiteral("encrypted/") + fields[0]);
        const QByteArray user = fields[1].toUtf8();
        const QByteArray owner = fields[2].toUtf8();
        bool needsPassword = false;
        const int withoutPassword = pdf::countPages(file, QByteArray(), needsPassword);
        // An empty user password means the file must open with no password at all; otherwise the
        // same call must fail and report that one is needed.
        if (user.isEmpty()) {
            EXPECT_GE(withoutPassword, 1) << qPrintable(fields[0]);
            EXPECT_FALSE(needsPassword) << qPrintable(fields[0]);
        } else {
            EXPECT_EQ(withoutPassword, -1) << qPrintable(fields[0]);
            EXPECT_TRUE(needsPassword) << qPrintable(fields[0]);
            EXPECT_GE(pdf::countPages(file, user, needsPassword), 1) << qPrintable(fields[0]);
        }
        if (!owner.isEmpty()) {
            EXPECT_GE(pdf::countPages(file, owner, needsPassword), 1) << qPrintable(fields[0]);
        }
        ++checked;
    }
    // Guards against a table that is empty or whose rows are all skipped, which would otherwise
    // pass without testing anything.
    EXPECT_GE(checked, 20);
}

TEST(CorruptCorpus, RepairableFileOpensAndCountsWithoutCrashing)
{
    SKIP_WITHOUT_CORPUS(QStringLiteral("text/pdfminer/zen_of_python_corrupted.pdf"));
    bool needsPassword = false;
    // The damage must not cost the page: the count has to be 1, not the -1 of a file that cannot
    // be opened.
    EXPECT_EQ(pdf::countPages(corpusPath(QStringLiteral("text/pdfminer/zen_of_python_corrupted.pdf")), QByteArray(),
                              needsPassword),
              1);
}

namespace {

// Text of the first page through the library's text extraction.
QString firstPageText(const QString &file)
{
    pdf::PdfContext context;
    pdf::PdfDocumentHandle document;
    bool needsPassword = false;
    // Failure gives an empty string, as does an error during extraction, so callers see both as
    // missing text.
    if (!pdf::openDocument(context, file, QByteArray(), needsPassword, document))
        return QString();
    fz_context *ctx = context.get();
    fz_page *page = nullptr;
    fz_stext_page *text = nullptr;
    fz_buffer *buffer = nullptr;
    QByteArray utf8;
    // MuPDF's fz_try is built on setjmp. Locals assigned inside the block and read after a jump
    // need fz_var, or the cleanup might see their old values and leak what was loaded.
    fz_var(page);
    fz_var(text);
    fz_var(buffer);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, document.get(), 0);
        text = fz_new_stext_page_from_page(ctx, page, nullptr);
        buffer = fz_new_buffer_from_stext_page(ctx, text);
        // The storage pointer refers to memory owned by the buffer. QByteArray copies the bytes
        // here, before the buffer is dropped.
        unsigned char *data = nullptr;
        const size_t size = fz_buffer_storage(ctx, buffer, &data);
        utf8 = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    fz_always(ctx)
    {
        // Runs after success and after an error. The drop functions accept null, so objects that
        // were never created need no test; the order is the reverse of creation.
        fz_drop_buffer(ctx, buffer);
        fz_drop_stext_page(ctx, text);
        fz_drop_page(ctx, page);
    }
    // The error is swallowed on purpose of the return value: the byte array is still empty if
    // extraction failed before it was assigned.
    fz_catch(ctx) {}
    return QString::fromUtf8(utf8);
}

int countCjk(const QString &text)
{
    return int(std::count_if(text.begin(), text.end(), [](QChar c) {
        // The first range holds hiragana and katakana, the second the main block of unified
        // ideographs. Punctuation such as U+3001 lies below 0x3040 and is not counted.
        return (c.unicode() >= 0x3040 && c.unicode() <= 0x30ff) || (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff);
    }));
}

} // namespace

// CJK fonts name predefined CMaps (UniJIS-UCS2-H, Identity-H); the library's
// built-in set must resolve them so the text comes out as CJK characters.
TEST(CjkCorpus, PredefinedCMapsResolve)
{
    SKIP_WITHOUT_CORPUS(QStringLiteral("text/pdfminer/nonfree/kampo.pdf"));
    const QString kampo = firstPageText(corpusPath(QStringLiteral("text/pdfminer/nonfree/kampo.pdf")));
    // Its fonts use the UniJIS-UCS2-H and Identity-H/V CMaps of Adobe-Japan1.
    EXPECT_GT(countCjk(kampo), 50) << qPrintable(kampo.left(400));
    // Vertical writing comes out one character per line.
    EXPECT_TRUE(QString(kampo).remove(u'\n').contains(QStringLiteral("第二条第一項の表の青色の灯火")));
}

namespace {

// A catalog, a page tree over the given kids with the given /Count, and one
// real page (object 3).
std::vector<std::string> pageTree(const std::string &kids, const std::string &count)
{
    // The position in the list gives the object number, starting at 1, and the strings refer to
    // one another by those numbers, so their order must not change.
    return {"<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [" + kids + "] /Count " + count + " >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"};
}

} // namespace

// The page tree's /Count is only a claim: the count is what the file can
// hold and the tree leads to, and a document without a reachable page does
// not open.
TEST_F(PdfDocumentTest, PageCountIsWhatTheTreeLeadsTo)
{
    // With "no kids" the page object is still in the file, but nothing in the tree leads to it, so
    // a claimed count of 5 still ends in -1.
    const struct {
        const char *name;
        std::vector<std::string> objects;
        int pages; // -1: cannot be opened
    } cases[] = {
        {"honest", pageTree("3 0 R", "1"), 1},
        {"billions claimed", pageTree("3 0 R", "1410065407"), 1},
        {"more claimed than kids", pageTree("3 0 R", "3"), 1},
        {"no kids", pageTree("", "5"), -1},
        {"zero pages", pageTree("", "0"), -1},
    };
    for (const auto &c : cases) {
        const QString file = path(c.name) + QStringLiteral(".pdf");
        ASSERT_TRUE(PdfBuilder::saveRaw(file, c.objects));
        bool needsPassword = true;
        EXPECT_EQ(pdf::countPages(file, QByteArray(), needsPassword), c.pages) << c.name;
        // countPages returns only a number, so the file is opened a second time to reach the error
        // text in a context.
        pdf::PdfContext context;
        pdf::PdfDocumentHandle document;
        const bool opened = pdf::openDocument(context, file, QByteArray(), needsPassword, document);
        EXPECT_EQ(opened, c.pages > 0) << c.name;
        if (!opened) {
            EXPECT_TRUE(context.lastError().contains(QStringLiteral("no pages")))
                << c.name << ": " << qPrintable(context.lastError());
        }
    }
}

// Forms named from many places: every level's resources name the next
// level's form sixteen times. A walk that visits each resource dictionary
// once ends at once and still repairs the font of the deepest form; a walk
// along every path would take 16^8 steps.
TEST_F(PdfDocumentTest, FontRepairVisitsSharedFormsOnce)
{
    // Object numbers follow from the order of the list: 1 catalog, 2 page tree, 3 page, 4 to 11
    // the forms, 12 the page's content, 13 the Type0 font and 14 its descendant. Adding an object
    // in between shifts all later references.
    constexpr int kLevels = 8;
    constexpr int kFirstForm = 4;
    // For object 5 this gives "/X0 5 0 R /X1 5 0 R" and so on up to "/X15 5 0 R": sixteen names
    // for one form.
    const auto formNames = [](int object) {
        std::string names;
        for (int i = 0; i < 16; ++i)
            names += "/X" + std::to_string(i) + ' ' + std::to_string(object) + " 0 R ";
        return names;
    };
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << " + formNames(kFirstForm)
            + ">> >> /Contents " + std::to_string(kFirstForm + kLevels) + " 0 R >>",
    };
    const int font = kFirstForm + kLevels + 1;
    for (int level = 0; level < kLevels; ++level) {
        const int object = kFirstForm + level;
        // Levels 0 to 6 name the form after them, so object 4 leads to 5. Level 7, object 11, ends
        // the chain and holds the only reference to the font.
        const std::string resources = level + 1 < kLevels
                                          ? "<< /XObject << " + formNames(object + 1) + ">> >>"
                                          : "<< /Font << /C " + std::to_string(font) + " 0 R >> >>";
        objects.push_back("<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources " + resources
                          + " /Length 0 >>\nstream\n\nendstream");
    }
    objects.push_back("<< /Length 0 >>\nstream\n\nendstream");
    objects.push_back("<< /Type /Font /Subtype /Type0 /BaseFont /Deep /Encoding /Identity-H /DescendantFonts ["
                      + std::to_string(font + 1) + " 0 R] >>");
    // The descendant is written without a /FontDescriptor, which is the gap the repair has to
    // fill.
    objects.push_back("<< /Type /Font /Subtype /CIDFontType0 /BaseFont /Deep "
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (Japan1) /Supplement 6 >> >>");
    ASSERT_TRUE(PdfBuilder::saveRaw(path("shared-forms.pdf"), objects));

    pdf::PdfContext context;
    pdf::PdfDocumentHandle document;
    bool needsPassword = false;
    ASSERT_TRUE(pdf::openDocument(context, path("shared-forms.pdf"), QByteArray(), needsPassword, document));
    addMissingCidFontDescriptors(context.get(), document.get(), 0);

    fz_context *ctx = context.get();
    // Gives the PDF view of the same open document, so the change made in memory is visible
    // without saving. It is borrowed from the handle and not dropped here.
    pdf_document *pdf = pdf_specifics(ctx, document.get());
    // pdf_load_object returns a reference that the caller must drop, while the dictionary lookup
    // below only borrows. A missing descriptor comes back as null, which is not a dictionary, so
    // the check fails.
    pdf_obj *cidFont = pdf_load_object(ctx, pdf, font + 1);
    EXPECT_TRUE(pdf_is_dict(ctx, pdf_dict_get(ctx, cidFont, PDF_NAME(FontDescriptor))));
    pdf_drop_obj(ctx, cidFont);
}
