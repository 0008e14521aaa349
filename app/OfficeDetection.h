#pragma once
// Which Office programs can open the documents we write. On Windows the
// registry keys of Office 2003 (11.0), 2007 (12.0) and 2010 (14.0) tell; on
// other desktops an application registered for the document's MIME type
// plays the part of the modern Office, and one registered for the old binary
// format (.doc) the part of Office 2003 Word.

#include <QString>
#include <QStringList>

struct OfficePrograms {
    bool word2007 = false;
    bool wordAny = false;
    bool excel2007 = false;
    bool powerPoint2007 = false;
};

OfficePrograms detectOfficePrograms();

namespace office {

extern const char kDocxMime[];
extern const char kXlsxMime[];
extern const char kPptxMime[];
extern const char kDocMime[];

// Freedesktop registration: true when a "*.desktop" file below one of the
// application folders lists the MIME type in its MimeType key, or a
// "mimeapps.list" in one of the configuration folders names a default or
// added application for it (and does not remove it again).
bool hasRegisteredApplication(const QString &mimeType, const QStringList &applicationFolders,
                              const QStringList &configFolders);

} // namespace office
