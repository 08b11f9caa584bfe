#include "hero/Magic.h"

#include <set>

namespace {
std::set<DWORD>& RefusedMagicTypes() {
    static std::set<DWORD> s_set;
    return s_set;
}
}  // namespace

BOOL CMagicUseCheck::Prepare(DWORD idMagicType, DWORD dwLevel) {
    m_idMagicType = idMagicType;
    m_dwLevel = dwLevel;
    m_bPrepared = idMagicType != 0;
    return m_bPrepared;
}

BOOL CMagicUseCheck::Check(int, BOOL) { return m_bPrepared && RefusedMagicTypes().count(m_idMagicType) == 0; }

void CMagicUseCheck::Refuse(DWORD idMagicType, BOOL bRefuse) {
    if (bRefuse)
        RefusedMagicTypes().insert(idMagicType);
    else
        RefusedMagicTypes().erase(idMagicType);
}

BOOL CMagicCastCheck::Check(DWORD idMagicType, DWORD) { return idMagicType != 0; }
