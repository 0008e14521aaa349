#pragma once
// What the crash handler hands to the restarter besides its argument (the
// program's file name) and working directory (the program's folder).

namespace diagnostics {

// The restarter inherits this descriptor as the read end of a pipe whose
// write end the crashed process holds: its end of file means that process
// has ended.
constexpr int kRestarterWaitDescriptor = 3;

} // namespace diagnostics
