/*
 * Query fills the magic-type record and looks up the skill-effect row; the getters answer from
 * that row or fall back when there is none.
 */
#include "effects/MagicEffectInfo.h"

#include "platform/data/ClientData.h"

CMagicEffectInfo::CMagicEffectInfo() : m_record{} { m_record.dwSelfMask = 1; }

int CMagicEffectInfo::Query(int idType, int nLevel, int nKey, int nTableSet) {
    IClientDataMgr* pData = QueryClientDataMgr();
    m_pEffectEntry = pData ? pData->GetTable67()->Find(static_cast<DWORD>(idType), nKey) : nullptr;
    return g_objMagicData.QueryMagicType(static_cast<DWORD>(idType), static_cast<DWORD>(nLevel), m_record, nTableSet);
}

int CMagicEffectInfo::GetEntryValue(int nDefault) const {
    return m_pEffectEntry ? m_pEffectEntry->nValue5 : nDefault;
}

int CMagicEffectInfo::GetRate() const {
    if (!m_pEffectEntry) return 0;
    // A row holding 0 or less gives 1, so a result of 0 means there is no row.
    return m_pEffectEntry->nValue1 < 1 ? 1 : m_pEffectEntry->nValue1;
}
