// The account security advice (dialog 509): by the hero's account-security
// state it asks the player to protect the account (state 1), offers the prize
// for having done so (state 2) or says the prize was given (state 3).
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgAccountSecurityTip : public CKvDialog {
public:
    enum {
        IDD = 509,
        IDC_TITLE = 1457,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_HEADING = 2502,
        IDC_ADVICE = 2503,
        IDC_PHONE_HEADING = 2504,
        IDC_PHONE_TEXT = 2505,
        IDC_PRIZE = 2506,
        IDC_PHONE_PRIZE = 2507,
        IDC_APPLY = 2508,
        IDC_APPLY2 = 1182,
        IDC_REFRESH = 2509,
        PRIZE_ITEM = 832001,
    };
    CDlgAccountSecurityTip() : CKvDialog(IDD) {}

    // Empties the advice while shown.
    void Reset();
    // The advice of the hero's state.
    void Refresh();
    int GetShownState() const { return m_nShownState; }
    void OnApply();
    void OnRefreshTip();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staTitle;
    CKvButton m_btnClose;
    CKvButton m_btnHelp;
    CKvStatic m_staHeading;
    CKvStatic m_staAdvice;
    CKvStatic m_staPhoneHeading;
    CKvStatic m_staPhoneText;
    CKvImage m_imgPrize;
    CKvImage m_imgPhonePrize;
    CKvButton m_btnApply;
    CKvButton m_btnApply2;
    CKvButton m_btnRefresh;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ShowAdvice(DWORD idText, const char* pszApplyPicture, int nState);

    int m_nShownState = 0;
    char m_szApplyPicture[2][128] = {};
};

CDlgAccountSecurityTip& GetDlgAccountSecurityTip();
