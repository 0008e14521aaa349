#pragma once
// Every persistent user setting of the desktop application, kept as public
// fields and read from / written to the platform's native settings store of
// the organization and application named at start-up. The field name is also
// the stored key; the type prefix tells the stored type.

#include <QString>

class EnvConfig {
public:
    EnvConfig() = default;
    virtual ~EnvConfig() = default;

    // Reads every stored field (a missing key keeps the default) and detects
    // the Office programs. Languages outside their range come back in range;
    // a document language never stored follows the interface language. False,
    // changing nothing, when the organization or application name is empty.
    virtual bool load();
    // Writes every stored field; false when the organization or application
    // name is empty (writing nothing) or the store could not be written.
    virtual bool save();

    unsigned int iSelectedFormat = 1;
    bool bApplyOCRInPDF = false;
    bool bApplyWatermark = false;
    bool bDstFolderType = false;
    QString sDstFolderPath;
    QString sLastOpenedFolder;
    int iProgramLanguage = 0;
    QString sWatermarkText = QStringLiteral("PDFVellix WATERMARK");
    int iWatermarkAngle = 315;
    float fWatermarkOpacity = 0.3f;
    bool bEachPageIntoExcelSheet = true;
    bool bCombineAllPagesIntoExcelSheet = false;
    bool bRetainWithoutFormatting = true;
    bool bRetainWithFormating = false;
    bool bRetainOnlyTableContent = false;
    bool bEachPageAnImage = true;
    bool bExtractAllImages = false;
    int iImageFormatType = 0;
    bool bIgnoreHyperLinks = false;
    bool bIgnoreImages = false;
    bool bTextImage2EPUB = true;
    bool bNoBookCover = true;
    QString sBookCoverFilePath;
    int iDocumentLanguage = 0;

    // Computed by load(), never stored.
    bool bWord2007 = false;
    bool bExcel2007 = false;
    bool bPowerPoint2007 = false;
    bool bWordAny = false;
    bool bExcelAny = false;
    bool bPowerPointAny = false;

private:
    template <typename Visitor> void visitStored(Visitor &&visit);
    void detectOffice();
};
