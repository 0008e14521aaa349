#pragma once
// Output names for sources whose names are not text in the locale's
// encoding ("latin1-\xe9t\xe9.pdf" in a UTF-8 locale). Qt decodes such a
// name with replacement characters, so the output is first written under
// the decoded name ("latin1-\uFFFDt\uFFFD.txt"); once complete it is given
// the source's own bytes ("latin1-\xe9t\xe9.txt"), as a byte-oriented tool
// would name it.

#include "OutputNaming.h"

#include <QByteArray>
#include <QString>

namespace cli {

// The output name that keeps the source's bytes: the bytes of the source's
// file name up to its last '.', followed by what the decoded output name
// adds after the decoded base name (".txt", " (1).txt", "_imgs").
// Empty when the decoded name does not start with the decoded base name.
QByteArray outputNameFromSourceBytes(const QByteArray &sourceBytes, const QString &decodedSource,
                                     const QString &decodedOutputName);

// Renames the completed output to the name above, never replacing an
// existing file. Returns the path the output has now, as bytes.
QByteArray keepSourceNameBytes(const QByteArray &sourceBytes, const QString &decodedSource,
                               const OutputTarget &target);

} // namespace cli
