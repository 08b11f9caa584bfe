#include "views/TargetInfo.h"

void CTargetInfo::Refresh(OBJID idRole) {
    if (idRole == m_idRole) ++m_nRefreshCount;
}

CTargetInfo& GetTargetInfo() {
    static CTargetInfo s_info;
    return s_info;
}
