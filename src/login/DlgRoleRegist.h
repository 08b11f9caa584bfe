// The character registration page (dialog 733). So far: its visibility and
// its movie's variables ("VAR_EXIT" asks the movie to leave).
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

class CDlgRoleRegist {
public:
    CDlgRoleRegist() = default;
    virtual ~CDlgRoleRegist() = default;
    CDlgRoleRegist(const CDlgRoleRegist&) = delete;
    CDlgRoleRegist& operator=(const CDlgRoleRegist&) = delete;

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void SetFocus() { m_bFocused = TRUE; }
    BOOL HasFocus() const { return m_bVisible && m_bFocused; }
    BOOL m_bFocused = FALSE;
    // The account the page registers characters for (at most 127 bytes).
    void SetAccount(const char* pszAccount);
    const char* GetAccount() const { return m_szAccount; }
    char m_szAccount[128] = "";
    void SetVariable(const char* pszName, const char* pszValue) { m_mapVariables[pszName] = pszValue; }
    std::string GetVariable(const char* pszName) const;

private:
    BOOL m_bVisible = FALSE;
    std::map<std::string, std::string> m_mapVariables;
};

// The main window's registration page.
CDlgRoleRegist& GetDlgRoleRegist();
