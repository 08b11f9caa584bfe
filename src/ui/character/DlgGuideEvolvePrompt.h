// The guided evolution prompt (dialog 1502): a creature of the hero reached
// the stars at which it can evolve; the player starts the guided evolution
// now (an item action for the creature) or later (a reminder on the main
// panel's creature button).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgGuideEvolvePrompt : public CKvDialog {
public:
    enum { IDD = 1502 };
    enum { IDC_EVOLVE = 5247, IDC_LATER = 5248, IDC_CLOSE = 1180, IDC_QUESTION = 3237 };

    CDlgGuideEvolvePrompt() : CKvDialog(IDD) {}

    // The creature item the prompt is about; kept after the prompt hides.
    void SetValue(DWORD idItem) { m_idItem = idItem; }
    DWORD GetValue() const { return m_idItem; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnEvolve();

    DWORD m_idItem = 0;
    CKvButton m_btnEvolve, m_btnLater, m_btnClose;
    CKvStatic m_staQuestion;
};

CDlgGuideEvolvePrompt& GetDlgGuideEvolvePrompt();
