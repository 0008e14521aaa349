#pragma once
// Every app test runs against a private settings store and a private
// temporary folder, created by main() before any test.

#include <QString>

class EnvConfig;

namespace apptest {

// The folder that QSettings and QDir::tempPath() point into for this run.
QString sandbox();
// Empties the settings store.
void clearSettings();

// Stores the interface language and loads the settings with its catalogues
// for as long as it lives; the source texts return when it goes.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(int language);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // Null when the settings could not be loaded.
    EnvConfig *config() const;

private:
    bool m_loaded = false;
};

} // namespace apptest
