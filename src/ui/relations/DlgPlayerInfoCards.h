// The information cards of the hero's tutor relations (dialogs 744, 745, 746
// and 748): the layout of the player information window over templates of
// their own. 744 shows a member of the tutor relation (the hero's tutor or a
// student) and shows the last one again on a refresh; 746 the hero's own
// tutor; 745 a fellow of the hero's school; 748 is registered and never filled.
#pragma once

#include <string>

#include "ui/relations/DlgPlayerInfo.h"

class CDlgPlayerInfo744 : public CDlgPlayerInfo {
public:
    enum { IDD = 744 };
    CDlgPlayerInfo744();
    // Fills the card from the tutor member of the name; without a name the
    // person shown last, with fresh data.
    void ShowPlayer(const char* pszName);
    void SetLayout(int nLayout) override;
    // Online: a private talk; offline: a leave message.
    void OnPrivateChat() override;
    const std::string& GetRememberedName() const { return m_strName; }

protected:
    BOOL OnInitDialog() override;

private:
    std::string m_strName;
};

class CDlgPlayerInfo745 : public CDlgPlayerInfo {
public:
    enum { IDD = 745 };
    CDlgPlayerInfo745();
    // Fills the basic layout from the school fellow of the name (the kind is
    // not used).
    void ShowPlayer(const char* pszName, int nKind);
    void SetLayout(int nLayout) override;
    void OnPrivateChat() override;
    BOOL Show() override;

protected:
    BOOL OnInitDialog() override;
};

class CDlgPlayerInfo746 : public CDlgPlayerInfo {
public:
    enum { IDD = 746 };
    CDlgPlayerInfo746();
    void ShowPlayer(const char* pszName);
    void SetLayout(int nLayout) override;
    // A private talk whenever the record has a chat code, online or not.
    void OnPrivateChat() override;
    BOOL Show() override;

protected:
    BOOL OnInitDialog() override;
};

class CDlgPlayerInfo748 : public CDlgPlayerInfo {
public:
    enum { IDD = 748 };
    CDlgPlayerInfo748();

protected:
    BOOL OnInitDialog() override;
};

CDlgPlayerInfo744& GetDlgPlayerInfo744();
CDlgPlayerInfo745& GetDlgPlayerInfo745();
CDlgPlayerInfo746& GetDlgPlayerInfo746();
CDlgPlayerInfo748& GetDlgPlayerInfo748();
