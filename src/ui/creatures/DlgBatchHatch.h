// The batch hatching window (dialog 481): the hero's creature-egg store (kind
// 120) that an egg keeper opens, 40 store places a page in 8 rows of 5. The
// player takes a main creature to compare eggs with, identifies, compares
// and exchanges eggs, drops eggs in, opens an egg's sale offer or quality
// and looks an identity card up (DlgBatchHatchEggs.cpp holds identifying,
// comparing and exchanging).
#pragma once

#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/creatures/DlgHatchNumPad.h"
#include "ui/trade/DlgBlankPopup.h"

class CItem;

class CDlgBatchHatch : public CKvDialog {
public:
    enum {
        IDD = 481,
        SLOTS = 40,
        COMPARE_WORDS = 120,
        STORE_KIND = 120,
        IDC_CLOSE = 1258,
        IDC_HELP = 1259,
        IDC_CLOSE2 = 1302,
        IDC_TITLE = 1457,
        IDC_STATUS = 1458,
        IDC_MAIN_NAME = 1459,
        IDC_MAIN_ICON = 2419,
        IDC_MAIN_FRAME = 2420,
        IDC_COMPARE_ALL = 1260,
        IDC_IDENTIFY_ALL = 1349,
        IDC_EXCHANGE_PART = 1305,
        IDC_EXCHANGE_ALL = 1306,
        IDC_EXCHANGE_MARK = 1303,
        IDC_BACK = 1304,
        IDC_TYPE_NAME = 1464,
        IDC_TYPE_LIST = 1438,
        IDC_BUY_TYPE = 1269,
        IDC_WARNING = 1465,
        IDC_HINT = 1466,
        IDC_ID_LABEL = 1484,
        IDC_ID_EDIT = 1093,
        IDC_ID_LIST = 1439,
        IDC_ID_OK = 1307,
        IDC_NUM_PAD = 1308,
        IDC_SERVICE = 2481,
        IDC_SERVICE_LINE = 1504,
        IDC_PAGE_UP = 1623,
        IDC_PAGE_DOWN = 1624,
        IDC_PAGE = 2332
    };
    // A comparison word's bits: better in an initial value, a growth value,
    // luck; WORSE alone when better in nothing.
    enum : DWORD { BETTER_INITIAL = 1, BETTER_GROWTH = 2, BETTER_LUCK = 4, WORSE = 8 };
    // The control ids of slot s: icon, text, upper (sale offer) and lower
    // (identify, quality) button, mark.
    static int SlotIconId(int s);
    static int SlotTextId(int s);
    static int SlotSaleId(int s);
    static int SlotIdentifyId(int s);
    static int SlotMarkId(int s);

    CDlgBatchHatch();

    // What the main window calls.
    void ResetView();
    void SetCapacity(int nCapacity) { m_nCapacity = nCapacity; }
    int GetCapacity() const { return m_nCapacity; }
    int GetEggCount() const;
    void Refresh(BOOL bRecompare);
    void SetPickMode(DWORD idItem, int nMode) {
        m_idPicked = idItem;
        m_nPickMode = nMode;
    }
    void OnItemDropped(DWORD idItem);
    void OnIdCardResult(int nResult);
    DWORD GetTipItemId() const { return m_idTipItem; }
    int GetPageAmount() const;
    // The first slot of the page beyond the hero's egg store places (40: none covered).
    int GetFirstCoveredSlot() const;

    // Identifying, comparing and exchanging (DlgBatchHatchEggs.cpp).
    void OnBtnCompareAll();
    void OnBtnIdentifyAll();
    int CountEggsToIdentify();
    void CheckIdentifyCost(int n);
    void SendIdentify();
    void OnIdentifyAnswer();
    void CompareEgg(const CItem* pMain, const CItem* pEgg, int nIndex, BOOL bAllCriteria);
    void CompareAll(BOOL bReport);
    void OnBtnExchangeAll() { PriceExchange(FALSE); }
    void OnBtnExchangePart() { PriceExchange(TRUE); }
    struct PriceInfo {
        int nTotalPrice = 0;
        int nEggCount = 0;
    };
    const PriceInfo& GetPriceInfo() const { return m_objPriceInfo; }
    void DoExchange(int nMode);
    void OnExchangeAnswer(int nResult);
    // The main creature of m_idMainBestion, or null.
    CItem* FindMainBestion() const;
    // An egg of the kind on the current page (an empty store holds every kind).
    BOOL HasEggOfKind(DWORD dwKind) const;
    // The text id of the comparison tip of a store index's word.
    static DWORD CompareTipText(DWORD dwWord);
    DWORD GetCompareWord(int nIndex) const {
        return nIndex >= 0 && nIndex < COMPARE_WORDS ? m_dwCompare[nIndex] : 0;
    }
    // An identification or exchange waits for answers.
    BOOL IsExchangeRunning() const { return m_nExchangeSent != m_nExchangeAnswered; }

    BOOL Show() override;
    BOOL IsEditFocused() override;
    void OnHideAll() override {}

    CDlgHatchNumPad m_dlgNumPad;
    // Laid over the egg-type list, which reaches past the window, to take its clicks.
    CDlgBlankPopup m_dlgTypePopup;

    int m_nPage = 0;
    int m_nCapacity = 0;
    DWORD m_idMainBestion = 0;
    int m_nPickMode = 0;
    DWORD m_idPicked = 0;
    BOOL m_bIdentifyAll = FALSE;
    BOOL m_bCompareOn = FALSE;
    int m_nIdentifyCount = 0;
    int m_nIdentifySent = 0;
    int m_nIdentifyAnswered = 0;
    DWORD m_dwCompare[COMPARE_WORDS] = {};
    PriceInfo m_objPriceInfo;
    int m_nExchangeSent = 0;
    int m_nExchangeAnswered = 0;
    int m_nSelSlot = -1;
    int m_nHoverSlot = -1;
    DWORD m_dwStatusTime = 0;
    DWORD m_dwLastStoreCheck = 0;
    BOOL m_bTypeListOpen = FALSE;
    BOOL m_bIdCardListOpen = FALSE;
    // The egg-type list: the mall's egg goods in three columns by creature
    // class, entries { shop list index, item type }.
    enum { TYPE_COLUMNS = 3 };
    struct CTypeEntry {
        int nIndex;
        DWORD idType;
    };
    std::vector<CTypeEntry> m_vecTypeColumn[TYPE_COLUMNS];
    int m_nTypeListRows = 0;
    int m_nHoverColumn = -1;
    int m_nHoverRow = -1;
    void OnBtnTypeList();
    // The entry under the cursor (TRUE when on one); with bSelect it is taken
    // as the egg type to buy and the list closes.
    BOOL HitTestTypeList(BOOL bSelect);
    // The list's rectangle and an entry's cell, in screen pixels.
    RECT GetTypeListRect() const;
    RECT GetTypeCell(int nColumn, int nRow) const;
    int m_nChosenKind = 0;
    DWORD m_idChosenType = 0;
    DWORD m_idTipItem = 0;
    DWORD m_dwCoverColour = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void OnBtnClose();
    void OnBtnBack();
    void OnBtnIdCardList();
    void OnBtnIdCardOk();
    void OnBtnNumPad();
    void OnBtnPrevPage();
    void OnBtnNextPage();
    void OnLeftPress();
    void OnDigit(int nDigit);
    void SetPageText();
    void ClearMain();
    void SetStatusDefault();
    // The message box with a formatted text (the hero's work buffer, 1086).
    static void ShowBoxText(const char* pszText);
    void MarkSlot(int nSlot, DWORD dwWord, BOOL bSingle);
    void PriceExchange(BOOL bPart);
    BOOL CheckHeroFree() const;
    // The store item of a slot of the current page, or null.
    CItem* SlotItem(int nSlot) const;
    // The slot of the current page under the cursor for these controls; -1 when none.
    int SlotUnderCursor(CJxCtrl* const* ppCtrl) const;
    void ShowCompareTip();
    void ShowIdCardList();
    void ShowTypeList();
    void CloseTypeList();
    int TypeCellWidth() const;
    void CoverSlots();

    CKvButton m_btnClose, m_btnHelp, m_btnClose2, m_btnCompareAll, m_btnIdentifyAll, m_btnExchangePart,
        m_btnExchangeAll, m_btnExchangeMark, m_btnBack, m_btnTypeList, m_btnBuyType, m_btnIdList, m_btnIdOk,
        m_btnNumPad, m_btnPageUp, m_btnPageDown;
    CKvStatic m_staTitle, m_staStatus, m_staMainName, m_staTypeName, m_staWarning, m_staHint, m_staIdLabel,
        m_staServiceLine, m_staPage;
    CKvImage m_imgMainIcon, m_imgMainFrame, m_imgService;
    CKvEdit m_edtIdCard;
    CKvImage m_imgSlotIcon[SLOTS];
    CKvStatic m_staSlotText[SLOTS];
    CKvButton m_btnSlotSale[SLOTS], m_btnSlotIdentify[SLOTS];
    CKvImage m_imgSlotMark[SLOTS];

public:
    CKvImage* m_pSlotIcon[SLOTS] = {};
    CKvStatic* m_pSlotText[SLOTS] = {};
    CKvButton* m_pSlotSaleBtn[SLOTS] = {};
    CKvButton* m_pSlotIdentifyBtn[SLOTS] = {};
    CKvImage* m_pSlotMark[SLOTS] = {};
};
