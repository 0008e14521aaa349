#pragma once
// Where tests find the shared corpus of real documents. Tests that need it
// skip themselves when it is not there.

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

inline QString corpusPath(const QString &relative)
{
    return QDir(QStringLiteral(PDFVELLIX_CORPUS_DIR)).filePath(relative);
}

#define SKIP_WITHOUT_CORPUS(relative)                                                   \
    do {                                                                                 \
        if (!QFileInfo::exists(corpusPath(relative)))                                    \
            GTEST_SKIP() << "corpus file missing: " << qPrintable(corpusPath(relative)); \
    } while (0)
