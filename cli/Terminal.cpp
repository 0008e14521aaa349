/*
 * Handles stop signals and password entry without echo for a console program. The first signal
 * sets g_stopSignalled, which the watchdog thread and stopSignalled() read, and
 * conv::stopRequested, which asks the conversion to wind down. readPassword() has one body per
 * platform; both switch echo off, read a line and put the saved terminal mode back.
 */
#include "Terminal.h"

#include "CliExitCode.h"
#include "ConvProgress.h"

#include <QtGlobal>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <chrono>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <io.h>
#include <iostream>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace terminal {

namespace {
std::atomic<bool> g_stopSignalled{false};

extern "C" void onStopSignal(int signalNumber)
{
    // exchange() returns the earlier value: the first signal sees false and asks for a stop, the
    // second sees true, restores the default action and raises the signal again to end the
    // process.
    if (g_stopSignalled.exchange(true)) {
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    conv::stopRequested.store(1);
}
} // namespace

bool stopSignalled()
{
    return g_stopSignalled.load();
}

void installStopHandler(void (*onGraceExpired)())
{
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    // A watchdog: once a stop is signalled, the conversion has a grace
    // period to wind down; a process still running after it cleans up and
    // ends by itself. (A signal handler may not clean up: it polls instead.)
    std::thread([onGraceExpired] {
        // Polling adds up to 50 ms to the 2000 ms grace period, so clean-up begins about 2.05 s
        // after the signal at the latest.
        while (!g_stopSignalled.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(kStopGracePeriod);
        if (onGraceExpired)
            onGraceExpired();
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit() runs no destructors or exit handlers and need not flush, hence the two flushes
        // before it.
        std::_Exit(ExitStopped);
    }).detach();
}

#ifdef Q_OS_WIN

bool isTerminal(int fd)
{
    return _isatty(fd) != 0;
}

bool readPassword(const QString &prompt, QByteArray &password)
{
    if (!isTerminal(0))
        return false;
    std::fputs(qPrintable(prompt), stderr);
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    GetConsoleMode(input, &mode);
    // Clears the echo bit alone; the other input modes stay as they were.
    SetConsoleMode(input, mode & ~ENABLE_ECHO_INPUT);
    std::string line;
    const bool ok = bool(std::getline(std::cin, line));
    SetConsoleMode(input, mode);
    std::fputs("\n", stderr);
    password = QString::fromStdString(line).toLocal8Bit();
    return ok;
}

#else

bool isTerminal(int fd)
{
    return ::isatty(fd) != 0;
}

bool readPassword(const QString &prompt, QByteArray &password)
{
    // /dev/tty reaches the terminal even when standard input is redirected.
    FILE *tty = std::fopen("/dev/tty", "r+");
    if (!tty)
        return false;
    std::fputs(qPrintable(prompt), tty);
    // Shows the prompt, and C requires a flush between writing to and reading from one stream.
    std::fflush(tty);
    const int fd = fileno(tty);
    termios saved{};
    const bool haveMode = tcgetattr(fd, &saved) == 0;
    if (haveMode) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input typed before the prompt.
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    std::string line;
    bool ok = false;
    for (int c; (c = std::fgetc(tty)) != EOF;) {
        if (c == '\n') {
            ok = true;
            break;
        }
        line.push_back(char(c));
    }
    // Input that ends without a newline still counts if something was typed; a bare Enter gives an
    // empty password and true.
    if (!line.empty())
        ok = true;
    if (haveMode)
        tcsetattr(fd, TCSAFLUSH, &saved);
    std::fputs("\n", tty);
    std::fclose(tty);
    // Typed text is in the terminal's encoding; the engine wants the local
    // 8-bit code page.
    password = QString::fromLocal8Bit(line.data(), qsizetype(line.size())).toLocal8Bit();
    std::fill(line.begin(), line.end(), '\0');
    return ok;
}

#endif

} // namespace terminal
