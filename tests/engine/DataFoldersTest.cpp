#include "DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The test executable runs from the build tree: the build tree's folders
// are searched after the program's own; an installed layout is found from
// its bin folder.

TEST(DataFoldersTest, InstalledLayoutIsFoundFromTheBinFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QStringList plugins = conv::pluginFolders(bin);
    ASSERT_GE(plugins.size(), 2);
    EXPECT_EQ(plugins.at(0), bin);
    EXPECT_EQ(plugins.at(1), prefix.filePath(QStringLiteral("lib/pdfvellix")));
    const QStringList data = conv::dataFolders(bin);
    EXPECT_EQ(data.at(1), prefix.filePath(QStringLiteral("share/pdfvellix")));

    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("share/pdfvellix/watermark"))));
    QFile file(prefix.filePath(QStringLiteral("share/pdfvellix/watermark/template.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(conv::findDataFile(bin, QStringLiteral("watermark/template.pdf")), file.fileName());
    EXPECT_TRUE(conv::findDataFile(bin, QStringLiteral("watermark/missing.pdf")).isEmpty());
}

TEST(DataFoldersTest, AFolderBesideTheProgramComesFirst)
{
    QTemporaryDir portable;
    ASSERT_TRUE(QDir().mkpath(portable.filePath(QStringLiteral("watermark"))));
    QFile file(portable.filePath(QStringLiteral("watermark/template.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Not a bin folder: no installed layout is derived from it.
    EXPECT_FALSE(conv::pluginFolders(portable.path()).contains(portable.filePath(QStringLiteral("../lib/pdfvellix"))));
    EXPECT_EQ(conv::findDataFile(portable.path(), QStringLiteral("watermark/template.pdf")), file.fileName());
}

TEST(DataFoldersTest, OnlyProgramsInsideTheBuildTreeSearchIt)
{
    const QString testFolder = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(conv::runsFromBuildTree(testFolder));
    QTemporaryDir elsewhere;
    EXPECT_FALSE(conv::runsFromBuildTree(elsewhere.path()));
    // A sibling whose name merely starts with the build folder's is outside it.
    EXPECT_FALSE(conv::runsFromBuildTree(QStringLiteral(PDFVELLIX_TEST_BUILD_ROOT "-other/bin")));
    // The test runs from the build tree, so the recogniser's build folder is searched last.
    const QStringList plugins = conv::pluginFolders(QString());
    EXPECT_TRUE(plugins.last().startsWith(QStringLiteral(PDFVELLIX_TEST_BUILD_ROOT)));
}
