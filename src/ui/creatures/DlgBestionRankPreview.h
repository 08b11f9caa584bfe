// The rebirth ranking preview (dialog 671): the creatures of 30 stars or more
// that the hero keeps with a keeper, five a page, those that may take a star
// raise first with the raise they would get; a row's button opens the star
// raise for its creature.
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;

class CDlgBestionRankPreview : public CKvDialog {
public:
    enum {
        IDD = 671,
        ROWS = 5,
        IDC_TITLE = 1457,
        IDC_TIP = 2577,
        IDC_PAGE = 2332,
        IDC_PREV = 2487,
        IDC_NEXT = 2488,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        RAISE = 10,
    };
    static const int kBackId[ROWS], kIconId[ROWS], kNameCapId[ROWS], kNameId[ROWS], kQualityCapId[ROWS],
        kQualityId[ROWS], kRebirthCapId[ROWS], kRebirthId[ROWS], kScoreCapId[ROWS], kRaiseId[ROWS], kEmptyId[ROWS],
        kAnchorId[ROWS], kSpareId[ROWS], kLevelId[ROWS], kLocationId[ROWS];

    CDlgBestionRankPreview() : CKvDialog(IDD) {}

    // Rebuilds the page from the hero's star-raise list.
    void Refresh();
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    // The listed creatures of the last refresh, in list order.
    const std::vector<CItem*>& GetList() const { return m_vecItem; }
    int GetPreviewScore(int nRow) const { return nRow >= 0 && nRow < ROWS ? m_nPreview[nRow] : 0; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Clear();
    void OnBtnNext();
    void OnBtnPrev();
    // Draws the digits of a number from x; x ends after them.
    static void ShowDigits(int nValue, int& x, int y);

    CKvImage m_imgBack[ROWS], m_imgIcon[ROWS];
    CKvStatic m_staNameCap[ROWS], m_staName[ROWS], m_staQualityCap[ROWS], m_staQuality[ROWS], m_staRebirthCap[ROWS],
        m_staRebirth[ROWS], m_staScoreCap[ROWS], m_staEmpty[ROWS], m_staAnchor[ROWS], m_staSpare[ROWS], m_staLevel[ROWS],
        m_staLocation[ROWS];
    CKvButton m_btnRaise[ROWS];
    CKvStatic m_staTitle, m_staTip, m_staPage;
    CKvButton m_btnPrev, m_btnNext, m_btnClose, m_btnHelp;

    std::vector<CItem*> m_vecItem;
    int m_nPageCount = 0;
    int m_nPage = 0;
    int m_nPreview[ROWS] = {};
    int m_nTipX = 0, m_nTipY = 0, m_nTipWidth = 0;
    DWORD m_dwTipColour = 0xFFFFFF;
};
