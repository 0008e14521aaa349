#pragma once
// Runs the "epubcheck" validator over a written book. Every book a test
// writes goes through it: errors and fatal errors fail the test, warnings
// are printed. Without the validator installed the check is reported as
// skipped (the rest of the test still runs).
//
//   EXPECT_BOOK_VALID(path);

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

struct EpubcheckResult {
    bool ran = false;          // false: epubcheck is not installed or did not start
    QStringList errors;        // "ERROR(...)" and "FATAL(...)" lines
    QStringList warnings;      // "WARNING(...)" lines
};

EpubcheckResult runEpubcheck(const QString &path);

// The entry names of a book in archive order; empty when it cannot be read.
QStringList bookEntryNames(const QString &path);
// The bytes of one entry; empty when it is missing.
QByteArray bookEntry(const QString &path, const QString &name);

// Whether the book passes the package checker and epubcheck with no error.
::testing::AssertionResult bookIsValid(const QString &path);

#define EXPECT_BOOK_VALID(path) EXPECT_TRUE(bookIsValid(path))
