#include "hero/HeroTask.h"

#include "role/GamePlayerSet.h"
#include "role/Player.h"

void CHeroTask::SetTaskMark(OBJID idRole, const char* pszMark) {
    if (!pszMark || !*pszMark)
        m_mapMark.erase(idRole);
    else
        m_mapMark[idRole] = pszMark;
}

void CHeroTask::RefreshTaskMark(OBJID idRole) {
    CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (!IsValidRolePtr(pRole) || pRole->IsPlayerLike())
        return;
    static const char* const s_marks[] = {"missioncomplete", "missionjust", "missionwait", "missionlevup"};
    for (const char* pszMark : s_marks)
        pRole->m_objEffect.Del(pszMark);
    auto it = m_mapMark.find(idRole);
    if (it != m_mapMark.end())
        pRole->m_objEffect.Add(it->second.c_str());
}

CHeroTask* GetHeroTask() {
    static CHeroTask s_objTask;
    return &s_objTask;
}
