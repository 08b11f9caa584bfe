// The skip button of the scripted scenes (dialog 1505): it ends the hero's
// running scene through command 3947 and hides itself.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgSkipAnimation : public CKvDialog {
public:
    enum { IDD = 1505, IDC_SKIP = 5294 };
    explicit CDlgSkipAnimation(CJxBaseWindow* pParent = nullptr);
    void OnSkip();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvButton m_btnSkip;
};

CDlgSkipAnimation& GetDlgSkipAnimation();

// The skip value of the scripted scenes (0 when a scene of the hero ends).
extern int g_nSkipAnimation;
