// The friends and tutor panel (dialog 747). So far: the name a chat head
// gives it, with its flag.
#pragma once

#include <string>

#include "gui/KvDialog.h"

class CDlgFriendAmityPanel : public CKvDialog {
public:
    enum { IDD = 747 };
    CDlgFriendAmityPanel() : CKvDialog(IDD) {}
    void SelectFriend(const char* pszName, int nFlag) {
        m_strSelected = pszName ? pszName : "";
        m_nSelectFlag = nFlag;
    }
    std::string m_strSelected;
    int m_nSelectFlag = 0;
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

CDlgFriendAmityPanel& GetDlgFriendAmityPanel();
