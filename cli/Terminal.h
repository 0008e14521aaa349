#pragma once
// The few terminal services the headless converter needs, behind one small
// interface so the platform code stays in Terminal.cpp.

#include <QByteArray>
#include <QString>

namespace terminal {

bool isTerminal(int fd);
// Reads one line from the controlling terminal without echo; false when there
// is no terminal or input ended.
bool readPassword(const QString &prompt, QByteArray &password);
// Ctrl+C (SIGINT) and SIGTERM ask the running conversion to stop; a second
// Ctrl+C ends the process at once.
void installStopHandler();
bool stopSignalled();

} // namespace terminal
