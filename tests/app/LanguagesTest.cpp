/*
 * Checks the lang functions that turn an interface language index into a display name, a
 * translation catalogue and web pages, and that cut a version out of an edition string. Expected
 * values are literals where the text itself matters, and comparisons between two indices where the
 * point is that they share a site.
 */
#include "Languages.h"

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    int index;
    const char *name;
    const char *catalogue;
    bool offered;
};

TEST(Languages, TableOfIndices)
{
    // 13 and -1 lie outside the known indices at either end: both give the same placeholder name,
    // an empty catalogue and not offered.
    const LanguageCase cases[] = {
        {0, "English", "pdfvellix_en.qm", false},  {1, "한국의", "pdfvellix_ko.qm", false},
        {2, "日本語", "pdfvellix_ja.qm", false},    {3, "简体中文", "pdfvellix_cn.qm", true},
        {4, "繁體中文", "pdfvellix_zh.qm", false}, {10, "Nederlands", "pdfvellix_nl.qm", false},
        {12, "Polsku", "pdfvellix_pl.qm", false},  {13, "UNKONWN", "", false},
        {-1, "UNKONWN", "", false},
    };
    for (const LanguageCase &c : cases) {
        EXPECT_EQ(lang::displayName(c.index), QString::fromUtf8(c.name)) << c.index;
        EXPECT_EQ(lang::catalogueName(c.index), QString::fromLatin1(c.catalogue)) << c.index;
        EXPECT_EQ(lang::isOffered(c.index), c.offered) << c.index;
    }
}

TEST(Languages, WebPagesFollowTheNationalSite)
{
    EXPECT_EQ(lang::supportPage(3), lang::homePage(3) + QStringLiteral("/support-all-41.html"));
    EXPECT_EQ(lang::supportPage(7), lang::homePage(0) + QStringLiteral("/PDFVellix-support.html"));
    EXPECT_EQ(lang::contactPage(5), lang::homePage(0) + QStringLiteral("/contact.php"));
    // Languages without a site of their own, and unknown indices, use the default site.
    EXPECT_EQ(lang::homePage(9), lang::homePage(0));
    EXPECT_EQ(lang::homePage(42), lang::homePage(0));
    EXPECT_EQ(lang::homePage(4), lang::homePage(3));
}

TEST(Languages, VersionIsTheFourthFieldOfTheEdition)
{
    // The split is at underscores and needs exactly four fields: PDF, KORVALT, CN, 131115 yields
    // 131115, while three fields or five give the placeholder, although five include a fourth.
    EXPECT_EQ(lang::editionVersion(QStringLiteral("PDF_KORVALT_CN_131115")), QStringLiteral("131115"));
    EXPECT_EQ(lang::editionVersion(QStringLiteral("PDF_KORVALT_131115")), QStringLiteral("UNKNOW_VERSION"));
    EXPECT_EQ(lang::editionVersion(QStringLiteral("A_B_C_D_E")), QStringLiteral("UNKNOW_VERSION"));
    EXPECT_EQ(lang::editionVersion(lang::editionIdentifier()), QStringLiteral("131115"));
}

} // namespace
