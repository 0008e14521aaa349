/*
 * Checks how idle recognisers are kept for reuse, matched by data folder and language, with the
 * oldest dropped when the pool is full. Ownership moves into the pool with returnIdleRecognizer
 * and out with takeIdleRecognizer, so a count of live objects and the id of each one show what was
 * destroyed and what was handed out. A last test runs real recognitions through recognizeWords.
 * The pool outlives a single test, so the fixture empties it before and after each one.
 */
#include "RecognizerPool.h"
#include "TextRecognizer.h"

#include "SentencePicture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ocr;

namespace {

// Counts the live instances, so a test sees which ones the pool dropped.
class CountedRecognizer : public Recognizer {
public:
    explicit CountedRecognizer(int id) : m_id(id) { ++s_live; }
    ~CountedRecognizer() override { --s_live; }
    bool recognize(GreyPicture, int) override { return true; }
    // The id travels as the recognised text, which lets idOf tell instances apart through the base
    // class alone.
    QByteArray text() override { return QByteArray::number(m_id); }
    QByteArray pageSeparator() override { return "\f"; }
    QList<WordListEntry> words(int) override { return {}; }
    void clear() override {}

    static int s_live;

private:
    int m_id;
};
int CountedRecognizer::s_live = 0;

std::unique_ptr<Recognizer> counted(int id)
{
    return std::make_unique<CountedRecognizer>(id);
}

QByteArray idOf(const std::unique_ptr<Recognizer> &recognizer)
{
    return recognizer ? recognizer->text() : QByteArray("none");
}

class RecognizerPoolTest : public ::testing::Test {
protected:
    void SetUp() override { dropIdleRecognizers(); }
    void TearDown() override { dropIdleRecognizers(); }
};

} // namespace

TEST_F(RecognizerPoolTest, KeepsOnePerLanguageAndDropsTheOldest)
{
    const QString folder = QStringLiteral("/data");
    returnIdleRecognizer(folder, "eng", counted(1));
    returnIdleRecognizer(folder, "eng", counted(2)); // eng is there already
    EXPECT_EQ(CountedRecognizer::s_live, 1);
    returnIdleRecognizer(folder, "rus", counted(3));
    // Three objects are alive for a moment here; dropping eng brings the count back to two, which
    // is also the limit the pool is compared with.
    returnIdleRecognizer(folder, "kor", counted(4)); // full: eng goes
    EXPECT_EQ(idleRecognizerCount(), kMaxIdleRecognizers);
    EXPECT_EQ(CountedRecognizer::s_live, 2);

    // The order matters, because a successful take empties that entry: rus gives 3 the first time
    // and nothing the second. Each recogniser taken is destroyed at the end of its comparison, so
    // none is alive after the loop.
    const struct {
        QString folder;
        const char *language;
        const char *id;
    } takes[] = {
        {folder, "eng", "none"},
        {QStringLiteral("/other"), "rus", "none"}, // another data folder is another recogniser
        {folder, "rus", "3"},
        {folder, "rus", "none"}, // taken: a second user loads its own
        {folder, "kor", "4"},
    };
    for (const auto &take : takes)
        EXPECT_EQ(idOf(takeIdleRecognizer(take.folder, take.language)), QByteArray(take.id)) << take.language;
    EXPECT_EQ(idleRecognizerCount(), 0);
    EXPECT_EQ(CountedRecognizer::s_live, 0);
}

TEST_F(RecognizerPoolTest, DropEmptiesThePool)
{
    returnIdleRecognizer(QStringLiteral("/data"), "eng", counted(1));
    returnIdleRecognizer(QStringLiteral("/data"), "jpn", counted(2));
    dropIdleRecognizers();
    EXPECT_EQ(idleRecognizerCount(), 0);
    EXPECT_EQ(CountedRecognizer::s_live, 0);
}

// A recognition leaves its recogniser in the pool for the next one, which
// still recognises its own picture.
TEST_F(RecognizerPoolTest, RecognitionsShareTheLoadedRecognizer)
{
    // Real recognition needs installed language data, so a machine without it skips the test
    // instead of failing it.
    if (languageDataFolder(QString(), "eng").isEmpty())
        GTEST_SKIP() << "no recognition data for \"eng\"";
    QTemporaryDir dir;
    const struct {
        const char *name;
        const char *sentence;
    } pictures[] = {{"first.png", "Pack my box with five dozen liquor jugs"},
                    {"second.png", "Sphinx of black quartz judge my vow"}};
    for (const auto &picture : pictures) {
        const QString path = dir.filePath(QLatin1String(picture.name));
        ASSERT_TRUE(sentencePicture(QLatin1String(picture.sentence)).save(path));
        QByteArray wordList;
        QString error;
        ASSERT_TRUE(recognizeWords(QString(), path, "eng", wordList, &error)) << qPrintable(error);
        QStringList words;
        for (const QByteArray &line : wordList.split('\n')) {
            WordListEntry entry;
            if (parseWordLine(line, entry))
                words << QString::fromUtf8(entry.text);
        }
        // The sentences differ, so words left in the recogniser from the first picture would show
        // up in the second result.
        EXPECT_EQ(words.join(u' '), QLatin1String(picture.sentence));
        EXPECT_EQ(idleRecognizerCount(), 1) << picture.name;
    }
    // A failed recognition (no such picture) does not put its recogniser back.
    QByteArray unused;
    // The pool held one recogniser before this call. The count of 0 afterwards shows that the
    // failed run took it out and did not return it.
    EXPECT_FALSE(recognizeWords(QString(), dir.filePath(QStringLiteral("missing.png")), "eng", unused));
    EXPECT_EQ(idleRecognizerCount(), 0);
}
