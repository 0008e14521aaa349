#pragma once
// The few terminal services the headless converter needs, behind one small
// interface so the platform code stays in Terminal.cpp.

#include <QByteArray>
#include <QString>

#include <chrono>

namespace terminal {

bool isTerminal(int fd);
// Reads one line from the controlling terminal without echo; false when there
// is no terminal or input ended.
bool readPassword(const QString &prompt, QByteArray &password);
// Ctrl+C (SIGINT) and SIGTERM ask the running conversion to stop; a second
// Ctrl+C ends the process at once. A process that has not ended
// kStopGracePeriod after the first request calls onGraceExpired (which
// removes partial output) and exits with code 4 (stopped).
constexpr std::chrono::milliseconds kStopGracePeriod{2000};
void installStopHandler(void (*onGraceExpired)());
bool stopSignalled();

} // namespace terminal
