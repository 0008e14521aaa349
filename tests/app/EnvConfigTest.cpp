#include "AppTestEnvironment.h"
#include "EnvConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class EnvConfigTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::clearSettings(); }
    void TearDown() override { apptest::clearSettings(); }
};

TEST_F(EnvConfigTest, EmptyStoreLoadsDefaults)
{
    EnvConfig config;
    ASSERT_TRUE(config.load());
    EXPECT_EQ(config.iSelectedFormat, 1u);
    EXPECT_FALSE(config.bApplyOCRInPDF);
    EXPECT_FALSE(config.bDstFolderType);
    EXPECT_TRUE(config.sDstFolderPath.isEmpty());
    EXPECT_EQ(config.iProgramLanguage, 0);
    EXPECT_EQ(config.sWatermarkText, QStringLiteral("PDFVellix WATERMARK"));
    EXPECT_EQ(config.iWatermarkAngle, 315);
    EXPECT_FLOAT_EQ(config.fWatermarkOpacity, 0.3f);
    EXPECT_TRUE(config.bEachPageIntoExcelSheet);
    EXPECT_TRUE(config.bRetainWithoutFormatting);
    EXPECT_TRUE(config.bEachPageAnImage);
    EXPECT_TRUE(config.bTextImage2EPUB);
    EXPECT_TRUE(config.bNoBookCover);
    // English pictures for the English interface.
    EXPECT_EQ(config.iDocumentLanguage, 0);
    EXPECT_EQ(config.bExcelAny, config.bExcel2007);
    EXPECT_EQ(config.bPowerPointAny, config.bPowerPoint2007);
    EXPECT_TRUE(!config.bWord2007 || config.bWordAny);
}

TEST_F(EnvConfigTest, SavedValuesComeBack)
{
    EnvConfig written;
    written.iSelectedFormat = 128;
    written.bApplyOCRInPDF = true;
    written.bDstFolderType = true;
    written.sDstFolderPath = QStringLiteral("C:\\Users\\张\\输出");
    written.sLastOpenedFolder = QStringLiteral("/home/x/pdf");
    written.iProgramLanguage = 3;
    written.sWatermarkText = QStringLiteral("draft");
    written.iWatermarkAngle = 45;
    written.fWatermarkOpacity = 0.75f;
    written.bCombineAllPagesIntoExcelSheet = true;
    written.bEachPageIntoExcelSheet = false;
    written.bRetainOnlyTableContent = true;
    written.bExtractAllImages = true;
    written.iImageFormatType = 4;
    written.bIgnoreHyperLinks = true;
    written.bIgnoreImages = true;
    written.bTextImage2EPUB = false;
    written.bNoBookCover = false;
    written.sBookCoverFilePath = QStringLiteral("/covers/a.png");
    written.iDocumentLanguage = 5;
    ASSERT_TRUE(written.save());

    EnvConfig read;
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.iSelectedFormat, 128u);
    EXPECT_TRUE(read.bApplyOCRInPDF);
    EXPECT_TRUE(read.bDstFolderType);
    EXPECT_EQ(read.sDstFolderPath, written.sDstFolderPath);
    EXPECT_EQ(read.sLastOpenedFolder, written.sLastOpenedFolder);
    EXPECT_EQ(read.iProgramLanguage, 3);
    EXPECT_EQ(read.sWatermarkText, QStringLiteral("draft"));
    EXPECT_EQ(read.iWatermarkAngle, 45);
    EXPECT_FLOAT_EQ(read.fWatermarkOpacity, 0.75f);
    EXPECT_TRUE(read.bCombineAllPagesIntoExcelSheet);
    EXPECT_FALSE(read.bEachPageIntoExcelSheet);
    EXPECT_TRUE(read.bRetainOnlyTableContent);
    EXPECT_TRUE(read.bExtractAllImages);
    EXPECT_EQ(read.iImageFormatType, 4);
    EXPECT_TRUE(read.bIgnoreHyperLinks);
    EXPECT_TRUE(read.bIgnoreImages);
    EXPECT_FALSE(read.bTextImage2EPUB);
    EXPECT_FALSE(read.bNoBookCover);
    EXPECT_EQ(read.sBookCoverFilePath, QStringLiteral("/covers/a.png"));
    EXPECT_EQ(read.iDocumentLanguage, 5);
}

// Values are taken as stored, out-of-range ones included; text that is not a
// number becomes the conversion's own result.
TEST_F(EnvConfigTest, StoredOddValuesAreTakenAsConverted)
{
    {
        QSettings store;
        store.setValue(QStringLiteral("iImageFormatType"), 7);
        store.setValue(QStringLiteral("iSelectedFormat"), 3);
        store.setValue(QStringLiteral("iProgramLanguage"), QStringLiteral("not a number"));
    }
    EnvConfig config;
    ASSERT_TRUE(config.load());
    EXPECT_EQ(config.iImageFormatType, 7);
    EXPECT_EQ(config.iSelectedFormat, 3u);
    EXPECT_EQ(config.iProgramLanguage, 0);
}

// Qt falls back to the executable's name for an empty application name, so
// the organization name is the one that can really be missing.
TEST_F(EnvConfigTest, RefusesWithoutOrganizationName)
{
    EnvConfig config;
    config.iDocumentLanguage = 4;
    const QString name = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QString());
    const bool saved = config.save();
    const bool loaded = config.load();
    QCoreApplication::setOrganizationName(name);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(config.iDocumentLanguage, 4);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("iDocumentLanguage")));
}

} // namespace

namespace {

// The languages a combo box shows come back within its range; a document
// language never stored follows the interface language.
TEST_F(EnvConfigTest, LanguagesAreClampedAndTheDocumentLanguageFollowsTheInterface)
{
    struct LanguageCase {
        QVariant program;
        QVariant document; // invalid: not stored
        int loadedProgram;
        int loadedDocument;
    } cases[] = {
        {0, QVariant(), 0, 0},   // English interface: English pictures
        {3, QVariant(), 3, 1},   // Simplified Chinese
        {2, QVariant(), 2, 3},   // Japanese
        {5, QVariant(), 5, 0},   // German: the recogniser's English
        {3, 2, 3, 2},            // a stored choice stays
        {-1, -1, 0, 0},
        {13, 6, 12, 5},
        {99, 99, 12, 5},
    };
    for (const LanguageCase &c : cases) {
        apptest::clearSettings();
        {
            QSettings store;
            store.setValue(QStringLiteral("iProgramLanguage"), c.program);
            if (c.document.isValid())
                store.setValue(QStringLiteral("iDocumentLanguage"), c.document);
        }
        EnvConfig config;
        ASSERT_TRUE(config.load());
        EXPECT_EQ(config.iProgramLanguage, c.loadedProgram) << c.program.toInt();
        EXPECT_EQ(config.iDocumentLanguage, c.loadedDocument) << c.program.toInt() << "/" << c.document.toInt();
        // What is written back is what was shown.
        ASSERT_TRUE(config.save());
        EXPECT_EQ(QSettings().value(QStringLiteral("iDocumentLanguage")).toInt(), c.loadedDocument);
    }
}

// A store that cannot be written reports it instead of claiming success.
TEST_F(EnvConfigTest, SaveReportsAStoreThatCannotBeWritten)
{
    const QString file = QSettings().fileName();
    ASSERT_FALSE(file.isEmpty());
    QFile::remove(file);
    // A folder where the settings file should be makes every write fail.
    ASSERT_TRUE(QDir().mkpath(file));
    EnvConfig config;
    config.iDocumentLanguage = 3;
    const bool saved = config.save();
    QDir(file).removeRecursively();
    EXPECT_FALSE(saved);
}

} // namespace
