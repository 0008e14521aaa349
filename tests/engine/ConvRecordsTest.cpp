/*
 * Checks how fixed-size text fields of the conversion records cut, terminate and return what is
 * written to them, and how stored setting numbers become formats and languages. The field tests
 * write through setField and read back through fieldText or fieldBytes, so both directions are
 * exercised together.
 */
#include "ConvRecords.h"

#include <gtest/gtest.h>

TEST(ConvRecords, TextFieldsAreCutSoTheTerminatorFits)
{
    ConvFileInfo file = makeConvFileInfo();
    setField(file.sourcePath, QString(5000, u'x'));
    // 5000 units go in and 1023 stay: indices 0 to 1022 hold text, index 1023 the terminator.
    EXPECT_EQ(fieldText(file.sourcePath).size(), 1023);
    EXPECT_EQ(file.sourcePath[1023], u'\0');

    setField(file.password, QByteArray(2000, 'p'));
    EXPECT_EQ(fieldBytes(file.password).size(), 1023);

    ConversionOptions options = makeConversionOptions();
    setField(options.watermarkText, QString(3000, u'w'));
    EXPECT_EQ(fieldText(options.watermarkText).size(), 1024);
}

TEST(ConvRecords, ShorterTextOverwritesALongerOneCompletely)
{
    ConvFileInfo file = makeConvFileInfo();
    setField(file.pageRange, QByteArray("1,3,5,7-10"));
    setField(file.pageRange, QByteArray("All"));
    EXPECT_EQ(fieldBytes(file.pageRange), QByteArray("All"));
    // Index 5 held a comma of the longer text. Reading back stops at the terminator after "All",
    // so leftovers must be looked for directly.
    EXPECT_EQ(file.pageRange[5], '\0');
}

TEST(ConvRecords, CutNeverSplitsASurrogatePair)
{
    // 1022 letters then U+1F600 (two UTF-16 units) would need 1024 units.
    const QString text = QString(1022, u'a') + QString::fromUcs4(U"\U0001F600");
    ConvFileInfo file = makeConvFileInfo(text);
    EXPECT_EQ(fieldText(file.sourcePath), QString(1022, u'a'));
}

TEST(ConvRecords, NonLatinPathsSurviveTheRoundTrip)
{
    const QString path = QStringLiteral("/home/użytkownik/文档/Отчёт 2024.pdf");
    ConvFileInfo file = makeConvFileInfo(path);
    EXPECT_EQ(fieldText(file.sourcePath), path);
    EXPECT_TRUE(passwordIsEmpty(file));
    setField(file.password, QByteArray("secret"));
    EXPECT_FALSE(passwordIsEmpty(file));
}

TEST(ConvRecords, SettingIndicesMapToOptionValues)
{
    // The two lists differ in length: 5 still selects "rus" but already falls back to "jpg", while
    // 6 and -1 fall back in both.
    const struct {
        int index;
        const char *imageFormat;
        const char *language;
    } cases[] = {
        {0, "jpg", "eng"},  {1, "png", "chi_sim"}, {2, "bmp", "chi_tra"}, {3, "gif", "jpn"},
        {4, "tiff", "kor"}, {5, "jpg", "rus"},     {6, "jpg", "eng"},     {-1, "jpg", "eng"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(imageFormatForSetting(c.index), QLatin1String(c.imageFormat)) << c.index;
        EXPECT_EQ(documentLanguageForSetting(c.index), QByteArray(c.language)) << c.index;
    }
}

TEST(ConvRecords, StoredFormatOtherThanASingleBitSelectsWord)
{
    EXPECT_EQ(outputFormatFromSetting(64), OutputFormat::Text);
    EXPECT_EQ(outputFormatFromSetting(128), OutputFormat::Ocr);
    // 3 and 96 (64 + 32) combine two bits; 256 is one bit but lies beyond 128.
    for (int bad : {0, 3, 96, 256, -1})
        EXPECT_EQ(outputFormatFromSetting(bad), OutputFormat::Word) << bad;
}
