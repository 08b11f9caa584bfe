// The luck area control (dialog 1407): the area the hero controls and the
// area the hero has applied to use, with the member list, use, invite, quit
// and apply buttons.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgLuckAreaControl : public CKvDialog {
public:
    enum {
        IDD = 1407,
        IDC_CONTROLLED = 5294,
        IDC_INTRO = 5297,
        IDC_APPLIED = 5298,
        IDC_APPLY_INTRO = 5299,
        IDC_MEMBERS = 5295,
        IDC_USE = 5296,
        IDC_INVITE = 3584,
        IDC_QUIT = 1624,
        IDC_APPLY = 1615,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180
    };
    CDlgLuckAreaControl();

    void Refresh();

    void OnMembers();
    void OnUse();
    void OnInvite();
    void OnApply();
    void OnQuit();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnEvent(int nEvent) override;

private:
    // Message box 300300 while the controlled area is locked.
    bool RefusedWhileLocked();

    CKvStatic m_staControlled, m_staIntro, m_staApplied, m_staApplyIntro;
    CKvButton m_btnMembers, m_btnUse, m_btnInvite, m_btnQuit, m_btnApply, m_btnHelp, m_btnClose;
};

CDlgLuckAreaControl& GetDlgLuckAreaControl();
