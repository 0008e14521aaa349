// Text of the XML parts: escaping, UTF-8, the characters XML 1.0 forbids,
// numbers in radix 10 and 16 and the colour byte order.

#include "BrXmlText.h"

#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Starts from an empty array, so the result holds only what this one call appended.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    AppendXmlEscaped(out, text);
    return out;
}

// Builds text unit by unit with no decoding step, so a case can hold a lone surrogate, a NUL or
// U+FFFF just as listed.
QString fromUnits(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t u : units)
        text.append(QChar(u));
    return text;
}

} // namespace

TEST(XmlText, EscapesMarkupButNotTheApostrophe)
{
    EXPECT_EQ(escaped(QStringLiteral("a<b & \"c\" 'd' >")), QByteArray("a&lt;b &amp; &quot;c&quot; 'd' &gt;"));
}

TEST(XmlText, EncodesUtf8ByCodePoint)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    // The cases cover each UTF-8 length from one to four bytes. A surrogate pair must be joined
    // before it is encoded: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const Case cases[] = {
        {QStringLiteral("A"), "A"},
        {fromUnits({0x00E9}), "\xC3\xA9"},
        {fromUnits({0x20AC}), "\xE2\x82\xAC"},
        {fromUnits({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"}, // U+1F600, one four-byte sequence
        {fromUnits({0xDBFF, 0xDFFF}), "\xF4\x8F\xBF\xBF"}, // U+10FFFF
    };
    for (const Case &c : cases) {
        EXPECT_EQ(escaped(c.text), c.bytes);
        QByteArray plain;
        // None of these characters is markup, so the plain and the escaping function must agree on
        // the bytes.
        AppendUtf8(plain, c.text);
        EXPECT_EQ(plain, c.bytes);
    }
}

TEST(XmlText, NulEndsTheText)
{
    // A NUL cuts the text off, so the b after it is lost. Other control characters are dropped on
    // their own and the text after them stays.
    EXPECT_EQ(escaped(fromUnits({u'a', 0, u'b'})), QByteArray("a"));
    QByteArray raw;
    AppendXmlRaw(raw, "ab\0cd");
    EXPECT_EQ(raw, QByteArray("ab"));
}

// Office readers refuse a part holding a character XML 1.0 forbids, so such
// characters never reach the part.
TEST(XmlText, DropsCharactersXmlForbids)
{
    struct Case
    {
        const char *what;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"control character", fromUnits({u'a', 0x01, u'b'}), "ab"},
        {"vertical tab and form feed", fromUnits({0x0B, u'x', 0x0C}), "x"},
        {"unit separator", fromUnits({0x1F}), ""},
        {"lone high surrogate", fromUnits({u'a', 0xD800, u'b'}), "ab"},
        {"lone low surrogate", fromUnits({0xDC00, u'c'}), "c"},
        {"high surrogate at the end", fromUnits({u'c', 0xD83D}), "c"},
        {"U+FFFE and U+FFFF", fromUnits({0xFFFE, u'd', 0xFFFF}), "d"},
        {"tab, LF and CR stay", fromUnits({0x09, 0x0A, 0x0D}), "\t\n\r"},
        {"U+FFFD and private use stay", fromUnits({0xFFFD, 0xE000}), "\xEF\xBF\xBD\xEE\x80\x80"},
    };
    for (const Case &c : cases) {
        const QByteArray bytes = escaped(c.text);
        EXPECT_EQ(bytes, c.bytes) << c.what;
        // The same bytes go into an attribute value and into element content, since the parser has
        // separate rules for the two.
        QXmlStreamReader reader("<t a=\"" + bytes + "\">" + bytes + "</t>");
        // The document has to be read to its end, because an error shows only once the parser
        // reaches it.
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << c.what << ": " << qPrintable(reader.errorString());
    }
    QByteArray raw;
    AppendXmlRaw(raw, "x\x01y\x1Fz\tw");
    EXPECT_EQ(raw, QByteArray("xyz\tw"));
}

// Eight-bit text is UTF-8: what does not decode is dropped, as lone
// surrogates are from 16-bit text, so a part never holds invalid UTF-8.
TEST(XmlText, EightBitTextIsCheckedUtf8)
{
    struct Case
    {
        const char *what;
        const char *text;
        QByteArray bytes;
    };
    // A literal is split where the next letter is a hex digit, as a hex escape would otherwise
    // swallow it. Decoded without checks, C0 AF would give U+002F, ED A0 80 would give U+D800 and
    // F4 90 80 80 would give U+110000. Only the bad bytes go: after E9, which opens a three-byte
    // sequence, the "!" does not continue it and is kept.
    const Case cases[] = {
        {"two, three and four bytes", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"escapes", "<a & \"b\"> 'c'", "&lt;a &amp; &quot;b&quot;&gt; 'c'"},
        {"stray continuation byte", "a\x80" "b", "ab"},
        {"Latin-1 byte", "caf\xE9!", "caf!"},
        {"overlong slash", "\xC0\xAF" "x", "x"},
        {"encoded surrogate", "\xED\xA0\x80" "x", "x"},
        {"above U+10FFFF", "\xF4\x90\x80\x80" "x", "x"},
        {"sequence cut short by ASCII", "\xE2\x82" "y", "y"},
        {"sequence cut short by the end", "x\xF0\x9F\x98", "x"},
        {"forbidden control character", "a\x01" "b", "ab"},
        {"U+FFFF", "a\xEF\xBF\xBF" "b", "ab"},
    };
    for (const Case &c : cases) {
        QByteArray bytes;
        AppendXmlEscapedUtf8(bytes, c.text);
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
    QByteArray none;
    // A null pointer counts as empty text and appends nothing.
    AppendXmlEscapedUtf8(none, nullptr);
    EXPECT_TRUE(none.isEmpty());
}

TEST(XmlText, FormatsNumbersInTheirRadix)
{
    struct Case
    {
        std::int32_t value;
        int radix;
        const char *text;
    };
    // Radix 16 pads to six digits, the width of a colour, and lets longer values keep all their
    // digits. Only radix 10 shows a sign; the others print the 32-bit two's complement pattern, so
    // -1 in radix 8 is eleven digits, the first holding just the top two bits.
    const Case cases[] = {
        {-5, 10, "-5"},     {0, 10, "0"},           {255, 16, "0000FF"},    {-1, 16, "FFFFFFFF"},
        {0, 16, "000000"},  {0x1234567, 16, "1234567"}, {0xABCDEF, 16, "ABCDEF"}, {10, 8, "12"},
        {-1, 8, "37777777777"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatXmlNumber(c.value, c.radix), QByteArray(c.text)) << c.value << " radix " << c.radix;
}

TEST(XmlText, ColoursSwapRedAndBlue)
{
    EXPECT_EQ(SwapRedBlue(0x000000FFu), 0x00FF0000u); // pure red as a Windows colour
    // The outer two of the low three bytes trade places and the middle one stays: FF 80 40 becomes
    // 40 80 FF.
    EXPECT_EQ(SwapRedBlue(0x00FF8040u), 0x004080FFu);
    // Swapping comes first and formatting second. Blue, 0x00FF0000, turns into 0x000000FF, and the
    // padding to six digits supplies the leading zeros.
    EXPECT_EQ(FormatXmlNumber(std::int32_t(SwapRedBlue(0x00FF0000u)), 16), QByteArray("0000FF"));
}
