// A program that crashes on purpose, for the crash handler's tests.
//   crash_probe FOLDER KIND [RESTARTER|default]
//                                         logs a marker line into FOLDER/log.txt,
//                                         installs the handler and crashes
//   crash_probe                           (as started again by the restarter)
//                                         writes FOLDER/relaunched.txt, FOLDER
//                                         taken from CRASH_PROBE_FOLDER, saying
//                                         whether a report is pending
// This file is built without sanitizers so the faults reach the handler as
// the hardware raises them.

#include "CrashHandler.h"
#include "ORVANE_Log.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <thread>

namespace {

int readNull()
{
    int *volatile address = nullptr;
    return *address;
}

void writeLowAddress()
{
    int *volatile address = reinterpret_cast<int *>(0x10);
    *address = 1;
}

int divideByZero()
{
    // Both operands unknown, so the compiler cannot replace the division.
    volatile int dividend = 7;
    volatile int zero = 0;
    return dividend / zero;
}

volatile int g_recursionGuard = 1;

int overflowStack(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (g_recursionGuard)
        frame[1] = static_cast<char>(overflowStack(depth + 1));
    return frame[0] + frame[1];
}

int crash(const char *kind)
{
    if (std::strcmp(kind, "null-read") == 0)
        return readNull();
    if (std::strcmp(kind, "low-write") == 0)
        writeLowAddress();
    else if (std::strcmp(kind, "divide") == 0)
        return divideByZero();
    else if (std::strcmp(kind, "illegal") == 0)
        __builtin_trap();
    else if (std::strcmp(kind, "abort") == 0)
        std::abort();
    else if (std::strcmp(kind, "stack") == 0)
        return overflowStack(0);
    else if (std::strcmp(kind, "thread-stack") == 0) {
        // A worker thread overflows its own stack.
        std::thread worker([] {
            diagnostics::prepareThreadForCrashes();
            overflowStack(0);
        });
        worker.join();
    }
    return 0;
}

int reportRelaunch()
{
    const QString folder = qEnvironmentVariable("CRASH_PROBE_FOLDER");
    diagnostics::CrashHandler handler(folder + QStringLiteral("/log.txt"));
    QFile answer(folder + QStringLiteral("/relaunched.txt"));
    if (!answer.open(QIODevice::WriteOnly))
        return 1;
    answer.write(handler.reportPending() ? "pending" : "none");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 1)
        return reportRelaunch();
    if (argc < 3)
        return 1;
    // Tests leave no core files behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    ORVANE_Log *log = ORVANE_Log::openAt(folder + QStringLiteral("/log.txt"));
    qWarning("probe marker before the %s crash", argv[2]);
    diagnostics::CrashHandler handler(log->fileName());
    handler.setEditionIdentifier(QStringLiteral("PDF_PROBE_EDITION"));
    // "default" keeps the restarter the handler chose itself.
    if (argc <= 3 || std::strcmp(argv[3], "default") != 0)
        handler.setRestarter(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    return crash(argv[2]);
}
