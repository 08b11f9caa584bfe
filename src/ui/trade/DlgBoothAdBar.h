// The booth advertisement bar, dialog 603: it slides down from the top of
// the screen and shows one booth from afar, its number in digits, its owner
// and six wares a page with their prices. The player steps to the next
// booth, looks at a typed number, pages and buys from afar (on the own booth
// the buttons take the wares back).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CItem;

class CDlgBoothAdBar : public CKvDialog {
public:
    enum {
        IDD = 603,
        SLOTS = 6,
        FULL_HEIGHT = 108,
        NEARLY_OPEN_HEIGHT = 104,
        SLIDE_STEP = 4,
        SLIDE_TIMER = 1000,
        SLIDE_MS = 26,
        REQUEST_WINDOW_MS = 5000,
        IDC_NUMBER = 2502,
        IDC_OWNER = 2505,
        IDC_PAGE = 2531,
        IDC_PREVIOUS = 2532,
        IDC_NEXT = 2533,
        IDC_NEXT_BOOTH = 2534,
        IDC_LOOK = 2535,
        IDC_CLOSE = 2536,
        IDC_SECOND_CLOSE = 2537,
        CMD_HEIGHT = 371,
    };
    CDlgBoothAdBar() : CKvDialog(IDD) {}

    void Open(BOOL bNearlyOpen);
    void SetOpenedFlag(BOOL bOpened);
    void Fill();
    void RefreshOwner();
    void BuySelected();
    DWORD GetSelectedStonePrice() const { return m_dwClickedPrice; }
    BOOL IsSelectedSpecialMount() const { return m_bSpecialMount; }
    DWORD GetSelectedItemId() const { return m_idSelected; }
    int GetItemIndexAtCursor() const;
    void StartClose(int nCollapse);
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int nHeight) { m_nHeight = nHeight; }
    int GetTargetHeight() const { return m_nTargetHeight; }
    void SetTargetHeight(int nHeight) { m_nTargetHeight = nHeight; }
    void SetSlideState(int nState) { m_nSlide = nState; }
    int GetSlideState() const { return m_nSlide; }
    int GetPage() const { return m_nPage; }
    BOOL IsEditFocused() override;
    // The booth shown: its number (0 none), id and owner, as the server set them.
    static WORD GetBoothNumber();

    // The advertisements the bar holds: the quiz contest that shares its
    // place gives it back while there are any.
    int GetAdCount() const { return m_nAdCount; }
    void SetAdCount(int nCount) { m_nAdCount = nCount; }
    // The game started again with the bar shown: it redraws what it holds.
    void OnGameStart() { Fill(); }

protected:
    void PreSetParam() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;

private:
    void ResetSlots(BOOL bShown);
    void Place();
    void Request(WORD usNumber, BOOL bSame);
    void OnNextBooth();
    void OnLook();
    void OnNextPage();
    void OnPreviousPage();
    void OnClose();
    void OnBuy(int nSlot);
    void Select(const CItem& item);
    BOOL PassesWarnings(const CItem& item);
    BOOL IsOwnBooth() const;
    int Count() const;
    CItem* ItemAt(int nIndex) const;

    int m_nAdCount = 0;
    DWORD m_dwLastRequest = 0;
    BOOL m_bOpened = FALSE;
    int m_nHeight = 0;
    int m_nTargetHeight = FULL_HEIGHT;
    int m_nSlide = 0;
    int m_nFirst = 0;
    int m_nPage = 0;
    BOOL m_abStones[SLOTS] = {};
    DWORD m_adwStonePrice[SLOTS] = {};
    DWORD m_dwClickedPrice = 0;
    DWORD m_idSelected = 0;
    BOOL m_bSpecialMount = FALSE;
    BOOL m_bWarned = FALSE;

    CKvImage m_imgIcon[SLOTS], m_imgSign[SLOTS];
    CKvStatic m_staPrice[SLOTS];
    CKvButton m_btnBuy[SLOTS];
    CKvStatic m_staOwner, m_staNumberArea, m_staPage, m_staLabel;
    CKvEdit m_edtNumber;
    CKvButton m_btnPrevious, m_btnNext, m_btnNextBooth, m_btnLook, m_btnClose, m_btnSecondClose;
};

CDlgBoothAdBar& GetDlgBoothAdBar();
