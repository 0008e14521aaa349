// How closely a rendered page (a browser's screenshot of a converted HTML
// page) looks like the original page raster of the same size, for the HTML
// bench (bench/harness/html_suite.py):
//
//   page_likeness ORIGINAL RENDERED
//
// prints "ink_recall ink_precision ink_f1 mean_abs_diff dx dy". The page may
// sit lower and further right in the screenshot (a body margin, a line
// before the page): the shift of up to 40 px that best lines up the row and
// column ink profiles is found first, and the rendered picture is read from
// there (dx, dy). Ink is a pixel
// darker than 160 of 255 (grey); an ink pixel counts as matched when the
// other picture has ink within 2 pixels (text placed a pixel off still
// overlaps). mean_abs_diff is the mean grey difference over the original's
// area, 0..255 (the rendered picture is cut or padded with white to it).
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <vector>

namespace {

constexpr int kInk = 160;
constexpr int kTolerance = 2;

struct Grey {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> values;
    int at(int x, int y) const { return x < width && y < height ? values[size_t(y) * size_t(width) + size_t(x)] : 255; }
};

constexpr int kMaxShift = 40;

// The picture from (dx, dy) on, cut or padded with white to width x height.
Grey crop(const QImage &image, int dx, int dy, int width, int height)
{
    Grey grey;
    grey.width = width;
    grey.height = height;
    grey.values.assign(size_t(width) * size_t(height), 255);
    for (int y = 0; y < height && y + dy < image.height(); ++y) {
        const uchar *row = image.constScanLine(y + dy);
        for (int x = 0; x < width && x + dx < image.width(); ++x)
            grey.values[size_t(y) * size_t(width) + size_t(x)] = row[x + dx];
    }
    return grey;
}

// Ink pixels per row (byRow) or per column of a picture.
std::vector<double> inkProfile(const QImage &image, bool byRow)
{
    std::vector<double> profile(size_t(byRow ? image.height() : image.width()), 0.0);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] < kInk)
                profile[size_t(byRow ? y : x)] += 1.0;
    }
    return profile;
}

// The shift s in 0..kMaxShift maximising sum original[i] * rendered[i + s].
int bestShift(const std::vector<double> &original, const std::vector<double> &rendered)
{
    int best = 0;
    double bestScore = -1.0;
    for (int s = 0; s <= kMaxShift; ++s) {
        double score = 0.0;
        for (size_t i = 0; i < original.size() && i + size_t(s) < rendered.size(); ++i)
            score += original[i] * rendered[i + size_t(s)];
        if (score > bestScore + 1e-9) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// Ink of the picture grown by the tolerance: a separable maximum filter.
std::vector<char> grownInk(const Grey &grey)
{
    const int w = grey.width, h = grey.height;
    std::vector<char> rows(size_t(w) * size_t(h), 0), grown(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (grey.at(x, y) < kInk)
                for (int dx = -kTolerance; dx <= kTolerance; ++dx)
                    if (x + dx >= 0 && x + dx < w)
                        rows[size_t(y) * size_t(w) + size_t(x + dx)] = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[size_t(y) * size_t(w) + size_t(x)])
                for (int dy = -kTolerance; dy <= kTolerance; ++dy)
                    if (y + dy >= 0 && y + dy < h)
                        grown[size_t(y + dy) * size_t(w) + size_t(x)] = 1;
    return grown;
}

// Share of a's ink pixels that have ink of b near them; 1 when a has none.
double matchedShare(const Grey &a, const std::vector<char> &bGrown)
{
    long ink = 0, matched = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) < kInk) {
                ++ink;
                matched += bGrown[size_t(y) * size_t(a.width) + size_t(x)];
            }
    return ink ? double(matched) / double(ink) : 1.0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: page_likeness ORIGINAL RENDERED\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage originalImage = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_Grayscale8);
    const QImage renderedImage = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_Grayscale8);
    if (originalImage.isNull() || renderedImage.isNull()) {
        std::fprintf(stderr, "cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    const int dx = bestShift(inkProfile(originalImage, false), inkProfile(renderedImage, false));
    const int dy = bestShift(inkProfile(originalImage, true), inkProfile(renderedImage, true));
    const Grey original = crop(originalImage, 0, 0, originalImage.width(), originalImage.height());
    const Grey rendered = crop(renderedImage, dx, dy, original.width, original.height);
    const double recall = matchedShare(original, grownInk(rendered));
    const double precision = matchedShare(rendered, grownInk(original));
    const double f1 = recall + precision > 0 ? 2 * recall * precision / (recall + precision) : 0;
    double difference = 0;
    for (size_t i = 0; i < original.values.size(); ++i)
        difference += std::abs(int(original.values[i]) - int(rendered.values[i]));
    std::printf("%.4f %.4f %.4f %.2f %d %d\n", recall, precision, f1, difference / double(original.values.size()), dx,
                dy);
    return 0;
}
