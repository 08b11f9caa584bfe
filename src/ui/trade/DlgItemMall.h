// The item mall (dialog 480): goods of shop 1207 bought with magic stones or
// gift magic stones. Three recommended goods, six goods a page under six
// category tabs with their marks, and the hero's two balances. A buy posts
// command 4308 with the goods' item type id; the main window runs the
// purchase and keeps its goods and count here.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CItem;
struct MallItemRecord;

class CDlgItemMall : public CKvDialog {
public:
    enum { IDD = 480, SHOP_ID = 1207, CELLS = 6, SLOTS = 3, TABS = 6, TAB_ALL = 5, PANEL_KIND = 139 };
    explicit CDlgItemMall(CJxBaseWindow* pParent = nullptr);

    // Opens the shop in the shop list and shows the first page of every
    // goods with the recommended ones; a shop that cannot open changes nothing.
    BOOL Open(int nShopId);
    // Tabs 0 to 5; others are ignored.
    void SelectTab(int nTab);
    // The tab turned to its page nPage (0 the first), or to its last page
    // when it has fewer (the guidance).
    void ShowPage(int nTab, int nPage);
    // The page that ends at the current page end again.
    void RefreshPage(int nTab);
    // Turns to the page of the goods and dims every other goods while the
    // flag is set (the tutorial); nothing for goods the mall does not sell.
    void HighlightGoods(DWORD idItemType, BOOL bFlag);
    // The item type of the goods or recommended goods under the cursor; 0 without.
    DWORD GetGoodsUnderCursor();
    POINT GetPos();

    int GetTab() const { return m_nTab; }
    // Counted from 1, as shown.
    int GetPage() const { return m_nPage + 1; }
    int GetPageCount() const { return m_nPageCount; }
    DWORD GetSelectedKey() const { return m_dwSelectedKey; }
    DWORD GetCellKey(int nCell) const { return nCell >= 0 && nCell < CELLS ? m_cell[nCell].dwKey : 0; }
    DWORD GetSlotKey(int nSlot) const { return nSlot >= 0 && nSlot < SLOTS ? m_slot[nSlot].dwKey : 0; }
    BOOL IsCellSelected(int nCell) const { return nCell >= 0 && nCell < CELLS && m_cell[nCell].bSelected; }

    // The goods and count of the running purchase. The goods is looked up in
    // the shop list by its item type, so a list closed meanwhile gives null.
    void SetPurchaseItem(const CItem* pItem);
    CItem* GetPurchaseItem() const;
    void SetPurchaseCount(int nCount) { m_nPurchaseCount = nCount; }
    int GetPurchaseCount() const { return m_nPurchaseCount; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    struct Cell {
        BOOL bSelected = FALSE;
        DWORD dwKey = 0;
        CKvStatic staHint, staName, staPrice;
        CKvImage imgBase, imgIcon, imgMark;
    };
    struct Slot {
        BOOL bSelected = FALSE;
        DWORD dwKey = 0;
        CKvStatic staText;
        CKvImage imgPicture, imgBase;
    };

    int TabCount(int nTab) const;
    void WritePageText();
    // Shows the tab's goods at list positions nFrom up to (not with) nTo.
    void FillPage(int nTab, int nFrom, int nTo);
    void FillRecommended();
    void ClearCells();
    void ClearSlots();
    void ClearSelection();
    // The cell or slot whose base image holds the point; -1 without a key there.
    int CellAt(POINT pt) const;
    int SlotAt(POINT pt) const;
    void OnTab(int nTab);
    void OnTab0() { OnTab(0); }
    void OnTab1() { OnTab(1); }
    void OnTab2() { OnTab(2); }
    void OnTab3() { OnTab(3); }
    void OnTab4() { OnTab(4); }
    void OnTab5() { OnTab(5); }
    void OnPrevPage();
    void OnNextPage();
    void OnBuy();
    void OnClose();
    void OnAuctionDepot();
    void OnMarket() { PostCmd(338, 0); }
    void OnRequests() { PostCmd(339, 0); }
    void OnRequestList() { PostCmd(340, 0); }
    void OnWebShop() { PostCmd(407, 0); }

    CKvCheck m_chkTab[TABS];
    Cell m_cell[CELLS];
    Slot m_slot[SLOTS];
    CKvStatic m_staPage, m_staStones, m_staGiftStones;
    CKvButton m_btnPrev, m_btnNext, m_btnBuy, m_btnGiftStones, m_btnClose, m_btnHelp, m_btnPhone;
    CKvButton m_btnMarket, m_btnRequestList, m_btnRequests, m_btnWebShop, m_btnAuctionDepot;
    CKvImage m_imgStones;
    CKvStatic m_staRecommendBar[4], m_staGoodsBar;

    int m_nTab = -1;
    int m_nPageEnd = CELLS;
    int m_nPage = 0;
    int m_nPageCount = 1;
    DWORD m_dwSelectedKey = 0;
    DWORD m_dwHighlightKey = 0;
    BOOL m_bHighlight = FALSE;
    DWORD m_idPurchaseType = 0;
    int m_nPurchaseCount = 0;
};

CDlgItemMall& GetDlgItemMall();
