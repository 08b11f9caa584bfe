// The star raise (dialog 601): a creature of 30 stars or more with ten of its
// rebirth allowance left may spend them to raise its score by ten. The window
// shows the creature and its scores before and after; OK asks the server.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionStarRaise : public CKvDialog {
public:
    enum {
        IDD = 601,
        IDC_TITLE = 2229,
        IDC_PORTRAIT = 2063,
        IDC_NAME = 1542,
        IDC_BEFORE = 2502,
        IDC_AFTER = 2503,
        IDC_LINE = 2504,
        IDC_ALLOWANCE = 2505,
        IDC_DESC1 = 2506,
        IDC_DESC2 = 2507,
        IDC_DESC3 = 2508,
        IDC_OK = 2234,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        MIN_SCORE = 30000,
        RAISE = 10,
        COST = 380,
        DROP_TARGET = 98,
    };

    CDlgBestionStarRaise() : CKvDialog(IDD) {}

    // Takes the creature of that item id when it may be raised; a refusal
    // says why and leaves the window as it was.
    void SetItem(DWORD idItem);
    // The answer came: a new request may go.
    void AllowRequest() { m_bCanRequest = TRUE; }
    BOOL IsLoaded() const { return m_bLoaded; }
    BOOL CanRequest() const { return m_bCanRequest; }
    DWORD GetItemId() const { return m_idItem; }
    // The rebirth allowance a creature has left.
    static int RemainingAllowance(const CItem& item);

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnOk();
    void OnPortrait();

    CKvStatic m_staTitle, m_staName, m_staBefore, m_staAfter, m_staLine, m_staAllowance, m_staDesc[3];
    CKvButton m_btnPortrait, m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;

    int m_nOffsetX = 0, m_nOffsetY = 0;
    BOOL m_bLoaded = FALSE;
    BOOL m_bCanRequest = TRUE;
    DWORD m_idType = 0;
    DWORD m_idItem = 0;
    CSimpleRole m_objRole;
};
