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

#include <functional>

class CDocxWriter : public CDocModel
{
public:
    // Polled before each page is written; true cancels the save.
    void SetStopCheck(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }
    // Receives the share (0..1) of the pages written so far.
    void SetProgress(std::function<void(double)> progress) { m_progress = std::move(progress); }

    int Save(const QString &destination);

private:
    std::function<bool()> m_stopRequested;
    std::function<void(double)> m_progress;
};
