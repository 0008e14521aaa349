#include "RecognizerPool.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace ocr {

namespace {

struct IdleRecognizer {
    QString dataFolder;
    QByteArray language;
    std::unique_ptr<Recognizer> recognizer;
};

// Never destroyed by a static destructor: the recognisers must go while
// the recogniser library's own static data still exists, so the pool is
// emptied from QCoreApplication's post routines (and by dropIdleRecognizers).
struct Pool {
    std::mutex mutex;
    std::vector<IdleRecognizer> idle; // oldest first
    bool cleanupInstalled = false;
};

Pool &pool()
{
    static Pool *const instance = new Pool;
    return *instance;
}

} // namespace

std::unique_ptr<Recognizer> takeIdleRecognizer(const QString &dataFolder, const QByteArray &language)
{
    Pool &p = pool();
    const std::lock_guard<std::mutex> lock(p.mutex);
    const auto found = std::find_if(p.idle.begin(), p.idle.end(), [&](const IdleRecognizer &entry) {
        return entry.dataFolder == dataFolder && entry.language == language;
    });
    if (found == p.idle.end())
        return nullptr;
    std::unique_ptr<Recognizer> recognizer = std::move(found->recognizer);
    p.idle.erase(found);
    return recognizer;
}

void returnIdleRecognizer(const QString &dataFolder, const QByteArray &language, std::unique_ptr<Recognizer> recognizer)
{
    if (!recognizer)
        return;
    // Recognisers are destroyed outside the lock: that takes a while.
    std::unique_ptr<Recognizer> dropped;
    {
        Pool &p = pool();
        const std::lock_guard<std::mutex> lock(p.mutex);
        // Without an application object nothing would empty the pool before
        // the recogniser library's data goes, so nothing is kept.
        if (!QCoreApplication::instance())
            return;
        if (!p.cleanupInstalled) {
            qAddPostRoutine(&dropIdleRecognizers);
            p.cleanupInstalled = true;
        }
        const bool haveLanguage = std::any_of(p.idle.cbegin(), p.idle.cend(), [&](const IdleRecognizer &entry) {
            return entry.dataFolder == dataFolder && entry.language == language;
        });
        if (haveLanguage)
            return;
        if (int(p.idle.size()) >= kMaxIdleRecognizers) {
            dropped = std::move(p.idle.front().recognizer);
            p.idle.erase(p.idle.begin());
        }
        p.idle.push_back(IdleRecognizer{dataFolder, language, std::move(recognizer)});
    }
}

void dropIdleRecognizers()
{
    std::vector<IdleRecognizer> dropped;
    {
        Pool &p = pool();
        const std::lock_guard<std::mutex> lock(p.mutex);
        dropped.swap(p.idle);
        // The post routine runs once; a later application object needs a new one.
        p.cleanupInstalled = false;
    }
}

int idleRecognizerCount()
{
    Pool &p = pool();
    const std::lock_guard<std::mutex> lock(p.mutex);
    return int(p.idle.size());
}

} // namespace ocr
