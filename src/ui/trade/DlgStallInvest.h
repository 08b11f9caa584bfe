// The investment choice of a stall site (dialog 455): the site's owner, its
// fourth amount and its takeover price, and the ways to act on it: give it
// up, invest personally or for the syndicate, or take it over. Each button
// posts its command to the main window, which asks and sends.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgStallInvest : public CKvDialog {
public:
    enum { IDD = 455, BTN_ABANDON = 1526, BTN_PERSONAL = 1527, BTN_SYNDICATE = 1528, BTN_MERGER = 1529 };
    explicit CDlgStallInvest(CJxBaseWindow* pParent = nullptr);

    // Shows the dialog with the lines of the hero's stall site record.
    void Refresh();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnAbandon();
    void PostAndHide(DWORD dwCmd, DWORD dwData);
    void OnPersonal() { PostAndHide(250, 2); }
    void OnSyndicate() { PostAndHide(250, 1); }
    void OnMerger() { PostAndHide(242, 0); }
    void OnHide() { ShowWindow(SW_HIDE); }

    CKvStatic m_staTitle, m_staLine[5];
    CKvButton m_btnAbandon, m_btnPersonal, m_btnSyndicate, m_btnMerger, m_btnClose, m_btnHelp;
};

CDlgStallInvest& GetDlgStallInvest();
