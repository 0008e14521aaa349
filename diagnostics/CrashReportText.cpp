/*
 * Turns the raw facts of a crash into the wording of the report. classifyCrash picks a name and a
 * code by signal, and the helper for that signal refines the choice by signal code or fault
 * address. appendReportHead prints that result, and appendSystemInfo adds the prepared system
 * lines with disk space measured at the time of the call. Text goes into the caller's FixedText,
 * and no state is kept between calls.
 */
#include "CrashReportText.h"

#include <csignal>
#include <sys/vfs.h>

namespace diagnostics {

namespace {

constexpr std::uint32_t kAccessViolation = 0xC0000005u;
constexpr std::uint32_t kStackOverflow = 0xC00000FDu;
// A fault this close below or above the stack pointer hit the stack's guard
// page: mapped stack memory never faults.
constexpr std::uintptr_t kStackGuardReach = 64 * 1024;

bool nearStackPointer(const CrashFacts &facts)
{
    // Zero in either field rules out an overflow, so a null pointer access is reported as an
    // access violation.
    if (facts.stackPointer == 0 || facts.faultAddress == 0)
        return false;
    // Subtracting the smaller from the larger keeps the unsigned result from wrapping. A fault at
    // 0x7ffc0000ff00 with the stack pointer at 0x7ffc00010000 is 0x100 away, well inside the 64 KB
    // reach.
    const std::uintptr_t distance = facts.faultAddress > facts.stackPointer
        ? facts.faultAddress - facts.stackPointer
        : facts.stackPointer - facts.faultAddress;
    return distance < kStackGuardReach;
}

ExceptionKind classifySegv(const CrashFacts &facts)
{
    if (nearStackPointer(facts))
        return {kStackOverflow, "Stack Overflow"};
    return {kAccessViolation, "Access Violation"};
}

ExceptionKind classifyBus(const CrashFacts &facts)
{
    if (facts.signalCode == BUS_ADRALN)
        return {0x80000002u, "Data Type Misalignment"};
    // A page of a mapped file that can no longer be read.
    return {0xC0000006u, "In Page Error"};
}

ExceptionKind classifyFpe(const CrashFacts &facts)
{
    switch (facts.signalCode) {
    case FPE_INTDIV:
        return {0xC0000094u, "Integer Divide by Zero"};
    case FPE_INTOVF:
        return {0xC0000095u, "Integer Overflow"};
    case FPE_FLTDIV:
        return {0xC000008Eu, "Divide by Zero"};
    case FPE_FLTOVF:
        return {0xC0000091u, "Float Overflow"};
    case FPE_FLTUND:
        return {0xC0000093u, "Float Underflow"};
    case FPE_FLTRES:
        return {0xC000008Fu, "Float Inexact Result"};
    case FPE_FLTINV:
        return {0xC0000090u, "Float Invalid Operation"};
    case FPE_FLTSUB:
        return {0xC000008Cu, "Array Bounds Exceeded"};
    // Covers a SIGFPE without one of these codes, such as one sent by another process; the signal
    // number then serves as the code.
    default:
        return {static_cast<std::uint32_t>(facts.signal), "Unknown exception"};
    }
}

ExceptionKind classifyIll(const CrashFacts &facts)
{
    if (facts.signalCode == ILL_PRVOPC || facts.signalCode == ILL_PRVREG)
        return {0xC0000096u, "Privileged Instruction"};
    return {0xC000001Du, "Illegal Instruction"};
}

} // namespace

ExceptionKind classifyCrash(const CrashFacts &facts)
{
    switch (facts.signal) {
    case SIGSEGV:
        return classifySegv(facts);
    case SIGBUS:
        return classifyBus(facts);
    case SIGFPE:
        return classifyFpe(facts);
    case SIGILL:
        return classifyIll(facts);
    // SIGABRT ends up here, since it has no case of its own, and is reported with its signal
    // number, 6 on Linux, as the code.
    default:
        return {static_cast<std::uint32_t>(facts.signal), "Unknown exception"};
    }
}

void appendReportHead(FixedText &text, const CrashFacts &facts)
{
    const ExceptionKind kind = classifyCrash(facts);
    text.append("******UNHANDLED EXCEPTION*******\n");
    text.append("Reason: ").append(kind.name);
    // The access clause is left out for a stack overflow, which has a different code, and wherever
    // factsFrom could not tell a read from a write.
    if (kind.code == kAccessViolation && facts.access != CrashFacts::Access::Unknown) {
        text.append(facts.access == CrashFacts::Access::Read ? " Read" : " Write");
        text.append(" attempt to address 0x").appendHex(facts.faultAddress);
    }
    text.append(" (0x").appendHex(kind.code).append(")");
    text.append(" at address 0x").appendHex(facts.instructionAddress).append(" \n");
    text.append("Module Name : ").append(facts.modulePath ? facts.modulePath : "");
    text.append("\n******SYSTEM INFORMATION*******\n");
}

void appendSystemInfo(FixedText &text, const SystemInfoSnapshot &snapshot)
{
    text.append(snapshot.header).append("\n");
    for (int i = 0; i < snapshot.lineCount; ++i) {
        const SystemInfoSnapshot::Line &line = snapshot.lines[i];
        text.append(line.text);
        struct statfs space;
        // Only lines with a mount point get disk figures; if statfs fails, the line keeps its
        // prepared text alone.
        if (line.mountPoint[0] != '\0' && ::statfs(line.mountPoint, &space) == 0) {
            constexpr std::uint64_t kMegabyte = 1024 * 1024;
            const std::uint64_t blockSize = static_cast<std::uint64_t>(space.f_bsize);
            // Multiplying first matters, as a 4096-byte block divided by a megabyte would be 0:
            // 2621440 blocks * 4096 / 1048576 gives 10240 MB. f_bavail counts the blocks open to
            // ordinary users, without the reserved ones.
            text.append("Free:").appendDecimal(space.f_bavail * blockSize / kMegabyte, 8);
            text.append(" MB/Total:").appendDecimal(space.f_blocks * blockSize / kMegabyte, 8).append(" MB");
        }
        text.append("\n");
    }
}

} // namespace diagnostics
