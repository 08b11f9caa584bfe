/*
 * Lets the player choose how many steps to buy for one creature and pays for them from the corps's
 * gold or stones. Open finds the creature under m_nTotem, which must be set beforehand, and keeps
 * its key; Show then corrects the typed count and refreshes both prices each time it runs. Pay
 * reads the count again, compares the price with the fund and either posts the count and the
 * creature's key or swaps the prices for a refusal. A key press in the count edit brings the
 * prices back.
 */
#include "ui/organisation/DlgCorpsPayChoice.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"

namespace {

// Indexed by the count itself, so it needs MAX_COUNT + 1 entries, with 0 costing nothing.
constexpr unsigned long long kPayPrice[CDlgCorpsPayChoice::MAX_COUNT + 1] = {
    0, 100000000ull, 130000000ull, 160000000ull, 200000000ull, 250000000ull, 300000000ull};
// The divisors that turn a price into gold and stones: one step, 100000000, is 10000 gold or 500
// stones. Each price in the table divides evenly by both, so nothing is lost to rounding.
constexpr unsigned long long kPayGoldUnit = 10000, kPayStoneUnit = 200000;
constexpr DWORD kPayTextHeading = 129341, kPayTextGoldLabel = 129340, kPayTextGold = 129347;
constexpr DWORD kPayTextStoneLabel = 170046, kPayTextStones = 170047, kPayTextNoGold = 129348, kPayTextNoStones = 170045;
constexpr DWORD kPayCmdCount = 432, kPayCmdPet = 550;
constexpr DWORD kPayColourShort = 0xFF0000, kPayColourAffordable = 0xC69608;
// The levels a pillar shows at most.
constexpr int kPayLevelCap = 8, kPayAutoMax = 5;

CSyndicateManager& PaySyn() { return *g_objHero.GetSynMgr(); }
// The corps's magic stones: the first fund the server reports.
unsigned long long CorpsStones() { return PaySyn().GetFund1(); }

}  // namespace

unsigned long long CDlgCorpsPayChoice::PriceOf(int nCount) {
    return nCount >= 0 && nCount <= MAX_COUNT ? kPayPrice[nCount] : 0;
}

void CDlgCorpsPayChoice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEADING, m_staHeading);
    DDX_Control(pDX, IDC_COUNT, m_edtCount);
    DDX_Control(pDX, IDC_GOLD_LABEL, m_staGoldLabel);
    DDX_Control(pDX, IDC_GOLD_PRICE, m_staGoldPrice);
    DDX_Control(pDX, IDC_STONE_LABEL, m_staStoneLabel);
    DDX_Control(pDX, IDC_STONE_PRICE, m_staStonePrice);
    DDX_Control(pDX, IDC_REFUSAL, m_staRefusal);
    DDX_Control(pDX, IDC_PAY_GOLD, m_btnPayGold);
    DDX_Control(pDX, IDC_PAY_STONES, m_btnPayStones);
    DDX_Control(pDX, IDC_AUTO, m_btnAuto);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgCorpsPayChoice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PAY_GOLD, &CDlgCorpsPayChoice::OnPayGold);
    PushMsgMap(WM_COMMAND, IDC_PAY_STONES, &CDlgCorpsPayChoice::OnPayStones);
    PushMsgMap(WM_COMMAND, IDC_AUTO, &CDlgCorpsPayChoice::OnAuto);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgCorpsPayChoice::OnCancel);
}

BOOL CDlgCorpsPayChoice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staHeading, &m_edtCount, &m_staGoldLabel, &m_staGoldPrice,
                                                      &m_staStoneLabel, &m_staStonePrice, &m_staRefusal, &m_btnPayGold,
                                                      &m_btnPayStones, &m_btnAuto, &m_btnCancel})
        AddCtrl(p);
    m_edtCount.Setup(5);
    m_staGoldLabel.SetWindowTextA(GameText(kPayTextGoldLabel));
    m_staStoneLabel.SetWindowTextA(GameText(kPayTextStoneLabel));
    m_staRefusal.SetWindowTextA(GameText(kPayTextNoGold));
    return TRUE;
}

void CDlgCorpsPayChoice::Open(DWORD dwPetKey) {
    CPetTotemManager* pTotem = GetPetTotemManager();
    const CTotemPetInfo* pRecord = pTotem ? pTotem->GetPetRecord(m_nTotem, dwPetKey) : nullptr;
    // An unknown creature leaves the window and the key of the previous one as they were.
    if (!pRecord) return;
    ShowWindow(SW_SHOW);
    m_dwPetKey = dwPetKey;
    char szText[512] = "";
    FormatGameText(szText, sizeof szText, GameText(kPayTextHeading), {pRecord->szName});
    m_staHeading.SetWindowTextA(szText);
    m_edtCount.SetWindowTextA("0");
    m_edtCount.SetSel(1, 1);
    ShowPrices(TRUE);
}

// Prices and refusal are never shown together. The gold label's visibility doubles as the state:
// Show and PreTranslateMessage both test it.
void CDlgCorpsPayChoice::ShowPrices(BOOL bShow) {
    for (CKvStatic* p : {&m_staGoldLabel, &m_staGoldPrice, &m_staStoneLabel, &m_staStonePrice})
        p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_staRefusal.ShowWindow(bShow ? SW_HIDE : SW_SHOW);
}

int CDlgCorpsPayChoice::TypedCount() const {
    // The limit is applied before the cast, so a large amount cannot overflow the int.
    return static_cast<int>(std::min<I64>(m_edtCount.GetAmount(), 99999));
}

BOOL CDlgCorpsPayChoice::Show() {
    if (!IsWindowVisible()) return FALSE;
    int nCount = TypedCount();
    // Only the last digit of a count that is too large survives, so typing 4 after 3 turns 34 into
    // 4. A last digit above 5 becomes 6: 7 gives 6, 20 gives 0.
    if (nCount > MAX_COUNT) {
        nCount %= 10;
        if (nCount > MAX_COUNT - 1) nCount = MAX_COUNT;
        char szCount[16];
        std::snprintf(szCount, sizeof szCount, "%d", nCount);
        m_edtCount.SetWindowTextA(szCount);
        const int nEnd = m_edtCount.GetWindowTextLengthA();
        m_edtCount.SetSel(nEnd, nEnd);
    }
    if (m_staGoldLabel.IsWindowVisible()) {
        const unsigned long long u64Price = PriceOf(std::max(0, nCount));
        char szText[128] = "";
        FormatGameText(szText, sizeof szText, GameText(kPayTextGold), {static_cast<int>(u64Price / kPayGoldUnit)});
        m_staGoldPrice.SetWindowTextA(szText);
        // A fund equal to the price counts as enough, the same rule as in Pay.
        m_staGoldPrice.SetFontColor(PaySyn().GetFund() < u64Price ? kPayColourShort : kPayColourAffordable);
        FormatGameText(szText, sizeof szText, GameText(kPayTextStones), {static_cast<int>(u64Price / kPayStoneUnit)});
        m_staStonePrice.SetWindowTextA(szText);
        m_staStonePrice.SetFontColor(CorpsStones() >= u64Price / kPayStoneUnit ? kPayColourAffordable : kPayColourShort);
    }
    return CKvDialog::Show();
}

void CDlgCorpsPayChoice::Pay(int nMode) {
    // The edit may hold text that Show has not corrected yet, so the last digit is taken here too:
    // 12 pays for 2. A result of 0 or above 6 does nothing.
    const int nCount = TypedCount() % 10;
    if (nCount <= 0 || nCount > MAX_COUNT) return;
    const bool bGold = nMode == PAY_GOLD;
    const unsigned long long u64Price = bGold ? PriceOf(nCount) : PriceOf(nCount) / kPayStoneUnit;
    const unsigned long long u64Held = bGold ? PaySyn().GetFund() : CorpsStones();
    if (u64Held >= u64Price) {
        // The mode is stored before the commands go out, and the count is posted before the
        // creature's key.
        m_nPayMode = nMode;
        PostCmd(kPayCmdCount, static_cast<DWORD>(nCount));
        PostCmd(kPayCmdPet, m_dwPetKey);
        ShowWindow(SW_HIDE);
        return;
    }
    ShowPrices(FALSE);
    m_staRefusal.SetWindowTextA(GameText(bGold ? kPayTextNoGold : kPayTextNoStones));
}

void CDlgCorpsPayChoice::OnPayGold() { Pay(PAY_GOLD); }
void CDlgCorpsPayChoice::OnPayStones() { Pay(PAY_STONES); }

void CDlgCorpsPayChoice::OnAuto() {
    CPetTotemManager* pTotem = GetPetTotemManager();
    const CTotemPetInfo* pRecord = pTotem ? pTotem->GetPetRecord(m_nTotem, m_dwPetKey) : nullptr;
    if (!pRecord) return;
    // The pillar's level and its blessings.
    const long long llShown = static_cast<long long>(pRecord->dwValue[0]) + pRecord->dwValue2[0];
    // Fills up to level 8 in steps of at most 5: a sum of 1 gives 5, a sum of 6 gives 2, and 8 or
    // more gives 0. The sum is taken in 64 bits so that two large values cannot wrap.
    const int nAuto = static_cast<int>(std::min<long long>(kPayLevelCap - std::min<long long>(llShown, kPayLevelCap), kPayAutoMax));
    char szCount[16];
    std::snprintf(szCount, sizeof szCount, "%d", nAuto);
    m_edtCount.SetWindowTextA(szCount);
}

void CDlgCorpsPayChoice::OnCancel() { ShowWindow(SW_HIDE); }

BOOL CDlgCorpsPayChoice::PreTranslateMessage(MSG* pMsg) {
    // The key is still passed on to the base class, so the press that ends the refusal also
    // reaches the edit.
    if (pMsg && pMsg->message == WM_KEYDOWN && IsWindowVisible() && !m_staGoldLabel.IsWindowVisible() &&
        m_edtCount.IsFocus())
        ShowPrices(TRUE);
    return CKvDialog::PreTranslateMessage(pMsg);
}
