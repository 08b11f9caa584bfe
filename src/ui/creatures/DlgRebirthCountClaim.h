// The rebirth-count claim (dialog 651): the creatures of the hero's creature
// bag, five a page, with their quality, rebirth value against its cap and the
// counts each may still take today; a row's buttons hand one count or as many
// as may be taken from the counts the tutor system earned.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;

class CDlgRebirthCountClaim : public CKvDialog {
public:
    enum {
        IDD = 651,
        ROWS = 5,
        IDC_TITLE = 1457,
        IDC_COUNT = 2343,
        IDC_PAGE = 2332,
        IDC_PREV = 2487,
        IDC_NEXT = 1191,
        IDC_HELP = 1113,
        IDC_CLOSE = 1181,
        KIND_VALUE = 206,
        DAILY_COUNTS = 30,
    };
    enum { CLAIM_ONE = 1, CLAIM_MOST = 2 };
    // Per row: background, head, the three captions and values, the two buttons.
    static const int kBackId[ROWS], kHeadId[ROWS], kQualityCapId[ROWS], kQualityId[ROWS], kRebirthCapId[ROWS],
        kRebirthId[ROWS], kTodayCapId[ROWS], kTodayId[ROWS], kOneId[ROWS], kMostId[ROWS];

    CDlgRebirthCountClaim() : CKvDialog(IDD) {}
    ~CDlgRebirthCountClaim() override;

    // Rebuilds the rows of the current page from the creature bag.
    void Refresh();
    // The claim effect on the row of the last claim (the server's answer).
    void PlayClaimEffect();
    // The creature under the pointer's head picture; 0 when none.
    DWORD GetHoverItemId() const;
    int GetPage() const { return m_nPage; }
    int GetPageAmount() const { return m_nPageAmount; }
    int GetSelRow() const { return m_nSelRow; }

    // The claimable count: the tutor's earned counts, whole ones only.
    static int ClaimableCount();
    // A creature's rebirth-value cap: its type's cap and its extra allowance.
    static int RebirthCap(const CItem& item);
    static int RebornToday(const CItem& item);
    // The most counts a claim may give the creature of that item id.
    static int GetMaxClaim(DWORD idItem);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ResetView();
    void SetRowColours(int nRow, DWORD dwCaption, DWORD dwValue);
    void Claim(int nIndex, int nKind);
    void OnBtnPageDown();
    void OnBtnPageUp();

    CKvStatic m_staBack[ROWS], m_staQualityCap[ROWS], m_staQuality[ROWS], m_staRebirthCap[ROWS], m_staRebirth[ROWS],
        m_staTodayCap[ROWS], m_staToday[ROWS];
    CKvImage m_imgHead[ROWS];
    CKvButton m_btnOne[ROWS], m_btnMost[ROWS];
    CKvStatic m_staTitle, m_staCount, m_staPage;
    CKvButton m_btnPrev, m_btnNext, m_btnHelp, m_btnClose;

    int m_nPage = 0;
    int m_nPageAmount = 0;
    int m_nSelRow = 0;
};
