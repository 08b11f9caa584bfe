#include "social/TeamRecruitManager.h"

CTeamRecruitManager* GetTeamRecruitManager() {
    static CTeamRecruitManager s_objManager;
    return &s_objManager;
}
