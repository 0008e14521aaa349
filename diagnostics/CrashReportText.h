#pragma once
// The report text that the crash handler appends to "programState.txt":
//
//     ******UNHANDLED EXCEPTION*******
//     Reason: Access Violation Read attempt to address 0x0 (0xc0000005) at address 0x55d0c1a2b3c4
//     Module Name : /opt/pdfvellix/pdfvellix
//     ******SYSTEM INFORMATION*******
//     Linux Debian GNU/Linux 12 (bookworm) (kernel 6.1.0-18-amd64), x86_64, 64-bit
//     System drive /: Free:   20480 MB/Total:   99840 MB
//     Disk vda: RAW Basic   102400 MB
//         /dev/vda on /: Free:   20480 MB/Total:   99840 MB
//
// The fatal signal is named after the exception of the same nature that the
// report format has always used (a SIGSEGV is an "Access Violation" with code
// 0xc0000005, a SIGFPE of an integer division an "Integer Divide by Zero"),
// so reports of every platform read alike. Everything here runs inside the
// signal handler: fixed buffers only, no allocation.

#include "SignalSafeText.h"

#include <cstdint>

namespace diagnostics {

// What the handler learned about the fault from siginfo and the context.
struct CrashFacts {
    int signal = 0;
    int signalCode = 0;               // si_code
    std::uintptr_t faultAddress = 0;  // si_addr: the accessed address for SIGSEGV/SIGBUS
    std::uintptr_t instructionAddress = 0;
    std::uintptr_t stackPointer = 0;
    enum class Access { Unknown, Read, Write } access = Access::Unknown;
    const char *modulePath = nullptr; // module holding the instruction, may be null
};

struct ExceptionKind {
    std::uint32_t code;
    const char *name;
};

// The exception name and code that correspond to the signal; "Unknown
// exception" with the signal number as code when none does (SIGABRT).
ExceptionKind classifyCrash(const CrashFacts &facts);

// Up to and including the "SYSTEM INFORMATION" banner.
void appendReportHead(FixedText &text, const CrashFacts &facts);

// The machine description, collected before any crash (it needs Qt, files
// and allocation); only the free space of each volume is read at crash time.
struct SystemInfoSnapshot {
    static constexpr int kMaxLines = 48;
    struct Line {
        char text[200];
        char mountPoint[256]; // empty: a plain line; else the volume's space follows
    };
    char header[400] = {};
    Line lines[kMaxLines] = {};
    int lineCount = 0;
};

// Reads the distribution, kernel, architecture, physical disks and mounted
// volumes. Not signal-safe; call at install time.
void gatherSystemInfo(SystemInfoSnapshot &snapshot);
// Appends the header and one line per entry; volume lines get
// "Free:%8llu MB/Total:%8llu MB" from statfs(2) at that moment.
void appendSystemInfo(FixedText &text, const SystemInfoSnapshot &snapshot);

} // namespace diagnostics
