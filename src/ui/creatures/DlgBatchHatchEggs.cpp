// The batch hatching window's work on the eggs of the store: identifying
// (the server reveals them), comparing each with the main creature, and
// exchanging eggs for new ones for magic stones.
#include <cstring>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/RebornRecord.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BatchHatchRules.h"
#include "ui/creatures/DlgBatchHatch.h"

namespace batch_hatch_eggs {

constexpr int kCriteria = 16;
constexpr int kLuck = 8;

bool IsEgg(const CItem& item) { return item.GetTypeID() / 100000 == 107; }

// Egg price of an item type (magic stones), from the role data.
int EggPrice(DWORD idType) {
    IRoleData* pData = RoleDataQuery();
    return pData ? pData->QueryInfo118(idType % 100000 + 10700000) : 0;
}

// The first argument decides: a physical main creature wants a physical egg, a magic one a magic
// egg. Without the table, or with a first type that is neither, every egg passes, so the two must
// not be swapped.
BOOL IsSameEggGroup(DWORD a, DWORD b) {
    IClientDataMgr* pClient = QueryClientDataMgr();
    const platform::data::IAttackTypeTable* pTable = pClient ? pClient->GetTable24() : nullptr;
    if (!pTable) return TRUE;
    if (pTable->IsPhysical(a)) return pTable->IsPhysical(b);
    if (pTable->IsMagic(a)) return pTable->IsMagic(b);
    return TRUE;
}

// One criterion: the value it reads (initial or growth index, luck) and
// whether the attack mode skips it.
struct Criterion {
    enum Source { NONE, INITIAL, GROWTH, LUCK } source;
    int nIndex;
    int nSkipMode;
};
// Order matters twice: CompareEgg takes places 0 to 7 as initial values, 8 to 14 as growth and 15
// as luck, and reads profile word 1 + place for the same row. Place 7 is a gap that keeps growth
// starting at 8. A skip mode of 0 means no attack mode skips the row.
constexpr Criterion kCriterion[kCriteria] = {
    {Criterion::INITIAL, 0, 0}, {Criterion::INITIAL, 3, 0}, {Criterion::INITIAL, 4, 0}, {Criterion::INITIAL, 5, 1},
    {Criterion::INITIAL, 6, 1}, {Criterion::INITIAL, 1, 0}, {Criterion::INITIAL, 2, 0}, {Criterion::NONE, 0, 0},
    {Criterion::GROWTH, 0, 0},  {Criterion::GROWTH, 3, 2},  {Criterion::GROWTH, 4, 2},  {Criterion::GROWTH, 5, 1},
    {Criterion::GROWTH, 6, 1},  {Criterion::GROWTH, 1, 0},  {Criterion::GROWTH, 2, 0},  {Criterion::LUCK, 0, 0}};

int Value(const CItem& item, const Criterion& c) {
    switch (c.source) {
    case Criterion::INITIAL: return CRebornRecord::ReadA(item, c.nIndex);
    case Criterion::GROWTH: return CRebornRecord::ReadB(item, c.nIndex);
    case Criterion::LUCK: return CRebornRecord::ReadA(item, kLuck);
    default: return 0;
    }
}

void ChatRed(DWORD idText) { GetChatMsgManager().AddRefusalById(idText); }

}  // namespace batch_hatch_eggs

namespace bhe = batch_hatch_eggs;
namespace hr = hatch_rules;

// Looks the creature up afresh by its id on each call, so callers must be ready for null once it
// has gone. If the item search fails, the hatch item still counts, provided it carries the same
// id.
CItem* CDlgBatchHatch::FindMainBestion() const {
    if (m_idMainBestion == 0) return nullptr;
    CHero& hero = g_objHero;
    CItem* pItem = GetKeyedDataMgr()->GetViewedId() != 0 ? hero.FindItemIn(m_idMainBestion, 1)
                                                        : hero.FindItem(m_idMainBestion, true);
    if (pItem) return pItem;
    CItem* pCurrent = hero.GetHatchItem();
    return pCurrent && pCurrent->GetID() == m_idMainBestion ? pCurrent : nullptr;
}

BOOL CDlgBatchHatch::HasEggOfKind(DWORD dwKind) const {
    const int nItems = g_objHero.GetStorageAmount(-1);
    if (nItems == 0) return TRUE;
    for (int s = 0; s < SLOTS && s < nItems - m_nPage * SLOTS; ++s) {
        const CItem* pEgg = SlotItem(s);
        if (pEgg && bhe::IsEgg(*pEgg) && pEgg->GetTypeID() % 10000 == dwKind % 10000) return TRUE;
    }
    return FALSE;
}

// WORSE (8) lies outside the mask, so it shares entry 0 with a word that was not set; a better
// initial value and luck (1 + 4) pick entry 5.
DWORD CDlgBatchHatch::CompareTipText(DWORD dwWord) {
    static constexpr DWORD kText[8] = {129234, 129232, 129233, 129231, 161358, 161361, 161362, 161360};
    return kText[dwWord & 7];
}

void CDlgBatchHatch::OnBtnIdentifyAll() {
    if (g_bHoldingIcon || !CheckHeroFree()) return;
    m_bIdentifyAll = TRUE;
    CountEggsToIdentify();
}

// Counts the unidentified eggs of the current page: all of them in identify-all mode, otherwise
// those matching the main creature's kind. A count of 0 is still handed on when suitable eggs
// exist, because CheckIdentifyCost(0) then goes on to comparing. Without a suitable egg the player
// gets a message and nothing starts.
int CDlgBatchHatch::CountEggsToIdentify() {
    const CItem* pMain = FindMainBestion();
    const int nItems = g_objHero.GetStorageAmount(-1) - m_nPage * SLOTS;
    int j = 0;
    BOOL bSeen = FALSE, bMatch = FALSE;
    for (int s = 0; s < SLOTS && s < nItems; ++s) {
        const CItem* pEgg = SlotItem(s);
        if (!pEgg || !bhe::IsEgg(*pEgg)) continue;
        bSeen = TRUE;
        if (m_bIdentifyAll) {
            if (!pEgg->IsIdentified()) ++j;
        } else if (pMain && hr::EggMatches(hr::KindOf(pMain->GetTypeID()), pEgg->GetTypeID())) {
            bMatch = TRUE;
            if (!pEgg->IsIdentified()) ++j;
        }
    }
    if (bSeen && (m_bIdentifyAll || bMatch || j > 0)) {
        // Must come before the call: -1 tells CheckIdentifyCost and SendIdentify to work on the
        // page and not on one slot.
        m_nSelSlot = -1;
        CheckIdentifyCost(j);
        return j;
    }
    PostCmd(1197, 127278);
    return 0;
}

// Has two jobs. With n above 0 it weighs tickets, the free right and magic stones against n eggs
// and posts the matching command. With n = 0 nothing is left to pay for, and it compares the
// identified eggs, having the main creature identified first if need be.
void CDlgBatchHatch::CheckIdentifyCost(int n) {
    m_nIdentifyCount = 0;
    if (n == 0) {
        // The step after the answers: compare what was identified.
        if (m_bIdentifyAll || m_idMainBestion == 0) return;
        CItem* pMain = FindMainBestion();
        if (pMain && !pMain->IsIdentified()) {
            // The count is 0 by now, so in page mode only the main creature's request goes out.
            // Its answer leads back here through OnIdentifyAnswer, and once it is identified the
            // comparison goes on.
            SendIdentify();
            return;
        }
        if (m_nSelSlot == -1) {
            // Clears the words of every page though only this page is compared, so eggs on the
            // other pages count as not compared afterwards.
            std::memset(m_dwCompare, 0, sizeof m_dwCompare);
            const int nItems = g_objHero.GetStorageAmount(-1) - m_nPage * SLOTS;
            for (int s = 0; s < SLOTS && s < nItems; ++s) {
                const CItem* pEgg = SlotItem(s);
                if (!pMain || !pEgg || !bhe::IsEgg(*pEgg) || !pEgg->IsIdentified()) continue;
                if (!hr::EggMatches(hr::KindOf(pMain->GetTypeID()), pEgg->GetTypeID())) continue;
                const int i = m_nPage * SLOTS + s;
                CompareEgg(pMain, pEgg, i, FALSE);
                if (i < COMPARE_WORDS) MarkSlot(s, m_dwCompare[i], FALSE);
            }
        } else if (const CItem* pEgg = SlotItem(m_nSelSlot)) {
            const int i = m_nPage * SLOTS + m_nSelSlot;
            CompareEgg(pMain, pEgg, i, FALSE);
            if (i < COMPARE_WORDS) MarkSlot(m_nSelSlot, m_dwCompare[i], TRUE);
        }
        return;
    }
    CHero& hero = g_objHero;
    int nTickets = 0;
    for (int nPackage = 0; nPackage < 3; ++nPackage)
        for (int i = 0; i < hero.GetPackageAmount(nPackage); ++i)
            if (const CItem* pItem = hero.GetPackageItem(i, nPackage))
                if (pItem->IsSpellBstScore()) nTickets += pItem->GetAmount();
    const int nFree = hero.QueryHatchFreeRight(FALSE) != 0 ? 1 : 0;
    BOOL bAffordable = nTickets + nFree >= n;
    int m = 0;
    if (!bAffordable) {
        // One magic stone pays for two eggs, and the free right takes an odd one left over. For 10
        // eggs and 3 tickets 7 are short: 4 stones without the free right, 3 with it.
        const int nShort = n - nTickets;
        int nNeed = nShort / 2 + (nShort % 2 != 0 && nFree == 0 ? 1 : 0);
        if (nNeed < 1) nNeed = 1;
        bAffordable = hero.CheckMagicStone(static_cast<DWORD>(nNeed), FALSE) != 0;
    }
    if (!bAffordable) {
        const long long llOffer = nTickets + nFree + 2LL * hero.GetMagicStone();
        m = llOffer > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(llOffer);
        bAffordable = m >= 4;
        if (!bAffordable) m_nIdentifyCount = m;
    }
    if (bAffordable) {
        m_nIdentifyCount = n;
        PostCmd(558, static_cast<DWORD>(n));
        return;
    }
    // What the hero holds picks the command: 560 for tickets and stones, 559 for tickets alone,
    // 561 for stones alone, and a plain message for neither. m is the number of eggs that can be
    // paid for.
    const BOOL bStones = hero.GetMagicStone() != 0;
    if (nTickets == 0) {
        if (!bStones) PostCmd(1197, 129235);
        else PostCmd(561, static_cast<DWORD>(m));
        return;
    }
    PostCmd(bStones ? 560 : 559, static_cast<DWORD>(m));
}

void CDlgBatchHatch::SendIdentify() {
    m_nIdentifySent = m_nIdentifyAnswered = 0;
    CHero& hero = g_objHero;
    CItem* pMain = FindMainBestion();
    if (!pMain) {
        PostCmd(1197, 161482);
        ClearMain();
        return;
    }
    const OBJID idOwner = GetKeyedDataMgr()->GetViewedId() != 0 ? GetKeyedDataMgr()->GetViewedId() : hero.GetID();
    hero.SendIdentifyCount(static_cast<DWORD>(m_nIdentifyCount));
    // The main creature goes out with 12, eggs with 13. It is counted like an egg, so
    // OnIdentifyAnswer waits for its answer too.
    if (!m_bIdentifyAll) {
        hero.RequestEggIdentify(pMain->GetID(), 12, idOwner);
        ++m_nIdentifySent;
    }
    auto wanted = [&](const CItem& egg) {
        if (!bhe::IsEgg(egg) || egg.IsIdentified()) return false;
        return m_bIdentifyAll || hr::EggMatches(hr::KindOf(pMain->GetTypeID()), egg.GetTypeID());
    };
    if (m_nSelSlot == -1) {
        const int nItems = hero.GetStorageAmount(-1) - m_nPage * SLOTS;
        int nEggs = 0;
        for (int s = 0; s < SLOTS && s < nItems && nEggs < m_nIdentifyCount; ++s) {
            const CItem* pEgg = SlotItem(s);
            if (!pEgg || !wanted(*pEgg)) continue;
            hero.RequestEggIdentify(pEgg->GetID(), 13, idOwner);
            ++m_nIdentifySent;
            ++nEggs;
        }
    } else if (const CItem* pEgg = SlotItem(m_nSelSlot)) {
        if (bhe::IsEgg(*pEgg) && !pEgg->IsIdentified()) {
            hero.RequestEggIdentify(pEgg->GetID(), 13, idOwner);
            ++m_nIdentifySent;
        }
    }
}

// Only the answer that completes the number sent starts the comparison: with the main creature and
// 3 eggs sent, the fourth one does. Comparing sooner would leave out eggs that are still
// unidentified.
void CDlgBatchHatch::OnIdentifyAnswer() {
    if (m_nIdentifySent == 0) return;
    if (++m_nIdentifyAnswered == m_nIdentifySent) CheckIdentifyCost(0);
}

// Notes in the word at nIndex which groups of criteria the egg wins; a tie is no win. Unless
// bAllCriteria is set, a missing profile leaves the word untouched. Bits are added to the word as
// it stands, except that an initial win overwrites it, so passes over many eggs clear the array
// first.
void CDlgBatchHatch::CompareEgg(const CItem* pMain, const CItem* pEgg, int nIndex, BOOL bAllCriteria) {
    if (!pMain || !pEgg) return;
    // Only the comparison words exist; an index past them is a store larger than the window.
    if (nIndex < 0 || nIndex >= COMPARE_WORDS) {
        LogMsgText("batch hatch: comparison of store index %d skipped", nIndex);
        return;
    }
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CCompareProfileInfo* pProfile =
        pData ? pData->QueryInfo13(pMain->GetTypeID() / 10 * 10, 0) : nullptr;
    if (!pProfile && !bAllCriteria) return;
    const int nMode = hr::AttackMode(pMain->GetTypeID(), pEgg->GetTypeID());
    DWORD& dwWord = m_dwCompare[nIndex];
    for (int c = 0; c < bhe::kCriteria; ++c) {
        if (!bAllCriteria && pProfile && pProfile->Word(1 + c) == -1) continue;
        const bhe::Criterion& crit = bhe::kCriterion[c];
        if (crit.source == bhe::Criterion::NONE || (crit.nSkipMode != 0 && crit.nSkipMode == nMode)) continue;
        if (bhe::Value(*pEgg, crit) <= bhe::Value(*pMain, crit)) continue;
        // One win settles a group, so the index jumps to the group's last place and the loop's
        // increment enters the next one: a win at place 2 sets c to 7 and goes on at 8, a growth
        // win at 9 sets it to 14 and luck follows.
        if (c < 8) {
            dwWord = BETTER_INITIAL;
            c = 7;
        } else if (c < 15) {
            dwWord |= BETTER_GROWTH;
            c = 14;
        } else {
            dwWord |= BETTER_LUCK;
        }
    }
    // Tells an egg that was compared and won nothing from one not compared at all (0); a part
    // exchange depends on the difference.
    if ((dwWord & (BETTER_INITIAL | BETTER_GROWTH | BETTER_LUCK)) == 0) dwWord = WORSE;
}

// Covers the entire store where CheckIdentifyCost takes one page, uses all criteria and also asks
// for the same attack group. The first pass only looks, so the old words stay when nothing is
// comparable; bReport decides whether the player is told.
void CDlgBatchHatch::CompareAll(BOOL bReport) {
    CHero& hero = g_objHero;
    const CItem* pMain = FindMainBestion();
    const int nItems = hero.GetStorageAmount(-1);
    BOOL bSeen = FALSE, bComparable = FALSE;
    for (int i = 0; i < nItems; ++i) {
        const CItem* pEgg = hero.GetStorageItemByIndex(i, -1);
        if (!pEgg || !bhe::IsEgg(*pEgg)) continue;
        bSeen = TRUE;
        if (pMain && hr::EggMatches(hr::KindOf(pMain->GetTypeID()), pEgg->GetTypeID()) &&
            bhe::IsSameEggGroup(pMain->GetTypeID(), pEgg->GetTypeID()))
            bComparable = TRUE;
    }
    if (!bSeen || !(m_bIdentifyAll || bComparable)) {
        if (bReport) PostCmd(1197, 127278);
        return;
    }
    m_nSelSlot = -1;
    std::memset(m_dwCompare, 0, sizeof m_dwCompare);
    if (!pMain) return;
    for (int j = 0; j < nItems; ++j) {
        const CItem* pEgg = hero.GetStorageItemByIndex(j, -1);
        if (!pEgg || !bhe::IsEgg(*pEgg)) continue;
        if (!hr::EggMatches(hr::KindOf(pMain->GetTypeID()), pEgg->GetTypeID()) ||
            !bhe::IsSameEggGroup(pMain->GetTypeID(), pEgg->GetTypeID()))
            continue;
        CompareEgg(pMain, pEgg, j, TRUE);
        if (j / SLOTS == m_nPage && j < COMPARE_WORDS) MarkSlot(j % SLOTS, m_dwCompare[j], FALSE);
    }
}

void CDlgBatchHatch::OnBtnCompareAll() {
    if (g_bHoldingIcon || !CheckHeroFree()) return;
    CItem* pMain = FindMainBestion();
    if (!pMain) {
        PostCmd(1197, 161482);
        ClearMain();
        return;
    }
    pMain->SetIdentified(0);
    m_bIdentifyAll = FALSE;
    // Makes OnExchangeAnswer compare again once a batch of exchanges has been answered.
    m_bCompareOn = TRUE;
    CompareAll(TRUE);
}

void CDlgBatchHatch::PriceExchange(BOOL bPart) {
    if (g_bHoldingIcon || (bPart && IsExchangeRunning())) return;
    CHero& hero = g_objHero;
    long long llSum = 0;
    int nCount = 0;
    const int nItems = hero.GetStorageAmount(-1);
    for (int i = 0; i < nItems; ++i) {
        const CItem* pEgg = hero.GetStorageItemByIndex(i, -1);
        if (!pEgg || !bhe::IsEgg(*pEgg)) continue;
        // A part exchange takes only eggs whose word is WORSE alone. An egg with word 0 was not
        // compared and is kept, as is one stored past the last word.
        if (bPart && (i >= COMPARE_WORDS || m_dwCompare[i] == 0 ||
                      (m_dwCompare[i] & (BETTER_INITIAL | BETTER_GROWTH | BETTER_LUCK)) != 0))
            continue;
        const int nPrice = bhe::EggPrice(pEgg->GetTypeID());
        if (nPrice <= 0) continue;
        llSum += nPrice;
        ++nCount;
    }
    if (nCount == 0) {
        PostCmd(1197, 161374);
        return;
    }
    m_objPriceInfo.nTotalPrice = llSum > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(llSum);
    m_objPriceInfo.nEggCount = nCount;
    if (!hero.CheckMagicStone(static_cast<DWORD>(m_objPriceInfo.nTotalPrice), FALSE)) PostCmd(662, 1);
    else PostCmd(662, bPart ? 3 : 2);
}

// Sends one request per egg: mode 3 takes the eggs marked worse, other modes take all. Mode 3
// picks by store index, so the words must belong to the store's present order.
void CDlgBatchHatch::DoExchange(int nMode) {
    m_nExchangeSent = m_nExchangeAnswered = 0;
    if (nMode == 3 && m_idMainBestion == 0) return;
    CHero& hero = g_objHero;
    const int nItems = hero.GetStorageAmount(-1);
    for (int i = 0; i < nItems; ++i) {
        const CItem* pEgg = hero.GetStorageItemByIndex(i, -1);
        if (!pEgg) {
            bhe::ChatRed(120132);
            continue;
        }
        if (!bhe::IsEgg(*pEgg)) continue;
        if (nMode == 3 && (i >= COMPARE_WORDS || m_dwCompare[i] == 0 ||
                           (m_dwCompare[i] & (BETTER_INITIAL | BETTER_GROWTH | BETTER_LUCK)) != 0))
            continue;
        hero.RequestEggExchange(pEgg->GetID(), TRUE);
        ++m_nExchangeSent;
    }
    if (nMode == 2) {
        m_bCompareOn = FALSE;
    } else if (nMode == 3) {
        m_btnExchangeMark.SetBackGroundAni("dhjfdisable");
        m_btnExchangePart.SetBackGroundAni("ChangeNewEgg_Disable");
        m_btnExchangeMark.ShowWindow(SW_HIDE);
        m_btnExchangePart.ShowWindow(SW_HIDE);
    }
}

void CDlgBatchHatch::OnExchangeAnswer(int nResult) {
    ++m_nExchangeAnswered;
    CHero& hero = g_objHero;
    const int nLast = hero.GetStorageAmount(-1) - 1;
    if (nLast >= 0 && nLast / SLOTS == m_nPage) AddWindowEffect(&m_imgSlotIcon[nLast % SLOTS], "newegg", 0, false);
    if (nResult == 0) {
        // A result of 0 takes its request out of both counts, so the batch can still finish: with
        // 5 sent and one such result, the fourth other answer completes it.
        --m_nExchangeSent;
        --m_nExchangeAnswered;
    }
    if (m_nExchangeSent > 0 && m_nExchangeSent == m_nExchangeAnswered) {
        CItemTypeData* pTypes = GetItemTypeData();
        if (pTypes && pTypes->GetItemType(static_cast<DWORD>(m_nChosenKind) % 100000 + 10700000)) {
            char szText[256] = "";
            FormatGameText(szText, sizeof szText, GameText(161376), {m_nExchangeAnswered, m_objPriceInfo.nTotalPrice});
            ShowBoxText(szText);
        }
        m_nExchangeSent = m_nExchangeAnswered = 0;
        if (m_bCompareOn) CompareAll(FALSE);
    }
    // With no request left the answer count returns to 0; otherwise a late answer would make
    // IsExchangeRunning report a batch under way.
    if (m_nExchangeSent <= 0) m_nExchangeAnswered = 0;
}
