/*
 * Looks up one skill's effect entry and type record in a single query, after which the small tests
 * read the record and GetEntryValue reads the entry.
 */
#include "effects/MagicTypeInfo.h"

#include "effects/MagicEffectRecord.h"
#include "platform/data/ClientData.h"

CMagicTypeInfo::CMagicTypeInfo() : m_record(MagicTypeRecord{}) { m_record.dwSelfMask = 1; }  // the table's defaults

int CMagicTypeInfo::Query(int nMagicType, int nLevel, int nKey, int nTableSet) {
    IClientDataMgr* pData = QueryClientDataMgr();
    // The entry is replaced before the record is queried, so it changes even if that query fails.
    m_pEffectEntry = pData ? pData->GetTable67()->Find(static_cast<DWORD>(nMagicType), static_cast<DWORD>(nKey))
                           : nullptr;
    // The result speaks for the record only; a missing entry shows as a null pointer.
    return g_objMagicData.QueryMagicType(static_cast<DWORD>(nMagicType), static_cast<DWORD>(nLevel), m_record,
                                         nTableSet);
}

bool CMagicTypeInfo::IsHarmTypeOne() const { return magicfx::HarmType(m_record) == 1; }
bool CMagicTypeInfo::IsType7048() const { return magicfx::Type(m_record) == 7048; }
bool CMagicTypeInfo::IsEffectKind11() const { return magicfx::EffectKind(m_record) == 11; }

int CMagicTypeInfo::GetEntryValue(int nDefault) const { return m_pEffectEntry ? m_pEffectEntry->nValue5 : nDefault; }
