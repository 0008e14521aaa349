#pragma once
// The ZIP container of the packages, written through QuaZip.
//
// A standard archive: one local header per entry in the order added, CRC-32
// per entry, a central directory at the end, no encryption, no folder entries
// and no data descriptors (some Office readers stumble over them). Entries are
// deflated except those whose names end in an extension of an already
// compressed format, which are stored.

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
class QuaZip;

class ZipArchiveWriter
{
public:
    ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter &) = delete;
    ZipArchiveWriter &operator=(const ZipArchiveWriter &) = delete;
    ~ZipArchiveWriter();

    bool Create(const QString &zipPath);
    bool AddBytes(const QString &entryName, const QByteArray &bytes);
    // An entry stored uncompressed whatever its name (the "mimetype" entry
    // that opens an EPUB book, which readers look for at a fixed offset).
    bool AddStoredBytes(const QString &entryName, const QByteArray &bytes);
    bool AddFile(const QString &entryName, const QString &sourcePath);
    // Writes the central directory; false when any entry or the close failed.
    bool Close();

    // True for names ending in ".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj",
    // ".gz" or ".tgz" (letter case ignored).
    static bool IsStoredName(const QString &entryName);
    // Backslashes become forward slashes.
    static QString EntryName(const QString &partName);
    // Whether a written archive ends with a complete end record whose
    // central directory lies right before it (a cut archive does not).
    static bool HasEndRecord(const QString &zipPath);

private:
    template <typename Feed>
    bool AddEntry(const QString &entryName, bool stored, Feed feed);

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QuaZip> m_zip;
    bool m_failed = false;
};
