// The recogniser's own diagnostics ("Warning: Invalid resolution 30 dpi",
// "Estimating resolution as 604") go to the log, never to the terminal the
// program was started from.

#include "SentencePicture.h"
#include "TextRecognizer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Kept at namespace scope because a Qt message handler is a plain function pointer and cannot
// carry an object of its own.
QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// Sends the process's standard error into a file while it lives.
class StandardErrorCapture {
public:
    // Switches file descriptor 2 rather than a stream object, so text that C or C++ libraries
    // write straight to standard error is caught as well.
    explicit StandardErrorCapture(const QString &path)
    {
        // Text still buffered belongs to the old target, so it goes out before the switch.
        std::fflush(stderr);
        // This duplicate is the only way back to the original target once dup2 has replaced
        // descriptor 2.
        m_saved = ::dup(STDERR_FILENO);
        const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (m_saved >= 0 && file >= 0)
            m_active = ::dup2(file, STDERR_FILENO) >= 0;
        // Descriptor 2 refers to the file on its own after dup2, so closing this one does not end
        // the capture.
        if (file >= 0)
            ::close(file);
    }
    ~StandardErrorCapture()
    {
        // Flushed while descriptor 2 still leads to the file, or the last text would land on the
        // restored target.
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    bool isActive() const { return m_active; }

private:
    int m_saved = -1;
    bool m_active = false;
};

} // namespace

TEST(RecognizerMessages, GoToTheLogInsteadOfStandardError)
{
    if (ocr::languageDataFolder(QString(), "eng").isEmpty())
        GTEST_SKIP() << "no English recognition data in " << qPrintable(ocr::systemLanguageDataFolder());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A picture stating a resolution below any the recogniser believes makes
    // it say so and estimate one from the print.
    QImage picture = sentencePicture(QStringLiteral("The quick brown fox jumps over the lazy dog"));
    // 30 / 0.0254 is 1181.1, rounded because the image holds whole dots per metre.
    picture.setDotsPerMeterX(1181); // 30 dots per inch
    picture.setDotsPerMeterY(1181);
    const QString source = folder.filePath(QStringLiteral("low-resolution.png"));
    ASSERT_TRUE(picture.save(source));

    const QString errors = folder.filePath(QStringLiteral("stderr.txt"));
    g_messages.clear();
    bool recognized = false;
    QString error;
    {
        // The block ends the capture before the file is read and before the result is asserted.
        StandardErrorCapture capture(errors);
        ASSERT_TRUE(capture.isActive());
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        recognized = ocr::recognizeToTextFile(QString(), source, folder.filePath(QStringLiteral("text.txt")), "eng",
                                              &error);
        // Put back before the next assertion, which may leave the test early.
        qInstallMessageHandler(previous);
    }
    ASSERT_TRUE(recognized) << qPrintable(error);

    QFile written(errors);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray());
    // Filtering twice requires the prefix and the text in the same message.
    const QStringList fromRecognizer = g_messages.filter(QStringLiteral("recognizer: "));
    EXPECT_FALSE(fromRecognizer.filter(QStringLiteral("Invalid resolution")).isEmpty())
        << qPrintable(g_messages.join(QLatin1Char('\n')));
    EXPECT_FALSE(fromRecognizer.filter(QStringLiteral("Estimating resolution as")).isEmpty())
        << qPrintable(g_messages.join(QLatin1Char('\n')));
}
