// The rebirth window (dialog 810): the player picks a main creature, puts
// deputies of its kind beside it, sees what the main would become and
// transforms it; the server's answer brings the settlement. The window owns
// six sub-windows and switches between its slots (mode 0), the candidate
// list (mode 1) and the settlement (mode 2); it keeps the candidate lists
// the sub-windows draw and the preview of the current choice.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "creatures/RebornRecord.h"
#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "gui/TipBox.h"
#include "role/ReplyListener.h"
#include "ui/creatures/DlgRebornDeputySlot.h"
#include "ui/creatures/DlgRebornEchelon.h"
#include "ui/creatures/DlgRebornList.h"
#include "ui/creatures/DlgRebornMainSlot.h"
#include "ui/creatures/DlgRebornPay.h"
#include "ui/creatures/DlgRebornSettle.h"

class CDlgBestionRebornMain;

// The OK of the confirm box that asks before a high-scored deputy goes in.
class CRebornMainConfirm : public CConfirmListener {
public:
    explicit CRebornMainConfirm(CDlgBestionRebornMain& owner) : m_owner(owner) {}
    void OnConfirmOk(CMyData* pData) override;

private:
    CDlgBestionRebornMain& m_owner;
};

// A creature that could fill the last empty deputy slot, with the check's
// flags and, when it may go in, the preview with it.
struct RebornCandidateInfo {
    DWORD idItem = 0;
    DWORD dwFlags = 0;
    std::unique_ptr<CRebornRecord> pBestionPreview;
};

// A creature of the package as main, with the check's flags.
struct RebornMainCandidate {
    DWORD idItem = 0;
    DWORD dwFlags = 0;
};

// The main and the four deputy slots, in that order.
using RebornIds = std::array<DWORD, 5>;

class CDlgBestionRebornMain : public CKvDialog {
public:
    enum {
        IDD = 810,
        IDC_TITLE = 4985,
        IDC_TAB_ATTRIB = 4980,
        IDC_TAB_LUCK = 4981,
        IDC_TAB_CARD = 4982,
        IDC_HELP = 4983,
        IDC_CLOSE = 4984,
        CONFIRM_KIND = 100001,
    };
    enum { MODE_SLOTS = 0, MODE_LIST = 1, MODE_SETTLE = 2 };

    CDlgBestionRebornMain();

    void SelectMain(DWORD idItem);
    void SetMain(DWORD idItem);
    void TryAddDeputy(int nIndex, DWORD idItem);
    void SetDeputy(int nIndex, DWORD idItem);
    void PutDeputy(int nIndex, DWORD idItem);
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    void SetSortMode(int nSortMode);
    int GetSortMode() const { return m_nSortMode; }
    void Refresh();
    void RefreshIfIdle();
    void SetResultArrived() { m_bResultArrived = TRUE; }
    BOOL IsResultArrived() const { return m_bResultArrived; }
    // 0 when the request went out, else the check's flags.
    DWORD StartTransform();
    CRebornRecord* GetPreview() { return &m_objPreview; }
    const RebornMainCandidate* GetMainCandidate(int i) const;
    const RebornMainCandidate* FindMainCandidate(DWORD idItem, int* pIndex = nullptr) const;
    int GetMainCandidateAmount() const { return static_cast<int>(m_vecMainCandidate.size()); }
    int GetDeputyCandidateAmount() const { return static_cast<int>(m_vecDeputyCandidate.size()); }
    const RebornCandidateInfo* GetDeputyCandidate(int i) const;
    const RebornCandidateInfo* FindDeputyCandidate(DWORD idItem) const;
    // The main and the deputies of the slots.
    RebornIds Ids() const;
    BOOL IsWaitingResult() const { return m_bWaitResult; }
    BOOL IsStarRise() const { return m_bStarRise; }
    int GetConfirmEventId() const { return m_objConfirmListener.GetEventId(); }
    // The tip drawn over the payment panel's label this frame (empty when none).
    CTipBox& TransformTip() { return m_objTip; }
    BOOL IsTransformTipShown() const { return m_bTipShown; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CDlgRebornDeputySlot m_dlgDeputySlot;
    CDlgRebornMainSlot m_dlgMainSlot;
    CDlgRebornPay m_dlgPay;
    CDlgRebornEchelon m_dlgEchelon;
    CDlgRebornList m_dlgList;
    CDlgRebornSettle m_dlgSettle;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void CalcPreview();
    void BuildMainCandidates();
    void BuildDeputyCandidates();
    void ApplyMode();
    void CheckResult();
    void DrawTransformTip();
    BOOL CheckStarRise(const RebornIds& ids);

    CKvStatic m_staTitle;
    CKvButton m_btnTabAttrib, m_btnTabLuck, m_btnTabCard, m_btnHelp, m_btnClose;
    CRebornMainConfirm m_objConfirmListener;
    CRebornRecord m_objPreview;
    std::vector<RebornCandidateInfo> m_vecDeputyCandidate;
    std::vector<RebornMainCandidate> m_vecMainCandidate;
    int m_nMode = MODE_SLOTS;
    int m_nSortMode = 0;
    BOOL m_bResultArrived = FALSE;
    BOOL m_bWaitResult = FALSE;
    BOOL m_bStarRise = FALSE;
    BOOL m_bEffectPlaying = FALSE;
    CTipBox m_objTip;
    BOOL m_bTipShown = FALSE;
};

// The three-column comparison of two rebirth records in a tip box: names,
// values before and after, and the score each rise brings. Unchanged values
// are listed only with bAll.
void BuildRebornCompareTip(CRebornRecord* pBefore, CRebornRecord* pAfter, CTipBox* pTip, BOOL bAll, BYTE ucFontSize,
                           BYTE ucLayoutA, WORD usLayoutB, WORD usX1, WORD usX2, WORD usX3);
