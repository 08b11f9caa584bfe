/*
 * Sends the requests that apply a distillate to another package item, and keeps two lists of item
 * ids: distillates, and items whose pet time is running. FindDistillate, FindDistilling and the
 * counts scan the hero's packages afresh, package 0 for distillates and 1 for the others, and do
 * not use the lists. The getters by index or id turn a list entry back into an item through
 * PackageItem, so an entry whose item has left the packages gives null and not a stale pointer.
 */
#include "items/Distil.h"

#include <algorithm>
#include <climits>

#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "Distil"

namespace {

// The hero's item of that id in its packages (never the equipment).
CItem* PackageItem(OBJID idItem) { return idItem ? g_objHero.FindItem(idItem, true) : nullptr; }

bool IsRunningDistillate(const CItem& item) { return item.IsDistillate() && item.m_nSecondsLeft > 0; }

// The hero's test of an item another feature is using.
bool IsItemBusy(const CItem& item) { return g_objHero.IsPetItemInUse(&item) != FALSE; }

// An empty slot gives null and is passed over; of several matches the lowest index wins.
CItem* FirstOf(int nPackage, bool (*test)(const CItem&)) {
    for (int i = 0; i < g_objHero.GetPackageAmount(nPackage); ++i)
        if (CItem* pItem = g_objHero.GetPackageItem(i, nPackage); pItem && test(*pItem)) return pItem;
    return nullptr;
}

int CountOf(int nPackage, bool (*test)(const CItem&)) {
    int nCount = 0;
    for (int i = 0; i < g_objHero.GetPackageAmount(nPackage); ++i)
        if (CItem* pItem = g_objHero.GetPackageItem(i, nPackage); pItem && test(*pItem)) ++nCount;
    return nCount;
}

bool IsFeeding(const CItem& item) { return item.IsPetTimeRunning() != FALSE; }

bool EraseFirst(std::vector<OBJID>& list, OBJID idItem) {
    auto it = std::find(list.begin(), list.end(), idItem);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

CItem* EntryAt(const std::vector<OBJID>& list, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(list.size()) ? PackageItem(list[static_cast<size_t>(nIndex)])
                                                                 : nullptr;
}

CItem* EntryOf(const std::vector<OBJID>& list, OBJID idItem) {
    return std::find(list.begin(), list.end(), idItem) != list.end() ? PackageItem(idItem) : nullptr;
}

// Keeps, drops or appends the item's entry by the test.
void UpdateEntry(std::vector<OBJID>& list, const CItem& item, bool bKeep) {
    auto it = std::find(list.begin(), list.end(), item.GetID());
    if (it != list.end()) {
        if (!bKeep) list.erase(it);
    } else if (bKeep) {
        list.push_back(item.GetID());
    }
}

}  // namespace

CItem* CDistil::FindDistillate() { return FirstOf(0, IsRunningDistillate); }

OBJID CDistil::GetDistillateId() {
    const CItem* pItem = FindDistillate();
    return pItem ? pItem->GetID() : 0;
}

CItem* CDistil::FindDistilling() { return FirstOf(1, IsFeeding); }

OBJID CDistil::GetDistillingId() {
    const CItem* pItem = FindDistilling();
    return pItem ? pItem->GetID() : 0;
}

int CDistil::Send(OBJID idItem, OBJID idDistillate) {
    CMsgItem msg;
    // The distillate comes first and the item it is used on last; 0 also stands for a message that
    // could not be built.
    return msg.Create(idDistillate, DWORD{0}, 4, static_cast<DWORD>(idItem)) ? msg.Send() : 0;
}

int CDistil::Distill(OBJID idItem) {
    CItem* pItem = PackageItem(idItem);
    if (!pItem) return 0;
    // Only one text is posted, so a missing distillate is reported ahead of a busy item.
    if (!HasDistillate()) {
        PostCmd(1197, 240259);
        return 0;
    }
    if (IsItemBusy(*pItem)) {
        PostCmd(1197, 240256);
        return 0;
    }
    // This takes the first running distillate of package 0, which need not be the one with the
    // least time left.
    return Send(idItem, GetDistillateId());
}

int CDistil::DistillWith(OBJID idItem, OBJID idDistillate) {
    CItem* pItem = PackageItem(idItem);
    if (!pItem) return 0;
    // As Distill: the pill given, and one of the main package refining.
    if (!PackageItem(idDistillate) || !HasDistillate()) {
        PostCmd(1197, 240259);
        return 0;
    }
    if (IsItemBusy(*pItem)) {
        PostCmd(1197, 240256);
        return 0;
    }
    return Send(idItem, idDistillate) ? 1 : 0;
}

int CDistil::CheckItem(OBJID idItem) {
    CItem* pItem = PackageItem(idItem);
    if (!pItem) return 0;
    DWORD idText = 0;
    // The first match decides the text: an item with a dead pet whose time still runs gets 240261.
    if (pItem->GetPetDead())
        idText = 240261;
    else if (pItem->IsPetTimeRunning())
        idText = 240262;
    else if (IsItemBusy(*pItem))
        idText = 240256;
    if (idText == 0) return 1;
    PostCmd(1197, idText);
    return 0;
}

// The sense is the reverse of CheckItem: 1 means that the pet time is running and the text was
// posted.
int CDistil::CheckItemTime(OBJID idItem) {
    CItem* pItem = PackageItem(idItem);
    if (!pItem || !pItem->IsPetTimeRunning()) return 0;
    PostCmd(1197, 240258);
    return 1;
}

// Distillates with no time left count too, so the result can be above 0 while FindDistillate gives
// null.
int CDistil::CountDistillates() {
    return CountOf(0, [](const CItem& item) { return item.IsDistillate() != FALSE; });
}

int CDistil::CountDistilling() { return CountOf(1, IsFeeding); }

void CDistil::UpdateDistillate(CItem* pItem) {
    if (!pItem) return;
    const bool bListed = std::find(m_vecDistillate.begin(), m_vecDistillate.end(), pItem->GetID()) != m_vecDistillate.end();
    // A listed item stays while it has seconds left; one not yet listed must also be a distillate
    // to get in.
    UpdateEntry(m_vecDistillate, *pItem, bListed ? pItem->m_nSecondsLeft > 0 : IsRunningDistillate(*pItem));
}

void CDistil::RemoveDistillate(CItem* pItem) {
    if (!pItem || !EraseFirst(m_vecDistillate, pItem->GetID())) return;
    // The entry is already erased here. With two entries and an extra of 0, the first removal
    // posts nothing and the second, which empties the list, posts 4267; a nonzero extra posts each
    // time.
    if (pItem->GetExtra() == 0 && !m_vecDistillate.empty()) return;
    PostCmd(4267, 0);
}

void CDistil::SortDistillates() {
    auto secondsLeft = [](OBJID id) {
        const CItem* pItem = PackageItem(id);
        // An id with no item in the packages sorts to the end.
        return pItem ? pItem->GetSecondsLeft() : INT_MAX;
    };
    std::sort(m_vecDistillate.begin(), m_vecDistillate.end(),
              [&](OBJID a, OBJID b) { return secondsLeft(a) < secondsLeft(b); });
}

void CDistil::UpdateDistilling(CItem* pItem) {
    if (pItem) UpdateEntry(m_vecDistilling, *pItem, pItem->IsPetTimeRunning() != FALSE);
}

void CDistil::DelDistilling(CItem* pItem) {
    DEBUG_TRY
    OBJID idItem = 0;
    DEBUG_TRY
    if (!pItem) return;
    // The id is read once, so the loop compares plain ids and does not touch the item again.
    idItem = pItem->GetID();
    DEBUG_CATCH("CDistil::DelDistilling_Test pItem")
    for (auto it = m_vecDistilling.begin(); it != m_vecDistilling.end(); ++it) {
        DEBUG_TRY
        if (*it == idItem) {
            m_vecDistilling.erase(it);
            // Leaving at once matters, as erase invalidates the iterator that the loop would
            // advance.
            return;
        }
        DEBUG_CATCH("CDistil::DelDistilling__for")
    }
    DEBUG_CATCH("CDistil::DelDistilling")
}

CItem* CDistil::FindDistillateById(OBJID idItem) { return EntryOf(m_vecDistillate, idItem); }

CItem* CDistil::FindDistillingById(OBJID idItem) { return EntryOf(m_vecDistilling, idItem); }

CItem* CDistil::GetDistillate(int nIndex) { return EntryAt(m_vecDistillate, nIndex); }

CItem* CDistil::GetDistilling(int nIndex) { return EntryAt(m_vecDistilling, nIndex); }

CDistil* GetDistil() {
    static CDistil s_objDistil;
    return &s_objDistil;
}
