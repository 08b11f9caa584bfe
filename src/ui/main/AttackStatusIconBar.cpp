// The attack-status icon bar: the watched statuses of the role the target
// head shows, one icon for each key of its table.
#include <new>

#include "base/DebugLog.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "platform/ui/WindowAttributes.h"
#include "role/Player.h"
#include "ui/main/StatusIconBar.h"
#include "ui/main/StatusIcons.h"

namespace {

// Created by the first GetAttackStatusIconBar call and null again after
// DestroyAttackStatusIconBar, so a later call builds a new bar.
CAttackStatusIconBar* g_pAttackStatusIconBar = nullptr;

// The watched status bits by their word and value, and their icon keys.
struct AttackStatusMask {
    // Index into CStatusSet::dwData; dwMask is tested within that word.
    int nWord;
    DWORD dwMask;
    // The two keys together name the icon: they index the bar's entries and are compared with
    // nKey1 and nKey2 of the role data's icon records.
    int nKey1;
    int nKey2;
};
// Status bits without a row here are ignored. Each row needs its own key pair: if two rows shared
// one, clearing the first status would erase the entry that the second still needs. The cast on
// 0x80000000 is required because the value does not fit a signed int and braces reject the
// narrowing.
constexpr AttackStatusMask kAttackStatusMasks[] = {
    {0, 0x00000008, 0, 0x02000000}, {0, 0x00000010, 0, 0x04000000}, {0, 0x08000000, 151, 0},
    {0, 0x20000000, 152, 0},        {0, 0x10000000, 150, 0},        {0, 0x04000000, 65, 0},
    {0, 0x02000000, 0, static_cast<int>(0x80000000)},               {0, 0x01000000, 66, 0},
    {0, 0x00800000, 0, 0x20000000}, {0, 0x00010000, 0, 0x10000000}, {0, 0x00100000, 130, 0},
    {0, 0x00000100, 0, 0x08000000}, {0, 0x00040000, 131, 0},        {1, 0x00000008, 259, 0},
    {0, 0x80000000, 257, 0},        {1, 0x00000200, 154, 0},        {0, 0x00400000, 153, 0},
    {1, 0x00000400, 155, 0},        {1, 0x00000800, 156, 0},        {1, 0x00000001, 158, 0},
    {1, 0x00000040, 159, 0},        {0, 0x40000000, 157, 0},        {1, 0x00000010, 262, 0},
    {1, 0x00040000, 68, 0},         {1, 0x00200000, 69, 0},         {1, 0x00000100, 71, 0},
    {1, 0x00002000, 260, 0},        {1, 0x00008000, 261, 0},        {1, 0x01000000, 264, 0},
    {1, 0x00080000, 134, 0},        {1, 0x00020000, 133, 0},        {1, 0x00001000, 132, 0},
    {1, 0x00000004, 135, 0},        {0, 0x00000800, 72, 0},         {3, 0x00000002, 160, 0},
    {1, 0x02000000, 138, 0},        {1, 0x04000000, 265, 0},        {1, 0x10000000, 161, 0},
    {1, 0x20000000, 162, 0},        {3, 0x01000000, 266, 0},
};

CPlayer* FindFollowedRole(OBJID idRole) {
    CGameMap* pMap = GetGameMap();
    return pMap && idRole != 0 ? pMap->GetPlayerSet()->GetPlayer(idRole, TRUE) : nullptr;
}

}  // namespace

// An attack-status icon's tip is its title alone.
class CAttackStatusIcon : public CIconBarItem {
public:
    void BuildTip() override { m_vecTip.push_back(m_info.strTitle); }
};

CAttackStatusIconBar* GetAttackStatusIconBar() {
    // A failed allocation leaves the pointer null, so callers can get null, and the next call
    // tries again.
    if (!g_pAttackStatusIconBar) g_pAttackStatusIconBar = new (std::nothrow) CAttackStatusIconBar;
    return g_pAttackStatusIconBar;
}

void DestroyAttackStatusIconBar() {
    try {
        delete g_pAttackStatusIconBar;
    } catch (...) {
    }
    g_pAttackStatusIconBar = nullptr;
}

void CAttackStatusIconBar::ShowForRole(OBJID idRole) {
    // A role that cannot be found leaves the bar as it was, still following the previous role if
    // there was one.
    if (!FindFollowedRole(idRole)) return;
    // The last set and the entries must be cleared together. SetStatus acts on changed bits only,
    // so a bit left over here would count as already shown and its entry would not come back after
    // ClearEntries.
    m_setLast = CStatusSet{};
    m_bActive = TRUE;
    m_idRole = idRole;
    ShowAnchor(SW_SHOW);
    ClearEntries();
}

void CAttackStatusIconBar::Hide() {
    if (!m_bActive) return;
    m_setLast = CStatusSet{};
    m_bActive = FALSE;
    m_idRole = 0;
    ShowAnchor(SW_HIDE);
    ClearEntries();
}

// Compares each watched bit with the last set and touches entries only where it changed. If word 0
// goes from 0 to 0x08000000, the entry (151, 0) is added; when it returns to 0, that entry is
// erased. Icons are not touched here; SyncItems brings them in line with the entries.
void CAttackStatusIconBar::SetStatus(const CStatusSet& setNew) {
    for (const AttackStatusMask& mask : kAttackStatusMasks) {
        const bool bBefore = (m_setLast.dwData[mask.nWord] & mask.dwMask) != 0;
        const bool bNow = (setNew.dwData[mask.nWord] & mask.dwMask) != 0;
        if (bBefore == bNow) continue;
        if (bNow) {
            // An entry that is already there keeps its dwTime; setting it again would overwrite it
            // with a default one.
            if (!FindEntry(mask.nKey1, mask.nKey2)) SetEntry(mask.nKey1, mask.nKey2, CAttackStatusEntry{});
        } else {
            EraseEntry(mask.nKey1, mask.nKey2);
        }
    }
    m_setLast = setNew;
}

void CAttackStatusIconBar::Refresh() {
    if (!m_bActive || m_idRole == 0) return;
    CPlayer* pRole = FindFollowedRole(m_idRole);
    // While the role cannot be found, the entries and the last set stay as they are, and the next
    // successful call compares against them.
    if (!pRole) return;
    CStatusSet set{};
    pRole->GetStatusSet(set);
    SetStatus(set);
}

// Walks the role data's icon records rather than the entries, so an entry whose key pair has no
// record gets no icon. For each record it compares whether an icon exists with whether an entry
// exists, and acts only where the two differ.
void CAttackStatusIconBar::SyncItems() {
    if (!m_bActive) return;
    IRoleData* pRoleData = RoleDataQuery();
    if (!pRoleData) return;
    const int nRecords = pRoleData->QueryInfo87();
    for (int i = 0; i < nRecords; ++i) {
        const CIconInfo* pRecord = pRoleData->QueryInfo88(i);
        if (!pRecord) continue;
        const int nKey1 = pRecord->nKey1;
        const int nKey2 = pRecord->nKey2;
        const CAttackStatusEntry* pEntry = FindEntry(nKey1, nKey2);
        const BOOL bItem = HasItem(nKey1, nKey2);
        if (bItem && !pEntry) {
            RemoveItem(nKey1, nKey2);
        } else if (!bItem && pEntry) {
            RemoveItem(nKey1, nKey2);
            if (CIconBarItem* pIcon = CreateIcon(pRecord, pEntry)) {
                pIcon->m_nOwner = 1;
                AddItem(pIcon);
            }
        } else {
            continue;
        }
        // Reached only after an icon was due to be removed or added; records already in step skip
        // the sorting and layout through the continue above.
        Sort();
        Layout();
    }
}

CIconBarItem* CAttackStatusIconBar::CreateIcon(const CIconInfo* pRecord, const CAttackStatusEntry* pEntry) {
    if (!pRecord || !pEntry) return nullptr;
    CIconBarItem* pIcon = nullptr;
    // Both keys must match, so a record with nKey1 130 and a nonzero nKey2 still gets the plain
    // CAttackStatusIcon.
    if (pRecord->nKey1 == 130 && pRecord->nKey2 == 0)
        pIcon = new (std::nothrow) CStatusIconLo82;
    else if (pRecord->nKey1 == 131 && pRecord->nKey2 == 0)
        pIcon = new (std::nothrow) CStatusIconLo83;
    else
        pIcon = new (std::nothrow) CAttackStatusIcon;
    if (!pIcon) {
        LogMsg("Create Attack Status[%d] fail", pRecord->nKey1);
        return nullptr;
    }
    pIcon->m_dwTime = pEntry->dwTime;
    // Scales the entry's time by a thousandth: a dwTime of 2500 gives 2.5.
    pIcon->m_fValue = static_cast<float>(pEntry->dwTime * 0.001);
    pIcon->m_info = *pRecord;
    return pIcon;
}

// The pointer leads into m_mapEntry itself, so it must not be used once that entry is erased or
// the entries are cleared.
CAttackStatusEntry* CAttackStatusIconBar::FindEntry(int nKey1, int nKey2) {
    auto it = m_mapEntry.find(Key(nKey1, nKey2));
    return it == m_mapEntry.end() ? nullptr : &it->second;
}

void CAttackStatusIconBar::SetEntry(int nKey1, int nKey2, const CAttackStatusEntry& entry) {
    m_mapEntry[Key(nKey1, nKey2)] = entry;
}

void CAttackStatusIconBar::EraseEntry(int nKey1, int nKey2) { m_mapEntry.erase(Key(nKey1, nKey2)); }
