#pragma once
// Names of the files a crash leaves beside the log and that the crash report
// sends.

#include <QString>

namespace diagnostics {

inline const char kDumpFileName[] = "dumpfile.dmp";
inline const char kProgramStateFileName[] = "programState.txt";
inline const char kUserDescriptionFileName[] = "userDesc.txt";
inline const char kUserInfoFileName[] = "userinfo.txt";
inline const char kLogFileName[] = "log.txt";
// The program that starts the application again after a crash; it lives
// beside the executable.
inline const char kRestarterName[] = "ZoVoderEvuvariru";

// The edition identifier with every "." turned into "-", then "_.zip":
// "PDF_KORVALT_CN_131115" gives "PDF_KORVALT_CN_131115_.zip".
QString reportArchiveName(const QString &editionIdentifier);

} // namespace diagnostics
