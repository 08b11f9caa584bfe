// The shop guide (dialog 726): a narrow panel beside the crafting windows
// offering four goods of one item kind, each with its picture, name and buy
// button. While shown it holds shop 1208 in the shop list; its buy buttons
// start the purchase flow of the main window through command 785.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgShopGuide : public CKvDialog {
public:
    enum { IDD = 726, SLOTS = 4, SHOP_ID = 1208, MSG_PAGE = 1192, PAGE_DEFAULT = 3 };
    explicit CDlgShopGuide(CJxBaseWindow* pParent = nullptr);

    // Fills the slots with the first goods of the page type's item kind
    // (0 pearls, 1 addition packs, 2 shooting stars, others none).
    void Rebuild(int nPageType);
    // The goods the last buy button chose; null when none (or the list closed).
    CItem* GetCurrentItem() const;
    void SetPurchaseCount(int nCount) { m_nPurchaseCount = nCount; }
    int GetPurchaseCount() const { return m_nPurchaseCount; }
    DWORD GetSlotType(int nSlot) const { return nSlot >= 0 && nSlot < SLOTS ? m_idSlotType[nSlot] : 0; }
    DWORD GetKeptData() const { return m_dwKeptData; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void FillSlot(int nSlot, DWORD idType);
    void OnBuy(int nSlot);
    void OnBuy0() { OnBuy(0); }
    void OnBuy1() { OnBuy(1); }
    void OnBuy2() { OnBuy(2); }
    void OnBuy3() { OnBuy(3); }
    void OnNextPage();
    void OnPrevPage();

    CKvImage m_imgHeat[SLOTS], m_imgGoods[SLOTS];
    CKvStatic m_staName[SLOTS];
    CKvButton m_btnBuy[SLOTS];
    CKvButton m_btnNext, m_btnPrev;
    DWORD m_idSlotType[SLOTS] = {};
    DWORD m_idCurrentType = 0;
    int m_nPurchaseCount = 0;
    int m_nPageMarker = 0;
    DWORD m_dwKeptData = 0;
};

CDlgShopGuide& GetDlgShopGuide();
