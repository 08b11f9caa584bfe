// The automatic attach order of the hero's pets: each pet item is scored
// against the strongest monster in view, the list is kept sorted and the
// three best are told to the server.
#include <algorithm>

#include "base/CrashGuard.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgItem.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/RoleId.h"
#include "views/BattlePowerManager.h"

namespace {

constexpr DWORD kAttachStaleMs = 5000;
constexpr WORD kItemActPetOrder = 130;

}  // namespace

void CHero::ProcessAutoAttach() {
    DEBUG_TRY
        if (!m_bAutoAttach) return;
        const size_t n = m_vecAttachedPet.size();
        const DWORD dwNow = timeGetTime();
        // Unsigned subtraction keeps the elapsed time right when timeGetTime wraps to zero.
        const bool bStale = dwNow - m_dwAttachTime > kAttachStaleMs;
        // A count mismatch between the scored and attached lists skips the wait, so an added or
        // removed pet is handled before the interval ends.
        if (!bStale && m_vecAttach.size() == n) return;
        if (m_bAttachDirty) {
            if (n == 0) return;
            m_dwAttachTime = dwNow;
            m_bAttachDirty = FALSE;
        }
        const int nLevel = AttachReferenceLevel();
        if (nLevel == m_nAttachLevel && m_vecAttach.size() == n) return;
        RunAttachOrder(nLevel);
    DEBUG_CATCH("CHero::ProcessAutoAttach")
}

// Both lists run from weakest to strongest, so rank counts from the tail: of three records, index
// 2 gives 1 and index 0 gives 3. The attached list answers for ids not scored yet, and 0 means not
// found.
int CHero::GetAttachRank(DWORD idItem) const {
    for (size_t i = 0; i < m_vecAttach.size(); ++i)
        if (m_vecAttach[i].idItem == idItem) return static_cast<int>(m_vecAttach.size() - i);
    for (size_t i = 0; i < m_vecAttachedPet.size(); ++i)
        if (m_vecAttachedPet[i] == idItem) return static_cast<int>(m_vecAttachedPet.size() - i);
    return 0;
}

void CHero::ApplyPetOrder() {
    m_vecAttachedPet.clear();
    for (const CAttachRecord& record : m_vecAttach) m_vecAttachedPet.push_back(record.idItem);
}

// Falls back to the hero's own level when there is no map, no player set or a negative result; a
// monster level of 0 still counts.
int CHero::AttachReferenceLevel() {
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    const int nLevel = pSet ? pSet->GetHighestMonsterLevel() : -1;
    return nLevel < 0 ? GetLevel() : nLevel;
}

// Skips the interval and same-level checks of ProcessAutoAttach.
void CHero::ApplyAutoAttachNow() {
    if (!m_bAutoAttach || m_vecAttachedPet.empty()) return;
    RunAttachOrder(AttachReferenceLevel());
}

void CHero::RunAttachOrder(int nLevel) {
    const size_t n = m_vecAttachedPet.size();
    m_nAttachLevel = nLevel;
    m_vecAttach.clear();
    CBattlePowerManager* pPower = GetBattlePowerManager();
    IRoleData* pData = RoleDataQuery();
    for (size_t i = 0; i < n; ++i) {
        CItem* pItem = FindItem(m_vecAttachedPet[i], 1);
        if (!pItem) continue;
        const int d = nLevel - (GetLevel() + (pPower ? pPower->GetPowerSum() : 0));
        int nFactor = 0;
        if (pData) pData->GetLevelDiffFactor(d, &nFactor);
        CAttachRecord record{};
        // A value of 50 scores 0.5 with factor 0, and 0.4 with factor 25. The casts keep the
        // fraction that integer division would drop.
        record.fScore = static_cast<float>(pItem->m_sAttachValue) / static_cast<float>(nFactor + 100);
        record.idItem = pItem->GetID();
        m_vecAttach.push_back(record);
    }
    std::sort(m_vecAttach.begin(), m_vecAttach.end(), [](const CAttachRecord& a, const CAttachRecord& b) {
        // Breaking ties by id makes the order repeatable, since std::sort may swap equal elements
        // and that would look like a change.
        if (a.fScore != b.fScore) return a.fScore < b.fScore;
        return a.idItem < b.idItem;
    });
    bool bChanged = false;
    for (size_t i = 0; i < n; ++i) {
        // Pets whose item was not found leave the scored list shorter; the 0 stands in for the
        // lacking tail entries.
        const DWORD idRecord = i < m_vecAttach.size() ? m_vecAttach[i].idItem : 0;
        if (m_vecAttachedPet[i] != idRecord) bChanged = true;
    }
    if (!bChanged || n < 2) return;
    DWORD idBest[3] = {0, 0, 0};
    // The best scores sit at the end. With two records, the third id stays 0.
    for (size_t k = 0; k < 3 && k < m_vecAttach.size(); ++k) idBest[k] = m_vecAttach[m_vecAttach.size() - 1 - k].idItem;
    CMsgItem msg;
    if (msg.Create(idBest[0], idBest[1], kItemActPetOrder, idBest[2])) msg.Send();
    // Must follow the comparison above; storing the new order keeps the next run from sending it
    // again.
    ApplyPetOrder();
    PostCmd(1131, 1);
}
