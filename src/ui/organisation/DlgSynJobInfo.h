// The syndicate job notice (dialog 515): one syndicate job or event at a
// time (kinds 0 to 8), each kind with its own text, close, next, action and
// web buttons placed over one another. The notices come one by one from the
// corps manager's queue.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

#include <initializer_list>

#include "base/GameTextFormat.h"

class CDlgSynJobInfo : public CKvDialog {
public:
    enum {
        IDD = 515,
        KINDS = 9,
        IDC_TEXT = 2516,    // + kind
        IDC_CLOSE = 2525,   // + kind
        IDC_NEXT = 2534,    // + kind
        IDC_ACTION = 2543,  // + kind
        IDC_WEB = 2552      // + kind
    };
    CDlgSynJobInfo() : CKvDialog(IDD) {}

    // Whether the notice of a kind can be built: its record is held and names
    // what the text needs (a promotion its post, a job an item the hero holds).
    bool HasJob(int nKind, int nIndex) const;
    // Shows the notice of a kind built from the record of an index; kinds
    // outside 0..8 and notices without their record change nothing.
    void ShowJob(int nKind, int nIndex);
    void UpdateNextButton();
    void ResetCheckInButton();
    int GetKind() const { return m_nKind; }
    DWORD GetCheckInItem() const { return m_nCheckInItem; }

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ClearPage();
    void SetText(int nKind, DWORD idText, std::initializer_list<GameTextArg> args);
    void ShowAction(int nKind, const char* pszSkin);
    void OnButtonAt(POINT pt);

    int m_nKind = -1;
    DWORD m_nCheckInItem = 0;
    CKvStatic m_staText[KINDS];
    CKvButton m_btnClose[KINDS], m_btnNext[KINDS], m_btnAction[KINDS], m_btnWeb[KINDS];
};

CDlgSynJobInfo& GetDlgSynJobInfo();
