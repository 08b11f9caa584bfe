// The assistant and confidant window (dialog 521), opened for one member:
// the member's name, the hero's current assistant with a button to dismiss
// it, the confidants against their places, and the two options that make the
// member the hero's assistant or, for the leader, a confidant.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CDlgAssistants : public CKvDialog {
public:
    enum {
        IDD = 521,
        IDC_NAME = 1389,
        IDC_ASSISTANT = 2502,
        IDC_ASSISTANT_LABEL = 2503,
        IDC_CONFIDANT = 2244,
        IDC_CONFIDANT_LABEL = 2478,
        IDC_CURRENT = 2505,
        IDC_CONFIDANT_COUNT = 2506,
        IDC_DISMISS = 2507,
        IDC_DETAILS = 1528,
        IDC_FULL = 2235,
        IDC_OK = 2234,
        IDC_CANCEL = 1258
    };

    CDlgAssistants() : CKvDialog(IDD) {}

    // Fills the window for the stored member; nothing for a member the
    // syndicate does not know.
    void Fill();
    // Appoints the member to the chosen rank and hides.
    void DoAppoint();

    BOOL Show() override;
    void ShowFlyTip() override;

    int GetChosenRank() const { return m_nChosenRank; }

    void OnAssistant();
    void OnConfidant();
    void OnOk();
    void OnDetails();
    void OnDismiss();
    void OnCancel() { ShowWindow(SW_HIDE); }

    // Written by the main window.
    DWORD m_idMember = 0;
    // The rank an option chose (0: none).
    int m_nChosenRank = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset();
    // The confidant post's checks on the member: chat lines for a refusal.
    BOOL CheckConfidant() const;

    CKvStatic m_staName, m_staAssistantLabel, m_staConfidantLabel, m_staCurrent, m_staConfidantCount;
    CKvCheck m_chkAssistant, m_chkConfidant;
    CKvButton m_btnDismiss, m_btnDetails, m_btnOk, m_btnCancel;
    CKvImage m_imgFull;
};
