#pragma once
// The private working folder of this process: region pictures, copies of
// picture files for recognition and the part files of the Office writers.
//
// Every process gets a folder of its own, created on first use with mode
// 0700 under $XDG_RUNTIME_DIR (when it names a usable folder) or the system
// temporary folder, for example "/run/user/1000/pdfvellix-Xa81Qz/". No other
// user can plant files or links in it, two conversions running at once never
// see each other's working files, and the folder with everything in it is
// removed when the process ends (normally, or through the CLI's stop path).
// Removal never follows a symbolic link: a link inside the folder is removed
// itself, never the files it points to.

#include <QString>

namespace workfolder {

// The folder with a trailing "/", created on first call; empty when no
// folder could be created (the reason is in creationError()).
QString path();
QString creationError();

// Removes the folder and its contents now; a later path() creates a new one.
// Safe to call from any thread once the conversions have ended.
void remove();

// Where a private folder would be created: $XDG_RUNTIME_DIR when it is an
// existing writable folder, else $TMPDIR when it is one, else the C
// library's temporary folder of the system (P_tmpdir). Never the root of the
// file system.
QString baseFolder();

// Empties a folder without following links: plain files and links are
// unlinked, sub-folders (not links to them) emptied and removed. Returns
// false when something could not be removed.
bool removeContents(const QString &folder);

} // namespace workfolder
