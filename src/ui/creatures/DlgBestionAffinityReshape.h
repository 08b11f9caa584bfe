// The affinity reshaping window (dialog 444): the four affinities a
// reshaping item can give a called-out creature, the present one hidden; a
// choice sends it to the server.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgBestionAffinityReshape : public CKvDialog {
public:
    enum {
        IDD = 444,
        IDC_TITLE = 2276,
        IDC_HINT = 2277,
        IDC_AFFINITY4 = 1927,
        IDC_AFFINITY1 = 1928,
        IDC_AFFINITY3 = 1929,
        IDC_AFFINITY2 = 1930,
        IDC_CLOSE = 1221,
        IDC_HELP = 1926
    };
    CDlgBestionAffinityReshape() : CKvDialog(IDD) {}

    // The reshaping item, the creature's role and its affinity.
    void SetTarget(DWORD idItem, DWORD idRole, int nAffinity) {
        m_idItem = idItem;
        m_idRole = idRole;
        m_nAffinity = static_cast<BYTE>(nAffinity);
    }
    // Every affinity but the present one can be chosen.
    void Refresh();
    // The button of an affinity (any other value: affinity 4's).
    static int AffinityButton(int nAffinity);

    DWORD m_idItem = 0;
    DWORD m_idRole = 0;
    BYTE m_nAffinity = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnAffinity(int nAffinity);

    CKvStatic m_staTitle, m_staHint;
    CKvButton m_btnAffinity[4];
    CKvButton m_btnClose, m_btnHelp;
};
