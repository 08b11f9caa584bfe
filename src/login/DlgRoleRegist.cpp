/*
 * Keeps the registration page's account and movie variables, and hands out the one shared page,
 * built on first use.
 */
#include "login/DlgRoleRegist.h"

#include "base/BaseFunc.h"

void CDlgRoleRegist::SetAccount(const char* pszAccount) { SafeStrCopy(m_szAccount, sizeof m_szAccount, pszAccount); }

// An unknown name gives an empty string and is not added to the map.
std::string CDlgRoleRegist::GetVariable(const char* pszName) const {
    auto it = m_mapVariables.find(pszName);
    return it == m_mapVariables.end() ? std::string() : it->second;
}

CDlgRoleRegist& GetDlgRoleRegist() {
    static CDlgRoleRegist s_dlgRoleRegist;
    return s_dlgRoleRegist;
}
