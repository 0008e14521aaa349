#pragma once
// The two flat records that carry one file's conversion request from the
// user interface (or the CLI) to the worker. They hold no pointers so the
// worker can take byte copies; every text field is a fixed, NUL-terminated
// array and the setters below never let a string overflow it.

#include <QString>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

enum class OutputFormat : std::uint8_t {
    Word = 1,
    Excel = 2,
    Image = 4,
    PowerPoint = 8,
    Html = 16,
    Epub = 32,
    Text = 64,
    Ocr = 128,
};

enum class FileStatus : std::uint8_t {
    Unset = 0,
    Ready = 1,
    Waiting = 2,
    Skipped = 3,
    Error = 4,
    FileNotExist = 5,
    Stopped = 6,
    Converted = 7,
};

enum ConvResult : std::int32_t {
    ConvRunning = 0,
    ConvSkipped = 1,
    ConvFailed = 2,
    ConvCannotOpen = 3,
    ConvStopped = 4,
    ConvSucceeded = 5,
};

constexpr int kPathUnits = 1024;

struct ConvFileInfo {
    char16_t outputName[kPathUnits];
    char16_t sourcePath[kPathUnits];
    char16_t outputPath[kPathUnits];
    std::uint8_t needsPassword;
    char password[1024];
    std::int32_t pageCount;
    char pageRange[1024];
    std::uint8_t status;
    std::uint8_t convertedFormat;
    std::uint8_t format;
};

struct ConversionOptions {
    std::uint8_t applyOCRInPDF;
    std::uint8_t applyWatermark;
    char16_t watermarkText[1025];
    std::int32_t watermarkAngle;
    float watermarkOpacity;
    std::uint8_t eachPageIntoExcelSheet;
    std::uint8_t retainWithoutFormatting;
    std::uint8_t retainOnlyTableContent;
    std::uint8_t eachPageAnImage;
    char16_t imageFormat[kPathUnits];
    std::uint8_t ignoreHyperLinks;
    std::uint8_t ignoreImages;
    std::uint8_t textImage2EPUB;
    std::uint8_t noBookCover;
    char16_t bookCoverFilePath[kPathUnits];
    char documentLanguage[1024];
};

// The layouts are part of the contract between the window and the worker.
static_assert(offsetof(ConvFileInfo, needsPassword) == 6144);
static_assert(offsetof(ConvFileInfo, password) == 6145);
static_assert(offsetof(ConvFileInfo, pageCount) == 7172);
static_assert(offsetof(ConvFileInfo, pageRange) == 7176);
static_assert(offsetof(ConvFileInfo, format) == 8202);
static_assert(sizeof(ConvFileInfo) == 8204);
static_assert(offsetof(ConversionOptions, watermarkAngle) == 2052);
static_assert(offsetof(ConversionOptions, imageFormat) == 2064);
static_assert(offsetof(ConversionOptions, bookCoverFilePath) == 4116);
static_assert(offsetof(ConversionOptions, documentLanguage) == 6164);
static_assert(sizeof(ConversionOptions) == 7188);

// Zero-filled records, as a freshly added row or a fresh options record starts.
ConvFileInfo makeConvFileInfo(const QString &sourcePath = QString());
ConversionOptions makeConversionOptions();

// Store a string into a fixed field: at most capacity - 1 units, always
// NUL-terminated; a surrogate pair is never cut in half.
void setField(char16_t *field, int capacity, const QString &text);
void setField(char *field, int capacity, const QByteArray &bytes);
template <int N> void setField(char16_t (&field)[N], const QString &text) { setField(field, N, text); }
template <int N> void setField(char (&field)[N], const QByteArray &bytes) { setField(field, N, bytes); }

QString fieldText(const char16_t *field, int capacity);
QByteArray fieldBytes(const char *field, int capacity);
template <int N> QString fieldText(const char16_t (&field)[N]) { return fieldText(field, N); }
template <int N> QByteArray fieldBytes(const char (&field)[N]) { return fieldBytes(field, N); }

// True when all bytes of the password field are zero (no password given).
bool passwordIsEmpty(const ConvFileInfo &file);

// Settings indices to option values; out-of-range indices give the defaults.
QString imageFormatForSetting(int imageFormatType);          // 0 jpg, 1 png, 2 bmp, 3 gif, 4 tiff
QByteArray documentLanguageForSetting(int documentLanguage); // 1 chi_sim ... 5 rus, else eng

// A stored iSelectedFormat value as a format; anything that is not one of the
// eight single bits selects Word.
OutputFormat outputFormatFromSetting(int value);
bool isValidOutputFormat(int value);
