/*
 * Creates, finds and removes one spirit per owner, keeping the registry, the id pool and the
 * owner's player set in step. CreateSpirit takes an id, sets up the role and registers it only
 * after the player set has accepted it. Removal runs the other way: the registry lets go first,
 * then the player set deletes the role. The map's pointers do not own the spirits, so a role
 * deleted elsewhere has to be reported through ForgetDeletedRole.
 */
#include "views/HolySpiritMgr.h"

#include "map/GameMapManager.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"

namespace {
constexpr DWORD kSpiritFlag = 8;
constexpr int kSpiritRoleKind = 500;
}  // namespace

CHolySpiritMgr g_objHolySpiritMgr;

CHolySpiritMgr::~CHolySpiritMgr() {
    // At exit the roles may be gone with their maps: only the bookkeeping goes.
    m_mapSpirit.clear();
    m_lstFreeId.clear();
}

// Returned ids are reused first, oldest first; otherwise the counter advances. The range holds
// 9999 ids, 4001010001 to 4001019999, and 0 means none is left.
OBJID CHolySpiritMgr::AllocId() {
    if (!m_lstFreeId.empty()) {
        const OBJID id = m_lstFreeId.front();
        m_lstFreeId.pop_front();
        return id;
    }
    if (m_idNext > LAST_SPIRIT_ID) return 0;
    return m_idNext++;
}

// Ids outside the range are ignored, but a repeated id is not detected, so each id must be freed
// once.
void CHolySpiritMgr::FreeId(OBJID id) {
    if (IsSpiritId(id)) m_lstFreeId.push_back(id);
}

CHolySpirit* CHolySpiritMgr::CreateSpirit(OBJID idOwner) {
    if (idOwner == 0) return nullptr;
    CPlayer* pOwner = GetGameMapManager()->FindRoleInAllMaps(idOwner, TRUE);
    if (!pOwner) return nullptr;
    // An existing spirit is returned before an id is taken, so repeated calls use up no ids.
    if (CHolySpirit* pSpirit = GetSpirit(idOwner)) return pSpirit;
    CGamePlayerSet* pSet = pOwner->GetPlayerSet();
    if (!pSet) return nullptr;
    const OBJID idSpirit = AllocId();
    if (idSpirit == 0) return nullptr;
    CHolySpirit* pSpirit = new CHolySpirit;
    // The set keys its roles by id: the id comes before the role joins it.
    pSpirit->SetID(idSpirit);
    pSpirit->SetOwner(idOwner);
    pSpirit->m_Info.nRoleKind = kSpiritRoleKind;
    CMyPos posCell{0, 0};
    pOwner->CRole::GetPos(&posCell);
    pSpirit->SetLayer(pOwner->GetLayer());
    pSpirit->SetCellPos(posCell.x, posCell.y);
    if (!pSet->AddPlayer(pSpirit, posCell.x, posCell.y)) {
        // The spirit is not registered yet, so a refusal only has to release it and return its id.
        pSpirit->Release();
        FreeId(idSpirit);
        return nullptr;
    }
    pSpirit->AddPresentationFlags(kSpiritFlag);
    m_mapSpirit[idOwner] = pSpirit;
    return pSpirit;
}

CHolySpirit* CHolySpiritMgr::GetSpirit(OBJID idOwner) const {
    auto it = m_mapSpirit.find(idOwner);
    return it == m_mapSpirit.end() ? nullptr : it->second;
}

CHolySpirit* CHolySpiritMgr::FindSpiritById(OBJID idSpirit) const {
    for (const auto& entry : m_mapSpirit)
        if (entry.second && entry.second->GetID() == idSpirit) return entry.second;
    return nullptr;
}

void CHolySpiritMgr::Forget(CHolySpirit* pSpirit) {
    pSpirit->RemovePresentationFlags(kSpiritFlag);
    FreeId(pSpirit->GetID());
}

BOOL CHolySpiritMgr::RemoveSpirit(OBJID idOwner) {
    auto it = m_mapSpirit.find(idOwner);
    if (it == m_mapSpirit.end() || !it->second) return FALSE;
    CHolySpirit* pSpirit = it->second;
    // The entry is emptied and later erased before DelPlayer, so a ForgetDeletedRole call during
    // the deletion finds no match and cannot free the id twice.
    it->second = nullptr;
    Forget(pSpirit);
    CGamePlayerSet* pSet = pSpirit->GetPlayerSet();
    if (!pSet) return FALSE;
    m_mapSpirit.erase(it);
    pSet->DelPlayer(pSpirit->GetID(), TRUE, 0);
    return TRUE;
}

void CHolySpiritMgr::RemoveSpiritById(OBJID idSpirit) {
    for (auto it = m_mapSpirit.begin(); it != m_mapSpirit.end(); ++it) {
        if (!it->second || it->second->GetID() != idSpirit) continue;
        Forget(it->second);
        m_mapSpirit.erase(it);
        return;
    }
}

void CHolySpiritMgr::ForgetDeletedRole(const CPlayer* pRole) {
    for (auto it = m_mapSpirit.begin(); it != m_mapSpirit.end(); ++it) {
        if (!it->second || static_cast<const CPlayer*>(it->second) != pRole) continue;
        Forget(it->second);
        m_mapSpirit.erase(it);
        return;
    }
}

void CHolySpiritMgr::Reset() {
    m_lstFreeId.clear();
    // Every entry goes, also one whose set is gone with its map.
    std::map<OBJID, CHolySpirit*> mapSpirit;
    // The swap leaves the registry empty while the sets delete their roles, so a callback into it
    // cannot disturb this loop.
    mapSpirit.swap(m_mapSpirit);
    for (auto& entry : mapSpirit) {
        CHolySpirit* pSpirit = entry.second;
        if (!pSpirit) continue;
        pSpirit->RemovePresentationFlags(kSpiritFlag);
        if (CGamePlayerSet* pSet = pSpirit->GetPlayerSet()) pSet->DelPlayer(pSpirit->GetID(), TRUE, 0);
    }
    // The counter restarts at the first id, so the free list must be empty or the same id could be
    // handed out twice.
    m_lstFreeId.clear();
    m_idNext = FIRST_SPIRIT_ID;
}
