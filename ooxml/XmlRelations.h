#pragma once
// Relationship lists of a package: one list per relationship part, each item
// with an identifier "rId1", "rId2", ... in the order added.

#include "BVector.h"
#include "BrBase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class CBrXmlElement;

class CXmlRelItem : public BrBase
{
public:
    bool external = false; // written with TargetMode "External"
    std::int32_t kind = 0; // RelKind
    char id[16] = {}; // "rId" and any int
    QString target;
    QString second; // unused by the writers
    CBrXmlElement *element = nullptr; // unused by the writers
};

class CXmlRelItemArray : public BVector<CXmlRelItem>
{
public:
    explicit CXmlRelItemArray(const char *partName);
    ~CXmlRelItemArray() override; // deletes the items

    // Appends a relationship with the next identifier; null when out of memory.
    CXmlRelItem *Add(std::int32_t kind, const QString &target, bool external = false);
    // Appends a copy of each of other's relationships, in order (so a list
    // started empty gets the same identifiers); false when out of memory.
    bool AddCopiesOf(const CXmlRelItemArray &other);
    const QByteArray &GetPartName() const { return m_partName; }

private:
    QByteArray m_partName; // for example "word/_rels/document.xml.rels"
};
