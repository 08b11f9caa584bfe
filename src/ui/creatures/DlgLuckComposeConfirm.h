// The luck compose confirm (dialog 438): one of the hero's bestions paired
// with an item. Mode 0 shows the item and the bestion's figure and sends the
// luck compose request on OK; mode 1 shows advice on the bestion's luck.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CDlgLuckComposeConfirm : public CKvDialog {
public:
    enum {
        IDD = 438,
        MODE_COMPOSE = 0,
        MODE_INFORMATION = 1,
        IDC_TITLE = 2229,
        IDC_HEAD = 2230,
        IDC_MODEL = 2231,
        IDC_NAME = 2232,
        IDC_ITEM = 2040,
        IDC_ITEM_NAME = 2233,
        IDC_OK = 2234,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    CDlgLuckComposeConfirm() : CKvDialog(IDD) {}

    // What the window shows: its mode, the notice of mode 1, and the bestion
    // and item of the hero's packages it pairs.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void SetNotice(BOOL bNotice) { m_bNotice = bNotice; }
    void PlaceBestion(DWORD idItem);
    void PlaceItem(DWORD idItem);
    void Clear();
    // The advice lines of mode 1 (none, one or two).
    int GetAdvice(const char** ppszFirst, const char** ppszSecond) const;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnClickFrame();
    void OnBtnOk();

    int m_nMode = MODE_COMPOSE;
    BOOL m_bNotice = FALSE;
    DWORD m_idBestion = 0;
    BOOL m_bBestionPlaced = FALSE;
    DWORD m_idItem = 0;
    BOOL m_bItemPlaced = FALSE;
    CSimpleRole m_rolePreview;

    CKvStatic m_staTitle, m_staModel, m_staName, m_staItemName;
    CKvImage m_imgHead, m_imgItem;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
};
