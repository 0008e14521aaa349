/*
 * Deletes the children each of these objects owns, so that deleting a shape frees its whole tree.
 */
#include "DrawingML.h"

CBrDMLPathChildItem::~CBrDMLPathChildItem()
{
    DeleteAll(points);
}

CBrDMLShapePath::~CBrDMLShapePath()
{
    DeleteAll(items);
}

CBrDMLParagraph::~CBrDMLParagraph()
{
    DeleteAll(runs);
}

CBrDMLShape::~CBrDMLShape()
{
    DeleteAll(adjustValues);
    DeleteAll(paths);
    DeleteAll(listStyle);
    DeleteAll(paragraphs);
}
