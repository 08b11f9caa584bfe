// The yes-or-no box of the deity selection screen (dialog 1207): it names the
// chosen view area and answers its parent with window message 1131 (1002 to
// go, 1003 to stay), hiding itself either way.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgGoToAreaConfirm : public CKvDialog {
public:
    enum { IDD = 1207, MSG_ANSWER = 1131, ANSWER_GO = 1002, ANSWER_STAY = 1003 };
    explicit CDlgGoToAreaConfirm(CJxBaseWindow* pParent = nullptr);

    // Names the area and shows the box; a null name does nothing.
    void Open(const char* pszArea);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Answer(WPARAM wAnswer);
    void OnOk() { Answer(ANSWER_GO); }
    void OnCancel() { Answer(ANSWER_STAY); }

    CKvStatic m_staQuestion, m_staArea;
    CKvButton m_btnOk, m_btnCancel;
};
