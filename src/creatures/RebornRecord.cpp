#include "creatures/RebornRecord.h"

#include "hero/Hero.h"
#include "items/Item.h"

const char* CRebornRecord::GetName() const {
    if (!m_strName.empty()) return m_strName.c_str();
    CItem* pItem = g_objHero.FindItem(m_idItem, 1);
    return pItem ? pItem->GetName() : "";
}
