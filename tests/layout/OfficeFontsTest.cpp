// The family a Word document names for the fonts of PDF pages.

#include "OfficeFonts.h"

#include <gtest/gtest.h>

TEST(OfficeFonts, UnknownLatinFamiliesAreNamedByTheirLookAndOthersKept)
{
    const struct {
        const char *family;
        bool monospace;
        const char *expected;
    } cases[] = {
        // Families every reader has keep their name (and its usual spelling).
        {"Arial", false, "Arial"},
        {"TimesNewRoman", false, "Times New Roman"},
        {"calibri", false, "Calibri"},
        {"Verdana", false, "Verdana"},
        {"LiberationSerif", false, "Liberation Serif"},
        // Embedded families a reader lacks, by their look.
        {"CMR10", false, "Times New Roman"},
        {"TimesLTStd", false, "Times New Roman"},
        {"HelveticaNeueLTStd", false, "Arial"},
        {"ITCFranklinGothicStd", false, "Arial"},
        {"CMSS10", false, "Arial"},
        {"Helvetica-Condensed", false, "Arial Narrow"},
        {"UniversLTStd-Narrow", false, "Arial Narrow"},
        {"CMTT10", false, "Courier New"},
        {"NimbusMonoPS", false, "Courier New"},
        {"CMR10", true, "Courier New"}, // the recogniser saw fixed pitch
        // Windows families with no metric-compatible font elsewhere, by their
        // look: a reader without them would draw them wider and wrap.
        {"Garamond", false, "Times New Roman"},
        {"Georgia", false, "Times New Roman"},
        {"Tahoma", false, "Arial"},
        {"Century Gothic", false, "Arial"},
        {"Trebuchet MS", false, "Arial"},
        {"Consolas", false, "Courier New"},
        // Symbols, dingbats and East Asian families keep their characters' font.
        {"ZapfDingbatsStd", false, "ZapfDingbatsStd"},
        {"Symbol", false, "Symbol"},
        {"MS Mincho", false, "MS Mincho"},
        {"MS Gothic", false, "MS Gothic"},
        {"\xe5\xae\x8b\xe4\xbd\x93", false, "\xe5\xae\x8b\xe4\xbd\x93"}, // SimSun's own name
        {"", false, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(layout::officeFontName(QString::fromUtf8(c.family), c.monospace).toStdString(),
                  std::string(c.expected))
            << c.family;
    }
}
