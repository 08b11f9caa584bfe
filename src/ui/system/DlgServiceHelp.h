// The customer-service help menu (dialog 1501): five buttons that open the
// operator's pages of "ini/GMHelpLink.ini" and a box that keeps the menu from
// popping up again today. The chat bar offers it when a chat line names a
// trouble, at most once a day.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

// The page of a section of "ini/GMHelpLink.ini" (key szLink), the built-in
// address when the key is missing; at most nSize - 1 bytes.
void ReadServiceHelpLink(const char* pszSection, char* pszLink, int nSize);
// Opens a link of the help windows; an empty one opens nothing.
void OpenServiceHelpLink(const char* pszLink);

class CDlgServiceHelp : public CKvDialog {
public:
    enum {
        IDD = 1501,
        IDC_LOST_PASSWORD = 5247,
        IDC_LOST_EQUIPMENT = 5251,
        IDC_FROZEN_ROLE = 5252,
        IDC_REPORT_CHEAT = 1193,
        IDC_DELETED_ROLE = 1194,
        IDC_CLOSE = 1195,
        IDC_X = 1180,
        IDC_NOT_TODAY = 1197,
        IDC_TIP = 5253,
        CMD_NOT_TODAY = 3943,
        LINK_SIZE = 260,
    };
    enum { LINK_FROZEN_ROLE, LINK_DELETED_ROLE, LINK_REPORT_CHEAT, LINK_LOST_PASSWORD, LINK_LOST_EQUIPMENT, LINKS };

    CDlgServiceHelp() : CKvDialog(IDD) {}

    const char* GetLink(int nLink) const { return nLink >= 0 && nLink < LINKS ? m_szLink[nLink] : ""; }

    CKvButton m_btnLink[LINKS];
    CKvButton m_btnClose, m_btnX;
    CKvCheck m_chkNotToday;
    CKvStatic m_staTip;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnNotToday();

    char m_szLink[LINKS][LINK_SIZE] = {};
};
