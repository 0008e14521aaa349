#pragma once
// Writes the DrawingML model into the XML tree of a part, in one of two
// flavours that choose the element prefixes:
//   Presentation ("p:"): slide shapes, pictures and graphic frames;
//   Picture ("pic:"):    the pictures of a word-processing document, where
//                        pic:pic carries its own xmlns:pic and the frame
//                        around it (wp:anchor) is the caller's.
//
// Example, a CBrDMLPicture with id 1, name "Picture 2", blipId "rId5",
// extent 100 x 50 EMU, written in the Picture flavour under a:graphicData:
//   <pic:pic xmlns:pic="...drawingml/2006/picture">
//     <pic:nvPicPr><pic:cNvPr id="1" name="Picture 2" />
//       <pic:cNvPicPr><a:picLocks noChangeAspect="1" noChangeArrowheads="1" /></pic:cNvPicPr></pic:nvPicPr>
//     <pic:blipFill><a:blip r:embed="rId5" /><a:stretch><a:fillRect /></a:stretch></pic:blipFill>
//     <pic:spPr><a:xfrm><a:off x="0" y="0" /><a:ext cx="100" cy="50" /></a:xfrm>
//       <a:prstGeom prst="rect"><a:avLst /></a:prstGeom><a:noFill /></pic:spPr></pic:pic>
// (on one line). Values of -1 leave their attribute out.

#include "BArray.h"
#include "BrBase.h"
#include "DrawingML.h"

#include <cstdint>

class CBrXmlElement;
class CBrXmlPackage;
class CBrXmlWriter;

enum class DmlFlavour : std::uint8_t { Picture = 1, Presentation = 3 };

class CBrDMLWriter : public BrBase
{
public:
    CBrDMLWriter(CBrXmlWriter &xml, CBrXmlPackage *package, DmlFlavour flavour);

    // p:sp with its non-visual part, shape properties and text body; null in
    // the Picture flavour, which has no shapes.
    CBrXmlElement *WriteShape(CBrXmlElement *parent, const CBrDMLShape &shape);
    // pic:pic or p:pic.
    CBrXmlElement *WritePicture(CBrXmlElement *parent, const CBrDMLPicture &picture);
    // p:graphicFrame with a:graphic, or in the Picture flavour a:graphic
    // alone; returns the a:graphicData element the caller fills.
    CBrXmlElement *WriteGraphicFrame(CBrXmlElement *parent, const CBrDMLGraphicData &frame);
    // p:txBody (or the element named) with a:bodyPr, a:lstStyle and the
    // paragraphs of the shape.
    CBrXmlElement *WriteTextBody(CBrXmlElement *parent, const CBrDMLShape &shape, const char *elementName = nullptr);
    // Adds each picture file to the package under its part name; the files
    // are removed from the temporary folder once zipped. False when a part
    // cannot be added or there is no package.
    bool AddPictureParts(const BArray<DMLImgInfo *> &pictures);

private:
    QByteArray Name(const char *localName) const;
    CBrXmlElement *Child(CBrXmlElement *parent, const char *localName, bool empty = false) const;
    void WriteNonVisualProperties(CBrXmlElement *parent, const CBrDMLShape &shape) const;
    void WriteApplicationProperties(CBrXmlElement *parent, const CBrDMLShape &shape) const;
    void WriteShapeProperties(CBrXmlElement *parent, const CBrDMLShape &shape) const;
    void WriteBlipFill(CBrXmlElement *parent, const CBrDMLPicture &picture) const;

    CBrXmlWriter &m_xml;
    CBrXmlPackage *m_package;
    DmlFlavour m_flavour;
};
