#pragma once
// Where the program finds its plug-ins and data, in the build tree and in an
// installed tree alike. Everything is looked up relative to the running
// executable, so an installation can be moved to another prefix:
//
//   installed:  <prefix>/bin/pdfvellix-cli
//               <prefix>/lib/pdfvellix/libpdfvellix-recognizer.so
//               <prefix>/share/pdfvellix/watermark/watermark_kor.pdf
//   build tree: <build>/cli/pdfvellix-cli, <build>/engine/libpdfvellix-recognizer.so,
//               <build>/watermark/...
//   side by side (a portable folder): everything beside the executable.
//
// The build tree's folders are only searched by an executable that runs
// from inside that build tree, so an installed copy never picks up a
// developer's build.

#include <QString>
#include <QStringList>

namespace conv {

// Folders that may hold the recogniser plug-in, most specific first.
QStringList pluginFolders(const QString &applicationFolder);

// Folders that may hold data such as "watermark/", most specific first.
QStringList dataFolders(const QString &applicationFolder);

// The first existing path of relativePath (e.g. "watermark/watermark_kor.pdf")
// below one of dataFolders(); empty when there is none.
QString findDataFile(const QString &applicationFolder, const QString &relativePath);

// Whether executableFolder lies inside the build tree this program was built in.
bool runsFromBuildTree(const QString &executableFolder);

} // namespace conv
