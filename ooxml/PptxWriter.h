#pragma once
// The presentation writer: saves a filled CDocModel as a .pptx package, one
// slide per page, with the same builder operations and save protocol as the
// word-processing writer, so a driver switches between the two by type:
//
//   CPptxWriter writer;
//   writer.Begin(pageCount, temporaryFolder);
//   per page: writer.SetPageSize(n, 300, w, h);
//             AddPicture (the page background first, behind the text) /
//             AddTextFlow / AddTextBox / AddTable ...; writer.FinishPage(n);
//   writer.Save("C:/out/a.pptx");   // SaveSucceeded (1), 238 or 239
//
// The slide size is the largest page width and the largest page height.
// Every slide uses the Blank layout of the one slide master; the page's
// first picture, when it lies behind the text on a page as large as the
// slide, becomes the slide background. A page marked complete with
// FinishPage is written out at once as its slide part and the slide's
// relationships (in a private folder inside the temporary folder) and
// leaves memory; Save takes those files into the package. The package is
// built in the temporary folder and replaces the destination only when it
// is complete; a failed or cancelled save leaves the destination as it was.
// The stored slides go with the writer.

#include "DocModel.h"
#include "DocumentSave.h"

#include <memory>

class PptxStoredSlides;

// SetStopCheck and SetProgress come with DocumentSaveHooks.
class CPptxWriter : public CDocModel, public DocumentSaveHooks
{
public:
    static constexpr int MinimumSlideLineStep = 10; // twips

    CPptxWriter();
    ~CPptxWriter() override;

    int Save(const QString &destination);

protected:
    PageStore StorePage(int pageIndex) override;

private:
    std::unique_ptr<PptxStoredSlides> m_storedSlides;
};
