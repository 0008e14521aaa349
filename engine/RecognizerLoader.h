#pragma once
// Finds and loads the recogniser plug-in once per process from the plug-in
// folders of DataFolders.h: beside the executable (or in the given
// application folder), the installed library folder, then the build tree's.

#include "RecognizerPlugin.h"

#include <QString>

namespace ocr {

// The loaded plug-in, or null with the reason in *error.
const RecognizerPlugin *recognizerPlugin(const QString &applicationFolder, QString *error = nullptr);

} // namespace ocr
