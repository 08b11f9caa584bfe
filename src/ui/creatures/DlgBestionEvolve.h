// The bestion evolution window (dialog 366): a bestion dropped into its
// frame is checked for the evolution kind (first or second evolution), its
// result shown on request, and EVOLVE calls it out when needed and asks the
// server to evolve it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CItem;

class CDlgBestionEvolve : public CKvDialog {
public:
    enum {
        IDD = 366,
        IDC_FRAME = 2063,
        IDC_RESULT = 1789,
        IDC_NAME = 1787,
        IDC_TITLE = 1788,
        IDC_EVOLVE = 1790,
        IDC_VIEW = 1791,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    CDlgBestionEvolve() : CKvDialog(IDD) {}

    // 1 the first evolution, 2 the second.
    void SetKind(int nKind) { m_nKind = nKind; }
    int GetKind() const { return m_nKind; }
    // The partner value the second evolution page opens with.
    int m_nSecondValue = 0;
    // A bestion picked up: kept while nothing is locked and the hero owns it.
    void SetCandidate(DWORD idItem);
    // A bestion dropped on the window (or sent by the bestion panels).
    void PlaceBestion(DWORD idItem);
    // The server evolved the bestion.
    void OnEvolved();
    DWORD GetItemId() const { return m_idBestion; }
    DWORD GetLockedType() const { return m_idLockedType; }
    DWORD GetResultType() const { return m_idResultType; }
    // The refusal text of the bestion for the kind, 0 when it may evolve.
    DWORD CheckBestion(const CItem& item) const;

    BOOL Show() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowFlyTip() override;
    void MessageMap() override;

private:
    void Place(DWORD idItem, BOOL bByClick);
    void OnBtnEvolve();
    void OnBtnView() { m_bView = TRUE; }
    void OnBtnCancel();
    void HideActions();

    DWORD m_idBestion = 0;
    int m_nKind = 1;
    DWORD m_idLockedType = 0;
    DWORD m_idResultType = 0;
    BOOL m_bView = FALSE;
    POINT m_ptFrame = {0, 0}, m_ptResult = {0, 0};
    CSimpleRole m_roleBestion, m_roleResult;

    CKvImage m_imgFrame, m_imgResult;
    CKvStatic m_staName, m_staTitle;
    CKvButton m_btnEvolve, m_btnView, m_btnCancel, m_btnClose, m_btnHelp;
};

CDlgBestionEvolve& GetDlgBestionEvolve();
