// The loading screen between the login and the first game frame (dialog
// 1300). So far: created hidden with the main window, shown and hidden by the
// client states.
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

class CDlgLoading {
public:
    CDlgLoading() = default;
    virtual ~CDlgLoading() = default;
    CDlgLoading(const CDlgLoading&) = delete;
    CDlgLoading& operator=(const CDlgLoading&) = delete;

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // Its movie's variables.
    void SetVariable(const char* pszName, const char* pszValue) { m_mapVariables[pszName] = pszValue; }
    std::string GetVariable(const char* pszName) const {
        auto it = m_mapVariables.find(pszName);
        return it == m_mapVariables.end() ? std::string() : it->second;
    }

private:
    BOOL m_bVisible = FALSE;
    std::map<std::string, std::string> m_mapVariables;
};

// The main window's loading screen.
CDlgLoading& GetDlgLoading();
