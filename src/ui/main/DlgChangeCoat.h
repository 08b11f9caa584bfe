// The coat exchange (dialog 504): the coats of the item mall on a paged grid,
// an old coat dropped from the bag, the price of the exchange (the new
// coat's price less 70 percent of the old one's) and the request for it.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;

class CDlgChangeCoat : public CKvDialog {
public:
    enum {
        IDD = 504,
        ROWS = 4,
        COLUMNS = 3,
        PAGE_CELLS = ROWS * COLUMNS,
        COAT_SORT = 110,
        GRID_CODE = 161,
        IDC_GRID = 2408,
        IDC_NEW_COAT = 2404,
        IDC_OLD_COAT = 2405,
        IDC_NEW_NAME = 2225,
        IDC_NEW_PRICE = 2226,
        IDC_HINT = 2227,
        IDC_OLD_NAME = 2228,
        IDC_OLD_PRICE = 2229,
        IDC_COST = 2230,
        IDC_PAGE = 2231,
        IDC_PREV = 2413,
        IDC_NEXT = 2414,
        IDC_CONFIRM = 2412,
        IDC_CLOSE = 2416,
        IDC_SPARE = 2415,
    };
    CDlgChangeCoat() : CKvDialog(IDD) {}

    // Offers the mall's coats, dearest first, from the first page.
    void Load();
    void Clear();
    void ShowPage();
    // A grid cell's coat becomes the new one.
    void SelectNewCoat(DWORD idType);
    // The bag item the cursor took up; it becomes the old coat when dropped here.
    void SetHeldItem(DWORD idItem) { m_idHeld = idItem; }
    void SetOldCoat(DWORD idItem);
    // The new price less 70 percent of the old one; 0 without both coats or below 0.
    DWORD GetCost() const;
    // Asks the main window for the confirmation (453).
    void OnConfirm();
    const char* GetConfirmText() const { return m_strConfirm.c_str(); }
    // Sends the exchange once the hero has the money; hides in any case.
    void Exchange();
    // The confirmation was declined, or an XP eruption came in while shown.
    void SetFlag() { m_bFlag = TRUE; }

    int GetPage() const { return m_nPage; }
    int GetCoatAmount() const { return static_cast<int>(m_vecCoat.size()); }
    BOOL IsEnabled() const { return m_bEnabled; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvGrid m_grid;
    CKvImage m_imgNew;
    CKvImage m_imgOld;
    CKvStatic m_staNewName;
    CKvStatic m_staNewPrice;
    CKvStatic m_staHint;
    CKvStatic m_staOldName;
    CKvStatic m_staOldPrice;
    CKvStatic m_staCost;
    CKvStatic m_staPage;
    CKvButton m_btnPrev;
    CKvButton m_btnNext;
    CKvButton m_btnConfirm;
    CKvButton m_btnClose;
    CKvButton m_btnSpare;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnPrevPage();
    void OnNextPage();
    // The list coat of the new image's type and the hero's old coat, or null.
    CItem* NewCoat() const;
    CItem* OldCoat() const;
    void ClearOldSide();

    // The item types of the coats on offer; their items stay in the shop list.
    std::vector<DWORD> m_vecCoat;
    int m_nPage = 0;
    DWORD m_idHeld = 0;
    BOOL m_bEnabled = TRUE;
    BOOL m_bFlag = FALSE;
    std::string m_strConfirm;
};

CDlgChangeCoat& GetDlgChangeCoat();
