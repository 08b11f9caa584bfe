/*
 * Shows the auction keeper's current offer and turns the typed amount into a bid that is checked
 * before it is sent. Open stores the keeper and requests the offer; ShowOffer and ShowDepotMoney
 * then read what the hero object holds, so they need that data to have arrived. Each change of the
 * box is cut to the depot money and regrouped, and OnBid checks the amount again, since price and
 * money can change after typing. The warning flags last for one opening and are cleared by
 * ResetForShow.
 */
#include "ui/trade/DlgAuctionBid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "platform/ui/MessageBox.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kBidPriceLabel = 61103, kBidBidderLabel = 61104, kBidMoneyLabel = 143511;
// The reasons for which OnBid refuses, each printed as one line by RedLine.
constexpr DWORD kBidNoOffer = 10677, kBidOwnOffer = 10688, kBidOverMoney = 143512, kBidNotAbove = 143513,
                kBidTooHigh = 120165;
// Posted by OnBid in place of sending the bid: the first two depend on the item, the last on its
// worth against the bid.
constexpr DWORD kBidCmdProperty = 410, kBidCmdCounsellor = 645, kBidCmdWorth = 413;
// Compared with the type id divided by 100000, so type 10700123 gives 107 and matches.
constexpr DWORD kBidCreatureClass = 107;
constexpr int kBidWarnedProperty = 64;

// Read anew at each call, so typing, display and the final check each use the amount the hero
// holds at that moment.
UI64 DepotMoney() { return g_objHero.GetDepotMoney().GetMoney(); }

}  // namespace

CDlgAuctionBid::CDlgAuctionBid(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgAuctionBid::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, PICTURE, m_imgItem);
    DDX_Control(pDX, 1709, m_staPriceLabel);
    DDX_Control(pDX, PRICE, m_staPrice);
    DDX_Control(pDX, 1708, m_staBidderLabel);
    DDX_Control(pDX, BIDDER, m_staBidder);
    DDX_Control(pDX, 1710, m_staMoneyLabel);
    DDX_Control(pDX, DEPOT_MONEY, m_staMoney);
    DDX_Control(pDX, BID_EDIT, m_edtBid);
    DDX_Control(pDX, BTN_BID, m_btnBid);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgAuctionBid::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_BID, &CDlgAuctionBid::OnBid);
    PushMsgMap(WM_COMMAND, 1180, &CDlgAuctionBid::OnClose);
    PushMsgMap(WM_COMMAND, IDOK, &CDlgAuctionBid::OnEnter);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgAuctionBid::OnClose);
    // A control's notification code travels in the high word of WM_COMMAND's wParam and its id in
    // the low word, hence the shift.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | BID_EDIT, &CDlgAuctionBid::OnBidChanged);
}

BOOL CDlgAuctionBid::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_imgItem.SetIconStyle(nullptr, 8, 0, "PublicSash96");
    m_imgItem.SetKindValue(75);
    // While m_bWriting is set, OnBidChanged returns at once, so a change raised by the setup is
    // not taken for typing.
    m_bWriting = TRUE;
    m_edtBid.Setup(20);
    m_bWriting = FALSE;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_imgItem, &m_staPriceLabel, &m_staPrice,
                                                         &m_staBidderLabel, &m_staBidder, &m_staMoneyLabel,
                                                         &m_staMoney, &m_edtBid, &m_btnBid, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgAuctionBid::IsEditFocused() { return IsWindowVisible() && m_edtBid.IsFocus(); }

LRESULT CDlgAuctionBid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Runs on showing and on hiding, before the base class sees the message, so no old offer
    // remains for the next opening.
    if (message == WM_SHOWWINDOW) ResetForShow(wParam != 0);
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgAuctionBid::ResetForShow(BOOL bOpening) {
    m_bWriting = TRUE;
    m_edtBid.SetWindowTextA("0");
    m_bWriting = FALSE;
    m_staBidder.SetWindowTextA("");
    m_staPrice.SetWindowTextA("");
    m_staPriceLabel.SetWindowTextA(GameText(kBidPriceLabel));
    m_staBidderLabel.SetWindowTextA(GameText(kBidBidderLabel));
    m_staMoneyLabel.SetWindowTextA(GameText(kBidMoneyLabel));
    m_imgItem.ClearIcon();
    m_bHoverQueried = FALSE;
    // Hiding needs only the clearing above. The focus and the two warning flags belong to an
    // opening, so a player is warned anew each time the window is opened.
    if (!bOpening) return;
    m_edtBid.SetFocus();
    m_edtBid.SetCleanTxtDownFirst(TRUE);
    m_bPropertyWarned = FALSE;
    m_bWorthWarned = FALSE;
}

void CDlgAuctionBid::Open(OBJID idNpc) {
    m_idNpc = idNpc;
    const DWORD idOffer = g_objHero.m_dwAuctionValue[0];
    // The first auction value is the id of the offer; zero means there is none and nothing is
    // sent. The reply is not awaited here, and ShowOffer draws the result later.
    if (idOffer != 0) g_objHero.SendItem2043Act5(idNpc, idOffer);
}

void CDlgAuctionBid::ShowOffer() {
    m_imgItem.ClearIcon();
    const CHero& hero = g_objHero;
    const CItem* pItem = hero.GetAuctionItem();
    // Without an item the picture stays empty, and the bidder and price texts are left as they
    // were.
    if (!pItem) return;
    char szTitle[32];
    std::snprintf(szTitle, sizeof szTitle, "Item%u", static_cast<unsigned>(pItem->GetTypeID()));
    m_imgItem.SetIcon(szTitle, pItem->GetID(), pItem->GetTypeID(), 1, 0);
    m_staBidder.SetWindowTextA(hero.m_strAuctionName[0].c_str());
    const int nPrice = static_cast<int>(hero.m_dwAuctionValue[1]);
    m_staPrice.SetWindowTextA(GroupedAmount(nPrice).c_str());
}

void CDlgAuctionBid::ShowDepotMoney() { m_staMoney.SetWindowTextA(GroupedUnsigned(DepotMoney()).c_str()); }

void CDlgAuctionBid::ShowDialog() {
    CKvDialog::ShowDialog();
    if (!IsWindowVisible() || m_bHoverQueried || !IsCursorInWindow(&m_imgItem)) return;
    // Set on the first frame that finds the cursor over the picture, so later frames send nothing
    // until ResetForShow clears it.
    m_bHoverQueried = TRUE;
    const CItem* pItem = g_objHero.GetAuctionItem();
    const DWORD idOffer = g_objHero.m_dwAuctionValue[0];
    if (pItem && pItem->GetTypeID() / 100000 == kBidCreatureClass && idOffer != 0)
        g_objHero.SendItem2043Act6(m_idNpc, idOffer);
}

// The typed bid never passes the depot money; the box shows it grouped.
void CDlgAuctionBid::OnBidChanged() {
    if (m_bWriting) return;
    const std::string strDigits = AmountDigits(m_edtBid.GetWindowTextString());
    // An emptied box is left empty, so the player can delete the old amount and type a new one.
    if (strDigits.empty()) return;
    const UI64 u64Money = DepotMoney();
    UI64 u64Bid = static_cast<UI64>(AmountOfDigits(strDigits));
    // With 5000 in the depot, a typed 12345 becomes 5000, while 4200 stays and is only regrouped.
    if (u64Bid >= u64Money) u64Bid = u64Money;
    // Rewriting the text raises the change notification again; the flag stops that second call
    // from rewriting once more.
    m_bWriting = TRUE;
    m_edtBid.SetWindowTextA(GroupedUnsigned(u64Bid).c_str());
    const int nEnd = m_edtBid.GetWindowTextLengthA();
    // Grouping can change the length of the text, so the caret is put back behind the last
    // character for further typing.
    m_edtBid.SetSel(nEnd, nEnd);
    m_bWriting = FALSE;
}

void CDlgAuctionBid::OnEnter() {
    // Enter counts as a press of the bid button, so it does nothing while that button is hidden.
    if (m_btnBid.IsWindowVisible()) OnBid();
}

void CDlgAuctionBid::OnBid() {
    CHero& hero = g_objHero;
    CItem* pItem = hero.GetAuctionItem();
    if (!pItem) {
        RedLine(kBidNoOffer);
        return;
    }
    // The empty test comes first so that an offer without this name is never taken for the hero's
    // own.
    if (!hero.m_strAuctionName[1].empty() && hero.m_strAuctionName[1] == hero.GetName()) {
        RedLine(kBidOwnOffer);
        return;
    }
    m_i64Bid = AmountOfDigits(AmountDigits(m_edtBid.GetWindowTextString()));
    const auto ResetBox = [this] {
        m_bWriting = TRUE;
        m_edtBid.SetWindowTextA("0");
        m_bWriting = FALSE;
    };
    // OnBidChanged already cuts the amount, but the depot money may have dropped since the last
    // key.
    if (static_cast<UI64>(m_i64Bid) > DepotMoney()) {
        ResetBox();
        RedLine(kBidOverMoney);
        return;
    }
    // The bid must be strictly higher: at a price of 1000, 1000 is refused and 1001 passes. The
    // price is read as a signed 32-bit number, as in ShowOffer.
    if (m_i64Bid <= static_cast<I64>(static_cast<int>(hero.m_dwAuctionValue[1]))) {
        ResetBox();
        RedLine(kBidNotAbove);
        return;
    }
    // The bid travels in 32 bits: a larger one is refused, never cut.
    if (m_i64Bid > MAX_BID) {
        // The box keeps its text here, unlike in the two refusals above. MAX_BID is below 2^31, so
        // amounts that pass fit the DWORD casts further down.
        RedLine(kBidTooHigh);
        return;
    }
    if (pItem->TestProperty(kBidWarnedProperty) && !m_bPropertyWarned) {
        // The first press only posts the question; with the flag set, a second press in the same
        // opening goes on to the next checks.
        m_bPropertyWarned = TRUE;
        PostCmd(kBidCmdProperty, 0);
        return;
    }
    // A counsellor is not sold: every press names its rank.
    if (const CCounsellorRecord* pRecord = GetCounsellorManager()->FindCounsellorByItem(pItem->GetID())) {
        m_bPropertyWarned = TRUE;
        // The last digit of the position code is dropped, so 32 is posted as 3. The return does
        // not depend on the flag, so no bid for such an item gets past this point.
        PostCmd(kBidCmdCounsellor, pRecord->nPosCode / 10);
        return;
    }
    if (!m_bWorthWarned) {
        // Set before the comparison, so it is made once per opening whatever its result. Without
        // role data the bid itself stands in for its worth.
        m_bWorthWarned = TRUE;
        IRoleDataEx* pRoleData = RoleDataQueryEx();
        const DWORD dwBid = static_cast<DWORD>(m_i64Bid);
        const unsigned long long u64Worth = pRoleData ? pRoleData->GoldToWorth(dwBid) : dwBid;
        if (IsFarBelowWorth(pItem->GetRoleDataInfo(), u64Worth)) {
            PostCmd(kBidCmdWorth, 0);
            return;
        }
    }
    // Reached only when no check above returned. The message names the item by its own id, not by
    // the offer id used in Open, and the box goes back to zero for the next bid.
    hero.SendItem2043Locked(m_idNpc, pItem->GetID(), static_cast<DWORD>(m_i64Bid));
    ResetBox();
}
