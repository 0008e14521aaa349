/*
 * Builds a fixed DrawingML theme as an element tree and writes it as one package part. BuildTheme
 * makes the root, then adds the colour, font and format schemes below a:themeElements, each
 * through small helpers that append to the parent they are given. The order of the calls is the
 * order of the elements in the part, and the DrawingML schema fixes that order, so moving a call
 * can make the part invalid. Only the theme's name depends on the theme number. The writer owns
 * the tree, so the helpers free nothing.
 */
#include "DefaultTheme.h"

#include "BrXmlElement.h"
#include "BrXmlWriter.h"
#include "PackageParts.h"

#include <cstddef>
#include <utility>

namespace {

// Names every theme after the first: this text and the theme number - 1.
constexpr char laterThemeName[] = "Converted Theme ";
// sizeof counts the closing NUL, hence the - 1. The text is 9 + 1 + 5 + 1 bytes, the last being
// the space before the number.
static_assert(sizeof laterThemeName - 1 == 16, "the later themes' name text is 16 bytes");

// ---------------------------------------------------------------------------
// Colour scheme

void writeSystemColor(CBrXmlElement *scheme, const char *slot, const char *value, const char *lastColor)
{
    // The slot element wraps the colour. val names a system colour, and lastClr gives an RGB value
    // for a reader that cannot look the name up.
    CBrXmlElement *color = scheme->AddChild(slot)->AddChild("a:sysClr", true);
    color->AddAttribute("val", value);
    color->AddAttribute("lastClr", lastColor);
}

// value is six hex digits, red first and without a leading #; it is passed on unchecked.
void writeRgbColor(CBrXmlElement *parent, const char *value)
{
    parent->AddChild("a:srgbClr", true)->AddAttribute("val", value);
}

void writeColorScheme(CBrXmlElement *elements)
{
    CBrXmlElement *scheme = elements->AddChild("a:clrScheme");
    scheme->AddAttribute("name", "Office");
    // The schema wants dk1, lt1, dk2, lt2, the six accents, hlink and folHlink in this sequence,
    // so the two system colours go out before the table.
    writeSystemColor(scheme, "a:dk1", "windowText", "000000");
    writeSystemColor(scheme, "a:lt1", "window", "FFFFFF");
    static const char *const colorSlots[][2] = {
        {"a:dk2", "1F497D"},     {"a:lt2", "EEECE1"},     {"a:accent1", "4F81BD"}, {"a:accent2", "C0504D"},
        {"a:accent3", "9BBB59"}, {"a:accent4", "8064A2"}, {"a:accent5", "4BACC6"}, {"a:accent6", "F79646"},
        {"a:hlink", "0000FF"},   {"a:folHlink", "800080"},
    };
    for (const auto &slot : colorSlots)
        writeRgbColor(scheme->AddChild(slot[0]), slot[1]);
}

// ---------------------------------------------------------------------------
// Font scheme

struct ScriptFont
{
    // Four-letter ISO 15924 script code, such as Jpan for Japanese.
    const char *script;
    // For headings; the minor typeface is for body text.
    const char *majorTypeface;
    const char *minorTypeface;
};

// The two typefaces differ only for Arab, Hebr, Thai, Khmr and Viet.
const ScriptFont scriptFonts[] = {
    {"Jpan", "MS PGothic", "MS PGothic"},
    {"Hang", "Gulim", "Gulim"},
    {"Hant", "SimSun", "SimSun"},
    {"Arab", "Times New Roman", "Arial"},
    {"Hebr", "Times New Roman", "Arial"},
    {"Thai", "Angsana New", "Cordia New"},
    {"Ethi", "Nyala", "Nyala"},
    {"Beng", "Vrinda", "Vrinda"},
    {"Gujr", "Shruti", "Shruti"},
    {"Khmr", "MoolOoxn", "DaunPenh"},
    {"Knda", "Tunga", "Tunga"},
    {"Guru", "Raavi", "Raavi"},
    {"Cans", "Euphemia", "Euphemia"},
    {"Cher", "Plantagenet Cherokee", "Plantagenet Cherokee"},
    {"Yiii", "Microsoft Yi Baiti", "Microsoft Yi Baiti"},
    {"Tibt", "Microsoft Himalaya", "Microsoft Himalaya"},
    {"Thaa", "MV Boli", "MV Boli"},
    {"Deva", "Mangal", "Mangal"},
    {"Telu", "Gautami", "Gautami"},
    {"Taml", "Latha", "Latha"},
    {"Syrc", "Estrangelo Edessa", "Estrangelo Edessa"},
    {"Orya", "Kalinga", "Kalinga"},
    {"Mlym", "Kartika", "Kartika"},
    {"Laoo", "DokChampa", "DokChampa"},
    {"Sinh", "Iskoola Pota", "Iskoola Pota"},
    {"Mong", "Mongolian Baiti", "Mongolian Baiti"},
    {"Viet", "Times New Roman", "Arial"},
    {"Uigh", "Microsoft Uighur", "Microsoft Uighur"},
};

void writeTypeface(CBrXmlElement *parent, const char *name, const char *typeface)
{
    parent->AddChild(name, true)->AddAttribute("typeface", typeface);
}

void writeScriptFont(CBrXmlElement *parent, const char *script, const char *typeface)
{
    CBrXmlElement *font = parent->AddChild("a:font", true);
    font->AddAttribute("script", script);
    font->AddAttribute("typeface", typeface);
}

// a:majorFont or a:minorFont.
void writeFontCollection(CBrXmlElement *scheme, const char *name, bool major)
{
    CBrXmlElement *collection = scheme->AddChild(name);
    writeTypeface(collection, "a:latin", "Gulim");
    // The schema requires a:latin, a:ea and a:cs, in this order, ahead of the a:font entries.
    writeTypeface(collection, "a:ea", "");
    writeTypeface(collection, "a:cs", "");
    // major only picks the table column; the element's name comes from the caller, so the two
    // arguments must agree.
    for (const ScriptFont &font : scriptFonts)
        writeScriptFont(collection, font.script, major ? font.majorTypeface : font.minorTypeface);
}

void writeFontScheme(CBrXmlElement *elements)
{
    CBrXmlElement *scheme = elements->AddChild("a:fontScheme");
    scheme->AddAttribute("name", "Office");
    writeFontCollection(scheme, "a:majorFont", true);
    writeFontCollection(scheme, "a:minorFont", false);
}

// ---------------------------------------------------------------------------
// Format scheme

// a:schemeClr val="phClr" with its modifiers in the order tint, shade,
// satMod; 0 leaves a modifier out.
struct PlaceholderColor
{
    // All three are in thousandths of a percent: 50000 is 50% and 300000 is 300%.
    int tint;
    int shade;
    int satMod;
};

void writePlaceholderColor(CBrXmlElement *parent, const PlaceholderColor &color)
{
    // Decides whether the element is created as an empty one, so it must be known before the
    // modifiers are added.
    const bool modified = color.tint || color.shade || color.satMod;
    CBrXmlElement *element = parent->AddChild("a:schemeClr", !modified);
    // phClr stands for the colour supplied by the shape that uses the style, so one style works
    // with different colours.
    element->AddAttribute("val", "phClr");
    const std::pair<const char *, int> modifiers[] = {
        {"a:tint", color.tint}, {"a:shade", color.shade}, {"a:satMod", color.satMod}};
    // Colour modifiers apply in the order written, so reordering them changes the result. {0,
    // 51000, 130000} gives a:shade and then a:satMod, with no a:tint.
    for (const auto &modifier : modifiers) {
        if (modifier.second)
            element->AddChild(modifier.first, true)->AddAttribute("val", modifier.second);
    }
}

void writePlaceholderFill(CBrXmlElement *parent, const PlaceholderColor &color = {})
{
    writePlaceholderColor(parent->AddChild("a:solidFill"), color);
}

struct GradientStop
{
    // Place along the gradient in thousandths of a percent, so 35000 is 35%.
    int position;
    PlaceholderColor color;
};

// a:gradFill rotWithShape="1" with its a:gsLst; the shade (a:lin or a:path)
// is the caller's.
template <std::size_t N>
CBrXmlElement *writeGradientFill(CBrXmlElement *parent, const GradientStop (&stops)[N])
{
    CBrXmlElement *fill = parent->AddChild("a:gradFill");
    fill->AddAttribute("rotWithShape", "1");
    CBrXmlElement *list = fill->AddChild("a:gsLst");
    // N is deduced from the argument, so stops must be a real array; a pointer does not compile.
    for (const GradientStop &stop : stops) {
        CBrXmlElement *gs = list->AddChild("a:gs");
        gs->AddAttribute("pos", stop.position);
        writePlaceholderColor(gs, stop.color);
    }
    return fill;
}

void writeLinearShade(CBrXmlElement *fill, bool scaled)
{
    CBrXmlElement *lin = fill->AddChild("a:lin", true);
    // Angles count 60000ths of a degree: 16200000 is 270 degrees, which runs the gradient from
    // bottom to top.
    lin->AddAttribute("ang", "16200000");
    lin->AddAttribute("scaled", scaled ? "1" : "0");
}

void writeCirclePath(CBrXmlElement *fill, const char *left, const char *top, const char *right, const char *bottom)
{
    CBrXmlElement *path = fill->AddChild("a:path");
    path->AddAttribute("path", "circle");
    // The four values are insets from the shape's edges in thousandths of a percent; a negative
    // one lies outside the shape.
    CBrXmlElement *rect = path->AddChild("a:fillToRect", true);
    rect->AddAttribute("l", left);
    rect->AddAttribute("t", top);
    rect->AddAttribute("r", right);
    rect->AddAttribute("b", bottom);
}

// The schema asks for at least three entries in each of the four style lists. Shapes refer to an
// entry by its position, so reordering them changes how shapes look.
void writeFillStyles(CBrXmlElement *scheme)
{
    CBrXmlElement *list = scheme->AddChild("a:fillStyleLst");
    writePlaceholderFill(list);
    const GradientStop light[] = {
        {0, {50000, 0, 300000}}, {35000, {37000, 0, 300000}}, {100000, {15000, 0, 350000}}};
    // The inner call runs first, which puts a:gsLst ahead of a:lin as the schema requires.
    writeLinearShade(writeGradientFill(list, light), true);
    const GradientStop dark[] = {
        {0, {0, 51000, 130000}}, {80000, {0, 93000, 130000}}, {100000, {0, 94000, 135000}}};
    writeLinearShade(writeGradientFill(list, dark), false);
}

void writeLineStyle(CBrXmlElement *list, int width, const PlaceholderColor &color)
{
    CBrXmlElement *line = list->AddChild("a:ln");
    line->AddAttribute("w", width);
    line->AddAttribute("cap", "flat");
    line->AddAttribute("cmpd", "sng");
    line->AddAttribute("algn", "ctr");
    // The fill has to come before a:prstDash inside a:ln.
    writePlaceholderFill(line, color);
    line->AddChild("a:prstDash", true)->AddAttribute("val", "solid");
}

void writeLineStyles(CBrXmlElement *scheme)
{
    CBrXmlElement *list = scheme->AddChild("a:lnStyleLst");
    // Widths are in EMU, 12700 to the point: 9525 is 0.75 pt, 25400 is 2 pt and 38100 is 3 pt.
    writeLineStyle(list, 9525, {0, 95000, 105000});
    writeLineStyle(list, 25400, {});
    writeLineStyle(list, 38100, {});
}

void writeOuterShadow(CBrXmlElement *effects, int distance, int alpha)
{
    CBrXmlElement *shadow = effects->AddChild("a:outerShdw");
    // Blur and distance are in EMU, so 40000 is about 3.15 pt. The direction 5400000 is 90
    // degrees, which drops the shadow straight down.
    shadow->AddAttribute("blurRad", 40000);
    shadow->AddAttribute("dist", distance);
    shadow->AddAttribute("dir", 5400000);
    shadow->AddAttribute("rotWithShape", "0");
    // Not made with writeRgbColor, whose element is empty, because this one holds a:alpha; 38000
    // there means 38% opaque.
    CBrXmlElement *color = shadow->AddChild("a:srgbClr");
    color->AddAttribute("val", "000000");
    color->AddChild("a:alpha", true)->AddAttribute("val", alpha);
}

// revolution counts 60000ths of a degree: the light rig's 1200000 is 20 degrees.
void writeRotation(CBrXmlElement *parent, const char *revolution)
{
    CBrXmlElement *rot = parent->AddChild("a:rot", true);
    rot->AddAttribute("lat", "0");
    rot->AddAttribute("lon", "0");
    rot->AddAttribute("rev", revolution);
}

void writeScene(CBrXmlElement *style)
{
    CBrXmlElement *scene = style->AddChild("a:scene3d");
    CBrXmlElement *camera = scene->AddChild("a:camera");
    camera->AddAttribute("prst", "orthographicFront");
    writeRotation(camera, "0");
    CBrXmlElement *light = scene->AddChild("a:lightRig");
    light->AddAttribute("rig", "threePt");
    light->AddAttribute("dir", "t");
    writeRotation(light, "1200000");
}

void writeBevel(CBrXmlElement *style)
{
    CBrXmlElement *bevel = style->AddChild("a:sp3d")->AddChild("a:bevelT", true);
    // In EMU: the bevel is 5 pt wide and 2 pt high.
    bevel->AddAttribute("w", "63500");
    bevel->AddAttribute("h", "25400");
}

void writeEffectStyles(CBrXmlElement *scheme)
{
    CBrXmlElement *list = scheme->AddChild("a:effectStyleLst");
    const int distances[] = {20000, 23000, 23000};
    const int alphas[] = {38000, 35000, 35000};
    for (int i = 0; i < 3; ++i) {
        CBrXmlElement *style = list->AddChild("a:effectStyle");
        writeOuterShadow(style->AddChild("a:effectLst"), distances[i], alphas[i]);
        // Only the third style gets depth. The schema places a:scene3d after a:effectLst and
        // before a:sp3d.
        if (i == 2) {
            writeScene(style);
            writeBevel(style);
        }
    }
}

void writeBackgroundFillStyles(CBrXmlElement *scheme)
{
    CBrXmlElement *list = scheme->AddChild("a:bgFillStyleLst");
    writePlaceholderFill(list);
    const GradientStop glow[] = {
        {0, {40000, 0, 350000}}, {40000, {45000, 99000, 350000}}, {100000, {0, 20000, 255000}}};
    // The insets meet in one point: the top edge moves to 80% of the height above the shape, and
    // the bottom edge, moved up by 180%, lands there too. The rings therefore spread from above
    // the shape.
    writeCirclePath(writeGradientFill(list, glow), "50000", "-80000", "50000", "180000");
    const GradientStop centre[] = {{0, {80000, 0, 300000}}, {100000, {0, 30000, 200000}}};
    // Four insets of 50% meet in the middle of the shape.
    writeCirclePath(writeGradientFill(list, centre), "50000", "50000", "50000", "50000");
}

void writeFormatScheme(CBrXmlElement *elements)
{
    CBrXmlElement *scheme = elements->AddChild("a:fmtScheme");
    scheme->AddAttribute("name", "Office");
    writeFillStyles(scheme);
    writeLineStyles(scheme);
    writeEffectStyles(scheme);
    writeBackgroundFillStyles(scheme);
}

} // namespace

CBrXmlElement *BuildTheme(CBrXmlWriter &writer, int themeNumber)
{
    // This deletes the tree the writer still holds, so an earlier part must be flushed before.
    CBrXmlElement *theme = writer.CreateRoot("a:theme");
    writer.AddNamespace(theme, "xmlns:a");
    // Zero and negative numbers also take the first name; number 3 gives "Converted Theme 2".
    if (themeNumber <= 1)
        theme->AddAttribute("name", "Office Theme");
    else
        theme->AddAttribute("name", QByteArray(laterThemeName).append(QByteArray::number(themeNumber - 1)).constData());
    CBrXmlElement *elements = theme->AddChild("a:themeElements");
    writeColorScheme(elements);
    writeFontScheme(elements);
    writeFormatScheme(elements);
    theme->AddChild("a:objectDefaults");
    theme->AddChild("a:extraClrSchemeLst");
    return theme;
}

bool WriteTheme(CBrXmlPackage &package, CBrXmlWriter &writer, const char *partName, int themeNumber)
{
    // The number is captured because the callback receives only the writer.
    return WriteXmlPart(package, writer, partName, [themeNumber](CBrXmlWriter &w) {
        return BuildTheme(w, themeNumber) != nullptr;
    });
}
