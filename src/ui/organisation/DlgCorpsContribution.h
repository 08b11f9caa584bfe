// The corps contribution explanation (dialog 506): a button for each of the
// eight contribution kinds and a text area with the chosen kind's meaning.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCorpsContribution : public CKvDialog {
public:
    enum { IDD = 506, KIND_FIRST = 1, KIND_LAST = 8 };
    enum {
        IDC_TITLE = 1457, IDC_TEXT = 2524, IDC_CLOSE = 1180, IDC_HELP = 1113, IDC_TOTAL = 2511, IDC_FINANCE = 2512,
        IDC_EDUCATION = 2514, IDC_MERIT = 2515, IDC_CREATURE = 2513, IDC_MAGIC_STONE = 2518, IDC_RED_ROSE = 2516,
        IDC_WHITE_ROSE = 2517
    };

    CDlgCorpsContribution() : CKvDialog(IDD) {}

    // Shows the explanation of a kind (1 total to 8 white rose); any other
    // kind changes nothing.
    void ShowKind(int nKind);
    int GetShownKind() const { return m_nShownKind; }

    CKvStatic m_staTitle, m_staText;
    CKvButton m_btnClose, m_btnHelp, m_btnKind[KIND_LAST];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    int m_nShownKind = 0;
};

CDlgCorpsContribution& GetDlgCorpsContribution();
