#pragma once
// Exit codes of pdfvellix-cli. With several files the most serious outcome
// wins, in the order Stopped, Failed, CannotOpen, Skipped.

enum CliExitCode : int {
    ExitSuccess = 0,
    ExitUsage = 1,        // bad arguments
    ExitFailed = 2,       // a file started but could not be converted
    ExitCannotOpen = 3,   // missing, damaged or non-PDF file, or a wrong password
    ExitStopped = 4,      // stopped with Ctrl+C; no partial output is kept
    ExitSkipped = 5,      // a file needs a password and none was given
    ExitUnsupported = 6,  // the chosen output format is not supported yet
};
