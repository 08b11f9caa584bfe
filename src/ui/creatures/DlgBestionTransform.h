// The transform hosting window (dialog 482): a creature left in a keeper's
// hosting store, with its hosting countdown, the transforms it has left and
// the scores a hosted transform needs; it starts a hosted transform (with the
// lucky clover when chosen), takes the creature back or goes on hosting.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CDlgBestionTransform : public CKvDialog {
public:
    enum {
        IDD = 482,
        IDC_TITLE = 1457,
        IDC_NAME = 2333,
        IDC_STATE = 2435,
        IDC_LEFT = 2436,
        IDC_MAIN_SCORE = 2336,
        IDC_NEED_SCORE = 2337,
        IDC_USED_SCORE = 2338,
        IDC_COST = 2339,
        IDC_CLOVER_CAPTION = 2340,
        IDC_CLOVER_PLUS = 2342,
        IDC_BACK = 2341,
        IDC_PREVIEW = 2347,
        IDC_CLOVER = 1182,
        IDC_HOST = 1183,
        IDC_RETRIEVE = 1184,
        IDC_CONTINUE = 1185,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    // Above these a hosted transform is not offered.
    enum { MAX_NEED_SCORE = 800, MAX_TRANSFORMS = 5, CLOVER_STONES = 9 };

    CDlgBestionTransform() : CKvDialog(IDD) {}

    // Rebuilds the view from the hosting record, while shown.
    void Refresh();
    BOOL IsLuckyClover() const { return m_bLuckyClover; }
    BOOL IsHosting() const { return m_bHosting; }

    BOOL Show() override;

    // The creature shown (0: none), and the one the hosting view chose.
    DWORD m_idItem = 0;
    DWORD m_idCreature = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetView();
    void ShowFlyTip() override;
    void OnBtnClover();
    void OnBtnHost();
    void OnBtnRetrieve();
    void OnBtnContinue();

    CKvStatic m_staTitle, m_staName, m_staState, m_staLeft, m_staMainScore, m_staNeedScore, m_staUsedScore, m_staCost,
        m_staCloverCaption, m_staCloverPlus, m_staBack;
    CKvButton m_btnPreview, m_btnClover, m_btnHost, m_btnRetrieve, m_btnContinue, m_btnHelp, m_btnClose;

    BOOL m_bLuckyClover = FALSE;
    BOOL m_bHosting = FALSE;
    CSimpleRole m_objPreview;
};
