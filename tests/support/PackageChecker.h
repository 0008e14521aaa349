#pragma once
// Checks a written package the way a strict reader would, independently of
// the code that wrote it, and lists what is wrong:
//   - the ZIP container: end record, central directory, every local header
//     agreeing with its central entry, stored or deflated data whose size
//     and CRC-32 match, no encryption, no folder entries, no duplicate names;
//   - every XML part (".xml", ".rels" and XML content types) is well-formed
//     and valid UTF-8;
//   - every part has a content type (an Override or a Default for its
//     extension, letter case ignored) in "[Content_Types].xml";
//   - every internal relationship target exists, and every relationship has
//     an Id unique in its part and a non-empty Type;
//   - for an EPUB book (an archive with "mimetype") instead of the last
//     three: "mimetype" first, stored and holding application/epub+zip,
//     META-INF/container.xml naming a package document that exists, every
//     manifest item present, every XML, OPF, NCX and XHTML part sound.
// An empty list means the package passed. Use it on every package a test
// writes:  EXPECT_EQ(checkPackage(path), QStringList());

#include <QString>
#include <QStringList>

QStringList checkPackage(const QString &path);

