#pragma once
// Text of the XML parts: UTF-16 to UTF-8, escaping and number formatting.
//
// Example: the run text  a<b & "c" 'd' U+1F600 U+0007  becomes the bytes
//   a&lt;b &amp; &quot;c&quot; 'd' F0 9F 98 80
// The apostrophe passes unchanged; the surrogate pair of U+1F600 becomes one
// four-byte sequence; U+0007 is dropped because XML 1.0 forbids it and Office
// readers refuse a part that holds it. A NUL character ends the text.

#include <QByteArray>
#include <QStringView>

#include <cstdint>

// True for the characters XML 1.0 allows: tab, LF, CR, U+0020..U+D7FF,
// U+E000..U+FFFD and U+10000..U+10FFFF.
bool IsXmlChar(char32_t c);

// Appends the UTF-8 bytes of text up to its first NUL. Lone surrogates, which
// have no UTF-8 form, are dropped.
void AppendUtf8(QByteArray &out, QStringView text);

// As AppendUtf8, with " & < > replaced by entities and the characters XML 1.0
// forbids dropped.
void AppendXmlEscaped(QByteArray &out, QStringView text);

// Eight-bit text taken as it is, up to its first NUL, without the control
// characters XML 1.0 forbids. For names, which the writers give as ASCII.
void AppendXmlRaw(QByteArray &out, const char *text);

// Eight-bit text read as UTF-8 up to its first NUL, escaped like
// AppendXmlEscaped: bytes that do not form a valid UTF-8 sequence (stray
// continuation bytes, overlong forms, encoded surrogates, values above
// U+10FFFF, a sequence cut short) are dropped like lone surrogates of 16-bit
// text, and so are the characters XML 1.0 forbids.
void AppendXmlEscapedUtf8(QByteArray &out, const char *text);

// Lower-case digits; radix 10 is signed, other radixes show the unsigned
// 32-bit value; radix 16 is then upper-cased and padded to 6 digits
// (255 -> "0000FF", -1 -> "FFFFFFFF").
QByteArray FormatXmlNumber(std::int32_t value, int radix);

// A Windows colour value (0x00BBGGRR) as the 0x00RRGGBB value written in parts.
std::uint32_t SwapRedBlue(std::uint32_t colorRef);
