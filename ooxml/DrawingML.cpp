#include "DrawingML.h"

namespace {

// Deletes every element of an owning pointer array, then empties it.
template <typename T>
void deleteAll(BArray<T *> &items)
{
    for (int i = 0; i < items.GetSize(); ++i)
        delete items[i];
    items.SetSize(0);
}

} // namespace

CBrDMLPathChildItem::~CBrDMLPathChildItem()
{
    deleteAll(points);
}

CBrDMLShapePath::~CBrDMLShapePath()
{
    deleteAll(items);
}

CBrDMLParagraph::~CBrDMLParagraph()
{
    deleteAll(runs);
}

CBrDMLShape::~CBrDMLShape()
{
    deleteAll(adjustValues);
    deleteAll(paths);
    deleteAll(listStyle);
    deleteAll(paragraphs);
}
