#pragma once
// The word-processing writer: saves a filled CDocModel as a .docx package.
//
//   CDocxWriter writer;
//   writer.Begin(pageCount, temporaryFolder);
//   per page: writer.SetPageSize(n, 300, w, h); AddPicture / AddTextFlow /
//             AddTable / AddTextBox ...
//   writer.Save("C:/out/a.docx");   // SaveSucceeded (1), 238 or 239
//
// Every page becomes one section of its own size. The package is built part
// by part in the temporary folder and replaces the destination only when it
// is complete; a failed or cancelled save leaves the destination as it was.

#include "DocModel.h"
#include "DocumentSave.h"

// SetStopCheck and SetProgress come with DocumentSaveHooks.
class CDocxWriter : public CDocModel, public DocumentSaveHooks
{
public:
    int Save(const QString &destination);
};
