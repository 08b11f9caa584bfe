#include "login/DlgRoleRegist.h"

std::string CDlgRoleRegist::GetVariable(const char* pszName) const {
    auto it = m_mapVariables.find(pszName);
    return it == m_mapVariables.end() ? std::string() : it->second;
}

CDlgRoleRegist& GetDlgRoleRegist() {
    static CDlgRoleRegist s_dlgRoleRegist;
    return s_dlgRoleRegist;
}
