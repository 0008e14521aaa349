#pragma once
// Loaded recognisers kept between recognitions. Loading a language takes
// longer than recognising a small picture, and a page may hold many picture
// regions, so a recogniser goes back into the pool when a recognition is
// done and the next one for the same language takes it out again.
//
// A recogniser is used by one recognition at a time: concurrent
// conversions each take their own (a second one is loaded when the pool
// has none). The pool keeps at most one idle recogniser per language and
// kMaxIdleRecognizers in all, and empties itself when the application
// object goes away, before the recogniser library's own data is torn down.

#include "RecognizerPlugin.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace ocr {

constexpr int kMaxIdleRecognizers = 2;

// An idle recogniser of the language loaded from dataFolder, or null.
std::unique_ptr<Recognizer> takeIdleRecognizer(const QString &dataFolder, const QByteArray &language);

// Keeps a recogniser for the next recognition of its language; drops it
// when the pool already holds one of that language. The least recently
// returned one goes when the pool is full.
void returnIdleRecognizer(const QString &dataFolder, const QByteArray &language, std::unique_ptr<Recognizer> recognizer);

// Drops every idle recogniser (they are loaded again when needed).
void dropIdleRecognizers();

// How many recognisers the pool holds.
int idleRecognizerCount();

} // namespace ocr
