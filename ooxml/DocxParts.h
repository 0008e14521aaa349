#pragma once
// The parts of a word-processing package, one writer function per part; used
// by CDocxWriter::Save only.

#include <functional>

class CBrXmlElement;
class CBrXmlPackage;
class CBrXmlWriter;
class CDocModel;
class CDocPicture;
class CXmlRelItemArray;
template <typename T>
class BArray;

struct DocxBodyHooks
{
    std::function<bool()> stopRequested; // may be empty
    std::function<void(double)> progress; // may be empty
};

// "word/document.xml", streamed page by page. Every picture placed gets a
// relationship in relations and is appended to pictures, in order.
bool WriteDocxDocument(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model,
                       CXmlRelItemArray &relations, BArray<const CDocPicture *> &pictures,
                       const DocxBodyHooks &hooks);
// "word/styles.xml"
bool WriteDocxStyles(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model);
// "word/fontTable.xml"
bool WriteDocxFontTable(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model);
// "word/settings.xml"
bool WriteDocxSettings(CBrXmlPackage &package, CBrXmlWriter &writer);
// "word/webSettings.xml"
bool WriteDocxWebSettings(CBrXmlPackage &package, CBrXmlWriter &writer);

// Names of the border style and shading pattern codes of paragraph attributes.
const char *DocxBorderStyleName(int code);
const char *DocxShadingPatternName(int pattern, int alpha);

// Small element helpers the part writers share.
void AddWordValue(CBrXmlElement *parent, const char *name, const char *value); // <name w:val="value" />
void AddWordValue(CBrXmlElement *parent, const char *name, int value);
// top, left, bottom, right, insideH and insideV, each without a rule.
void AddNoTableBorders(CBrXmlElement *tblPr);
