// The bid window of the auction keeper (dialog 346): the item on offer with
// its current price and bidder, the hero's depot money that pays a bid, and
// the bid box. A bid must beat the price and be covered by the depot money;
// an item with the warned property or of a counsellor, and one far below its
// worth, warn at the first press after the window opened.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/trade/AmountEdit.h"

class CDlgAuctionBid : public CKvDialog {
public:
    enum { IDD = 346, PICTURE = 1609, PRICE = 1707, BIDDER = 1542, DEPOT_MONEY = 1474, BID_EDIT = 1093, BTN_BID = 1610 };
    enum : long long { MAX_BID = 2000000000 };
    explicit CDlgAuctionBid(CJxBaseWindow* pParent = nullptr);

    // Keeps the keeper and asks the server for the offer (when there is one).
    void Open(OBJID idNpc);
    OBJID GetNpcId() const { return m_idNpc; }
    // The offer's item, bidder and price as the hero holds them.
    void ShowOffer();
    // The hero's depot money.
    void ShowDepotMoney();
    BOOL IsEditFocused() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnBidChanged();
    void OnBid();
    void OnEnter();
    void OnClose() { ShowWindow(SW_HIDE); }
    void ResetForShow(BOOL bOpening);

    CKvStatic m_staTitle, m_staPriceLabel, m_staPrice, m_staBidderLabel, m_staBidder, m_staMoneyLabel, m_staMoney;
    CKvImage m_imgItem;
    CAmountEdit m_edtBid;
    CKvButton m_btnBid, m_btnClose, m_btnHelp;
    OBJID m_idNpc = 0;
    I64 m_i64Bid = 0;
    BOOL m_bPropertyWarned = FALSE;
    BOOL m_bWorthWarned = FALSE;
    BOOL m_bHoverQueried = FALSE;
    // Set while the window itself rewrites the bid box.
    BOOL m_bWriting = FALSE;
};

CDlgAuctionBid& GetDlgAuctionBid();
