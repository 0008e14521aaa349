#pragma once
// Files named on the application's command line (a file manager's "Open
// with", or `pdfvellix a.pdf scan.png`): made absolute, and carried to an
// already running window over the single-instance channel as one message:
// the marker line "pdfvellix-open-files" followed by one path per line.

#include <QString>
#include <QStringList>

class ConvClientDlg;
class SingleInstance;

namespace startup {

// The positional arguments (after the program name) as absolute paths;
// options (arguments starting with "-") are skipped.
QStringList filesFromArguments(const QStringList &arguments, const QString &workingFolder);

QString openFilesMessage(const QStringList &files);
// True when message is an open-files message; its files in *files.
bool readOpenFilesMessage(const QString &message, QStringList *files);

// Hands the files of every open-files message the channel receives to the window.
void forwardOpenFiles(SingleInstance &channel, ConvClientDlg &window);

} // namespace startup
