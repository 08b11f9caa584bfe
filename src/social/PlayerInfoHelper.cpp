#include "social/PlayerInfoHelper.h"

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"

namespace {
constexpr size_t kPlayerInfoNameSize = 255;
}  // namespace

DWORD CPlayerInfoHelper::GetShownValue() const {
    IGameUI* pUI = GetGameUI();
    return pUI && pUI->IsFeatureOn() ? m_dwValue : 0;
}

BOOL CPlayerInfoHelper::Set(OBJID idRole, DWORD dwValue) {
    Clear();
    if (idRole == 0) return FALSE;
    if (!g_objHero.GetTeamMember(idRole)) return FALSE;
    m_idRole = idRole;
    m_dwValue = dwValue;
    if (CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, TRUE))
        m_strName.assign(pRole->GetName(), strnlen(pRole->GetName(), kPlayerInfoNameSize));
    return TRUE;
}

CPlayerInfoHelper* GetPlayerInfoHelper() {
    static CPlayerInfoHelper s_objHelper;
    return &s_objHelper;
}
