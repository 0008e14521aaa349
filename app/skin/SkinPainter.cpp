// Draws every picture of the resource bundle: the two skins' format buttons
// in their three states, button borders, header and backdrop, and the small
// icons of the main window. Run at build time:
//     skin_painter <output folder>
// writes <output folder>/a/doc_nor.png ... and <output folder>/logo.ico, and
// beside every PNG its twice-as-large "@2x" twin for high-resolution screens
// (a/doc_nor@2x.png), which Qt picks by the screen's pixel ratio.
// Everything is vector-drawn with QPainter so the pictures stay sharp at
// both sizes and the repository holds no binaries.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The colours and output folder of one skin. main fills it by position, so fields must keep this
// order; two swapped colours would still compile.
struct Skin {
    const char *folder;
    QColor top, bottom;     // header gradient
    QColor under, under2;   // window backdrop gradient
    QColor hover, checked;  // format button highlight
    QColor button, button2; // small buttons gradient
    QColor buttonBorder;
};

// The format buttons' captions are not drawn here: the window writes them
// under the picture in the interface language.
struct Format {
    // The stem goes into the file name, as in doc_nor.png, while the badge is the text printed on
    // the icon. They may differ: the img button shows JPG.
    const char *stem;
    const char *badge;
    QColor colour;
};

const Format kFormats[] = {
    {"doc", "DOC", QColor(43, 87, 154)},   {"xls", "XLS", QColor(33, 115, 70)},
    {"img", "JPG", QColor(226, 124, 33)},  {"ppt", "PPT", QColor(208, 71, 38)},
    {"htm", "HTML", QColor(112, 72, 168)}, {"epub", "EPUB", QColor(134, 169, 45)},
    {"txt", "TXT", QColor(96, 108, 124)},  {"ocr", "OCR", QColor(0, 139, 160)},
};

// Set by main before the first picture is drawn; save puts it in front of each relative name.
QString g_out;
// Starts true and is cleared by a failed save. Drawing goes on after a failure, so one run reports
// every picture that could not be written.
bool g_ok = true;
// Device pixels per drawn pixel: 1, then 2 for the "@2x" set.
int g_scale = 1;

void save(const QImage &image, const QString &relative)
{
    QString name = relative;
    if (g_scale > 1) {
        // Only the PNG pictures have high-resolution twins.
        if (!name.endsWith(QLatin1String(".png")))
            return;
        name.insert(name.size() - 4, QStringLiteral("@%1x").arg(g_scale));
    }
    const QString path = g_out + QLatin1Char('/') + name;
    // Creates missing parent folders and accepts existing ones. Its result needs no check here,
    // because without the folder the save below fails and is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The format follows from the file suffix, so logo.ico needs a Qt image plugin that can write
    // ICO.
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        g_ok = false;
    }
}

// A transparent picture of w x h drawn pixels; a painter on it draws in
// those pixels whatever the scale.
QImage canvas(int w, int h)
{
    // A 70 x 86 button takes 140 x 172 device pixels at scale 2.
    QImage image(w * g_scale, h * g_scale, QImage::Format_ARGB32_Premultiplied);
    // The ratio makes QPainter scale its coordinates, which lets the drawing functions use the
    // same numbers in both passes.
    image.setDevicePixelRatio(g_scale);
    // A new QImage holds undefined pixels, so it must be cleared before anything is painted over
    // part of it.
    image.fill(Qt::transparent);
    return image;
}

// Sizes are in pixels, not points, so the text does not depend on the screen's resolution. Where
// the family is not installed Qt substitutes another, and text widths change with it.
QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// A sheet of paper with a folded corner and a coloured badge: the icon of
// one output format.
void drawDocument(QPainter &p, const QRectF &r, const Format &format)
{
    // The fold takes 28 percent of the width, about 9 pixels for the 32 pixel wide sheet of a
    // button.
    const qreal fold = r.width() * 0.28;
    QPainterPath sheet;
    // Runs clockwise from the top left. Three corners are rounded by 3 pixels; the top right one
    // is cut off diagonally for the fold.
    sheet.moveTo(r.left(), r.top() + 3);
    sheet.quadTo(r.left(), r.top(), r.left() + 3, r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom() - 3);
    sheet.quadTo(r.right(), r.bottom(), r.right() - 3, r.bottom());
    sheet.lineTo(r.left() + 3, r.bottom());
    sheet.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 3);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(150, 160, 175), 1));
    QLinearGradient paper(r.topLeft(), r.bottomLeft());
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(232, 238, 244));
    p.setBrush(paper);
    p.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(210, 218, 228));
    p.drawPath(corner);

    // Text lines on the page.
    p.setPen(QPen(QColor(196, 204, 214), 2));
    for (int i = 0; i < 3; ++i) {
        const qreal y = r.top() + fold + 5 + i * 5;
        p.drawLine(QPointF(r.left() + 6, y), QPointF(r.right() - 6, y));
    }

    // The badge sticks out 5 pixels on both sides. On an unchecked button, whose sheet starts at
    // (19, 8) and measures 32 x 44, it spans x 14 to 56 and y 30 to 46. It is painted last to lie
    // over the sheet and its lines.
    const QRectF badge(r.left() - 5, r.bottom() - 22, r.width() + 10, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(format.colour);
    p.drawRoundedRect(badge, 3, 3);
    p.setPen(Qt::white);
    // Four-letter badges such as HTML get the smaller size to fit the same width.
    p.setFont(font(qstrlen(format.badge) > 3 ? 10 : 11, true));
    p.drawText(badge, Qt::AlignCenter, QString::fromLatin1(format.badge));
}

// state must be 0, 1 or 2, as it also indexes kStates. State 0 leaves the background transparent,
// 1 fills it with the hover colour, and 2 with the checked colour plus a darker outline.
void drawFormatButton(const Skin &skin, const Format &format, int state)
{
    QImage image = canvas(70, 86);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The inset leaves room for the outline: a pen 1.5 wide reaches 0.75 pixels beyond the tile,
    // still inside the 70 x 86 picture.
    const QRectF tile(1.5, 1.5, 67, 83);
    if (state > 0) {
        p.setPen(state == 2 ? QPen(skin.checked.darker(115), 1.5) : Qt::NoPen);
        p.setBrush(state == 2 ? skin.checked : skin.hover);
        p.drawRoundedRect(tile, 8, 8);
    }
    // The checked icon sits one pixel lower, which makes the button look pressed.
    drawDocument(p, QRectF(19, 8 + (state == 2 ? 1 : 0), 32, 44), format);
    // Painting ends before the image is read, here and in the functions below, so that no painter
    // is active on an image being saved or returned.
    p.end();
    static const char *const kStates[] = {"nor", "sel", "chk"};
    save(image, QStringLiteral("%1/%2_%3.png").arg(skin.folder, format.stem, kStates[state]));
}

// The small buttons' border pictures, sliced 2 5 2 5 by the style sheet.
void drawButtonBorder(const Skin &skin, const QString &name, QColor top, QColor bottom, QColor border)
{
    QImage image = canvas(40, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 24);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    // A one pixel pen is centred on its path, so the half pixel offset makes the straight edges
    // fill whole pixels instead of blurring over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 23), 4, 4);
    p.end();
    save(image, QStringLiteral("%1/%2.png").arg(skin.folder, name));
}

void drawHeader(const Skin &skin)
{
    QImage image = canvas(640, 144);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 144);
    sky.setColorAt(0, skin.top);
    sky.setColorAt(1, skin.bottom);
    // image.rect() counts device pixels. At scale 2 it asks for 1280 x 288 drawn pixels; the
    // excess is clipped, and the gradient still runs from 0 to 144.
    p.fillRect(image.rect(), sky);
    // Soft arcs for depth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    // The centre lies above the picture, so just the lower part of the ellipse shows, down to y
    // 90. The second ellipse is centred below the picture and rises to y 60.
    p.drawEllipse(QPointF(560, -60), 220, 150);
    p.setBrush(QColor(255, 255, 255, 14));
    p.drawEllipse(QPointF(80, 190), 300, 130);
    // Product name at the left of the top row.
    p.setPen(Qt::white);
    p.setFont(font(20, true));
    p.drawText(QRectF(16, 6, 400, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("PDF Vellix"));
    p.setPen(QColor(255, 255, 255, 170));
    p.setFont(font(11, false));
    // The x position is fixed, not measured from the name before it; a longer name or a wider font
    // needs a new value.
    p.drawText(QRectF(134, 12, 300, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("PDF Converter"));
    p.end();
    save(image, QStringLiteral("%1/header.png").arg(skin.folder));
}

void drawUnder(const Skin &skin)
{
    QImage image = canvas(640, 800);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, 800);
    fill.setColorAt(0, skin.under);
    fill.setColorAt(1, skin.under2);
    p.fillRect(image.rect(), fill);
    p.end();
    save(image, QStringLiteral("%1/under.png").arg(skin.folder));
}

// Writes 32 pictures into the skin's folder: 8 formats in 3 states, 6 button borders, the header
// and the backdrop.
void drawSkin(const Skin &skin)
{
    for (const Format &format : kFormats)
        for (int state = 0; state < 3; ++state)
            drawFormatButton(skin, format, state);
    drawButtonBorder(skin, QStringLiteral("subbtn_nor"), skin.button, skin.button2, skin.buttonBorder);
    // The disabled and checked borders use fixed colours, the same for both skins; the normal and
    // hover ones come from the skin.
    drawButtonBorder(skin, QStringLiteral("subbtn_dis"), QColor(240, 240, 240), QColor(222, 222, 222),
                     QColor(190, 190, 190));
    // lighter cannot brighten pure white, so in a skin with white buttons the hover shows in the
    // darker lower end and outline.
    drawButtonBorder(skin, QStringLiteral("subbtn_hover"), skin.button.lighter(104), skin.button2.darker(108),
                     skin.buttonBorder.darker(115));
    drawButtonBorder(skin, QStringLiteral("subbtn_chk"), QColor(70, 140, 210), QColor(30, 100, 180),
                     QColor(20, 80, 150));
    drawButtonBorder(skin, QStringLiteral("border_nor"), Qt::white, Qt::white, skin.buttonBorder);
    drawButtonBorder(skin, QStringLiteral("border_dis"), QColor(245, 245, 245), QColor(245, 245, 245),
                     QColor(200, 200, 200));
    drawHeader(skin);
    drawUnder(skin);
}

// The application's mark: a page with a turning arrow.
QImage drawLogo(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below are laid out on a 64 x 64 grid. At size 32 the factor is 0.5, and the 56
    // pixel red square becomes 28 pixels wide.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient fill(0, 0, 0, 64);
    fill.setColorAt(0, QColor(231, 76, 60));
    fill.setColorAt(1, QColor(176, 38, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(17, 12, 24, 32), 3, 3);
    p.setPen(QPen(QColor(231, 76, 60), 2.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(21, 20 + i * 6), QPointF(37, 20 + i * 6));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc starts at 200 degrees, a little below the left end, and passes the bottom and the right
    // side to end at the top, at 450.
    p.drawArc(QRectF(28, 30, 22, 22), 200 * 16, 250 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(45, 26), QPointF(54, 34), QPointF(44, 37)}));
    p.end();
    return image;
}

QImage drawHelp(QColor colour)
{
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.6));
    // The disc is the same ink at an alpha of 40 out of 255, so the background shows through and
    // one drawing serves light and dark ground.
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 40));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setFont(font(13, true));
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return image;
}

QImage drawArrow()
{
    QImage image = canvas(10, 6);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 100, 115));
    p.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(9.5, 0.5), QPointF(5, 5.5)}));
    p.end();
    return image;
}

QImage drawTitle()
{
    QImage image = canvas(180, 28);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The target is in drawn pixels. At scale 2 the logo holds 48 device pixels for these 24, so
    // it is copied without being stretched.
    p.drawImage(QRect(0, 2, 24, 24), drawLogo(24));
    p.setPen(QColor(0, 100, 200));
    p.setFont(font(16, true));
    p.drawText(QRectF(30, 0, 150, 28), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("PDF Vellix"));
    p.end();
    return image;
}

// The Convert button's picture: two pages joined by an arrow.
QImage drawConvertIcon()
{
    QImage image = canvas(40, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 100, 200), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 6, 16, 22), 2, 2);
    p.drawRoundedRect(QRectF(21, 12, 16, 22), 2, 2);
    // Drawn after the pages so that the arrow lies across both, from x 11 on the first to its tip
    // at x 32 on the second.
    p.setPen(QPen(QColor(231, 76, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 20), QPointF(27, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(231, 76, 60));
    p.drawPolygon(QPolygonF({QPointF(25, 15), QPointF(32, 20), QPointF(25, 25)}));
    p.end();
    return image;
}

QImage drawChatButton()
{
    QImage image = canvas(77, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 76, 18), 9, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(5, 4, 13, 10));
    // The tail that turns the ellipse into a speech bubble.
    p.drawPolygon(QPolygonF({QPointF(7, 12), QPointF(6, 16), QPointF(11, 13)}));
    p.setPen(Qt::white);
    p.setFont(font(10, true));
    p.drawText(QRectF(20, 0, 55, 19), Qt::AlignCenter, QStringLiteral("Live Chat"));
    p.end();
    return image;
}

// The picture of an empty file list: a tray with a downward arrow. The
// window draws the translated hint under it.
QImage drawDropPicture()
{
    QImage image = canvas(80, 72);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(176, 192, 210);
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The tray is open at the top, and the arrow's point at y 48 stays above its floor at y 64.
    p.drawPolyline(QPolygonF({QPointF(10, 40), QPointF(10, 64), QPointF(70, 64), QPointF(70, 40)}));
    p.drawLine(QPointF(40, 8), QPointF(40, 48));
    p.drawPolyline(QPolygonF({QPointF(28, 36), QPointF(40, 48), QPointF(52, 36)}));
    p.end();
    return image;
}

QImage drawLock(bool open)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 1.8));
    p.setBrush(Qt::NoBrush);
    // The upper half of an ellipse, ending at y 6 where the legs begin. An open lock has it 3
    // pixels further right and gets no left leg, so the shackle hangs beside the body.
    p.drawArc(QRectF(open ? 7 : 4, 1, 8, 10), 0, 180 * 16);
    p.drawLine(QPointF(open ? 15 : 12, 6), QPointF(open ? 15 : 12, 8));
    if (!open)
        p.drawLine(QPointF(4, 6), QPointF(4, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(open ? QColor(80, 160, 80) : QColor(214, 160, 40));
    // Painted over the shackle, so the body hides the lower ends of the legs.
    p.drawRoundedRect(QRectF(2, 7, 12, 8), 2, 2);
    p.end();
    return image;
}

QImage drawExcelOption(bool combined)
{
    QImage image = canvas(120, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int sheets = combined ? 1 : 3;
    // Goes from the back sheet to the front one, so that sheet 0 covers the others. The rearmost
    // of three starts at (34, 24) and ends at (104, 72), inside the picture.
    for (int i = sheets - 1; i >= 0; --i) {
        const QRectF r(10 + i * 12, 8 + i * 8, 70, combined ? 64 : 48);
        p.setPen(QPen(QColor(33, 115, 70), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setPen(QPen(QColor(190, 215, 200), 1));
        // Stops before the bottom edge: a 48 pixel sheet gets 5 row lines, the 64 pixel one 7. The
        // columns work the same way, with 4 lines in a width of 70.
        for (qreal y = r.top() + 8; y < r.bottom(); y += 8)
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        for (qreal x = r.left() + 17; x < r.right(); x += 17)
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.end();
    return image;
}

QImage drawEpubCover(QColor colour)
{
    QImage image = canvas(60, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(130), 1.2));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(6, 4, 48, 72), 3, 3);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(14, 4), QPointF(14, 76));
    p.setFont(font(11, true));
    // Centred between the spine line at x 14 and the cover's right edge at x 54, not over the
    // whole cover.
    p.drawText(QRectF(14, 20, 40, 30), Qt::AlignCenter, QStringLiteral("EPUB"));
    p.end();
    return image;
}

} // namespace

// Returns 2 for a missing folder argument, 1 when a picture could not be written and 0 otherwise.
int main(int argc, char **argv)
{
    // Must exist before any text is drawn, because Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: skin_painter <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);

    const Skin light{"a",
                     QColor(54, 142, 226), QColor(20, 92, 180),
                     QColor(236, 244, 251), QColor(214, 230, 245),
                     QColor(255, 255, 255, 60), QColor(255, 255, 255, 95),
                     QColor(255, 255, 255), QColor(226, 238, 248),
                     QColor(150, 190, 225)};
    const Skin dark{"b",
                    QColor(16, 58, 122), QColor(8, 36, 84),
                    QColor(11, 70, 150), QColor(8, 48, 110),
                    QColor(120, 180, 255, 55), QColor(120, 180, 255, 100),
                    QColor(250, 252, 255), QColor(214, 228, 246),
                    QColor(90, 140, 200)};
    for (const int scale : {1, 2}) {
        // canvas and save both read the scale, so it is set before the pass draws anything, and an
        // image must be saved in the pass that made it.
        g_scale = scale;
        drawSkin(light);
        drawSkin(dark);

        const QImage logo = drawLogo(64);
        // These pictures go to the output root and to folder a; folder b receives just what
        // drawSkin writes.
        for (const char *folder : {"", "a/"}) {
            const QString f = QString::fromLatin1(folder);
            save(logo, f + QStringLiteral("logo.png"));
            // In the second pass save drops this one, as it is not a PNG.
            save(drawLogo(32), f + QStringLiteral("logo.ico"));
            // The header's help button sits on the dark header, the OCR
            // note's on the light panel.
            const QColor helpInk = f.isEmpty() ? QColor(Qt::white) : QColor(0, 100, 200);
            save(drawHelp(helpInk), f + QStringLiteral("help.png"));
            save(drawArrow(), f + QStringLiteral("small_arrow.png"));
            save(drawTitle(), f + QStringLiteral("title.png"));
        }
        save(logo, QStringLiteral("icon.png"));
        save(drawConvertIcon(), QStringLiteral("a/icon_nor.png"));
        save(drawChatButton(), QStringLiteral("wangwang.png"));
        save(drawDropPicture(), QStringLiteral("waterIndicate.png"));
        save(drawLock(false), QStringLiteral("securedmark.png"));
        save(drawLock(true), QStringLiteral("securedopenmark.png"));
        save(drawExcelOption(false), QStringLiteral("excel_option_1.png"));
        save(drawExcelOption(true), QStringLiteral("excel_option_2.png"));
        save(drawEpubCover(QColor(134, 169, 45)), QStringLiteral("epub.png"));
        save(drawEpubCover(QColor(84, 150, 220)), QStringLiteral("epub_active.png"));
        save(drawEpubCover(QColor(190, 190, 190)), QStringLiteral("epub_disable.png"));
    }
    return g_ok ? 0 : 1;
}
