/*
 * Builds a relationship list that owns its heap-allocated items: Add numbers and appends each one,
 * AddCopiesOf goes through Add so that copies are numbered afresh, and the destructor frees them.
 */
#include "XmlRelations.h"

#include <cstdio>

CXmlRelItemArray::CXmlRelItemArray(const char *partName)
    : m_partName(partName)
{
}

CXmlRelItemArray::~CXmlRelItemArray()
{
    for (int i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

CXmlRelItem *CXmlRelItemArray::Add(std::int32_t kind, const QString &target, bool external)
{
    auto *item = new CXmlRelItem;
    item->external = external;
    item->kind = kind;
    item->target = target;
    std::snprintf(item->id, sizeof item->id, "rId%d", GetCount() + 1);
    // On a negative result the list did not take the item, so it is freed here.
    if (BVector<CXmlRelItem>::Add(item) < 0) {
        delete item;
        return nullptr;
    }
    return item;
}

bool CXmlRelItemArray::AddCopiesOf(const CXmlRelItemArray &other)
{
    for (int i = 0; i < other.GetSize(); ++i) {
        const CXmlRelItem *item = other.GetAt(i);
        if (item && !Add(item->kind, item->target, item->external))
            return false;
    }
    return true;
}
