/*
 * Builds, fills and reads the fixed-size request records, and turns stored settings into option
 * values. Writers zero each field's unused tail, so readers can stop at the first NUL, and their
 * searches are bounded by the capacity.
 */
#include "ConvRecords.h"

#include <algorithm>
#include <cstring>

ConvFileInfo makeConvFileInfo(const QString &sourcePath)
{
    ConvFileInfo file;
    std::memset(&file, 0, sizeof file);
    setField(file.sourcePath, sourcePath);
    return file;
}

ConversionOptions makeConversionOptions()
{
    ConversionOptions options;
    std::memset(&options, 0, sizeof options);
    return options;
}

void setField(char16_t *field, int capacity, const QString &text)
{
    int units = std::min<int>(text.size(), capacity - 1);
    // With capacity 4, "ab" plus a surrogate pair would be cut at 3 units, ending on the high
    // half, so 2 are kept.
    if (units > 0 && units < text.size() && text.at(units - 1).isHighSurrogate())
        --units;
    std::memcpy(field, text.utf16(), sizeof(char16_t) * units);
    std::fill(field + units, field + capacity, u'\0');
}

void setField(char *field, int capacity, const QByteArray &bytes)
{
    const int count = std::min<int>(bytes.size(), capacity - 1);
    std::memcpy(field, bytes.constData(), count);
    // Clearing the whole tail, not just one terminator, removes a longer earlier value;
    // passwordIsEmpty() tests every byte.
    std::fill(field + count, field + capacity, '\0');
}

QString fieldText(const char16_t *field, int capacity)
{
    // With no NUL in the field, end is field + capacity and all units are returned.
    const char16_t *end = std::find(field, field + capacity, u'\0');
    return QString::fromUtf16(field, end - field);
}

QByteArray fieldBytes(const char *field, int capacity)
{
    const char *end = std::find(field, field + capacity, '\0');
    return QByteArray(field, end - field);
}

bool passwordIsEmpty(const ConvFileInfo &file)
{
    return std::all_of(std::begin(file.password), std::end(file.password),
                       [](char byte) { return byte == 0; });
}

QString imageFormatForSetting(int imageFormatType)
{
    static const char *const kFormats[] = {"jpg", "png", "bmp", "gif", "tiff"};
    if (imageFormatType < 0 || imageFormatType >= int(std::size(kFormats)))
        return QStringLiteral("jpg");
    return QString::fromLatin1(kFormats[imageFormatType]);
}

QByteArray documentLanguageForSetting(int documentLanguage)
{
    static const char *const kLanguages[] = {"eng", "chi_sim", "chi_tra", "jpn", "kor", "rus"};
    if (documentLanguage < 0 || documentLanguage >= int(std::size(kLanguages)))
        return QByteArrayLiteral("eng");
    return QByteArray(kLanguages[documentLanguage]);
}

bool isValidOutputFormat(int value)
{
    // value & (value - 1) drops the lowest set bit: 8 gives 0 and passes, 6 gives 4 and fails; 0
    // needs its own test.
    return value > 0 && value <= 128 && (value & (value - 1)) == 0;
}

OutputFormat outputFormatFromSetting(int value)
{
    return isValidOutputFormat(value) ? OutputFormat(value) : OutputFormat::Word;
}
