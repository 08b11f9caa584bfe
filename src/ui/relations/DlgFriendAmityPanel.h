// The friends and tutor panel (dialog 747). So far: the name a chat head
// gives it, with its flag.
#pragma once

#include <string>

class CDlgFriendAmityPanel {
public:
    void SetName(const char* pszName, int nFlag) {
        m_strName = pszName ? pszName : "";
        m_nFlag = nFlag;
    }
    const std::string& GetName() const { return m_strName; }
    int GetFlag() const { return m_nFlag; }

private:
    std::string m_strName;
    int m_nFlag = 0;
};

inline CDlgFriendAmityPanel& GetDlgFriendAmityPanel() {
    static CDlgFriendAmityPanel s_dlg;
    return s_dlg;
}
