#pragma once
// The word-processing writer: saves a filled CDocModel as a .docx package.
//
//   CDocxWriter writer;
//   writer.Begin(pageCount, temporaryFolder);
//   per page: writer.SetPageSize(n, 300, w, h); AddPicture / AddTextFlow /
//             AddTable / AddTextBox ...; writer.FinishPage(n);
//   writer.Save("C:/out/a.docx");   // SaveSucceeded (1), 238 or 239
//
// Every page becomes one section of its own size. A page marked complete
// with FinishPage is written out at once (its part of word/document.xml,
// in a private folder inside the temporary folder) and leaves memory; Save
// copies those bytes into the part. The package is built part by part in
// the temporary folder and replaces the destination only when it is
// complete; a failed or cancelled save leaves the destination as it was.
// The stored pages go with the writer.

#include "DocModel.h"
#include "DocumentSave.h"

#include <memory>

class DocxStoredBody;

// SetStopCheck and SetProgress come with DocumentSaveHooks.
class CDocxWriter : public CDocModel, public DocumentSaveHooks
{
public:
    CDocxWriter();
    ~CDocxWriter() override;

    int Save(const QString &destination);

protected:
    PageStore StorePage(int pageIndex) override;

private:
    std::unique_ptr<DocxStoredBody> m_storedBody;
};
