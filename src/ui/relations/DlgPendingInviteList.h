// The pending invitations: the notice that some wait (dialog 910) and the
// list of the first three (dialog 911), whose selected one the player
// follows or deletes.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

// Its one button toggles the list (command 851).
class CDlgPendingInviteTip : public CKvDialog {
public:
    enum { IDD = 910, CMD_TOGGLE_LIST = 851 };
    CDlgPendingInviteTip() : CKvDialog(IDD) {}

    CKvButton m_btnOpen;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

class CDlgPendingInviteList : public CKvDialog {
public:
    enum { IDD = 911, ROWS = 3, TRIP_TRIGGER = 1208 };
    CDlgPendingInviteList() : CKvDialog(IDD) {}

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Shows the first three pending invitations; the selection goes.
    void Refresh();
    // The go-to button again, once a trip the main window started is handled.
    void EnableGo() { m_btnGo.EnableWindow(TRUE); }
    // 0 to 2, -1 for none.
    int GetSelection() const { return m_nSelected; }

    CKvStatic m_staPrompt;
    CKvStatic m_staName[ROWS];
    CKvButton m_btnGo, m_btnDelete, m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnGo();
    void OnDelete();

    int m_nSelected = -1;
};

CDlgPendingInviteList& GetDlgPendingInviteList();
CDlgPendingInviteTip& GetDlgPendingInviteTip();
