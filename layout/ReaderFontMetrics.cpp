#include "ReaderFontMetrics.h"

#include <QHash>

#include <mupdf/fitz.h>

#include <array>
#include <cmath>
#include <mutex>

namespace layout {

namespace {

enum Face { Sans, Serif, Mono, FaceCount };

constexpr const char *kStandardNames[FaceCount][4] = {
    {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
    {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
    {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"},
};

// Advances (ems) of each standard face, by character, from the PDF
// library's built-in fonts.
using AdvanceTable = QHash<char32_t, float>;
using FaceTables = std::array<AdvanceTable, FaceCount * 4>;

void addRange(fz_context *ctx, fz_font *font, char32_t first, char32_t last, AdvanceTable &table)
{
    for (char32_t c = first; c <= last; ++c) {
        const int glyph = fz_encode_character(ctx, font, int(c));
        if (glyph > 0)
            table.insert(c, fz_advance_glyph(ctx, font, glyph, 0));
    }
}

// One face's advances; left empty when the library cannot give the face.
void readFace(fz_context *ctx, const char *name, AdvanceTable &table)
{
    fz_font *font = nullptr;
    fz_var(font);
    fz_try(ctx)
    {
        font = fz_new_base14_font(ctx, name);
        addRange(ctx, font, 0x20, 0x7E, table);
        addRange(ctx, font, 0xA0, 0x17F, table);
        addRange(ctx, font, 0x2010, 0x203A, table);
        addRange(ctx, font, 0x20AC, 0x20AC, table);
        addRange(ctx, font, 0x2122, 0x2122, table);
    }
    fz_always(ctx) fz_drop_font(ctx, font);
    fz_catch(ctx) table.clear();
}

// The advances of one face (index face * 4 + style), read when first asked
// for, in a context of the function's own.
const AdvanceTable &faceTable(int index)
{
    static std::array<std::once_flag, FaceCount * 4> once;
    static FaceTables tables;
    std::call_once(once[size_t(index)], [index] {
        fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
        if (!ctx)
            return;
        readFace(ctx, kStandardNames[index / 4][index % 4], tables[size_t(index)]);
        fz_drop_context(ctx);
    });
    return tables[size_t(index)];
}

int faceOf(const QString &family)
{
    static const QHash<QString, int> faces{
        {QStringLiteral("Arial"), Sans},          {QStringLiteral("Liberation Sans"), Sans},
        {QStringLiteral("Times New Roman"), Serif}, {QStringLiteral("Liberation Serif"), Serif},
        {QStringLiteral("Courier New"), Mono},    {QStringLiteral("Liberation Mono"), Mono},
    };
    return faces.value(family, -1);
}

} // namespace

double readerTextWidth(const QString &family, bool bold, bool italic, const QString &text)
{
    const int face = faceOf(family);
    if (face < 0)
        return -1;
    const AdvanceTable &table = faceTable(face * 4 + (bold ? 1 : 0) + (italic ? 2 : 0));
    if (table.isEmpty())
        return -1;
    double width = 0;
    for (const char32_t c : text.toUcs4()) {
        const auto found = table.constFind(c);
        if (found == table.constEnd())
            return -1;
        width += double(found.value());
    }
    return width;
}

double readerSpacingFor(const QString &family, bool bold, bool italic, const QString &text, double size,
                        double widthPoints)
{
    const qsizetype characters = text.toUcs4().size();
    if (characters < 2 || size <= 0)
        return 0;
    const double ems = readerTextWidth(family, bold, italic, text);
    if (ems < 0)
        return 0;
    // The page's width runs from the first glyph's start to the last one's
    // end, so it holds the spacing of every character but the last.
    const double spacing = (widthPoints - ems * size) / double(characters - 1);
    return spacing < -size / 3 || spacing > size / 2 ? 0 : spacing;
}

} // namespace layout
