/*
 * Checks the wording that the crash report code produces from plain facts, without a real crash.
 * The tests fill a CrashFacts by hand, render it through reportHead into a FixedText over a fixed
 * buffer and compare the result with literal text. FixedText is then tested alone for number
 * layout and cut-off, and carries the gathered system information in the last test. The literals
 * pin the report format down to its blanks, so a change in the writer has to be made here as well.
 */
#include "CrashReportFiles.h"
#include "CrashReportText.h"
#include "SignalSafeText.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

using diagnostics::CrashFacts;
using diagnostics::FixedText;

// FixedText writes into the buffer it is given, so the text is copied out before storage goes out
// of scope. The head has to fit into the 1024 bytes, because FixedText cuts off what does not.
std::string reportHead(const CrashFacts &facts)
{
    char storage[1024];
    FixedText text(storage, sizeof storage);
    diagnostics::appendReportHead(text, facts);
    return std::string(text.data(), text.size());
}

TEST(CrashReportText, WholeHeadOfANullRead)
{
    CrashFacts facts;
    facts.signal = SIGSEGV;
    facts.signalCode = SEGV_MAPERR;
    facts.faultAddress = 0;
    facts.instructionAddress = 0x55d0c1a2b3c4;
    // The stack lies far above the fault address 0, so this fault is not taken for a stack
    // overflow.
    facts.stackPointer = 0x7ffd10000000;
    facts.access = CrashFacts::Access::Read;
    facts.modulePath = "/opt/pdfvellix/pdfvellix";
    EXPECT_EQ(reportHead(facts),
              "******UNHANDLED EXCEPTION*******\n"
              "Reason: Access Violation Read attempt to address 0x0 (0xc0000005) at address 0x55d0c1a2b3c4 \n"
              "Module Name : /opt/pdfvellix/pdfvellix"
              "\n******SYSTEM INFORMATION*******\n");
}

// One signal with the reason line it must give. The code has a meaning only together with its
// signal: the same small numbers are reused by SIGSEGV, SIGBUS, SIGFPE and SIGILL.
struct ReasonCase {
    int signal;
    int code;
    std::uintptr_t faultAddress;
    CrashFacts::Access access;
    const char *reason;
};

TEST(CrashReportText, SignalsTakeTheNamesOfTheMatchingExceptions)
{
    // Shared by the rows, because a fault address is judged by its distance from the stack
    // pointer. The overflow row faults at 0x7ffd10000000 - 0x1000 = 0x7ffd0ffff000; the other rows
    // fault far below that.
    constexpr std::uintptr_t kStack = 0x7ffd10000000;
    const ReasonCase cases[] = {
        {SIGSEGV, SEGV_ACCERR, 0x10, CrashFacts::Access::Write, "Access Violation Write attempt to address 0x10 (0xc0000005)"},
        // The kind of access is not known on every processor: no access part.
        {SIGSEGV, SEGV_MAPERR, 0xdead, CrashFacts::Access::Unknown, "Access Violation (0xc0000005)"},
        // A fault just below the stack pointer is the guard page of the stack.
        {SIGSEGV, SEGV_MAPERR, kStack - 4096, CrashFacts::Access::Write, "Stack Overflow (0xc00000fd)"},
        {SIGBUS, BUS_ADRALN, 0x1001, CrashFacts::Access::Unknown, "Data Type Misalignment (0x80000002)"},
        {SIGBUS, BUS_ADRERR, 0x1000, CrashFacts::Access::Unknown, "In Page Error (0xc0000006)"},
        {SIGFPE, FPE_INTDIV, 0, CrashFacts::Access::Unknown, "Integer Divide by Zero (0xc0000094)"},
        {SIGFPE, FPE_INTOVF, 0, CrashFacts::Access::Unknown, "Integer Overflow (0xc0000095)"},
        {SIGFPE, FPE_FLTDIV, 0, CrashFacts::Access::Unknown, "Divide by Zero (0xc000008e)"},
        {SIGFPE, FPE_FLTINV, 0, CrashFacts::Access::Unknown, "Float Invalid Operation (0xc0000090)"},
        {SIGFPE, FPE_FLTSUB, 0, CrashFacts::Access::Unknown, "Array Bounds Exceeded (0xc000008c)"},
        {SIGILL, ILL_ILLOPN, 0, CrashFacts::Access::Unknown, "Illegal Instruction (0xc000001d)"},
        {SIGILL, ILL_PRVOPC, 0, CrashFacts::Access::Unknown, "Privileged Instruction (0xc0000096)"},
        // No exception corresponds to an abort: the signal number is the code.
        {SIGABRT, SI_TKILL, 0, CrashFacts::Access::Unknown, "Unknown exception (0x6)"},
    };
    for (const ReasonCase &c : cases) {
        CrashFacts facts;
        facts.signal = c.signal;
        facts.signalCode = c.code;
        facts.faultAddress = c.faultAddress;
        facts.access = c.access;
        facts.stackPointer = kStack;
        facts.instructionAddress = 0x401000;
        // modulePath stays at its default here, so only the reason line is searched for and not
        // the whole head.
        const std::string expected = std::string("Reason: ") + c.reason + " at address 0x401000 \n";
        EXPECT_NE(reportHead(facts).find(expected), std::string::npos) << expected << "\nin\n" << reportHead(facts);
    }
}

TEST(FixedText, NumbersMatchPrintfAndOverflowIsCutOff)
{
    // The values lie around the width of 8: 7 is padded with seven blanks, 12345678 fits exactly,
    // and 123456789 must keep its ninth digit because the width is a minimum. The last value is
    // the largest 64-bit number.
    const unsigned long long values[] = {0, 7, 12345678, 123456789, 18446744073709551615ull};
    for (unsigned long long value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%8llu|%llx", value, value);
        char storage[64];
        FixedText text(storage, sizeof storage);
        text.appendDecimal(value, 8).append("|").appendHex(value);
        EXPECT_STREQ(text.data(), expected);
    }
    // Six bytes hold five characters and the terminating zero: "abc" and then "-1", while "23456"
    // is dropped.
    char storage[6];
    FixedText text(storage, sizeof storage);
    text.append("abc").appendSignedDecimal(-123456);
    EXPECT_STREQ(text.data(), "abc-1");
    EXPECT_TRUE(text.truncated());
}

TEST(CrashReportFiles, ArchiveNameFollowsTheEdition)
{
    EXPECT_EQ(diagnostics::reportArchiveName(QStringLiteral("PDF_KORVALT_CN_131115")),
              QStringLiteral("PDF_KORVALT_CN_131115_.zip"));
    // Dots in the edition become hyphens, which leaves the one before "zip" as the only dot in the
    // name.
    EXPECT_EQ(diagnostics::reportArchiveName(QStringLiteral("PDF_A.B_1.2")), QStringLiteral("PDF_A-B_1-2_.zip"));
}

TEST(SystemInfo, NamesTheSystemAndTheSpaceOfTheSystemDrive)
{
    static diagnostics::SystemInfoSnapshot snapshot;
    // The snapshot has to be gathered first; appendSystemInfo only turns what it holds into text.
    diagnostics::gatherSystemInfo(snapshot);
    static char storage[16 * 1024];
    FixedText text(storage, sizeof storage);
    diagnostics::appendSystemInfo(text, snapshot);
    const QString info = QString::fromUtf8(text.data());
    EXPECT_TRUE(info.startsWith(QStringLiteral("Linux ") + QSysInfo::prettyProductName() + QStringLiteral(" (kernel ")))
        << qPrintable(info);
    EXPECT_TRUE(info.contains(QSysInfo::currentCpuArchitecture())) << qPrintable(info);
    const QRegularExpression systemDrive(QStringLiteral("\nSystem drive /: Free: *\\d+ MB/Total: *\\d+ MB\n"));
    EXPECT_TRUE(systemDrive.match(info).hasMatch()) << qPrintable(info);
    // Every disk line carries a kind and a size.
    const QRegularExpression diskLine(QStringLiteral("^Disk \\S+: ((MBR|GPT|RAW) )?(Basic|Dynamic) +\\d+ MB$"));
    // A system that lists no disks passes as well: the pattern applies to lines that begin with
    // "Disk ", and none is required.
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Disk "))) {
            EXPECT_TRUE(diskLine.match(line).hasMatch()) << qPrintable(line);
        }
    }
}

} // namespace
