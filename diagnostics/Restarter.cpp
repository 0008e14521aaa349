// The restarter: started by the crash handler of a dying process with the
// program's file name as its only argument and the program's folder as the
// working directory. It waits until the process that started it has ended
// (the pipe it inherits as descriptor 3 reaches its end; without that pipe,
// until it is handed to another parent), and starts the program again from
// the working directory, where the next start offers the crash report.
//
// Only a bare file name of an executable in the working directory is
// accepted, so the argument can never point elsewhere.
//
// Exit codes: 2 bad argument, 3 no such program, 4 the program did not start.

#include "RestarterProtocol.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWaitStepMicroseconds = 100 * 1000;
constexpr int kWaitSteps = 600; // a minute

bool isBareFileName(const char *name)
{
    return name[0] != '\0' && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0
        && std::strchr(name, '/') == nullptr;
}

bool isExecutableFile(const char *name)
{
    struct stat status {};
    return ::stat(name, &status) == 0 && S_ISREG(status.st_mode) && ::access(name, X_OK) == 0;
}

void waitForPipeToEnd(int descriptor)
{
    pollfd watched{descriptor, POLLIN, 0};
    char byte = 0;
    for (int step = 0; step < kWaitSteps; ++step) {
        const int ready = poll(&watched, 1, kWaitStepMicroseconds / 1000);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready > 0 && read(descriptor, &byte, 1) <= 0)
            return; // end of file: the crashed process has ended
    }
}

void waitForParentToEnd()
{
    struct stat status {};
    if (fstat(diagnostics::kRestarterWaitDescriptor, &status) == 0 && S_ISFIFO(status.st_mode)) {
        waitForPipeToEnd(diagnostics::kRestarterWaitDescriptor);
        close(diagnostics::kRestarterWaitDescriptor);
        return;
    }
    const pid_t parent = getppid();
    for (int step = 0; step < kWaitSteps && getppid() == parent; ++step)
        usleep(kWaitStepMicroseconds);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || !isBareFileName(argv[1])) {
        std::fprintf(stderr, "usage: %s PROGRAM-FILE-NAME (a file of the working directory)\n", argv[0]);
        return 2;
    }
    if (!isExecutableFile(argv[1])) {
        std::fprintf(stderr, "%s: no executable \"%s\" in the working directory\n", argv[0], argv[1]);
        return 3;
    }
    waitForParentToEnd();
    const std::string program = std::string("./") + argv[1];
    execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], program.c_str(), std::strerror(errno));
    return 4;
}
