// The guide effect tip (dialog 655): two lines about the hero's guide
// relation under a highlight effect on its "GuideEffect" button; it closes by
// itself after the time text 161228 gives (50 seconds by default).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class CDlgGuideEffectTip : public CKvDialog {
public:
    enum { IDD = 655, IDC_TIP1 = 2343, IDC_TIP2 = 2344, IDC_EFFECT = 3183 };
    enum : DWORD { DEFAULT_DURATION = 50000 };
    CDlgGuideEffectTip() : CKvDialog(IDD) {}

    // Fills both lines from the guide manager and starts the time again.
    void ShowTip();
    DWORD GetDuration() const { return m_dwDuration; }

    BOOL Show() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void DrawEffect();

    DWORD m_dwShowTime = 0;
    DWORD m_dwDuration = 0;
    CGameEffectSet m_objEffect;
    CKvStatic m_staTip1, m_staTip2;
    CKvButton m_btnEffect;
};
