// The hero's tasks as far as roles show them: the task mark over a
// non-player character.
#pragma once

#include <map>
#include <string>

#include "role/RoleId.h"

class CHeroTask {
public:
    // The mark a role's tasks call for ("missioncomplete", "missionjust",
    // "missionwait" or "missionlevup"); an empty name removes it.
    void SetTaskMark(OBJID idRole, const char* pszMark);
    // Replaces the task mark effects of the non-player role with that id.
    void RefreshTaskMark(OBJID idRole);
    void Clear() { m_mapMark.clear(); }

private:
    std::map<OBJID, std::string> m_mapMark;
};

CHeroTask* GetHeroTask();
