#include "ui/trade/DlgShopPurchase.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

const CBoothPanel::Layout kBuyLayout{1123, 1121, 1122, 1118, 1113,
                                  {1311, 1312, 1313, 1314}, {1322, 1317, 1318, 1319}, {1114, 1115, 1116, 1117},
                                  CDlgShopPurchase::KIND_VALUE};
constexpr DWORD kBuyCmdClosed = 97, kBuyCmdMerger = 243, kBuyCmdExpel = 249, kBuyCmdAppraisal = 524, kBuyCmdTargets = 527,
                kBuyCmdStolen = 410, kBuyCmdLowPrice = 409, kBuyCmdSpecialMount = 479, kBuyCmdAccountLock = 3204,
                kBuyCmdStonePrice = 27;
constexpr int kBuyExpelRankLow = 880, kBuyExpelRankHigh = 1000;

}  // namespace

CDlgShopPurchase::CDlgShopPurchase() : CBoothPanel(IDD, kBuyLayout) {}

int CDlgShopPurchase::ListAmount() const { return GetBoothAssets()->GetItemAmount(); }
CItem* CDlgShopPurchase::ListItem(int nIndex) const { return GetBoothAssets()->GetItemByIndex(nIndex); }

int CDlgShopPurchase::GetPageCount() const {
    const int nCount = ListAmount();
    return nCount > 0 ? (nCount - 1) / ROWS + 1 : 1;
}

void CDlgShopPurchase::DoDataExchange(CDataExchange* pDX) {
    CBoothPanel::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXPEL, m_btnExpel);
    DDX_Control(pDX, IDC_APPRAISAL, m_btnAppraisal);
}

void CDlgShopPurchase::MessageMap() {
    CBoothPanel::MessageMap();
    auto close = [this] {
        ShowWindow(SW_HIDE);
        PostCmd(kBuyCmdClosed, 0);
    };
    PushMsgMap(WM_COMMAND, kBuyLayout.nClose, close);
    PushMsgMap(WM_COMMAND, kBuyLayout.nMerger, [] { PostCmd(kBuyCmdMerger, 0); });
    PushMsgMap(WM_COMMAND, IDC_EXPEL, [] { PostCmd(kBuyCmdExpel, 0); });
    PushMsgMap(WM_COMMAND, IDC_APPRAISAL, [] { PostCmd(kBuyCmdAppraisal, 0); });
    PushMsgMap(WM_COMMAND, 1297, [] { PostCmd(kBuyCmdTargets, 0); });
    PushMsgMap(WM_COMMAND, kBuyLayout.nPageUp, &CDlgShopPurchase::OnPageUp);
    PushMsgMap(WM_COMMAND, kBuyLayout.nPageDown, &CDlgShopPurchase::OnPageDown);
    for (int i = 0; i < ROWS; ++i) PushMsgMap(WM_COMMAND, kBuyLayout.anAction[i], [this, i] { OnBuy(i); });
}

BOOL CDlgShopPurchase::OnInitDialog() {
    CBoothPanel::OnInitDialog();
    AddCtrl(&m_btnExpel);
    AddCtrl(&m_btnAppraisal);
    return TRUE;
}

void CDlgShopPurchase::ShowPlain() {
    ShowWindow(SW_SHOW);
    ShowHeaderPlain();
    m_btnExpel.ShowWindow(SW_HIDE);
}

void CDlgShopPurchase::ApplyExpelRule() {
    CHero& hero = g_objHero;
    const CStallSiteRecord& site = hero.m_stallSite;
    const int nRank = hero.GetSynMgr()->GetRank();
    const bool bKeeper = site.dwOwnerFlag != 0 ||
                         (site.usSiteType == 2 && nRank >= kBuyExpelRankLow && nRank <= kBuyExpelRankHigh);
    m_btnExpel.ShowWindow(bKeeper ? SW_SHOW : SW_HIDE);
}

void CDlgShopPurchase::ShowFull() {
    m_btnExpel.ShowWindow(SW_HIDE);
    ApplyHeader(GetBoothAssets()->GetTitle());
    ApplyExpelRule();
    ShowWindow(SW_SHOW);
}

LRESULT CDlgShopPurchase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_nFirst = 0;
        m_nPage = 0;
        m_idSelected = 0;
        m_bStolenWarned = FALSE;
        m_staOwner.SetWindowTextA(GetBoothAssets()->GetTitle());
        m_staTitle.SetWindowTextA(GameText(TEXT_TITLE));
        m_btnAppraisal.ShowWindow(SW_HIDE);
        FillRows();
    }
    return CBoothPanel::WindowProc(message, wParam, lParam);
}

void CDlgShopPurchase::FillRows() {
    ClearRows();
    for (int i = 0; i < ROWS; ++i) {
        m_abStoneRow[i] = FALSE;
        m_adwRowPrice[i] = 0;
    }
    bool bCreature = false;
    for (int i = 0; i < ListAmount(); ++i)
        if (const CItem* pItem = ListItem(i); pItem && pItem->GetTypeID() / 100000 == CREATURE_CLASS) bCreature = true;
    m_btnAppraisal.ShowWindow(bCreature ? SW_SHOW : SW_HIDE);
    for (int i = 0; i < ROWS; ++i) {
        const CItem* pItem = ListItem(m_nFirst + i);
        if (!pItem || !FillRow(i, *pItem)) continue;
        m_abStoneRow[i] = TRUE;
        m_adwRowPrice[i] = static_cast<DWORD>(pItem->GetBoothEMoney());
    }
}

void CDlgShopPurchase::OnPageUp() {
    if (m_nFirst < 1) return;
    TurnPage(-1);
    FillRows();
}

void CDlgShopPurchase::OnPageDown() {
    if (ListAmount() <= m_nFirst + ROWS) return;
    TurnPage(1);
    FillRows();
}

void CDlgShopPurchase::Select(const CItem& item) {
    if (item.GetID() != m_idSelected) m_bStolenWarned = FALSE;
    m_idSelected = item.GetID();
}

BOOL CDlgShopPurchase::PassesWarnings(const CItem& item) {
    if (item.TestProperty(STOLEN_BIT) && !m_bStolenWarned) {
        m_bStolenWarned = TRUE;
        PostCmd(kBuyCmdStolen, 0);
        return FALSE;
    }
    const int nWorth = item.GetRoleDataInfo();
    if (nWorth >= 1000) {
        unsigned long long u64Price = item.GetBoothEMoney() > 0 ? static_cast<unsigned>(item.GetBoothEMoney()) : 0;
        if (u64Price == 0) {
            IRoleDataEx* pRoleData = RoleDataQueryEx();
            u64Price = pRoleData ? pRoleData->GoldToWorth(item.GetBoothPrice()) : item.GetBoothPrice();
        }
        if (IsFarBelowWorth(nWorth, u64Price)) {
            PostCmd(kBuyCmdLowPrice, 0);
            return FALSE;
        }
    }
    return TRUE;
}

void CDlgShopPurchase::OnBuy(int nRow) {
    const int nIndex = m_nFirst + nRow;
    CItem* pItem = ListItem(nIndex);
    if (m_abStoneRow[nRow]) {
        m_dwPendingPrice = m_adwRowPrice[nRow];
        if (!pItem) {
            m_idSelected = 0;
            return;
        }
        Select(*pItem);
        m_bPendingMount = pItem->IsSpecialMount();
        if (g_objHero.IsAccountLocked())
            PostCmd(kBuyCmdAccountLock, 0);
        else
            PostCmd(kBuyCmdStonePrice, 1);
        return;
    }
    if (!pItem) return;
    Select(*pItem);
    if (!PassesWarnings(*pItem)) return;
    if (pItem->IsSpecialMount()) {
        PostCmd(kBuyCmdSpecialMount, 0);
        return;
    }
    GetBoothAssets()->BuyItem(pItem->GetID(), FALSE);
}

void CDlgShopPurchase::ConfirmBuy() {
    if (m_idSelected == 0) return;
    CItem* pItem = GetBoothAssets()->GetItem(m_idSelected);
    if (!pItem || !PassesWarnings(*pItem)) return;
    GetBoothAssets()->BuyItem(pItem->GetID(), FALSE);
}

BOOL CDlgShopPurchase::Show() {
    if (IsWindowVisible()) DrawPage(GetPageCount());
    return CBoothPanel::Show();
}
