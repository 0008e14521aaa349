/*
 * Turns command-line arguments into absolute paths, packs them into one text and unpacks that text
 * in the receiving instance. The packing and unpacking functions must agree on the marker and the
 * line breaks.
 */
#include "StartFiles.h"

#include "ConvClientDlg.h"
#include "SingleInstance.h"

#include <QDir>

namespace startup {

namespace {
const QString kMarker = QStringLiteral("pdfvellix-open-files");
}

QStringList filesFromArguments(const QStringList &arguments, const QString &workingFolder)
{
    QStringList files;
    const QDir base(workingFolder);
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        // Resolved in the sender, whose working folder the running instance may not share:
        // "../a.pdf" in /home/docs becomes /home/a.pdf.
        files << QDir::cleanPath(base.absoluteFilePath(argument));
    }
    return files;
}

QString openFilesMessage(const QStringList &files)
{
    return (QStringList{kMarker} + files).join(QLatin1Char('\n'));
}

bool readOpenFilesMessage(const QString &message, QStringList *files)
{
    QStringList lines = message.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first() != kMarker)
        return false;
    lines.removeFirst();
    // The marker alone gives an empty list and still counts as an open-files message.
    lines.removeAll(QString());
    if (files)
        *files = lines;
    return true;
}

void forwardOpenFiles(SingleInstance &channel, ConvClientDlg &window)
{
    QObject::connect(&channel, &SingleInstance::messageReceived, &window, [target = &window](const QString &message) {
        QStringList files;
        if (readOpenFilesMessage(message, &files))
            target->openFiles(files);
    });
}

} // namespace startup
