// The creature purchase-request platform (dialog 468): its main page leads to
// the publishing page, the sale window or the hero's own requests; the
// publishing page publishes a request by hand or for a creature dropped on it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CDlgBestionBuyPlatform : public CKvDialog {
public:
    enum {
        IDD = 468,
        // The target kind of a drop on the window.
        DROP_KIND = 127,
        IDC_TITLE = 1457,
        IDC_INFO = 1695,
        IDC_PUBLISH_PAGE = 1114,
        IDC_WANT_SELL = 1258,
        IDC_VIEW_MINE = 1259,
        IDC_MANUAL = 1115,
        IDC_AUTO = 1116,
        IDC_BACK = 1117,
        IDC_CLOSE2 = 1118,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    CDlgBestionBuyPlatform() : CKvDialog(IDD) {}

    // 0 the main page, 1 the publishing page; either forgets the dropped creature.
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    // A creature dropped on the window (the main window checked it).
    void SetBuyItem(DWORD idItem) { m_idItem = idItem; }
    DWORD GetBuyItem() const { return m_idItem; }

    BOOL Show() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void OnBtnAutoPublish();

    BYTE m_nMode = 0;
    DWORD m_idItem = 0;
    int m_nPreviewX = 0;
    int m_nPreviewY = 0;
    CSimpleRole m_objPreview;

    CKvStatic m_staTitle, m_staInfo;
    CKvButton m_btnPublishPage, m_btnWantSell, m_btnViewMine, m_btnManual, m_btnAuto, m_btnBack, m_btnClose2,
        m_btnClose, m_btnHelp;
};
