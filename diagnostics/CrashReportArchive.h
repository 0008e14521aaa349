#pragma once
// The files of a crash report as the user sends them: the user's own words
// and one ZIP archive of the report files.

#include <QString>
#include <QStringList>

namespace diagnostics {

// Writes "userDesc.txt" (the description) and "userinfo.txt" (the e-mail
// address, a blank line and the name, or a placeholder line when no address
// is known) into the folder, as UTF-8. False when a file cannot be written.
bool writeUserFiles(const QString &folder, const QString &description, const QString &email, const QString &name);

// Creates the archive anew with each file under its bare name, deflated. A
// file that cannot be opened, read or written is left out with a warning in
// the log. The archive is built beside its final name and renamed into place,
// so a failed run leaves no partial archive. False when it cannot be created.
bool writeReportArchive(const QString &archivePath, const QStringList &filePaths);

} // namespace diagnostics
