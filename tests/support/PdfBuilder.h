#pragma once
// Writes small PDF fixtures with MuPDF's PDF writer, so every test shows the
// input it feeds the engine. Each page carries the resource fonts
// /F1 Helvetica, /F2 Helvetica-Bold and /F3 Times-Italic, and /CJK: a
// Type0 font (encoding UniJIS-UCS2-H, two-byte Unicode codes such as
// <3042>) over an Adobe-Japan1 CID font written without its font
// descriptor, as some producers leave it out.
//
//   PdfBuilder().addTextPage("Page 1").setInfo("Title", "Report")
//               .encrypt("user", "owner").save(path);

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class PdfBuilder {
public:
    enum class Encryption { None, Rc4_40, Rc4_128, Aes128, Aes256 };

    // A page with a raw content stream, size in points.
    PdfBuilder &addPage(const std::string &content, double width = 612, double height = 792);
    // A page whose resources carry the graphics state /SM: a luminosity soft
    // mask drawn by maskContent (a transparency group over the whole page)
    // and a fill alpha of 0.75; content selects it with "/SM gs".
    PdfBuilder &addPageWithSoftMask(const std::string &content, const std::string &maskContent, double width = 612,
                                    double height = 792);
    // A page showing one line of text in Helvetica 24 at (72, 720).
    PdfBuilder &addTextPage(const std::string &text);
    // A link annotation on the last page added: a URI action over the area
    // (PDF points, y upwards).
    PdfBuilder &addLink(double x0, double y0, double x1, double y1, const std::string &uri);
    // An entry of the document information dictionary (Title, Author, ...).
    PdfBuilder &setInfo(const std::string &key, const std::string &value);
    PdfBuilder &encrypt(const std::string &userPassword, const std::string &ownerPassword,
                        Encryption method = Encryption::Aes256);

    // Writes the file; false (with the library's message on stderr) on failure.
    bool save(const QString &path) const;

    // A PDF written byte for byte from object bodies, for structures the
    // library's writer would never produce (damaged page trees, forms named
    // from many places). Object i + 1 is objects[i]; object 1 is the
    // catalog. The cross-reference table is correct.
    static QByteArray rawDocument(const std::vector<std::string> &objects);
    static bool saveRaw(const QString &path, const std::vector<std::string> &objects);

private:
    struct Link {
        double x0, y0, x1, y1;
        std::string uri;
    };
    struct Page {
        std::string content;
        double width;
        double height;
        std::string softMask;
        std::vector<Link> links;
    };
    std::vector<Page> m_pages;
    std::vector<std::pair<std::string, std::string>> m_info;
    Encryption m_encryption = Encryption::None;
    std::string m_userPassword;
    std::string m_ownerPassword;
};
