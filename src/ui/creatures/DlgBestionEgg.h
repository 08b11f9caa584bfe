// The two egg windows: the egg bag (dialog 796, four rows a page from the
// hero depot's second list, with the eggs of its third list in a grid) and
// the egg depot (dialog 794, five rows a page from the hero depot's own
// list). Each lists its eggs as rows, and shows the selected egg on a detail
// (or brief) page or a skills page with its talents; rows report clicks as
// commands (message 1124) with their row number.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/creatures/DlgBestionDetail.h"
#include "ui/creatures/DlgBestionSkill.h"
#include "ui/creatures/DlgBestionTagStrip.h"

class CItem;

class CDlgBestionEggPages : public CKvDialog {
public:
    enum {
        IDC_TAB_LIST = 3297,
        IDC_TAB_DETAIL = 3298,
        IDC_TAB_SKILLS = 3299,
        IDC_TALENTS = 1860,
        IDC_PREV = 1777,
        IDC_NEXT = 1778,
        IDC_PAGE_UP = 2487,
        IDC_PAGE_DOWN = 2488,
        IDC_BACKGROUND = 3300,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    enum { MODE_LIST, MODE_DETAIL, MODE_SKILLS };
    // The commands of a row (the row number is the data).
    enum { ROW_PICK_UP = 746, ROW_DROP = 747, ROW_SELECT = 748, ROW_TRADE = 749, ROW_DETAIL = 750 };

    void ShowMode(int nMode);
    // -1 keeps the current page.
    void RefreshPage(int nPage);
    void SelectRow(int nRow);
    void OnRowCommand(DWORD dwCmd, int nRow);

    void OnBtnList() { ShowMode(MODE_LIST); }
    void OnBtnDetail() { ShowMode(MODE_DETAIL); }
    void OnBtnSkill() { ShowMode(MODE_SKILLS); }
    void OnBtnPrev() { StepEgg(-1); }
    void OnBtnNext() { StepEgg(1); }
    void OnBtnPageUp();
    void OnBtnPageDown();
    void OnBtnClose();

    int GetRows() const { return m_nRows; }
    // The eggs of the window's list.
    virtual int GetEggCount() const = 0;
    CItem* GetEgg(int nIndex) const { return nIndex >= 0 && nIndex < GetEggCount() ? EggAt(nIndex) : nullptr; }
    // A detail page needs a type that does not end in 0 or a reborn creature;
    // other eggs get the brief page.
    static BOOL IsDetailAvailable(const CItem& egg);
    CKvGrid& GetTalentGrid() { return m_gridTalent; }
    int GetTalentCount() const { return m_nTalents; }

    BOOL Show() override;

    // What sets the two windows apart.
    struct Layout {
        int nTemplate;
        int nRows;
        int nSource;
        DWORD dwWindowId;  // of the main window's pick-up and drop commands
        DWORD idRowPlace;  // text "%d %d %d %d": left, top, width, row height
        int idPageText;
        int nTalentOption;
        int nFixedMaxPage;  // -1: as many pages as the eggs fill
    };

    int m_nEggMode = MODE_LIST;
    int m_nEggPage = 0;
    int m_nEggMaxPage = 0;
    int m_nEggRow = 0;
    int m_nEggIndex = 0;
    DWORD m_idEgg = 0;
    int m_nEggSource = 0;
    BOOL m_bRowsPlaced = FALSE;
    CDlgBestionSkill m_dlgSkill;
    CDlgBestionDetail m_dlgDetail;
    CDlgBestionBrief m_dlgBrief;

protected:
    CDlgBestionEggPages(const Layout& layout, CDlgBestionTagStrip* pRows);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

    virtual CItem* EggAt(int nIndex) const = 0;
    virtual void OnTradeRow(const CItem& egg) = 0;
    // The list mode's own controls of a window, shown or hidden with the list.
    virtual void ShowListExtras(BOOL) {}
    virtual void OnHidden() {}

    CDlgBestionTagStrip& Row(int nRow) { return m_pRow[nRow]; }
    CKvStatic m_staPage;
    CKvCheck m_chkList, m_chkDetail, m_chkSkills;

private:
    void PlaceRows();
    void FillTalents();
    void StepEgg(int nStep);
    void PostWindowCommand(DWORD dwCmd);
    void PlacePage(CJxBaseWindow& page);

    const Layout m_layout;
    const int m_nRows;
    CDlgBestionTagStrip* const m_pRow;
    int m_nTalents = 0;
    CKvGrid m_gridTalent;
    CKvButton m_btnPrev, m_btnNext, m_btnPageUp, m_btnPageDown, m_btnClose, m_btnHelp;
    CKvImage m_imgBackground;
};

// The egg bag, dialog 796.
class CDlgBestionEggList : public CDlgBestionEggPages {
public:
    enum { IDD = 796, ROWS = 4, WINDOW_ID = 254, SOURCE = 7, IDC_PAGE = 2332, IDC_EGGS = 3295, IDC_TITLE = 3296 };
    CDlgBestionEggList();
    int GetEggCount() const override;
    CKvGrid& GetEggGrid() { return m_gridEggs; }
    BOOL Show() override;

    CDlgBestionTagStrip m_dlgRow[ROWS];

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CItem* EggAt(int nIndex) const override;
    void OnTradeRow(const CItem& egg) override;
    void ShowListExtras(BOOL bShow) override;

private:
    void FillEggGrid();

    CKvGrid m_gridEggs;
    CKvStatic m_staTitle;
};

// The egg depot, dialog 794.
class CDlgBestionEggDetail : public CDlgBestionEggPages {
public:
    enum { IDD = 794, ROWS = 5, WINDOW_ID = 256, SOURCE = 8, IDC_PAGE = 1621, MAX_PAGE = 1 };
    CDlgBestionEggDetail();
    int GetEggCount() const override;
    void SetDepotId(DWORD idDepot) { m_idEggDepot = idDepot; }
    DWORD GetDepotId() const { return m_idEggDepot; }
    // The egg a pick-up from this window takes.
    DWORD GetSelectedId() const { return m_idEgg; }

    DWORD m_idEggDepot = 0;
    CDlgBestionTagStrip m_dlgRow[ROWS];

protected:
    BOOL OnInitDialog() override;
    CItem* EggAt(int nIndex) const override;
    void OnTradeRow(const CItem& egg) override;
    void OnHidden() override { m_idEggDepot = 0; }
};
