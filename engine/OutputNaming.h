#pragma once
// Where a conversion writes: the destination folder, the output name made
// unique in that folder, and the full output path handed to the engine.
// Shared by the main window and the CLI.

#include "ConvRecords.h"

#include <QString>

// The ending a format adds to the source's base name: ".docx", "_imgs", ...
QString outputEnding(OutputFormat format);

// Image and Html write a folder; the other formats a single file.
bool outputIsFolder(OutputFormat format);

// The destination folder: the source's own folder when sameFolder is set,
// else the chosen folder; an absolute path with forward slashes.
QString destinationFolder(const QString &sourcePath, bool sameFolder, const QString &chosenFolder);

struct OutputTarget {
    QString name; // output file or folder name without its folder
    QString path; // folder, separator and name, in native separators
};

// The source's complete base name plus the format's ending, made unique in
// the folder: A.docx, then A (1).docx, A (2).docx; A_imgs, A_imgs (1), ...
// Nothing is created on disk.
OutputTarget uniqueOutputTarget(const QString &folder, const QString &sourcePath, OutputFormat format);

// Creates the folder with its parents when it is missing; false when that fails.
bool ensureFolder(const QString &folder);

// The whole naming step: the unique target in the folder (which must
// exist), reserved on disk so nobody else takes the name while we convert:
// an empty file created exclusively, or for folder formats the output folder
// itself. The engine fills a reserved file through a temporary file renamed
// over it. False with an empty target (and the reason in error) when no
// name can be reserved or the path does not fit the file record.
bool prepareOutputTarget(const QString &folder, const QString &sourcePath, OutputFormat format,
                         OutputTarget &target, QString *error = nullptr);

// Gives a reservation back after a failed or stopped file: removes the file
// if it is still empty, or the folder if it is still empty.
void releaseOutputTarget(const OutputTarget &target);

// For a process that must end before its conversion could wind down: removes
// what the writers leave beside a target while it is being made (temporary
// files ".NAME.part-*", ".NAME.qbk-*", "NAME.qbk", "NAME.qbk.qbk", a staging
// folder ".NAME-*") and then releases the reservation. A link is never
// followed, and one where a staging folder would be is left alone; a
// finished output of that name is kept.
void removeUnfinishedOutput(const OutputTarget &target);

// Stores the target into the file record.
void applyOutputTarget(ConvFileInfo &file, const OutputTarget &target);
