// The feeding window (dialog 817): a demon pill, the creature put into the
// model area and the transform points it will have; feed sends the request.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CDlgBestionFeed : public CKvDialog {
public:
    enum { IDD = 817, IDC_MODEL = 3582, IDC_PILL = 2040, IDC_RESULT = 3237, IDC_FEED = 1114, IDC_CANCEL = 1258 };
    CDlgBestionFeed() : CKvDialog(IDD) {}

    void SetPill(DWORD idItem);
    // The creature the mouse holds, told by the main window when it is picked up.
    void SetHeldBestion(DWORD idItem) { m_idHeldBestion = idItem; }
    // The tutorial's flag: set and cleared with the creature main window's.
    void SetTutorial(BOOL bTutorial) { m_bTutorial = bTutorial; }
    BOOL IsTutorial() const { return m_bTutorial; }
    DWORD GetBestion() const { return m_idBestion; }
    DWORD GetPill() const { return m_idPill; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnDropBestion();
    void OnBtnFeed();
    void UpdateText();

    CKvStatic m_staModel, m_staResult;
    CKvImage m_imgPill;
    CKvButton m_btnFeed, m_btnCancel;
    CSimpleRole m_objPreview;
    DWORD m_idBestion = 0;
    DWORD m_idHeldBestion = 0;
    DWORD m_idPill = 0;
    BOOL m_bTutorial = FALSE;
};

CDlgBestionFeed& GetDlgBestionFeed();
