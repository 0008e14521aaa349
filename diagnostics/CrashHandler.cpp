/*
 * Turns a fatal signal into two report files and a restarted program. The CrashHandler constructor
 * puts paths, system facts and the module base into the static g_state before it registers
 * onFatalSignal, so the handler works from prepared buffers. On a crash, control runs from
 * factsFrom through writeDump and writeProgramState to startRestarter, after which the signal is
 * raised again with its default action. g_installed admits one active CrashHandler at a time, and
 * g_handling lets one thread report. Worker threads call prepareThreadForCrashes to get a stack
 * the handler can run on when their own is exhausted.
 */
#include "CrashHandler.h"

#include "CrashReportFiles.h"
#include "CrashReportText.h"
#include "RestarterProtocol.h"
#include "SignalSafeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <atomic>
#include <climits>
#include <memory>
#include <csignal>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <ucontext.h>
#include <unistd.h>

extern char **environ;

namespace diagnostics {

QString reportArchiveName(const QString &editionIdentifier)
{
    QString name = editionIdentifier;
    // "APP.EU.2" becomes "APP-EU-2" here, so the finished name is "APP-EU-2_.zip" and its only dot
    // starts the extension.
    name.replace(QLatin1Char('.'), QLatin1Char('-'));
    return name + QStringLiteral("_.zip");
}

namespace {

// A signal's position here is also its slot in HandlerState::previous, so installing and restoring
// must use the same index.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];
// Ends the process should the handler ever hang (a lock held by the crash).
constexpr unsigned kHandlerTimeLimitSeconds = 20;
constexpr int kBacktraceDepth = 64;
constexpr std::size_t kStackBytesDumped = 1024;

// Everything the handler needs, prepared while installing it.
struct HandlerState {
    char logPath[PATH_MAX];
    char dumpPath[PATH_MAX];
    char statePath[PATH_MAX];
    char restarterPath[PATH_MAX];
    char executablePath[PATH_MAX];
    char executableFolder[PATH_MAX];
    char executableName[NAME_MAX + 1];
    char edition[128];
    const void *mainModuleBase;
    SystemInfoSnapshot system;
    // Shared by writeDump and writeProgramState, which run one after the other; the dump text is
    // already in its file when the second one starts over in this memory.
    char text[32 * 1024];
    char copyBuffer[8192];
    unsigned char stackBytes[kStackBytesDumped];
    void *frames[kBacktraceDepth];
    struct sigaction previous[kSignalCount];
    stack_t previousAltStack;
};

HandlerState g_state;
std::atomic<bool> g_installed{false};
std::atomic<int> g_handling{0};
// The handler runs here, so a stack overflow of the installing (user
// interface) thread can still be reported.
alignas(16) char g_alternateStack[256 * 1024];

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

CrashFacts factsFrom(int signal, const siginfo_t *info, const void *context)
{
    CrashFacts facts;
    facts.signal = signal;
    facts.signalCode = info ? info->si_code : 0;
    facts.faultAddress = info ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0;
    const auto *ucontext = static_cast<const ucontext_t *>(context);
    if (!ucontext)
        return facts;
#if defined(__x86_64__)
    facts.instructionAddress = static_cast<std::uintptr_t>(ucontext->uc_mcontext.gregs[REG_RIP]);
    facts.stackPointer = static_cast<std::uintptr_t>(ucontext->uc_mcontext.gregs[REG_RSP]);
    constexpr greg_t kPageFaultTrap = 14;
    constexpr greg_t kWriteAccessBit = 0x2;
    // The write bit counts only for a page fault: error code 6 & 2 is nonzero and gives Write, 4 &
    // 2 is zero and gives Read. Other traps and signals leave the access at its initial value.
    if (signal == SIGSEGV && ucontext->uc_mcontext.gregs[REG_TRAPNO] == kPageFaultTrap)
        facts.access = (ucontext->uc_mcontext.gregs[REG_ERR] & kWriteAccessBit) ? CrashFacts::Access::Write
                                                                               : CrashFacts::Access::Read;
#elif defined(__aarch64__)
    facts.instructionAddress = static_cast<std::uintptr_t>(ucontext->uc_mcontext.pc);
    facts.stackPointer = static_cast<std::uintptr_t>(ucontext->uc_mcontext.sp);
#endif
    return facts;
}

// The module's path; the main program is named by its full path, which the
// loader itself does not know.
const char *modulePathOf(std::uintptr_t address, Dl_info &module)
{
    // dladdr also fills module, which appendFrame then uses for its offsets. Address 0, or one
    // that lies in no loaded module, gives nullptr.
    if (address == 0 || dladdr(reinterpret_cast<void *>(address), &module) == 0)
        return nullptr;
    if (module.dli_fbase == g_state.mainModuleBase)
        return g_state.executablePath;
    return module.dli_fname;
}

void appendRegisters(FixedText &text, const void *context)
{
    text.append("Registers:\n");
#if defined(__x86_64__)
    // The order must match the indices of gregs, from REG_R8 at 0 to REG_CR2 at 22; a misplaced
    // name would label another register's value.
    static const char *const kNames[NGREG] = {"r8",  "r9",  "r10", "r11",    "r12",     "r13", "r14",
                                              "r15", "rdi", "rsi", "rbp",    "rbx",     "rdx", "rax",
                                              "rcx", "rsp", "rip", "eflags", "csgsfs",  "err", "trapno",
                                              "oldmask", "cr2"};
    const auto *ucontext = static_cast<const ucontext_t *>(context);
    for (int i = 0; i < NGREG; ++i)
        text.append("  ").append(kNames[i]).append(" 0x").appendHex(static_cast<std::uint64_t>(ucontext->uc_mcontext.gregs[i])).append("\n");
#elif defined(__aarch64__)
    const auto *ucontext = static_cast<const ucontext_t *>(context);
    for (int i = 0; i < 31; ++i)
        text.append("  x").appendDecimal(static_cast<std::uint64_t>(i)).append(" 0x").appendHex(ucontext->uc_mcontext.regs[i]).append("\n");
    text.append("  sp 0x").appendHex(ucontext->uc_mcontext.sp).append("\n");
    text.append("  pc 0x").appendHex(ucontext->uc_mcontext.pc).append("\n");
    text.append("  pstate 0x").appendHex(ucontext->uc_mcontext.pstate).append("\n");
#else
    (void)context;
    text.append("  (not recorded on this architecture)\n");
#endif
}

void appendFrame(FixedText &text, int index, std::uintptr_t address)
{
    text.append("  #").appendDecimal(static_cast<std::uint64_t>(index)).append(" 0x").appendHex(address);
    Dl_info module{};
    if (const char *path = modulePathOf(address, module)) {
        text.append(" ").append(path).append("(+0x");
        // The offset from the load base stays comparable between runs although the loader moves
        // modules: 0x7f0000001234 in a module loaded at 0x7f0000000000 gives +0x1234.
        text.appendHex(address - reinterpret_cast<std::uintptr_t>(module.dli_fbase)).append(")");
        if (module.dli_sname) {
            text.append(" ").append(module.dli_sname).append("+0x");
            text.appendHex(address - reinterpret_cast<std::uintptr_t>(module.dli_saddr));
        }
    }
    text.append("\n");
}

// The bytes at the stack pointer, read through the kernel so that an
// unmapped stack (an overflow) yields an error instead of a second fault.
void appendStackBytes(FixedText &text, std::uintptr_t stackPointer)
{
    text.append("Stack at 0x").appendHex(stackPointer).append(":\n");
    iovec local{g_state.stackBytes, kStackBytesDumped};
    iovec remote{reinterpret_cast<void *>(stackPointer), kStackBytesDumped};
    // A zero stack pointer skips the call and takes the same "not readable" path as a failed read.
    const ssize_t got = stackPointer ? process_vm_readv(getpid(), &local, 1, &remote, 1, 0) : -1;
    if (got <= 0) {
        text.append("  (not readable)\n");
        return;
    }
    // A full 1024 bytes make 64 rows of 16; the inner test against got ends the last row early
    // after a shorter read.
    for (ssize_t row = 0; row < got; row += 16) {
        text.append("  0x").appendHex(stackPointer + static_cast<std::uintptr_t>(row)).append(":");
        for (ssize_t i = row; i < row + 16 && i < got; ++i) {
            const unsigned char byte = g_state.stackBytes[i];
            // High half first: 0xA7 picks index 10, 'a', and then index 7, '7'.
            const char pair[3] = {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 0xF], '\0'};
            text.append(" ").append(pair);
        }
        text.append("\n");
    }
}

void writeDump(const CrashFacts &facts, const void *context)
{
    // O_TRUNC makes the dump describe the latest crash alone, whereas the program state
    // accumulates. O_NOFOLLOW makes the open fail on a symbolic link, and 0600 limits a newly
    // created dump, with its stack contents, to the owner.
    const int fd = ::open(g_state.dumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return; // no dump; the program state and the restart still follow
    FixedText text(g_state.text, sizeof g_state.text);
    const ExceptionKind kind = classifyCrash(facts);
    text.append("PDFVellix crash dump\nEdition: ").append(g_state.edition);
    text.append("\nProcess: ").appendSignedDecimal(getpid()).append(" ").append(g_state.executablePath);
    text.append("\nSignal: ").appendSignedDecimal(facts.signal).append(" (").append(signalName(facts.signal));
    text.append("), code ").appendSignedDecimal(facts.signalCode).append(", fault address 0x").appendHex(facts.faultAddress);
    text.append("\nException: ").append(kind.name).append(" (0x").appendHex(kind.code).append(") at 0x");
    text.appendHex(facts.instructionAddress).append(" in ").append(facts.modulePath ? facts.modulePath : "?").append("\n");
    if (context)
        appendRegisters(text, context);
    text.append("Faulting frame:\n");
    appendFrame(text, 0, facts.instructionAddress);
    text.append("Backtrace of the handler:\n");
    // This trace begins in the handler's own frames; the faulting frame above comes from the saved
    // registers and does not depend on the unwinder.
    const int depth = backtrace(g_state.frames, kBacktraceDepth);
    for (int i = 0; i < depth; ++i)
        appendFrame(text, i, reinterpret_cast<std::uintptr_t>(g_state.frames[i]));
    appendStackBytes(text, facts.stackPointer);
    text.append("Memory map:\n");
    // Written before the copy below so that the map follows its heading. The map goes through
    // copyBuffer and takes no room in the text buffer.
    writeText(fd, text);
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        copyFileContents(maps, fd, g_state.copyBuffer, sizeof g_state.copyBuffer);
        ::close(maps);
    }
    ::close(fd);
}

void writeProgramState(const CrashFacts &facts)
{
    // A new file starts with the log of the run; a second crash before the
    // report was handled only appends its report.
    int fd = ::open(g_state.statePath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const int log = g_state.logPath[0] ? ::open(g_state.logPath, O_RDONLY | O_CLOEXEC) : -1;
        if (log >= 0) {
            copyFileContents(log, fd, g_state.copyBuffer, sizeof g_state.copyBuffer);
            ::close(log);
        }
    } else {
        fd = ::open(g_state.statePath, O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        return;
    FixedText text(g_state.text, sizeof g_state.text);
    appendReportHead(text, facts);
    appendSystemInfo(text, g_state.system);
    writeText(fd, text);
    ::close(fd);
}

void startRestarter()
{
    if (g_state.restarterPath[0] == '\0')
        return;
    // The restarter reads the pipe until it ends, which is when this process
    // has ended: its end of the pipe is then closed.
    int pipeEnds[2] = {-1, -1};
    // Without a pipe the restarter is still started, just with no descriptor to wait on.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        pipeEnds[0] = pipeEnds[1] = -1;
    // _Fork, unlike fork, runs no atfork handlers and is async-signal-safe.
    const pid_t child = _Fork();
    // Taken by the parent, and also when _Fork returns -1; in that case the process ends without a
    // restart.
    if (child != 0) {
        if (pipeEnds[0] >= 0)
            ::close(pipeEnds[0]);
        return; // the write end stays open until the process ends
    }
    sigset_t none;
    sigemptyset(&none);
    // The handler runs with the fatal signals blocked, and a signal mask survives both fork and
    // execve, so the restarter would otherwise inherit it.
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setsid();
    if (pipeEnds[0] >= 0) {
        ::close(pipeEnds[1]);
        dup2(pipeEnds[0], kRestarterWaitDescriptor);
    }
    // The restarter is given a bare file name, so it starts in the folder that holds that file.
    if (chdir(g_state.executableFolder) != 0)
        _exit(127);
    char *const arguments[] = {g_state.restarterPath, g_state.executableName, nullptr};
    execve(g_state.restarterPath, arguments, environ);
    // Reached only when execve fails. _exit skips the atexit handlers and stdio flushing, which
    // belong to the state copied from the crashed parent.
    _exit(127);
}

void onFatalSignal(int signal, siginfo_t *info, void *context)
{
    int idle = 0;
    if (!g_handling.compare_exchange_strong(idle, 1)) {
        // Another thread is already writing the report and ends the process.
        for (;;)
            pause();
    }
    // One limit covers all the steps below. The child does not inherit the pending alarm, so it
    // cannot cut the restarter short.
    alarm(kHandlerTimeLimitSeconds);
    CrashFacts facts = factsFrom(signal, info, context);
    Dl_info module{};
    facts.modulePath = modulePathOf(facts.instructionAddress, module);
    writeDump(facts, context);
    writeProgramState(facts);
    startRestarter();

    // End with the signal's own default action, so the parent and the system
    // see the real cause (and a core dump when they are enabled).
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // The signal is blocked while its handler runs, so raise alone would leave it pending. The
    // default action has to be set before this, or the signal would enter onFatalSignal again and
    // sit in the pause loop until the alarm.
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // Fallback should raise return; for SIGSEGV, 11 on Linux, the status is 139.
    _exit(128 + signal);
}

void copyPath(char *destination, std::size_t capacity, const QString &path)
{
    copyText(destination, capacity, QFile::encodeName(path).constData());
}

// The alternate signal stack of a worker thread; the thread's end disables
// it before the memory goes.
constexpr std::size_t kThreadAltStackBytes = 256 * 1024;

struct ThreadAltStack {
    std::unique_ptr<char[]> memory;
    ~ThreadAltStack()
    {
        if (!memory)
            return;
        stack_t disable{};
        disable.ss_flags = SS_DISABLE;
        sigaltstack(&disable, nullptr);
    }
};

thread_local ThreadAltStack t_altStack;

} // namespace

void prepareThreadForCrashes()
{
    stack_t current{};
    // A repeated call, or a call in the thread that installed the handler, returns here and leaves
    // the registered stack alone.
    if (t_altStack.memory || (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)))
        return;
    auto memory = std::make_unique<char[]>(kThreadAltStackBytes);
    stack_t alternate{};
    alternate.ss_sp = memory.get();
    alternate.ss_size = kThreadAltStackBytes;
    // The thread takes ownership only once the stack is registered, and moving the unique_ptr
    // keeps the registered address. On failure the local pointer frees the memory and
    // ~ThreadAltStack has nothing to disable.
    if (sigaltstack(&alternate, nullptr) == 0)
        t_altStack.memory = std::move(memory);
}

CrashHandler::CrashHandler(const QString &logPath, const QString &reportFolder)
    : m_logPath(logPath)
{
    // cleanPath resolves ".." and drops a trailing slash: "/var/app/../logs/" becomes "/var/logs",
    // and reportFilePath adds its own separator.
    m_reportFolder = QDir::cleanPath(reportFolder.isEmpty() ? QFileInfo(logPath).absolutePath() : reportFolder);
    // exchange tests and sets in one step, so of two objects built at once only one goes on. The
    // other keeps its paths and can still answer reportPending, but leaves g_state alone.
    if (g_installed.exchange(true)) {
        qWarning("A crash handler is installed already; the second one is ignored");
        return;
    }
    // Must come before setRestarter and setEditionIdentifier below, which do not touch g_state
    // while this is false.
    m_installed = true;
    g_handling = 0;
    copyPath(g_state.logPath, sizeof g_state.logPath, logPath);
    copyPath(g_state.dumpPath, sizeof g_state.dumpPath, reportFilePath(kDumpFileName));
    copyPath(g_state.statePath, sizeof g_state.statePath, reportFilePath(kProgramStateFileName));
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    copyPath(g_state.executablePath, sizeof g_state.executablePath, executable.filePath());
    copyPath(g_state.executableFolder, sizeof g_state.executableFolder, executable.absolutePath());
    copyPath(g_state.executableName, sizeof g_state.executableName, executable.fileName());
    setRestarter(qgetenv("PDFVELLIX_NO_RESTART") == "1" ? QString() : defaultRestarterPath());
    setEditionIdentifier(QString());
    gatherSystemInfo(g_state.system);

    Dl_info self{};
    // The handler's own address stands for the main program, so modulePathOf relies on this code
    // being linked into the executable itself.
    g_state.mainModuleBase = dladdr(reinterpret_cast<void *>(&onFatalSignal), &self) ? self.dli_fbase : nullptr;
    // The first backtrace() loads the unwinder; do it now, not in the handler.
    backtrace(g_state.frames, kBacktraceDepth);

    stack_t alternate{};
    alternate.ss_sp = g_alternateStack;
    alternate.ss_size = sizeof g_alternateStack;
    sigaltstack(&alternate, &g_state.previousAltStack);

    struct sigaction action {};
    action.sa_sigaction = &onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A second fault inside the handler ends the process at once.
    for (int signal : kFatalSignals)
        sigaddset(&action.sa_mask, signal);
    // Registration comes last because a crash may run the handler from the first sigaction on, and
    // it reads g_state.
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kFatalSignals[i], &action, &g_state.previous[i]);
}

CrashHandler::~CrashHandler()
{
    if (!m_installed)
        return;
    // The old actions return before the alternate stack goes, as onFatalSignal runs on it.
    // sigaltstack affects the calling thread, so destroy the object in the thread that created it.
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kFatalSignals[i], &g_state.previous[i], nullptr);
    sigaltstack(&g_state.previousAltStack, nullptr);
    g_state.dumpPath[0] = '\0';
    // Released last, so that a new CrashHandler cannot fill g_state while this one still restores
    // from it.
    g_installed = false;
}

void CrashHandler::setEditionIdentifier(const QString &identifier)
{
    m_editionIdentifier = identifier;
    if (m_installed)
        copyText(g_state.edition, sizeof g_state.edition, identifier.toUtf8().constData());
}

void CrashHandler::setRestarter(const QString &path)
{
    if (!m_installed)
        return;
    const bool usable = !path.isEmpty() && QFileInfo(path).isExecutable();
    // startRestarter changes the working directory before execve, so a relative path must become
    // absolute here. An unusable file is stored as an empty path, which means no restart.
    copyPath(g_state.restarterPath, sizeof g_state.restarterPath, usable ? QFileInfo(path).absoluteFilePath() : QString());
}

QString CrashHandler::reportFilePath(const char *name) const
{
    return m_reportFolder + QLatin1Char('/') + QLatin1String(name);
}

QString CrashHandler::archivePath() const
{
    // The name follows the identifier set at the time of the call, so set the edition before
    // looking for or removing an archive.
    return m_reportFolder + QLatin1Char('/') + reportArchiveName(m_editionIdentifier);
}

bool CrashHandler::reportPending() const
{
    // Either file is enough, since writeDump and writeProgramState can fail independently.
    return QFileInfo::exists(reportFilePath(kDumpFileName)) || QFileInfo::exists(reportFilePath(kProgramStateFileName));
}

void CrashHandler::removeReportFiles() const
{
    // The log is not in this list and stays. Results are ignored because a file may well be
    // absent, for example when the user wrote no description.
    for (const char *name : {kDumpFileName, kProgramStateFileName, kUserDescriptionFileName, kUserInfoFileName})
        QFile::remove(reportFilePath(name));
    QFile::remove(archivePath());
}

QString CrashHandler::defaultRestarterPath()
{
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    return executable.absolutePath() + QLatin1Char('/') + QLatin1String(kRestarterName);
}

} // namespace diagnostics
