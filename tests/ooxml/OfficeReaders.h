#pragma once
// The real readers a package must satisfy, run as tools when installed:
// LibreOffice (headless conversion to PDF with the import filter forced, so a
// package that would need repair is refused) and python-docx.

#include <QString>
#include <QStringList>

// Empty when the tool is there, else why the check cannot run.
QString libreOfficeMissing();
QString pythonDocxMissing();

struct ToolRun
{
    bool ok = false;
    QString output; // what the tool printed (stdout and stderr)
};

// Converts the document to a PDF in outFolder with the import filter forced
// ("MS Word 2007 XML", "Impress MS PowerPoint 2007 XML", ...); ok when the
// PDF was written. pdfPath receives its path.
ToolRun convertWithLibreOffice(const QString &document, const QString &importFilter, const QString &outFolder,
                               QString *pdfPath);
// Runs a program with its arguments, waiting up to four minutes.
ToolRun runProgram(const QString &program, const QStringList &arguments);
// Runs a Python script file (with Debian's interpreter) and its arguments.
ToolRun runPythonFile(const QString &scriptPath, const QStringList &arguments);
// Runs a Python script with the document path as its argument.
ToolRun runPython(const QString &script, const QString &document);
// The text of a PDF (pdftotext), and its page count (pdfinfo); -1 on failure.
QString pdfText(const QString &pdfPath);
int pdfPageCount(const QString &pdfPath);
