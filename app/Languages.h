#pragma once
// The user-interface languages: index 0..12 as stored in iProgramLanguage.
// Each has a display name, a translation catalogue in the resource bundle,
// an "offered" flag (listed in the options dialog and applied at once) and
// the pages of the maker's national web site.

#include <QString>

namespace lang {

constexpr int kLanguageCount = 13;
constexpr int kJapanese = 2;
constexpr int kGerman = 5;

// The recogniser's document languages, in the order of iDocumentLanguage:
// English, Simplified Chinese, Traditional Chinese, Japanese, Korean, Russian.
constexpr int kOcrLanguageCount = 6;
// The document language that matches an interface language; English for
// the interface languages the recogniser list does not hold.
int ocrLanguageFor(int programLanguage);

// "UNKONWN" outside 0..12.
QString displayName(int index);
// "pdfvellix_xx.qm"; empty outside 0..12.
QString catalogueName(int index);
// The locale of the language, e.g. "de" or "zh_CN", for Qt's own catalogue
// ("qtbase_" + locale) of its standard buttons and dialogs; "en" outside
// 0..12.
QString localeName(int index);
bool isOffered(int index);
// Listed in the options dialog and applied at once: the offered languages and
// English, the source texts, so a user can always return to it.
bool isSelectable(int index);
QString supportPagePath(int index);

// Base address of the language's national site; the default site for a
// language without a site of its own.
QString homePage(int index);
QString supportPage(int index);
QString contactPage(int index);
QString supportChatPage();

// The whole edition identifier, and its fourth "_"-separated field (the build
// date shown as the version), or "UNKNOW_VERSION" when it has not four fields.
QString editionIdentifier();
QString editionVersion(const QString &edition);

} // namespace lang
