#pragma once
// Finds and loads the recogniser plug-in once per process: beside the
// executable (or in the given application folder) first, then in the build
// tree's plug-in folder.

#include "RecognizerPlugin.h"

#include <QString>

namespace ocr {

// The loaded plug-in, or null with the reason in *error.
const RecognizerPlugin *recognizerPlugin(const QString &applicationFolder, QString *error = nullptr);

} // namespace ocr
