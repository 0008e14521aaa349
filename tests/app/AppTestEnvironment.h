#pragma once
// Every app test runs against a private settings store and a private
// temporary folder, created by main() before any test.

#include <QString>

namespace apptest {

// The folder that QSettings and QDir::tempPath() point into for this run.
QString sandbox();
// Empties the settings store.
void clearSettings();

} // namespace apptest
