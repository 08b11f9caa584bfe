// The creature depot (dialog 434): what the hero keeps in a creature depot,
// five rows a page, creatures and eggs alike. The selected creature opens on
// its skills page or its info panel and attribute card; rows are picked up,
// dropped, taken out and marked through commands to the main window.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/creatures/DlgBestionInfoPanel.h"
#include "ui/creatures/DlgBestionSkill.h"

class CItem;

class CDlgBestionData : public CKvDialog {
public:
    enum {
        IDD = 434,
        ROWS = 5,
        WINDOW_ID = 70,
        MODE_LIST = 0,
        MODE_SKILLS = 1,
        MODE_DETAIL = 2,
        IDC_TITLE = 1540,
        IDC_PAGE = 2332,
        IDC_PAGE_UP = 2487,
        IDC_PAGE_DOWN = 2488,
        IDC_PREV = 1777,
        IDC_NEXT = 1778,
        IDC_TALENTS = 1860,
        IDC_TAB_LIST = 1527,
        IDC_TAB_SKILLS = 1525,
        IDC_TAB_DETAIL = 1528,
        IDC_TAKE_OUT = 1526,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_BACKGROUND2 = 1780
    };
    // The row controls, a column of five each.
    enum Column { HEAD, NAME, ROW_BACK, IDENTITY, LEVEL, QUALITY, MOOD, REBIRTH, REBIRTH_PIC, CROWN, RETRIEVE,
                  COUNSELLOR, TRADE, HOVER, SELECT, COLUMNS };
    static const int kRowId[COLUMNS][ROWS];

    CDlgBestionData();

    void SetDepotId(DWORD idDepot) { m_idDepot = idDepot; }
    DWORD GetDepotId() const { return m_idDepot; }
    int GetSelectedIndex() const { return m_nSelIndex; }
    int GetSelectedStoreIndex() const { return m_nPickIndex; }
    void RefreshSelected() { ShowBestion(m_nSelIndex); }
    int GetMode() const { return m_nMode; }
    int GetPage() const { return m_nPage; }
    int GetPageCount() const;
    // The store item of an index, or null.
    static CItem* StoreItem(int nIndex);
    // A row of the page holding a store item of a creature depot.
    BOOL IsRowValid(int nRow) const;
    CJxCtrl* RowCtrl(Column eColumn, int nRow) { return m_pRow[eColumn][nRow]; }

    void OnBtnList();
    void OnBtnSkill();
    void OnBtnDetail();
    void OnBtnPrev() { StepCreature(-1); }
    void OnBtnNext() { StepCreature(1); }
    void OnBtnPageUp();
    void OnBtnPageDown();
    void OnBtnClose();

    BOOL Show() override;
    void ShowFlyTip() override;

    BYTE m_nMode = MODE_LIST;
    int m_nPage = 0;
    int m_nSelRow = 0;
    int m_nSelIndex = 0;
    int m_nPickIndex = 0;
    DWORD m_idPickItem = 0;
    int m_bRemote = 0;
    DWORD m_idDepot = 0;
    CDlgBestionSkill m_dlgSkill;
    CDlgBestionInfoPanel m_dlgAttrib;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void RefreshList();
    void ShowBestion(int nIndex);
    void ShowListColumns(BOOL bShow);
    void ShowRowFrames(BOOL bShow);
    void SetStripMode(DWORD dwQuality);
    void FillStrip();
    void UpdateSelection();
    void Unmark();
    void MarkRow(int nRow);
    void SelectRow(int nRow);
    void TakeOutBestion(int nIndex);
    void OnTradeRow(int nRow);
    void StepCreature(int nStep);
    BOOL IsAllEggs() const;
    int StoredCount() const;
    void ShowQualityTip(const CItem& item, const RECT& rc);
    BOOL RemoteDropRefused() const;

    CJxCtrl* m_pRow[COLUMNS][ROWS] = {};
    CKvImage m_imgHead[ROWS], m_imgRowBack[ROWS], m_imgMood[ROWS], m_imgRebirth[ROWS], m_imgCrown[ROWS],
        m_imgHover[ROWS], m_imgSelect[ROWS];
    CKvStatic m_staName[ROWS], m_staIdentity[ROWS], m_staLevel[ROWS], m_staQuality[ROWS], m_staRebirth[ROWS];
    CKvButton m_btnRetrieve[ROWS], m_btnCounsellor[ROWS], m_btnTrade[ROWS];
    CKvStatic m_staTitle, m_staPage;
    CKvButton m_btnPageUp, m_btnPageDown, m_btnPrev, m_btnNext, m_btnTakeOut, m_btnClose, m_btnHelp;
    CKvCheck m_chkList, m_chkSkills, m_chkDetail;
    CKvGrid m_gridTalent;
    CKvImage m_imgBackground2;
};
