/*
 * Turns the DrawingML model into elements below a parent the caller supplies; the model is only
 * read. Free functions build the a: elements, which are the same in both flavours, and the class
 * methods add the wrappers whose prefix depends on the flavour. Control runs from the wrapper down
 * through transform, geometry, fill, line and text, adding children in the order the schema
 * demands, so the calls must not be rearranged. The methods that build a tree return an element
 * the caller can go on filling, or null if nothing was written. Picture bytes go separately,
 * straight into the package.
 */
#include "DrawingMLWriter.h"

#include "BrXmlElement.h"
#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "OoxmlNames.h"

namespace {

// ---------------------------------------------------------------------------
// Attributes

void addOptional(CBrXmlElement *element, const char *name, std::int32_t value)
{
    // Only -1 means not given. A zero is written, so an inset of 0 becomes lIns="0" and does not
    // fall back to the reader's default.
    if (value != -1)
        element->AddAttribute(name, value);
}

void addOptional(CBrXmlElement *element, const char *name, const QByteArray &value)
{
    if (!value.isEmpty())
        element->AddAttribute(name, value.constData());
}

void addFlag(CBrXmlElement *element, const char *name, bool set)
{
    if (set)
        element->AddAttribute(name, "1");
}

void addWide(CBrXmlElement *element, const char *name, std::int64_t value)
{
    // Written as decimal text so that 64-bit offsets and path sizes keep all their digits.
    element->AddAttribute(name, QByteArray::number(static_cast<qlonglong>(value)).constData());
}

// ---------------------------------------------------------------------------
// Colours, fill and line

// a:solidFill/a:srgbClr val="RRGGBB"
void writeSolidFill(CBrXmlElement *parent, std::int32_t color)
{
    // The mask keeps the 24 colour bits. Red is 0x0000FF in the model and comes out as FF0000.
    parent->AddChild("a:solidFill")
        ->AddChild("a:srgbClr", true)
        ->AddColorAttribute("val", static_cast<std::uint32_t>(color) & 0xFFFFFFu);
}

// a:noFill for -1, else a:solidFill.
void writeFill(CBrXmlElement *parent, std::int32_t color)
{
    // This test has to come before the mask in writeSolidFill: masked, -1 would become 0xFFFFFF
    // and be painted white.
    if (color == -1)
        parent->AddChild("a:noFill", true);
    else
        writeSolidFill(parent, color);
}

// a:ln [w] with a:noFill or a:solidFill inside.
void writeLine(CBrXmlElement *parent, std::int32_t width, std::int32_t color)
{
    // A colour of -1 still writes a:ln, with a:noFill inside. That states that there is no
    // outline, whereas leaving a:ln out lets a style supply one.
    CBrXmlElement *line = parent->AddChild("a:ln");
    addOptional(line, "w", width);
    writeFill(line, color);
}

// ---------------------------------------------------------------------------
// Transform and geometry

void writeOffset(CBrXmlElement *parent, const char *name, std::int64_t x, std::int64_t y)
{
    CBrXmlElement *offset = parent->AddChild(name, true);
    addWide(offset, "x", x);
    addWide(offset, "y", y);
}

void writeExtent(CBrXmlElement *parent, const char *name, std::int64_t cx, std::int64_t cy)
{
    CBrXmlElement *extent = parent->AddChild(name, true);
    addWide(extent, "cx", cx);
    addWide(extent, "cy", cy);
}

// a:xfrm (or p:xfrm of a graphic frame) with a:off and a:ext.
void writeTransform(CBrXmlElement *parent, const CBrDMLTransform &transform, const char *name = "a:xfrm")
{
    // The rotation is in 60000ths of a degree, so a quarter turn is 90 x 60000 = 5400000.
    CBrXmlElement *xfrm = parent->AddChild(name);
    if (transform.rotation != 0)
        xfrm->AddAttribute("rot", transform.rotation);
    addFlag(xfrm, "flipH", transform.flipH);
    addFlag(xfrm, "flipV", transform.flipV);
    writeOffset(xfrm, "a:off", transform.x, transform.y);
    writeExtent(xfrm, "a:ext", transform.cx, transform.cy);
}

// a:avLst with one a:gd per adjust value.
void writeAdjustValues(CBrXmlElement *parent, const BArray<CBrDMLShapeAdjustValue *> &values)
{
    // The second argument of AddChild marks an element that will have no children. The list itself
    // is written even when there are no adjust values.
    CBrXmlElement *list = parent->AddChild("a:avLst", values.GetSize() == 0);
    for (int i = 0; i < values.GetSize(); ++i) {
        CBrXmlElement *guide = list->AddChild("a:gd", true);
        guide->AddAttribute("name", values[i]->name.constData());
        guide->AddAttribute("fmla", values[i]->formula.constData());
    }
}

void writePresetGeometry(CBrXmlElement *parent, const CBrDMLShape &shape)
{
    CBrXmlElement *geometry = parent->AddChild("a:prstGeom");
    geometry->AddAttribute("prst", shape.preset.constData());
    writeAdjustValues(geometry, shape.adjustValues);
}

void writePoint(CBrXmlElement *parent, const BPoint *point)
{
    CBrXmlElement *pt = parent->AddChild("a:pt", true);
    pt->AddAttribute("x", point->x);
    pt->AddAttribute("y", point->y);
}

void writePathCommand(CBrXmlElement *parent, const CBrDMLPathChildItem &item)
{
    // Indexed by the Command enumeration, so the names must stay in its order, from MoveTo at 0 to
    // Close at 3.
    static const char *const names[] = {"a:moveTo", "a:lnTo", "a:cubicBezTo", "a:close"};
    CBrXmlElement *command = parent->AddChild(names[item.command], item.command == CBrDMLPathChildItem::Close);
    if (item.command == CBrDMLPathChildItem::Close)
        return;
    // Points go out in stored order and are not counted here. Whoever fills the item must give one
    // for a move or line and three for a Bezier curve: two control points, then the end point.
    for (int i = 0; i < item.points.GetSize(); ++i)
        writePoint(command, item.points[i]);
}

void writePath(CBrXmlElement *parent, const CBrDMLShapePath &path)
{
    CBrXmlElement *element = parent->AddChild("a:path");
    // Width and height set the scale for the points: in a path of 100 by 100, the point 50,50 is
    // the middle of the shape at any size.
    addWide(element, "w", path.width);
    addWide(element, "h", path.height);
    for (int i = 0; i < path.items.GetSize(); ++i)
        writePathCommand(element, *path.items[i]);
}

// a:custGeom: the paths of the shape with the whole shape as text rectangle.
void writeCustomGeometry(CBrXmlElement *parent, const CBrDMLShape &shape)
{
    CBrXmlElement *geometry = parent->AddChild("a:custGeom");
    writeAdjustValues(geometry, shape.adjustValues);
    geometry->AddChild("a:gdLst", true);
    geometry->AddChild("a:ahLst", true);
    geometry->AddChild("a:cxnLst", true);
    CBrXmlElement *rect = geometry->AddChild("a:rect", true);
    // These values are the names of built-in guides for the shape's edges, not numbers, so the
    // text rectangle follows the shape when it is resized.
    rect->AddAttribute("l", "l");
    rect->AddAttribute("t", "t");
    rect->AddAttribute("r", "r");
    rect->AddAttribute("b", "b");
    CBrXmlElement *paths = geometry->AddChild("a:pathLst");
    for (int i = 0; i < shape.paths.GetSize(); ++i)
        writePath(paths, *shape.paths[i]);
}

// ---------------------------------------------------------------------------
// Text

void writeRunProperties(CBrXmlElement *parent, const char *name, const CBrDMLTextRunPro &pro)
{
    // Must name the same conditions as the child elements added below. A new child that is not
    // listed here would be added to an element already marked as empty.
    const bool hasChildren = pro.color != -1 || !pro.latinTypeface.isEmpty() || !pro.eastAsianTypeface.isEmpty();
    CBrXmlElement *element = parent->AddChild(name, !hasChildren);
    addOptional(element, "lang", pro.language);
    addOptional(element, "altLang", pro.alternativeLanguage);
    addOptional(element, "sz", pro.size);
    addOptional(element, "u", pro.underline);
    addFlag(element, "i", pro.italic);
    addFlag(element, "b", pro.bold);
    addOptional(element, "strike", pro.strike);
    // Zero stands for not given here, since -1 is a real value: text tightened by a hundredth of a
    // point. addOptional would drop it.
    if (pro.spacing != 0)
        element->AddAttribute("spc", pro.spacing);
    // Positive values raise the text and negative ones lower it; a rise of 30 percent is 30000.
    if (pro.baseline != 0)
        element->AddAttribute("baseline", pro.baseline);
    if (pro.dirty) {
        element->AddAttribute("dirty", "0");
        element->AddAttribute("smtClean", "0");
    }
    if (pro.color != -1)
        writeSolidFill(element, pro.color);
    if (!pro.latinTypeface.isEmpty())
        element->AddChild("a:latin", true)->AddAttribute("typeface", pro.latinTypeface);
    if (!pro.eastAsianTypeface.isEmpty())
        element->AddChild("a:ea", true)->AddAttribute("typeface", pro.eastAsianTypeface);
}

void writeRun(CBrXmlElement *parent, const CBrDMLTextRun &run)
{
    CBrXmlElement *element = parent->AddChild("a:r");
    // The properties element is written even if nothing in it is set, and it has to precede the
    // text.
    writeRunProperties(element, "a:rPr", run.properties);
    element->AddChild("a:t")->SetText(run.text);
}

bool hasParagraphProperties(const CBrDMLParagraphPro &pro)
{
    // Has to cover every field that writeParagraphProperties writes. A field missing here would be
    // lost whenever it is the only one set.
    return pro.level != -1 || pro.marginLeft != -1 || pro.indent > 0 || !pro.alignment.isEmpty() ||
           pro.defaultTabSize != -1 || pro.lineSpacing != -1 || pro.tabStops.GetSize() > 0;
}

void writeParagraphProperties(CBrXmlElement *parent, const CBrDMLParagraphPro &pro)
{
    // Only line spacing and tab stops become child elements; the other properties are attributes
    // and leave the element empty.
    CBrXmlElement *element = parent->AddChild("a:pPr", pro.lineSpacing == -1 && pro.tabStops.GetSize() == 0);
    addOptional(element, "marL", pro.marginLeft);
    addOptional(element, "lvl", pro.level);
    if (pro.indent > 0)
        element->AddAttribute("indent", pro.indent);
    addOptional(element, "algn", pro.alignment);
    addOptional(element, "defTabSz", pro.defaultTabSize);
    // An exact height in hundredths of a point, independent of the font size: 12 points is 1200.
    if (pro.lineSpacing != -1)
        element->AddChild("a:lnSpc")->AddChild("a:spcPts", true)->AddAttribute("val", pro.lineSpacing);
    if (pro.tabStops.GetSize() == 0)
        return;
    CBrXmlElement *tabs = element->AddChild("a:tabLst");
    for (int i = 0; i < pro.tabStops.GetSize(); ++i) {
        CBrXmlElement *tab = tabs->AddChild("a:tab", true);
        tab->AddAttribute("pos", pro.tabStops[i]);
        tab->AddAttribute("algn", "l");
    }
}

void writeParagraph(CBrXmlElement *parent, const CBrDMLParagraph &paragraph)
{
    // A paragraph without runs still gives an a:p and so an empty line, whose text size can come
    // from the end properties.
    CBrXmlElement *element = parent->AddChild("a:p");
    if (hasParagraphProperties(paragraph.properties))
        writeParagraphProperties(element, paragraph.properties);
    for (int i = 0; i < paragraph.runs.GetSize(); ++i)
        writeRun(element, *paragraph.runs[i]);
    if (paragraph.hasEndProperties)
        writeRunProperties(element, "a:endParaRPr", paragraph.endProperties);
}

void writeBodyProperties(CBrXmlElement *parent, const CBrDMLBodyPro &pro)
{
    // Written even when no attribute is set, because a text body must have this element.
    CBrXmlElement *element = parent->AddChild("a:bodyPr", true);
    addOptional(element, "wrap", pro.wrap);
    addOptional(element, "lIns", pro.leftInset);
    addOptional(element, "tIns", pro.topInset);
    addOptional(element, "rIns", pro.rightInset);
    addOptional(element, "bIns", pro.bottomInset);
    addOptional(element, "anchor", pro.anchor);
    addOptional(element, "vert", pro.vertical);
}

// a:lvl1pPr .. a:lvl9pPr
void writeListLevel(CBrXmlElement *parent, const CBrDMLListLevelTextStyle &style)
{
    // The schema has names for nine levels only, so others are pulled to the nearest: 0 gives
    // a:lvl1pPr and 12 gives a:lvl9pPr.
    const int level = style.level < 1 ? 1 : (style.level > 9 ? 9 : style.level);
    const QByteArray name = "a:lvl" + QByteArray::number(level) + "pPr";
    CBrXmlElement *element = parent->AddChild(name.constData());
    addOptional(element, "marL", style.marginLeft);
    // Unlike a paragraph's indent, a negative one is written here, so a hanging bullet with
    // -342900 is kept. Only -1 is left out.
    addOptional(element, "indent", style.indent);
    addOptional(element, "algn", style.alignment);
    addOptional(element, "defTabSz", style.defaultTabSize);
    // One of the two is written for each level. The explicit a:buNone keeps a level from
    // inheriting a bullet.
    if (style.bulletCharacter.isEmpty())
        element->AddChild("a:buNone", true);
    else
        element->AddChild("a:buChar", true)->AddAttribute("char", style.bulletCharacter.constData());
    if (style.hasDefaultRunProperties)
        writeRunProperties(element, "a:defRPr", style.defaultRunProperties);
}

void writeListStyle(CBrXmlElement *parent, const BArray<CBrDMLListLevelTextStyle *> &levels)
{
    CBrXmlElement *element = parent->AddChild("a:lstStyle", levels.GetSize() == 0);
    for (int i = 0; i < levels.GetSize(); ++i)
        writeListLevel(element, *levels[i]);
}

} // namespace

// The writer and package are borrowed and must outlive this object. The package may be null as
// long as AddPictureParts is not needed.
CBrDMLWriter::CBrDMLWriter(CBrXmlWriter &xml, CBrXmlPackage *package, DmlFlavour flavour)
    : m_xml(xml)
    , m_package(package)
    , m_flavour(flavour)
{
}

QByteArray CBrDMLWriter::Name(const char *localName) const
{
    // For example, cNvPr becomes pic:cNvPr in the Picture flavour and p:cNvPr otherwise.
    return (m_flavour == DmlFlavour::Picture ? QByteArray("pic:") : QByteArray("p:")) + localName;
}

CBrXmlElement *CBrDMLWriter::Child(CBrXmlElement *parent, const char *localName, bool empty) const
{
    // WritePicture passes its parent on unchecked and tests the element returned from here, so a
    // null result has to stay possible.
    return m_xml.AddChild(parent, Name(localName).constData(), empty);
}

// cNvPr id name, with a:hlinkClick when the shape links somewhere.
void CBrDMLWriter::WriteNonVisualProperties(CBrXmlElement *parent, const CBrDMLShape &shape) const
{
    // The identifier must belong to a relationship of the part being written; none is created
    // here.
    const bool linked = !shape.hyperlinkId.isEmpty();
    CBrXmlElement *element = Child(parent, "cNvPr", !linked);
    element->AddAttribute("id", shape.id);
    element->AddAttribute("name", shape.name);
    if (linked)
        element->AddChild("a:hlinkClick", true)->AddAttribute("r:id", shape.hyperlinkId.constData());
}

// nvPr, holding ph for a placeholder.
void CBrDMLWriter::WriteApplicationProperties(CBrXmlElement *parent, const CBrDMLShape &shape) const
{
    // Needed even when it stays empty. Only the p: elements have it, so WritePicture skips this
    // call in the Picture flavour.
    CBrXmlElement *element = Child(parent, "nvPr");
    addFlag(element, "userDrawn", shape.userDrawn);
    if (!shape.isPlaceholder)
        return;
    CBrXmlElement *ph = Child(element, "ph", true);
    addOptional(ph, "type", shape.placeholder.type);
    addOptional(ph, "sz", shape.placeholder.size);
    addOptional(ph, "orient", shape.placeholder.orientation);
    addOptional(ph, "idx", shape.placeholder.index);
}

// spPr: transform, geometry, fill and line.
void CBrDMLWriter::WriteShapeProperties(CBrXmlElement *parent, const CBrDMLShape &shape) const
{
    CBrXmlElement *element = Child(parent, "spPr");
    if (shape.hasTransform)
        writeTransform(element, shape.transform);
    // Custom paths win over the preset. As the preset starts as rect, a shape without paths is a
    // rectangle unless the preset is cleared, which leaves the geometry out.
    if (shape.paths.GetSize() > 0)
        writeCustomGeometry(element, shape);
    else if (!shape.preset.isEmpty())
        writePresetGeometry(element, shape);
    // No fill element at all leaves the choice to inherited formatting, while a fill colour of -1
    // rules a fill out explicitly.
    if (shape.hasFill)
        writeFill(element, shape.fillColor);
    if (shape.hasLine)
        writeLine(element, shape.lineWidth, shape.lineColor);
}

// blipFill: a:blip, a:srcRect, a:stretch/a:fillRect (or a:tile).
void CBrDMLWriter::WriteBlipFill(CBrXmlElement *parent, const CBrDMLPicture &picture) const
{
    CBrXmlElement *element = Child(parent, "blipFill");
    CBrXmlElement *blip = element->AddChild("a:blip", true);
    blip->AddAttribute("r:embed", picture.blipId.constData());
    addOptional(blip, "cstate", picture.compressionState);
    // Cutting a quarter off the left side is l="25000". Sides at -1 are left out and count as
    // uncut.
    if (picture.hasSourceRect) {
        CBrXmlElement *rect = element->AddChild("a:srcRect", true);
        addOptional(rect, "l", picture.sourceRect.left);
        addOptional(rect, "t", picture.sourceRect.top);
        addOptional(rect, "r", picture.sourceRect.right);
        addOptional(rect, "b", picture.sourceRect.bottom);
    }
    if (picture.stretch)
        element->AddChild("a:stretch")->AddChild("a:fillRect", true);
    else
        element->AddChild("a:tile", true);
}

CBrXmlElement *CBrDMLWriter::WriteShape(CBrXmlElement *parent, const CBrDMLShape &shape)
{
    // The pic: vocabulary has no shape element, so the Picture flavour returns before anything is
    // added to the parent.
    if (!parent || m_flavour == DmlFlavour::Picture)
        return nullptr;
    CBrXmlElement *sp = Child(parent, "sp");
    CBrXmlElement *nv = Child(sp, "nvSpPr");
    WriteNonVisualProperties(nv, shape);
    // The lock element appears only if at least one lock is set; cNvSpPr around it is always
    // written.
    const bool locked = shape.lockGrouping || shape.lockArrowheads || shape.lockRotation;
    CBrXmlElement *cNvSpPr = Child(nv, "cNvSpPr");
    if (locked) {
        CBrXmlElement *locks = cNvSpPr->AddChild("a:spLocks", true);
        addFlag(locks, "noGrp", shape.lockGrouping);
        addFlag(locks, "noChangeArrowheads", shape.lockArrowheads);
        addFlag(locks, "noRot", shape.lockRotation);
    }
    WriteApplicationProperties(nv, shape);
    WriteShapeProperties(sp, shape);
    if (shape.hasTextBody)
        WriteTextBody(sp, shape);
    return sp;
}

CBrXmlElement *CBrDMLWriter::WritePicture(CBrXmlElement *parent, const CBrDMLPicture &picture)
{
    CBrXmlElement *pic = Child(parent, "pic");
    if (!pic)
        return nullptr;
    const bool pictureFlavour = m_flavour == DmlFlavour::Picture;
    // The prefix is declared on the picture element itself, so the picture does not depend on the
    // elements around it to declare it.
    if (pictureFlavour)
        m_xml.AddNamespace(pic, "xmlns:pic");
    CBrXmlElement *nv = Child(pic, "nvPicPr");
    WriteNonVisualProperties(nv, picture);
    // The Picture flavour always sets noChangeArrowheads, so it needs the lock element even when
    // the aspect ratio is free.
    const bool locked = picture.lockAspect || pictureFlavour;
    CBrXmlElement *cNvPicPr = Child(nv, "cNvPicPr", !locked);
    if (locked) {
        CBrXmlElement *locks = cNvPicPr->AddChild("a:picLocks", true);
        addFlag(locks, "noChangeAspect", picture.lockAspect);
        addFlag(locks, "noChangeArrowheads", pictureFlavour);
    }
    if (!pictureFlavour)
        WriteApplicationProperties(nv, picture);
    // A picture's image fill is a sibling that comes before spPr, unlike the colour fill, which
    // lies inside spPr.
    WriteBlipFill(pic, picture);
    WriteShapeProperties(pic, picture);
    return pic;
}

CBrXmlElement *CBrDMLWriter::WriteGraphicFrame(CBrXmlElement *parent, const CBrDMLGraphicData &frame)
{
    if (!parent)
        return nullptr;
    // In the Picture flavour a:graphic goes directly below the parent, and the frame's id, name,
    // locks and transform are not used. Placing and sizing are then up to the elements the caller
    // has put around it.
    CBrXmlElement *graphicParent = parent;
    if (m_flavour == DmlFlavour::Presentation) {
        CBrXmlElement *graphicFrame = Child(parent, "graphicFrame");
        CBrXmlElement *nv = Child(graphicFrame, "nvGraphicFramePr");
        WriteNonVisualProperties(nv, frame);
        CBrXmlElement *cNvFramePr = Child(nv, "cNvGraphicFramePr", !frame.lockGrouping);
        if (frame.lockGrouping)
            cNvFramePr->AddChild("a:graphicFrameLocks", true)->AddAttribute("noGrp", "1");
        WriteApplicationProperties(nv, frame);
        // The name is given because a graphic frame carries its transform as p:xfrm, not as the
        // default a:xfrm.
        writeTransform(graphicFrame, frame.transform, "p:xfrm");
        graphicParent = graphicFrame;
    }
    CBrXmlElement *graphic = graphicParent->AddChild("a:graphic");
    if (m_flavour == DmlFlavour::Picture)
        m_xml.AddNamespace(graphic, "xmlns:a");
    CBrXmlElement *data = graphic->AddChild("a:graphicData");
    // The URI tells a reader what kind of content follows, so it must match what the caller adds
    // to the returned element.
    data->AddAttribute("uri", frame.uri.constData());
    return data;
}

CBrXmlElement *CBrDMLWriter::WriteTextBody(CBrXmlElement *parent, const CBrDMLShape &shape, const char *elementName)
{
    if (!parent)
        return nullptr;
    // A given element name replaces the prefix as well, so it has to be complete, such as a:txBody
    // for a table cell.
    CBrXmlElement *body = elementName ? parent->AddChild(elementName) : Child(parent, "txBody");
    writeBodyProperties(body, shape.bodyProperties);
    writeListStyle(body, shape.listStyle);
    // The schema asks for at least one paragraph, and none is made up here, so the caller should
    // supply one even for empty text.
    for (int i = 0; i < shape.paragraphs.GetSize(); ++i)
        writeParagraph(body, *shape.paragraphs[i]);
    return body;
}

bool CBrDMLWriter::AddPictureParts(const BArray<DMLImgInfo *> &pictures)
{
    if (!m_package)
        return false;
    // Stops at the first failure and leaves the parts already added in the package. The caller has
    // to give up the whole package then, as a false result tells it to. An empty list succeeds.
    for (int i = 0; i < pictures.GetSize(); ++i) {
        const DMLImgInfo *info = pictures[i];
        if (!info || !m_package->AddFilePart(info->partName.constData(), info->sourcePath, true))
            return false;
    }
    return true;
}
