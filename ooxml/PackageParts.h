#pragma once
// The parts every Office package carries: the package relationships, the
// document properties and the content-type list, for the three formats, and
// the helpers that write one XML part and one relationship part.

#include "BArray.h"

#include <QString>
#include <QStringList>

#include <functional>

class CBrXmlPackage;
class CBrXmlWriter;
class CXmlRelItemArray;

enum class PackageFormat { Word, Spreadsheet, Presentation };

// Adds the part, lets build fill the writer's tree, flushes and closes the
// part; false when any step failed.
bool WriteXmlPart(CBrXmlPackage &package, CBrXmlWriter &writer, const char *partName,
                  const std::function<bool(CBrXmlWriter &)> &build);

// The same into a file of its own, for a part written before its package
// exists (a stored page); the package takes the file with AddFilePart.
bool WriteXmlFile(const QString &path, CBrXmlWriter &writer, const std::function<bool(CBrXmlWriter &)> &build);

// The relationship part named by the list; internalTargetMode writes
// TargetMode "Internal" on the relationships that are not external.
bool WriteRelationshipsPart(CBrXmlPackage &package, CBrXmlWriter &writer, const CXmlRelItemArray &relations,
                            bool internalTargetMode = false);
// The same into a file of its own.
bool WriteRelationshipsFile(const QString &path, CBrXmlWriter &writer, const CXmlRelItemArray &relations,
                            bool internalTargetMode = false);

// "_rels/.rels"
bool WritePackageRelationships(CBrXmlPackage &package, CBrXmlWriter &writer, PackageFormat format);
// "docProps/core.xml"
bool WriteCoreProperties(CBrXmlPackage &package, CBrXmlWriter &writer, PackageFormat format);
// "docProps/app.xml"
bool WriteWordAppProperties(CBrXmlPackage &package, CBrXmlWriter &writer, int pageCount);
bool WriteSheetAppProperties(CBrXmlPackage &package, CBrXmlWriter &writer, const QStringList &sheetNames);
bool WritePresentationAppProperties(CBrXmlPackage &package, CBrXmlWriter &writer);
// "docProps/custom.xml" (word processing only)
bool WriteCustomProperties(CBrXmlPackage &package, CBrXmlWriter &writer);

// "[Content_Types].xml", always the last part added. The picture Defaults
// come from the extensions of the media parts already in the package
// ("word/media/fImage1.jpg" gives "jpg"), so every picture part has its
// content type whatever its name says: Word lists them by picture type in
// the order jpeg, png, gif, wmf, emf, tiff, pict, bmp; presentations and
// workbooks in the order their parts were added.
bool WriteWordContentTypes(CBrXmlPackage &package, CBrXmlWriter &writer, const CXmlRelItemArray &documentRelations);
bool WritePresentationContentTypes(CBrXmlPackage &package, CBrXmlWriter &writer, int layoutCount, int masterCount,
                                   const BArray<int> &slideNumbers);
bool WriteSheetContentTypes(CBrXmlPackage &package, CBrXmlWriter &writer, int sheetCount);
