/*
 * Remembers one team member with a value and decides whether the panel may show it. Set fills the
 * object; the setting and the map only hide the value, so it reappears once both allow it again.
 */
#include "social/PlayerInfoHelper.h"

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"

namespace {
constexpr size_t kPlayerInfoNameSize = 255;
}  // namespace

namespace {
// The interface setting is on and the current map allows the panel.
bool IsShownHere() {
    IGameUI* pUI = GetGameUI();
    CGameMap* pMap = GetGameMap();
    return pUI && pUI->IsFeatureOn() && !(pMap && pMap->IsPlayerInfoForbidden());
}
}  // namespace

BOOL CPlayerInfoHelper::HasSyndicate() const {
    const CSynLink& link = g_objHero.GetSynLink();
    return link.pRecord && link.idSyn != 0 ? TRUE : FALSE;
}

BOOL CPlayerInfoHelper::CanShow() {
    if (!IsShownHere()) return FALSE;
    if (g_objHero.TestStatusBit65() || g_objHero.TestStatusBit66()) {
        // Unlike a forbidding map, these statuses drop the member for good, and nothing shows
        // until Set succeeds again.
        Clear();
        return FALSE;
    }
    return m_idRole != 0 && m_dwValue > 0 ? TRUE : FALSE;
}

DWORD CPlayerInfoHelper::GetShownValue() const { return IsShownHere() ? m_dwValue : 0; }

BOOL CPlayerInfoHelper::Set(OBJID idRole, DWORD dwValue) {
    // Comes before the checks, so a rejected role also removes the former member.
    Clear();
    if (idRole == 0) return FALSE;
    if (!g_objHero.GetTeamMember(idRole)) return FALSE;
    m_idRole = idRole;
    m_dwValue = dwValue;
    // A member not found here keeps an empty name, and Set still returns TRUE.
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, TRUE))
        m_strName.assign(pRole->GetName(), strnlen(pRole->GetName(), kPlayerInfoNameSize));
    return TRUE;
}

CPlayerInfoHelper* GetPlayerInfoHelper() {
    static CPlayerInfoHelper s_objHelper;
    return &s_objHelper;
}
