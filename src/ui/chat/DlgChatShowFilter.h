// The strip of check buttons above the chat area (dialog 405) that picks the
// channel the chat display shows: all, the hero's own, system, public,
// private, team, friends and legion; the auction button is switched off.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgChatShowFilter : public CKvDialog {
public:
    enum { IDD = 405 };
    enum {
        IDC_ALL = 1187, IDC_MINE = 1621, IDC_SYSTEM = 1622, IDC_PUBLIC = 2026, IDC_PRIVATE = 1191, IDC_TEAM = 1190,
        IDC_FRIEND = 1189, IDC_LEGION = 2027, IDC_AUCTION = 1615, IDC_SETTINGS = 2025
    };
    // The channel buttons by index: 0 all ... 8 auction.
    enum { CHANNEL_BUTTONS = 9 };
    CDlgChatShowFilter() : CKvDialog(IDD) {}

    void UncheckOthers(int nKeep);

    CKvButton m_btnChannel[CHANNEL_BUTTONS];
    CKvButton m_btnSettings;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnChannel(int nIndex);
};

CDlgChatShowFilter& GetDlgChatShowFilter();
