// The hero's side of the automatic creature call: the package order, the
// call test and the call itself.
#include <algorithm>

#include "hero/Hero.h"
#include "items/Item.h"

void CHero::SortPackage(int nOrder) {
    if (nOrder < 0 || nOrder > 2)
        return;
    if (!m_pPackage[0]) return;
    m_pPackage[0]->Sort([](const CItem* a, const CItem* b) {
        if (!a || !b)
            return a != nullptr && b == nullptr;
        if (a->GetTypeID() != b->GetTypeID())
            return a->GetTypeID() < b->GetTypeID();
        return a->GetID() < b->GetID();
    });
}

int CHero::CanAutoCallPet(CItem* pItem) {
    CCreatureRecord* pRecord = pItem ? pItem->GetCreatureRecord() : nullptr;
    return pRecord && pRecord->dwKey1 / 1000 >= 10 ? 1 : 0;
}

