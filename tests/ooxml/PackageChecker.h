#pragma once
// Checks an Office package the way readers rely on it: a readable ZIP (also
// for the standard unzip tools), every XML part well-formed, a content type
// for every part, every override naming a part, every internal relationship
// target present and no relationship Id twice in one relationship part.

#include <QString>
#include <QStringList>

// One line per problem found; empty for a sound package.
QStringList packageProblems(const QString &packagePath);
