/*
 * Drives one dialog that serves two offers, told apart by the mode given to Open: 0 for the level
 * upgrade, 1 for buying dragon pearls. Open picks which tips and buttons are visible and fills the
 * texts, and each button handler then checks the stored mode before it acts. Every accepted or
 * declined offer ends in a posted command or a hero request, followed by hiding the window. The
 * needed number is set by Open(0) and read by CountDragonPearls, while the number to buy must be
 * set through SetBuyCount before Open(1), which displays it.
 */
#include "ui/trade/DlgBuyUpgradeOffer.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "ui/trade/GoodsHelpers.h"
#include "views/OnlineTimeReminder.h"

namespace {

// The first two are texts that Open fills with a value; the last two are shown by OnBuy as red
// lines when it refuses.
constexpr DWORD kOfferReward = 160530, kOfferIncome = 160531, kOfferNoRoom = 160532, kOfferNoMoney = 160533;
constexpr DWORD kOfferPearlPrice = 100;

// The hero's level tier: the dragon pearls it needs and its reward value.
struct COfferTier {
    int nLowest, nHighest, nPearls, nReward;
};
// The ranges include both ends and follow each other without gap or overlap from 90 to 137, so a
// level matches at most one row. Keep it so when editing, since the lookup takes the first match.
constexpr COfferTier kOfferTiers[] = {
    {90, 110, 2, 30}, {111, 120, 3, 30}, {121, 122, 5, 30}, {123, 124, 8, 30}, {125, 126, 8, 16},
    {127, 127, 2, 5}, {128, 130, 2, 3},  {131, 135, 2, 2},  {136, 137, 2, 1},
};

// Level 124 gives the row of 8 pearls and reward 30; levels below 90 or above 137 give null, which
// the caller has to check.
const COfferTier* TierOfLevel(int nLevel) {
    for (const COfferTier& tier : kOfferTiers)
        if (nLevel >= tier.nLowest && nLevel <= tier.nHighest) return &tier;
    return nullptr;
}

}  // namespace

CDlgBuyUpgradeOffer::CDlgBuyUpgradeOffer(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgBuyUpgradeOffer::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The ids are not consecutive, hence the table. Its order matters: Open addresses the tips by
    // index.
    const int kTips[6] = {TIP1, TIP2, TIP3, TIP4, TIP5, TIP6};
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, kTips[i], m_staTip[i]);
    DDX_Control(pDX, BTN_UPGRADE, m_btnUpgrade);
    DDX_Control(pDX, BTN_LATER, m_btnLater);
    DDX_Control(pDX, BTN_CLOSE, m_btnClose);
    DDX_Control(pDX, BTN_HELP, m_btnHelp);
    DDX_Control(pDX, BTN_BUY, m_btnBuy);
    DDX_Control(pDX, BTN_BUY_LATER, m_btnBuyLater);
    DDX_Control(pDX, BTN_BUY_CLOSE, m_btnBuyClose);
    DDX_Control(pDX, BTN_BUY_HELP, m_btnBuyHelp);
}

void CDlgBuyUpgradeOffer::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_UPGRADE, &CDlgBuyUpgradeOffer::OnUpgrade);
    PushMsgMap(WM_COMMAND, BTN_LATER, &CDlgBuyUpgradeOffer::OnLater);
    // Closing counts as declining: both close buttons share the handler of their offer's later
    // button.
    PushMsgMap(WM_COMMAND, BTN_CLOSE, &CDlgBuyUpgradeOffer::OnLater);
    PushMsgMap(WM_COMMAND, BTN_BUY, &CDlgBuyUpgradeOffer::OnBuy);
    PushMsgMap(WM_COMMAND, BTN_BUY_LATER, &CDlgBuyUpgradeOffer::OnBuyLater);
    PushMsgMap(WM_COMMAND, BTN_BUY_CLOSE, &CDlgBuyUpgradeOffer::OnBuyLater);
}

BOOL CDlgBuyUpgradeOffer::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic& tip : m_staTip) AddCtrl(&tip);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnUpgrade, &m_btnLater, &m_btnClose, &m_btnHelp, &m_btnBuy,
                                                         &m_btnBuyLater, &m_btnBuyClose, &m_btnBuyHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgBuyUpgradeOffer::Open(int nMode) {
    // The first four tips are the upgrade offer's, the last two the buy offer's.
    for (int i = 0; i < 6; ++i) {
        m_staTip[i].SetWindowTextA("");
        m_staTip[i].ShowWindow((i < 4) == (nMode == 0) ? SW_SHOW : SW_HIDE);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnUpgrade, &m_btnLater, &m_btnClose, &m_btnHelp, &m_btnBuy,
                                                         &m_btnBuyLater, &m_btnBuyClose, &m_btnBuyHelp})
        pCtrl->ShowWindow(SW_HIDE);
    // Stored before the tier lookup, so the mode is right even when a level without a tier ends
    // the call early.
    m_nMode = nMode;
    char szText[256];
    if (nMode == 0) {
        const COfferTier* pTier = TierOfLevel(g_objHero.GetLevel());
        if (!pTier) return;
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnUpgrade, &m_btnLater, &m_btnClose, &m_btnHelp})
            pCtrl->ShowWindow(SW_SHOW);
        // CountDragonPearls compares against this number; a level without a tier leaves the former
        // one in place.
        m_nNeeded = pTier->nPearls;
        std::snprintf(szText, sizeof szText, "%d", m_nNeeded);
        m_staTip[0].SetWindowTextA(szText);
        // Long play halves the reward, and too long play takes it.
        const int nPlayLevel = GetOnlineTimeReminder()->GetPlayTimeLevel();
        // The division drops the fraction: at play level 1 a reward of 30 becomes 15, 5 becomes 2
        // and 1 becomes 0.
        const int nReward = nPlayLevel == 2 ? 0 : nPlayLevel == 1 ? pTier->nReward / 2 : pTier->nReward;
        FormatGameText(szText, sizeof szText, GameText(kOfferReward), {nReward});
        m_staTip[1].SetWindowTextA(szText);
        CHeroItemValues& values = g_objHero.GetItemValues();
        std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(values.dwOfflineIncome));
        m_staTip[2].SetWindowTextA(szText);
        FormatGameText(szText, sizeof szText, GameText(kOfferIncome), {values.dOfflineIncome});
        m_staTip[3].SetWindowTextA(szText);
    } else if (nMode == 1) {
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnBuy, &m_btnBuyLater, &m_btnBuyClose, &m_btnBuyHelp})
            pCtrl->ShowWindow(SW_SHOW);
        std::snprintf(szText, sizeof szText, "%d", m_nBuyCount);
        m_staTip[4].SetWindowTextA(szText);
        m_staTip[5].SetWindowTextA(szText);
    }
}

BOOL CDlgBuyUpgradeOffer::CountDragonPearls(int& nMissing) const {
    CHero& hero = g_objHero;
    int nCount = 0;
    for (int i = 0; i < hero.GetPackageAmount(0); ++i)
        if (const CItem* pItem = hero.GetPackageItem(i, 0); pItem && pItem->IsDragonPearl()) ++nCount;
    // With 8 needed and 5 held this is 3; with 10 held it is -2, so read it as a shortage only
    // when the result is FALSE.
    nMissing = m_nNeeded - nCount;
    return nCount >= m_nNeeded;
}

void CDlgBuyUpgradeOffer::OnUpgrade() {
    if (m_nMode != 0) return;
    PostCmd(CMD_UPGRADE, 0);
    ShowWindow(SW_HIDE);
}

void CDlgBuyUpgradeOffer::OnLater() {
    if (m_nMode != 0) return;
    PostCmd(CMD_DECLINED, 0);
    ShowWindow(SW_HIDE);
}

void CDlgBuyUpgradeOffer::OnBuy() {
    if (m_nMode != 1) return;
    CHero& hero = g_objHero;
    // Room is tested before money, and either refusal leaves the window open so that the player
    // can try again.
    if (CHero::GetPackageCapacity(0) - hero.GetPackageAmount(0) < m_nBuyCount) return RedLine(kOfferNoRoom);
    // The price is per pearl: 3 pearls need 300.
    if (!hero.CheckMoney(kOfferPearlPrice * static_cast<DWORD>(m_nBuyCount), TRUE)) return RedLine(kOfferNoMoney);
    hero.RequestOffer(static_cast<DWORD>(m_nBuyCount));
    ShowWindow(SW_HIDE);
}

void CDlgBuyUpgradeOffer::OnBuyLater() {
    if (m_nMode != 1) return;
    PostCmd(CMD_DECLINED, 0);
    ShowWindow(SW_HIDE);
}
