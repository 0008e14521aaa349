#pragma once
// The output of one format for one file, for formats whose output is more
// than a text stream (a package, a folder of pages, a book). The Converter
// creates one from the format's registered factory when a file starts and
// drives it: begin once, convertPage for every selected page in order,
// then finish to complete the output or abandon to remove whatever begin
// and the pages started. A driver writes under temporary names and commits
// only in finish, so a failed or stopped file leaves no partial output and
// a previous file of the same name untouched.

#include "ConvRecords.h"

#include <memory>

class Converter;

class OutputDriver {
public:
    virtual ~OutputDriver() = default;

    virtual bool begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &options) = 0;
    virtual bool convertPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                             const ConversionOptions &options) = 0;
    virtual bool finish(Converter &converter, const ConvFileInfo &file) = 0;
    virtual void abandon(Converter &converter, const ConvFileInfo &file) = 0;
};

using OutputDriverFactory = std::unique_ptr<OutputDriver> (*)();
