#pragma once
// Moves a finished file over its destination in one step: afterwards the
// destination is either the new file or, when the move fails (the destination
// is locked, is a folder, or the volume refuses), still the previous file.
// A delete-then-rename would lose the previous file when the rename fails.

#include <QString>

// Flushes source to the disk and moves it over destination; false leaves both
// where they were.
bool MoveFileOver(const QString &source, const QString &destination);
