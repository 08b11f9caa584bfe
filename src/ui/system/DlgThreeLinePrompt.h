// The invitation to a paired action (dialog 752): who invites, to what, and
// the question; OK accepts when the hero is free to, cancel refuses.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "role/RoleId.h"

class CDlgThreeLinePrompt : public CKvDialog {
public:
    enum { IDD = 752, IDC_OK = 1114, IDC_CANCEL = 1258, IDC_WHO = 3411, IDC_KIND = 3412, IDC_QUESTION = 3413,
           CMD_ANSWER = 806, ANSWER_ACCEPT = 1, ANSWER_REFUSE = 0 };

    CDlgThreeLinePrompt() : CKvDialog(IDD) {}

    // Shown for the inviter and the kind; hidden again when the inviter has
    // left the scene.
    using CKvDialog::Show;
    void Show(OBJID idRole, int nKind);
    // Whether the hero may take part in a paired action of the kind now; a
    // refusal tells its reason (a reason text "null" refuses silently).
    static BOOL CanAccept(int nKind);
    int GetKind() const { return m_nKind; }
    void OnBtnOk();
    void OnBtnCancel();

    BOOL Show() override;

    CKvButton m_btnOk, m_btnCancel;
    CKvStatic m_staWho, m_staKind, m_staQuestion;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int m_nKind = 0;
};

CDlgThreeLinePrompt& GetDlgThreeLinePrompt();
