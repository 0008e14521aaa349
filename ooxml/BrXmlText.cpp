/*
 * Turns UTF-16 or eight-bit text into the bytes of an XML part and formats numbers and colours for
 * it. Both escaping paths decode to single code points and then share one function that escapes or
 * drops them, so the two kinds of input follow the same rules. The text functions append to the
 * caller's buffer, and nothing is kept between calls.
 */
#include "BrXmlText.h"

namespace {

// Expects no surrogate and nothing above 0x10FFFF, which callers filter out. The bounds pick the
// shortest form: U+20AC is below 0x10000 and gives E2 82 AC.
void appendCodePoint(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// Walks the code points of text up to its first NUL; a lone surrogate is
// handed over as itself (a value in D800..DFFF) for the caller to judge.
template <typename Visit>
void forEachCodePoint(QStringView text, Visit visit)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c == 0)
            return;
        // The bound on i + 1 keeps a high surrogate at the very end from reading past the text.
        // D83D DE00 is visited once, as U+1F600.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        }
        visit(c);
    }
}

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// " & < > as entities; characters XML 1.0 forbids (and invalid code
// points) are dropped.
void appendEscapedCodePoint(QByteArray &out, char32_t c)
{
    switch (c) {
    case '"': out.append("&quot;"); return;
    case '&': out.append("&amp;"); return;
    case '<': out.append("&lt;"); return;
    case '>': out.append("&gt;"); return;
    default: break;
    }
    // A lone surrogate and the decoder's 0xFFFFFFFF both fail this test, which is how invalid
    // input disappears.
    if (IsXmlChar(c))
        appendCodePoint(out, c);
}

} // namespace

bool IsXmlChar(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c <= 0xD7FF)
        return true;
    if (c < 0xE000)
        return false;
    if (c <= 0xFFFD)
        return true;
    return c >= 0x10000 && c <= 0x10FFFF;
}

void AppendUtf8(QByteArray &out, QStringView text)
{
    forEachCodePoint(text, [&out](char32_t c) {
        // A surrogate would come out as three bytes that are not valid UTF-8. Control characters
        // do pass here.
        if (!isSurrogate(c))
            appendCodePoint(out, c);
    });
}

void AppendXmlEscaped(QByteArray &out, QStringView text)
{
    forEachCodePoint(text, [&out](char32_t c) { appendEscapedCodePoint(out, c); });
}

namespace {

// The code point of the UTF-8 sequence at text, and its length in bytes;
// length 1 with an invalid code point (0xFFFFFFFF) for a byte that does not
// start a valid sequence.
char32_t decodeUtf8(const unsigned char *text, int &length)
{
    constexpr char32_t invalid = 0xFFFFFFFF;
    const unsigned char lead = text[0];
    // Set before the early returns, so after a bad byte the caller moves on by one and tries again
    // at the next.
    length = 1;
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        return invalid;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((text[i] & 0xC0) != 0x80) // also stops at the NUL
            return invalid;
        c = (c << 6) | (text[i] & 0x3F);
    }
    // minimum refuses overlong forms: C0 AF decodes to 0x2F, which is below 0x80.
    if (c < minimum || c > 0x10FFFF || isSurrogate(c))
        return invalid;
    length = 1 + extra;
    return c;
}

} // namespace

void AppendXmlEscapedUtf8(QByteArray &out, const char *text)
{
    if (!text)
        return;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p) {
        int length = 1;
        const char32_t c = decodeUtf8(p, length);
        p += length;
        appendEscapedCodePoint(out, c);
    }
}

void AppendXmlRaw(QByteArray &out, const char *text)
{
    if (!text)
        return;
    for (const char *p = text; *p; ++p) {
        // As a signed char, bytes from 0x80 up would be negative and get dropped below.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 || c == 0x09 || c == 0x0A || c == 0x0D)
            out.append(char(c));
    }
}

QByteArray FormatXmlNumber(std::int32_t value, int radix)
{
    // QByteArray::number takes bases 2 to 36 only.
    if (radix < 2 || radix > 36)
        radix = 10;
    if (radix == 10)
        return QByteArray::number(value);
    QByteArray digits = QByteArray::number(static_cast<std::uint32_t>(value), radix);
    if (radix == 16) {
        digits = digits.toUpper();
        if (digits.size() < 6)
            digits.prepend(QByteArray(6 - digits.size(), '0'));
    }
    return digits;
}

std::uint32_t SwapRedBlue(std::uint32_t colorRef)
{
    // Green and the top byte stay while the outer two trade places: 0x00332211 becomes 0x00112233.
    return (colorRef & 0xFF00FF00u) | ((colorRef & 0xFFu) << 16) | ((colorRef >> 16) & 0xFFu);
}
