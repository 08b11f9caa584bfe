// The PK mode menu (dialog 191): free, safe, team, hunt and legion PK, the
// current one checked, and a spar button; every choice closes it. The
// tutorial can hang a hint on one of its controls, shown a while after the
// cursor first rests there.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgPkMode : public CKvDialog {
public:
    enum { IDD = 191 };
    enum { IDC_FREE = 1191, IDC_SAFE = 1029, IDC_TEAM = 1028, IDC_HUNT = 1030, IDC_LEGION = 1192 };
    enum { IDC_SPAR = 2299, IDC_HELP = 1113, IDC_CLOSE = 1180 };
    enum { MODES = 5, HINT_TIMER = 1000 };
    // The mode buttons by PK mode (0 free to 4 legion).
    static const int s_aModeButton[MODES];

    CDlgPkMode() : CKvDialog(IDD) {}

    // The tutorial's hint: the text shown as the control's tip once the
    // cursor rested on it for the delay. An id of no control shows nothing.
    void SetTutorialHint(int nCtrlId, int nTextId, DWORD dwDelay);
    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvCheck& ModeButton(int nMode) { return m_chkMode[nMode]; }
    CKvButton& SparButton() { return m_btnSpar; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // The marks for the hero's mode and the spar button for its state.
    void RefreshMarks();
    void OnBtnMode(int nMode);
    void OnBtnSpar();
    void Close();

    CKvCheck m_chkMode[MODES];
    CKvButton m_btnSpar, m_btnHelp, m_btnClose;
    int m_nHintTextId = 0;
    DWORD m_dwHintDelay = 0;
    CJxCtrl* m_pHintCtrl = nullptr;
    BYTE m_bHintArmed = 0;
};

CDlgPkMode& GetDlgPkMode();
