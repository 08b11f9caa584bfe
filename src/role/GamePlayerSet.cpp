/*
 * Keeps the roles present on one map: a deque holds the pointers in order, while an id index, a
 * creature list and the cell bounds mirror it and must change together with it, as AddPlayer and
 * DelPlayerByIndex do. An entry may point to a role that has already been freed, so walks test
 * entries before reading them and skip the test only while no role was freed since a walk that saw
 * all of them live. Process does the regular walk, which drops dead entries, picks the role under
 * the mouse and starts the far sweep, and ProcessDelPlayer carries out the deferred removals. The
 * same class caches syndicate names and states by id, asking for a name the first time it is
 * missing, and remembers a bounded number of known ids.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\GamePlayerSet"
#include "role/GamePlayerSet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/CrashGuard.h"
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "items/CombatRegionMark.h"
#include "map/GameMap.h"
#include "messages/MsgSyndicate.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/RoleView.h"
#include "role/Player.h"
#include "social/GuideManager.h"
#include "views/MissionManager.h"
#include "views/MonsterFace.h"
#include "views/HolySpiritMgr.h"

namespace {

// Five cells a booth covers, by the direction it faces.
const int kBoothCellX[8][5] = {
    {0, 0, 0, 0, 0},   {-1, 0, 0, 1, 0}, {0, 0, 0, 0, 0},  {0, -1, 0, 0, 1},
    {-1, 0, 0, 0, 1},  {-1, 0, 0, 1, 0}, {0, 0, 0, 0, 0},  {0, -1, 0, 0, 1},
};
// Read in pairs with the X table. Direction 1 gives (-1,0), (0,-1), (0,0), (1,0) and (0,1), a
// cross of five cells, while direction 0 gives (0,1), (0,0) three times and (0,-1), so only three
// different cells are touched there.
const int kBoothCellY[8][5] = {
    {1, 0, 0, 0, -1},  {0, -1, 0, 0, 1}, {1, 0, 0, 0, -1}, {1, 0, 0, -1, 0},
    {0, 0, 0, 0, 0},   {0, -1, 0, 0, 1}, {1, 0, 0, 0, -1}, {1, 0, 0, -1, 0},
};

// The role's cell as the set tests it (no role class below CRole has a cell
// of its own, so the call need not go through the table).
CMyPos PlayerSetCellOf(CPlayer* pRole) {
    CMyPos pos{0, 0};
    pRole->CRole::GetPos(&pos);
    return pos;
}

// Brings any direction into 0..7 so that it can index the tables. The second modulo is for
// negative values: -3 % 8 is -3, plus 8 is 5, and 5 stays 5.
int PlayerSetDir(CRole* pRole) { return ((pRole->GetDir() % 8) + 8) % 8; }

// Roles of these kinds block cells through the booth tables when added and free them in
// ClearBoothCells; the other kinds go through MarkRoleCells on removal.
bool IsBoothKind(int nKind) { return nKind == 14 || nKind == 34; }
// Live roles of these kinds survive both DelAllPlayer, whatever its type, and the far sweeps.
bool IsKeptKind(int nKind) { return nKind >= 35 && nKind <= 42; }

// The cell the set compares a role at for the far test: the announced one
// when the non-player-character message stored it.
CMyPos PlayerSetFarCell(CPlayer* pRole) { return pRole->GetViewTestCell(); }

// How far ahead a sweep asks for the next roles' fields. A prefetch neither
// reads nor faults, so the pointer ahead needs no check yet; the field
// offsets are taken from a live role.
constexpr int kSweepAhead = 6;
void PlayerSetPrefetch(CPlayer* pLive, const CPlayer* pAhead) {
    const char* pBase = reinterpret_cast<const char*>(pLive);
    // The role ahead may already be freed, so its address is handled as a plain number and no
    // member is named through it.
    const uintptr_t nAhead = reinterpret_cast<uintptr_t>(pAhead);
    const uintptr_t nFlag = static_cast<uintptr_t>(reinterpret_cast<const char*>(&pLive->m_bAnnounced) - pBase);
    const uintptr_t nCell = static_cast<uintptr_t>(reinterpret_cast<const char*>(&pLive->m_Info.posCell) - pBase);
    __builtin_prefetch(reinterpret_cast<const void*>(nAhead));
    __builtin_prefetch(reinterpret_cast<const void*>(nAhead + nFlag));
    __builtin_prefetch(reinterpret_cast<const void*>(nAhead + nCell));
}

void DeleteRoleQuietly(CPlayer* pRole) {
    // The hero's creature list and the spirits must not keep a role the set frees.
    g_objHero.ForgetPetRole(pRole);
    g_objHolySpiritMgr.ForgetDeletedRole(pRole);
    // The role has left the deque by now. Swallowing an exception here lets the walk that called
    // this go on with the remaining roles.
    try {
        pRole->Release();
    } catch (...) {
    }
}

// The destination must hold 16 bytes: all are cleared first, so a null source leaves an empty
// string and a shorter name is padded with zeros.
void CopyName15(char* pszDest, const char* pszSrc) {
    std::memset(pszDest, 0, 16);
    if (pszSrc)
        CopyDBCSString(pszDest, pszSrc, 15);
}

// The far-role sweep clock shared by every set.
CMyPos s_posSweepCell{0, 0};
DWORD s_dwSweepTime = 0;

}  // namespace

// An owned role counts as a player whatever its id is; the monster and creature tests below
// exclude owned roles for the same reason, so a role does not pass as both through ownership.
BOOL IsInPlayerRange(CRole* pRole) {
    return pRole && (IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned);
}

BOOL IsInWidePlayerRange(CRole* pRole) {
    return pRole && (IsIdInRange(pRole->GetRoleId(), 1000000u, 3999999999u) || pRole->m_Info.bOwned);
}

BOOL IsInMonsterRange(CRole* pRole) { return pRole && IsMonsterId(pRole->GetRoleId()) && !pRole->m_Info.bOwned; }

BOOL IsInCreatureRange(CRole* pRole) { return pRole && IsCreatureId(pRole->GetRoleId()) && !pRole->m_Info.bOwned; }

// Either frame effect may come back null, which is why each later use tests it first.
CGamePlayerSet::CGamePlayerSet(CGameMap* pMap)
    : m_pFocusPlayer(nullptr),
      m_pMap(pMap),
      m_idWhiteFrameSyn(0),
      m_idBlackFrameSyn(0),
      m_pWhiteFrame(Game3DEffectCreate(nullptr)),
      m_pBlackFrame(Game3DEffectCreate(nullptr)) {}

// Emptying the set still calls into the map and the hero, so both have to exist when the set is
// destroyed.
CGamePlayerSet::~CGamePlayerSet() {
    Destroy();
    ClearSynInfo();
    for (IGame3DEffect* pEffect : {m_pWhiteFrame, m_pBlackFrame})
        if (pEffect)
            pEffect->Release();
}

// Type 0 takes the default case of DelAllPlayer, the widest one: creatures and kind 500 go too,
// and of the live roles only kinds 35 to 42 stay.
void CGamePlayerSet::Destroy() {
    DelAllPlayer(0);
    m_pFocusPlayer = nullptr;
}

// The shortcut holds only while the free serial equals the one noted with the flag. As soon as a
// role has been freed anywhere, each entry is checked by itself again.
bool CGamePlayerSet::IsLiveEntry(CPlayer* pRole) const {
    if (m_bAllLive && m_ullLiveSerial == GetRoleFreeSerial())
        return true;
    return IsValidRolePtr(pRole) != FALSE;
}

// The serial must be read before the walk begins. If it was 10 then and a role freed on the way
// made it 11, the comparison fails and the entries count as unchecked.
void CGamePlayerSet::NoteAllLive(unsigned long long ullSerial, bool bAllLive) {
    // A role freed during the walk may have been an entry already passed.
    m_bAllLive = bAllLive && ullSerial == GetRoleFreeSerial();
    m_ullLiveSerial = ullSerial;
}

// Adding and removing.

BOOL CGamePlayerSet::AddPlayer(CPlayer* pRole, int nPosX, int nPosY) {
    // On FALSE nothing was stored and the role is unchanged, so the caller still has to deal with
    // it. That happens for an invalid pointer and for an id the set already holds.
    if (!IsValidRolePtr(pRole))
        return FALSE;
    const OBJID id = pRole->GetID();
    if (GetPlayer(id, FALSE))
        return FALSE;
    pRole->m_ucJoinMark = 0;
    pRole->m_ucInviteMark = 0;

    if (IsInPlayerRange(pRole)) {
        CGameEffectSet& effects = pRole->m_objEffect;
        CMissionManager* pMission = GetMissionManager();
        // Each effect is tested before it is added, because a role can arrive with its effects
        // already in place and would otherwise get the same one twice.
        if (id == pMission->GetMarkRoleId() && !effects.Test("interstellarsign"))
            effects.Add("interstellarsign", 0, 0, 0, 0);
        if (pMission->IsRecordHolder(pRole->GetName()) && !effects.Test("record_holder"))
            effects.Add("record_holder", 0, 0, 0, 0);
        // Level 0 adds nothing. Otherwise the effect name is text 240067 followed by the number,
        // so level 3 gives that text with "3" at its end; without the text the number stands
        // alone.
        if (const int nNumber = pMission->GetKillLevel(id)) {
            IGameDataSet* pData = GameDataSetQuery();
            const char* pszBase = pData ? pData->GetStr(240067) : "";
            char szName[64];
            std::snprintf(szName, sizeof(szName), "%s%d", pszBase ? pszBase : "", nNumber);
            if (!effects.Test(szName))
                effects.Add(szName, 0, 0, 0, 0);
        }
    }

    if (IsBoothKind(pRole->m_Info.nRoleKind)) {
        // Blocks the cells around the position passed in, whereas ClearBoothCells frees those
        // around the role's own cell. Position and direction must therefore agree between the two,
        // or cells stay blocked.
        const int d = PlayerSetDir(pRole);
        for (int i = 0; i < 5; ++i)
            m_pMap->SetCellBlock(nPosX + kBoothCellX[d][i], nPosY + kBoothCellY[d][i], 1);
    } else if (IsInPlayerRange(pRole)) {
        // The two relation bytes start from zero, but the hero's bits are only added to
        // m_dwRelation, so bits set there earlier remain.
        pRole->m_ucRelation[0] = pRole->m_ucRelation[1] = 0;
        pRole->m_dwRelation |= g_objHero.GetRelationBits(pRole);
    }

    // An empty set has no dead entry, so the flag can start as true. For a set with entries it is
    // left as it was, since the role added here has just been checked and cannot make it false.
    if (m_deqPlayer.empty())
        NoteAllLive(GetRoleFreeSerial(), true);
    // The push must come before the index entry, which takes its position from the new size: with
    // three roles present the size becomes 4 and the new role is recorded at 3.
    m_deqPlayer.push_back(pRole);
    m_objIndex.Set(id, static_cast<int>(m_deqPlayer.size()) - 1);
    m_objCellBounds.Add(pRole);
    if (IsCreatureId(id))
        m_vecCreature.push_back(pRole);
    m_pMap->AddInteractiveObj(pRole);
    GetHeroTask()->RefreshNpcMark(id);
    g_objHero.m_bAttachDirty = TRUE;  // the creatures' order looks at the scene again
    return TRUE;
}

void CGamePlayerSet::ClearBoothCells(CPlayer* pRole) {
    const CMyPos cell = PlayerSetCellOf(pRole);
    const int d = PlayerSetDir(pRole);
    for (int i = 0; i < 5; ++i) {
        const int x = cell.x + kBoothCellX[d][i];
        const int y = cell.y + kBoothCellY[d][i];
        // A booth near the map's edge can reach past it, so only cells that exist are freed.
        if (m_pMap->GetCell(x, y))
            m_pMap->SetCellBlock(x, y, 0);
    }
    // The booth role carries the name of the player who runs it. GetPlayerByName searches the
    // deque alone, so the hero is compared separately before the booth text of a namesake is
    // emptied.
    if (std::strcmp(pRole->GetName(), g_objHero.GetName()) == 0)
        g_objHero.SetBoothText("", -1);
    if (CPlayer* pNamesake = GetPlayerByName(pRole->GetName()))
        pNamesake->SetBoothText("", -1);
    CMyPos posWorld{0, 0};
    pRole->GetCurPos(&posWorld);
    m_pMap->AddMapEffect(posWorld, "Booth_Action_Effect", 1, 0, 0);
}

// Removes the role with this id and, if bDelete is set, frees it. FALSE means that no such role
// was found or that its presentation flags hold it back without bForce; a pairing or link may have
// been ended even then, as that happens first.
BOOL CGamePlayerSet::DelPlayer(OBJID id, BOOL bDelete, BOOL bForce) {
    CPairActionManager* pPetSide = GetPairActionManager();
    if (pPetSide->IsPartner(id)) {
        // The pairing ends with its own kind, not 0: the end text is then
        // that kind's, where kind 0 would name a text outside the end texts.
        pPetSide->OnEnd(0, 0, pPetSide->GetKind(), -1);
    } else if (CPlayer* pLinked = GetPlayerSet().GetPlayer(id, FALSE);
               IsValidRolePtr(pLinked) && pLinked->pInteractRole &&
               (pLinked->HasNoPresentationFlags() || bForce)) {
        // The partner's pointer is checked before it is read, and the hero is accepted by address.
        CRole* pOther = pLinked->pInteractRole;
        const OBJID idOther = IsValidRolePtr(pOther) || pOther == &g_objHero ? pOther->GetRoleId() : 0;
        if (IsValidRolePtr(pOther) || pOther == &g_objHero)
            pOther->ClearLink();
        // The partner's link is cleared before this nested call, which enters the same branch only
        // for a role with pInteractRole set. The partner is removed without force, so its own
        // presentation flags can still keep it.
        if (idOther)
            GetPlayerSet().DelPlayer(idOther, TRUE, FALSE);
        pLinked->ClearLink();
    }
    g_objHero.DelNotedRole(id);

    // The index is exact, so its position is the one the walk would find.
    int nIndex = -1;
    // The position is looked up only now, because removing the linked partner above may have
    // shifted the entries.
    if (const int nIndexed = m_objIndex.Find(id); nIndexed >= 0) {
        CPlayer* pIndexed = GetPlayerByIndex(nIndexed);
        if (IsValidRolePtr(pIndexed) && pIndexed->GetID() == id)
            nIndex = nIndexed;
    }
    // Runs only when the index gave no live role with this id.
    for (int i = GetPlayerAmount() - 1; i >= 0 && nIndex < 0; --i) {
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        if (IsValidRolePtr(pRole) && pRole->GetID() == id) {
            nIndex = i;
            break;
        }
    }
    if (nIndex < 0)
        return FALSE;
    CPlayer* pRole = m_deqPlayer[static_cast<size_t>(nIndex)];
    if (!pRole->HasNoPresentationFlags() && !bForce)
        return FALSE;
    if (m_pFocusPlayer == pRole)
        m_pFocusPlayer = nullptr;
    // Cells are freed while the role is still in place and readable, since its cell, direction and
    // type decide which ones they are.
    if (IsBoothKind(pRole->m_Info.nRoleKind))
        ClearBoothCells(pRole);
    else
        MarkRoleCells(pRole, 0);
    if (pRole->m_Info.nRoleKind == 141 || pRole->m_Info.nRoleKind == 220)
        pRole->BlockCells(0, 0, 0, 0, 0);
    DelPlayerByIndex(nIndex);
    g_objHero.m_bAttachDirty = TRUE;
    g_objHero.RemoveActivePet(id);
    // Without bDelete the role leaves the deque but is neither freed nor taken out of the map's
    // interactive objects, so the caller keeps responsibility for it.
    if (bDelete) {
        m_pMap->DelInteractiveObj(pRole);
        if (pRole->m_Info.nViewKind == 9)
            m_pMap->DelRoleMapObj(id);
        DeleteRoleQuietly(pRole);
    }
    return TRUE;
}

// Takes an entry out of the deque and everything that mirrors it without freeing the role, and
// works for dead entries too. Removing position 2 of five moves the roles at 3 and 4 to 2 and 3,
// which is why the walks that remove entries run from the back.
void CGamePlayerSet::DelPlayerByIndex(int nIndex) {
    if (nIndex < 0 || nIndex >= GetPlayerAmount())
        return;
    CPlayer* pRole = m_deqPlayer[static_cast<size_t>(nIndex)];
    if (IsValidRolePtr(pRole)) {
        const OBJID id = pRole->GetID();
        // The index entry goes only if it names this very position; if the id is recorded at
        // another one, that entry stays.
        if (m_objIndex.Find(id) == nIndex)
            m_objIndex.Erase(id);
        if (pRole->GetActionQueueSize() > 0)
            pRole->ClearSummons();
        // The owner must not keep a removed summon in its list. The lookup includes the hero, who
        // is not in the deque, and leaves out a role that owns itself.
        if (pRole->m_Info.idOwner != 0) {
            if (CPlayer* pOwner = GetPlayer(pRole->m_Info.idOwner, TRUE); pOwner && pOwner != pRole &&
                                                                          (pOwner == &g_objHero || IsValidRolePtr(pOwner)))
                pOwner->RemoveSummon(id);
        }
    } else {
        // A dead entry's id cannot be read; its index entry must not go on
        // naming the position, or the role moving there would answer for it.
        m_objIndex.EraseIndex(nIndex);
    }
    // Compared by value only: a dead entry is never read.
    if (auto itCreature = std::find(m_vecCreature.begin(), m_vecCreature.end(), pRole); itCreature != m_vecCreature.end())
        m_vecCreature.erase(itCreature);
    m_objCellBounds.Remove(pRole);
    m_deqPlayer.erase(m_deqPlayer.begin() + nIndex);
    // Every later role moved down by one; the index holds no entry for the
    // removed position any more, so one pass over it moves them all.
    m_objIndex.CloseGap(nIndex);
}

// The role must still be alive. It is taken out of the set and the map first and freed last, so
// neither is left holding a freed pointer; presentation flags are not looked at here.
void CGamePlayerSet::RemoveAndDelete(int nIndex, CPlayer* pRole) {
    DelPlayerByIndex(nIndex);
    m_pMap->DelInteractiveObj(pRole);
    DeleteRoleQuietly(pRole);
}

void CGamePlayerSet::DelAllPlayer(int nType) {
    // Leaving the map or the game: the hero's minute on one cell starts again
    // on the next map, whatever cell it stood on before.
    if (nType == 0 || nType == 1)
        ResetSweepClock();
    for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        // A dead entry is removed for every type, using only the pointer value, since its kind and
        // status can no longer be read.
        if (!IsValidRolePtr(pRole)) {
            DelPlayerByIndex(i);
            m_pMap->DelInteractiveObj(pRole);
            continue;
        }
        const int nKind = pRole->m_Info.nRoleKind;
        const bool bKept = IsKeptKind(nKind) || nKind == 500;
        const bool bStatus = pRole->TestStatusBit(23) || pRole->TestStatusBit(4);
        bool bRemove = false;
        // Type 1 removes all but creatures, kinds 35 to 42 and kind 500. Type 2 also spares roles
        // with status bit 23 or 4, and type 3 removes just those, creatures included. Any other
        // value spares only kinds 35 to 42.
        switch (nType) {
        case 1: bRemove = !pRole->IsCreature() && !bKept; break;
        case 2: bRemove = !pRole->IsCreature() && !bKept && !bStatus; break;
        case 3: bRemove = bStatus && !bKept; break;
        default:
            bRemove = !IsKeptKind(nKind);
            // The spirit manager is told while the role's id can still be read, before the role is
            // freed below.
            if (nKind == 500)
                g_objHolySpiritMgr.RemoveSpiritById(pRole->GetID());
            break;
        }
        if (bRemove)
            RemoveAndDelete(i, pRole);
    }
    // The focused role may be among the freed ones, so the pointer is dropped without looking at
    // it.
    m_pFocusPlayer = nullptr;
    GetMonsterFace()->ExpireAllFaces();
}

// Unlike UpdateAroundHero this visits every live role, whether far or not, because the mount look
// is reloaded along the way.
void CGamePlayerSet::DelFarPlayers(int nPosX, int nPosY) {
    CCombatRegionMark::DelFarMarks(nPosX, nPosY);
    const unsigned long long ullSerial = GetRoleFreeSerial();
    bool bAllLive = true;
    for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
        // One removal can take out more than one entry, so the position is compared with the
        // present size before it is used.
        if (i >= GetPlayerAmount())
            continue;
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        // Dead entries are left where they are and only spoil the all-live note; Process drops
        // them on its next walk.
        if (!IsLiveEntry(pRole)) {
            bAllLive = false;
            continue;
        }
        // Status bits 66 and 120 and the keep-look mark each protect the present look from being
        // loaded again from the garment.
        if (!pRole->TestStatusBit(66) && !pRole->TestStatusBit(120) && !pRole->m_ucKeepLook)
            pRole->LoadMountInfo(pRole->m_Info.idGarment, FALSE);
        DelIfFar(i, pRole, nPosX, nPosY);
    }
    NoteAllLive(ullSerial, bAllLive);
}

// Coordinates of zero or less are no usable hero cell, and nothing is removed for them.
void CGamePlayerSet::UpdateAroundHero(int nPosX, int nPosY) {
    if (nPosX <= 0 || nPosY <= 0)
        return;
    const CMyPos posHero{nPosX, nPosY};
    // The view is a square around the hero: when the corners of the roles'
    // bounds lie within it, so does every role, and the walk would remove
    // no one.
    CMyPos posMin{0, 0}, posMax{0, 0};
    if (m_objCellBounds.GetBox(posMin, posMax) && !m_pMap->IsOutOfRange(posMin, posHero) &&
        !m_pMap->IsOutOfRange(posMax, posHero))
        return;
    const unsigned long long ullSerial = GetRoleFreeSerial();
    bool bTrusted = m_bAllLive && m_ullLiveSerial == ullSerial;
    bool bAllLive = true;
    for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
        if (i >= GetPlayerAmount())
            continue;
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        if (!bTrusted && !IsValidRolePtr(pRole)) {
            bAllLive = false;
            continue;
        }
        // At position 10 the role at 4 is requested, and at 6 the role at 0. Below 6 nothing is
        // left to request, as the remaining ones were asked for already.
        if (i >= kSweepAhead)
            PlayerSetPrefetch(pRole, m_deqPlayer[static_cast<size_t>(i - kSweepAhead)]);
        // The range test comes first because most of the work in DelIfFar is needed only for roles
        // that fail it; DelIfFar repeats it together with its other conditions.
        if (!m_pMap->IsOutOfRange(PlayerSetFarCell(pRole), posHero))
            continue;
        DelIfFar(i, pRole, nPosX, nPosY);
        // A deletion may have freed other entries: check each from here on.
        bTrusted = bTrusted && GetRoleFreeSerial() == ullSerial;
    }
    NoteAllLive(ullSerial, bAllLive);
}

// Removes the role only if it is out of range and nothing holds it. Creatures, kinds 35 to 42, the
// never-focus id and roles with presentation flags stay, and so does everyone when the position is
// zero or less. The caller must have checked that the role is live.
void CGamePlayerSet::DelIfFar(int nIndex, CPlayer* pRole, int nPosX, int nPosY) {
    const CMyPos posFrom{nPosX, nPosY};
    if (pRole->IsCreature() || IsKeptKind(pRole->m_Info.nRoleKind) || pRole->GetID() == _ID_NEVER_FOCUS ||
        nPosX <= 0 || nPosY <= 0 || !m_pMap->IsOutOfRange(PlayerSetFarCell(pRole), posFrom) ||
        !pRole->HasNoPresentationFlags())
        return;

    if (m_pFocusPlayer == pRole)
        m_pFocusPlayer = nullptr;
    if (!IsInWidePlayerRange(pRole))
        MarkRoleCells(pRole, 0);
    if (pRole->m_Info.nRoleKind == 141)
        pRole->BlockCells(0, 0, 0, 0, 0);
    if (pRole->m_Info.nViewKind == 9)
        m_pMap->DelRoleMapObj(pRole->GetID());

    // A partner of the running pair action stays in the set; its pairing has to end first.
    if (GetPairActionManager()->IsPartner(pRole->GetID()))
        return;
    // Both sides of a carry link are cleared before the role is freed, so the other one does not
    // stay linked to it.
    if (pRole->m_Info.nLinkKind == _LINK_CARRIER || pRole->m_Info.nLinkKind == _LINK_CARRIED) {
        CRole* pOther = pRole->pInteractRole;
        if (pOther && (IsValidRolePtr(pOther) || pOther == &g_objHero))
            pOther->ClearLink();
        pRole->ClearLink();
    }
    // A pet that follows its owner stays while that owner is in the set and in range, even if the
    // pet itself is too far away. The hero is not searched for here.
    if (IsInCreatureRange(pRole)) {
        CPet* pPet = dynamic_cast<CPet*>(pRole);
        if (pPet && pPet->GetFollowOwner()) {
            CPlayer* pOwner = GetPlayer(pRole->m_Info.idOwner, FALSE);
            if (IsValidRolePtr(pOwner) && !GetGameMap()->IsOutOfRange(PlayerSetCellOf(pOwner), posFrom))
                return;
        }
    }
    RemoveAndDelete(nIndex, pRole);
}

// Sets the block value on the rectangle a role's type covers. Player ids, owned roles and types
// without data are left alone. Freeing must happen with the same cell and direction as blocking,
// or a different rectangle is touched.
void CGamePlayerSet::MarkRoleCells(CRole* pRole, int nValue) {
    if (!pRole || IsInWidePlayerRange(pRole))
        return;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CNpcTypeInfo* pInfo = pData ? pData->QueryInfo17(pRole->m_Info.idType) : nullptr;
    if (!pInfo)
        return;
    const int nExtent[4] = {pInfo->nExtent0, pInfo->nExtent1, pInfo->nExtent2, pInfo->nExtent3};
    const int d0 = PlayerSetDir(pRole);
    // The four extents reach along the role's direction and along it turned by 4, 6 and 2 steps.
    // For direction 3 these are 3, 7, 1 and 5.
    const int nDir[4] = {d0, (d0 + 4) % 8, (d0 + 6) % 8, (d0 + 2) % 8};
    const CMyPos cell = pRole->m_Info.posCell;
    int nMinX = cell.x, nMaxX = cell.x, nMinY = cell.y, nMaxY = cell.y;
    for (int i = 0; i < 4; ++i) {
        const int x = cell.x + nExtent[i] * _DELTA_X[nDir[i]];
        const int y = cell.y + nExtent[i] * _DELTA_Y[nDir[i]];
        // The first end point replaces the role's own cell as the start of the box, so the bounds
        // come from the four end points alone.
        if (i == 0) {
            nMinX = nMaxX = x;
            nMinY = nMaxY = y;
        }
        nMinX = std::min(nMinX, x);
        nMaxX = std::max(nMaxX, x);
        nMinY = std::min(nMinY, y);
        nMaxY = std::max(nMaxY, y);
    }
    // Both bounds are included. End points (10,12), (10,8), (9,10) and (11,10) give x 9 to 11 and
    // y 8 to 12, which is 15 cells; with all extents zero just the role's cell is set.
    for (int y = nMinY; y <= nMaxY; ++y)
        for (int x = nMinX; x <= nMaxX; ++x)
            m_pMap->SetCellBlock(x, y, nValue);
}

// Takes back a queued removal. Only the first entry with this id goes, and the loop must stop
// there because erasing invalidates the iterator.
void CGamePlayerSet::RemoveDelPlayer(OBJID id) {
    for (auto it = m_deqDelId.begin(); it != m_deqDelId.end(); ++it) {
        if (*it == id) {
            m_deqDelId.erase(it);
            return;
        }
    }
}

// Lookups.

CPlayer* CGamePlayerSet::GetPlayer(OBJID id, BOOL bWithHero) {
    // Id 0 never names a role. The hero is found only on request, and the pointer returned from
    // the deque is not checked for being live, so callers test it before reading it.
    if (id == 0)
        return nullptr;
    if (bWithHero && id == g_objHero.GetID())
        return &g_objHero;
    const int nIndex = m_objIndex.Find(id);
    return nIndex < 0 ? nullptr : GetPlayerByIndex(nIndex);
}

// Appends to vecOut without emptying it first, so results of several owners can be gathered in one
// list.
void CGamePlayerSet::GetCreaturesOf(OBJID idOwner, std::vector<CPlayer*>& vecOut) const {
    const bool bTrusted = m_bAllLive && m_ullLiveSerial == GetRoleFreeSerial();
    for (CPlayer* pRole : m_vecCreature)
        if ((bTrusted || IsValidRolePtr(pRole)) && pRole->m_Info.idOwner == idOwner)
            vecOut.push_back(pRole);
}

CPlayer* CGamePlayerSet::GetPlayerByIndex(int nIndex) {
    // The unsigned comparison covers both ends at once: -1 becomes a huge number and fails like a
    // position past the end.
    if (static_cast<unsigned>(nIndex) >= static_cast<unsigned>(GetPlayerAmount()))
        return nullptr;
    return m_deqPlayer[static_cast<size_t>(nIndex)];
}

CPlayer* CGamePlayerSet::GetPlayerByName(const char* pszName) {
    if (!pszName || !*pszName)
        return nullptr;
    IGameDataSet* pData = GameDataSetQuery();
    // Text 100021 is what GetSynName hands out when there is no syndicate, so it stands for "no
    // name" and must not match a role.
    const char* pszPlaceholder = pData ? pData->GetStr(100021) : nullptr;
    if (pszPlaceholder && std::strcmp(pszName, pszPlaceholder) == 0)
        return nullptr;
    // Roles with an owner are passed over, so a summon with the same name is not taken for the
    // player. Among equal names the last one in the deque wins.
    for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        if (IsValidRolePtr(pRole) && IsInPlayerRange(pRole) && pRole->m_Info.idOwner == 0 &&
            std::strcmp(pRole->GetName(), pszName) == 0)
            return pRole;
    }
    return nullptr;
}

// Kind 0 accepts any kind. If several roles stand on the cell, the one latest in the deque is
// returned.
CPlayer* CGamePlayerSet::GetPlayerAtCell(int nPosX, int nPosY, int nKind) {
    for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        if (!IsValidRolePtr(pRole))
            continue;
        const CMyPos cell = PlayerSetCellOf(pRole);
        if (cell.x == nPosX && cell.y == nPosY && (nKind == 0 || pRole->m_Info.nRoleKind == nKind))
            return pRole;
    }
    return nullptr;
}

// With no flags this returns the focus already held; with flags it searches the roles under the
// mouse anew and returns the best one, or null.
CPlayer* CGamePlayerSet::GetFocusPlayer(int nFlags) {
    if (IsValidRolePtr(m_pFocusPlayer)) {
        // While the guide manager has flag 4 or 8 set, a focused role that does not qualify for
        // that mode yields null, though the focus itself is kept.
        CGuideManager* pGuide = GetGuideManager();
        if ((pGuide->TestFlags(4) && !pGuide->CanBeGuide(m_pFocusPlayer, 0)) ||
            (pGuide->TestFlags(8) && !pGuide->CanBeGuide(m_pFocusPlayer, 1)))
            return nullptr;
    }
    if (nFlags == 0) {
        if (IsValidRolePtr(m_pFocusPlayer))
            return m_pFocusPlayer;
        m_pFocusPlayer = nullptr;
        return nullptr;
    }

    // Flag 1 lets the hero compete; he is not in the deque, so he enters as the first candidate.
    CPlayer* pCandidate = (nFlags & 1) && g_objHero.HitTest(0) ? &g_objHero : nullptr;
    for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        if (!IsValidRolePtr(pRole) || pRole->GetID() == _ID_NEVER_FOCUS || !pRole->HitTest(0))
            continue;
        const BOOL bDead = pRole->TestStatusBit(65);
        // Status bit 65 decides here: flag 32 accepts only roles that have it, and without flag 32
        // such roles need flag 2 or 16 to be considered.
        if (nFlags & 32) {
            if (!bDead)
                continue;
        } else if (bDead && !(nFlags & 2) && !(nFlags & 16)) {
            continue;
        }

        if (!pCandidate) {
            pCandidate = pRole;
        } else {
            const CMyPos posRole = PlayerSetCellOf(pRole);
            const CMyPos posCand = PlayerSetCellOf(pCandidate);
            // A larger sum of x and y stands further down the screen: (10,12) with 22 beats
            // (11,10) with 21. On a tie the role visited later wins.
            const bool bNearer = posRole.x + posRole.y >= posCand.x + posCand.y;
            // In this mode a role whose selection is blocked can displace one whose selection is
            // not, even from further up the screen.
            const bool bPkPick = g_nPkMode == 3 && !pCandidate->IsSelectionBlocked() && pRole->IsSelectionBlocked();
            if (bNearer || bPkPick) {
                const BOOL bCandWide = IsInWidePlayerRange(pCandidate);
                const BOOL bRoleWide = IsInWidePlayerRange(pRole);
                bool bReplace = true;
                // Flag 4 prefers roles outside the wide player range: such a candidate gives way
                // only to another of its sort, and a player candidate always gives way to one.
                // Friendship matters only between two players.
                if (nFlags & 4) {
                    if (!bCandWide) {
                        bReplace = !bRoleWide;
                    } else if (!bRoleWide) {
                        bReplace = true;
                    } else {
                        // A friendly candidate yields to any role; a hostile one
                        // only to another hostile one.
                        const OBJID idCand = pCandidate->GetID();
                        const DWORD idHeroSyn = g_objHero.GetSynMgr() ? g_objHero.GetSynMgr()->GetSynId() : 0;
                        auto isFriendly = [&](CPlayer* p) {
                            const OBJID idP = p->GetID();
                            const DWORD idSyn = p->GetSynMgr() ? p->GetSynMgr()->GetSynId() : 0;
                            // The hero's syndicate id must not be 0, or everyone without a
                            // syndicate would count as a friend of a hero who has none.
                            return g_objHero.GetFriend(idP, 0) || g_objHero.GetTeamMember(idP) ||
                                   (idHeroSyn != 0 && idSyn == idHeroSyn);
                        };
                        (void)idCand;
                        bReplace = isFriendly(pCandidate) || !isFriendly(pRole);
                    }
                } else if (nFlags & 8) {
                    // Flag 8 is the reverse preference: a player candidate gives way only to
                    // another player.
                    bReplace = !bCandWide || bRoleWide;
                }
                if (bReplace)
                    pCandidate = pRole;
            }
        }
        // Such a role wins over any candidate found so far and is also stored as the focus, which
        // an ordinary result is not.
        if (pRole->TakesFocus()) {
            m_pFocusPlayer = pRole;
            return pRole;
        }
    }
    return pCandidate;
}

// Gives -1 when no monster counts. Owned ones are excluded by the range test.
int CGamePlayerSet::GetMaxMonsterLevel() {
    int nMax = -1;
    for (CPlayer* pRole : m_deqPlayer) {
        if (IsValidRolePtr(pRole) && IsInMonsterRange(pRole) && !pRole->IsMonsterKind())
            nMax = std::max(nMax, pRole->GetLevel());
    }
    return nMax;
}

// Per frame.

void CGamePlayerSet::ResetSweepClock() {
    // Cell (0,0) makes the next Process at any other cell restart the minute from its own time.
    s_posSweepCell = CMyPos{0, 0};
    s_dwSweepTime = timeGetTime();
}

// Of the roles under the mouse, one that takes the focus outright ends the
// search (true); otherwise the one standing furthest down the screen holds it.
bool CGamePlayerSet::TakeFocusIfUnderMouse(CPlayer* pRole) {
    if (pRole->TestStatusBit(65) || !pRole->HitTest(0))
        return false;
    if (pRole->TakesFocus()) {
        m_pFocusPlayer = pRole;
        return true;
    }
    if (!m_pFocusPlayer) {
        m_pFocusPlayer = pRole;
    } else {
        const CMyPos posRole = PlayerSetCellOf(pRole);
        const CMyPos posFocus = PlayerSetCellOf(m_pFocusPlayer);
        if (posRole.x + posRole.y >= posFocus.x + posFocus.y)
            m_pFocusPlayer = pRole;
    }
    return false;
}

// Repeats just the focus part of Process when the mouse has moved since the focus was last chosen.
// While m_bFocusGiven is set the present focus stays, until Process clears the flag.
void CGamePlayerSet::RefreshFocusForMouse() {
    CMyPos posMouse{0, 0};
    GetMousePos(&posMouse.x, &posMouse.y);
    if (m_bFocusGiven || (posMouse.x == m_posFocusMouse.x && posMouse.y == m_posFocusMouse.y))
        return;
    m_posFocusMouse = posMouse;
    m_pFocusPlayer = nullptr;
    for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
        CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
        if (IsLiveEntry(pRole) && TakeFocusIfUnderMouse(pRole))
            return;
    }
}

// The focus is rebuilt from nothing on each call, so a pointer from an earlier one is not carried
// on.
void CGamePlayerSet::Process(int nPosX, int nPosY, BOOL bDeviceReset) {
    DEBUG_TRY
        m_pFocusPlayer = nullptr;
        m_bFocusGiven = false;
        const unsigned long long ullSerial = GetRoleFreeSerial();
        bool bWalkedAll = true;
        for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
            CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
            if (!IsLiveEntry(pRole)) {
                if (m_pFocusPlayer == pRole)
                    m_pFocusPlayer = nullptr;
                // The dead pointer is taken out of the set and the map by value alone; going
                // backwards keeps the positions still to be visited unchanged.
                DelPlayerByIndex(i);
                m_pMap->ForgetInteractiveObj(pRole);
                continue;
            }
            if (bDeviceReset && pRole->m_pIRoleView)
                pRole->m_pIRoleView->SetAction(pRole->m_Info.nAction, 1, 0, 0, 0, 0, 0);
            if (TakeFocusIfUnderMouse(pRole)) {
                // Stopping early leaves entries unvisited, so the set may be noted as all live
                // only if this was the last one, at position 0.
                bWalkedAll = i == 0;
                break;
            }
        }
        // Remembers where the mouse was for this choice, so RefreshFocusForMouse does nothing
        // until it moves.
        GetMousePos(&m_posFocusMouse.x, &m_posFocusMouse.y);
        // Dead entries were dropped: what is left was seen live.
        if (bWalkedAll)
            NoteAllLive(ullSerial, true);
        if (m_pWhiteFrame)
            m_pWhiteFrame->Process();
        if (m_pBlackFrame)
            m_pBlackFrame->Process();

        const DWORD dwNow = timeGetTime();
        // Each step of the hero starts the minute again, so the far sweep runs only after he has
        // stood on one cell for more than 60,000 ms, and then once per further minute.
        if (nPosX != s_posSweepCell.x || nPosY != s_posSweepCell.y) {
            s_posSweepCell = CMyPos{nPosX, nPosY};
            s_dwSweepTime = dwNow;
        }
        // The unsigned difference stays right when the clock wraps: 0x10 minus 0xFFFFFFF0 is 32.
        if (dwNow - s_dwSweepTime > 60000) {
            s_dwSweepTime = dwNow;
            DelFarPlayers(nPosX, nPosY);
        }
    DEBUG_CATCH("CGamePlayerSet::Process")
}

// Removals are gathered and done here, so that other code can ask for one during a walk without
// shifting the entries under it.
void CGamePlayerSet::ProcessDelPlayer() {
    DEBUG_TRY
        for (int i = GetPlayerAmount() - 1; i >= 0; --i) {
            // DelPlayer can remove a linked partner as well, so the deque may have shrunk by more
            // than one.
            if (i >= GetPlayerAmount())
                continue;
            CPlayer* pRole = m_deqPlayer[static_cast<size_t>(i)];
            if (IsValidRolePtr(pRole) && pRole->TestFlag(12))
                DelPlayer(pRole->GetID(), TRUE, TRUE);
        }
        while (!m_deqDelId.empty()) {
            const OBJID id = m_deqDelId.front();
            CPlayer* pRole = GetPlayer(id, FALSE);
            // The command is posted before the removal, while the role's flag can still be read.
            if (IsValidRolePtr(pRole) && pRole->TestFlag(27))
                PostCmd(4143, id);
            // Not forced, so a role with presentation flags stays in the set, yet its id leaves
            // the queue all the same.
            DelPlayer(id, TRUE, FALSE);
            // The front is compared again because the id may have left the queue during the
            // removal; popping blindly would then lose the next one.
            if (!m_deqDelId.empty() && m_deqDelId.front() == id)
                m_deqDelId.pop_front();
        }
    DEBUG_CATCH("CGamePlayerSet::ProcessDelPlayer")
}

// Syndicate cache.

CSynInfo* CGamePlayerSet::FindSynInfo(DWORD idSyn) {
    for (CSynInfo* pInfo : m_vecSynInfo)
        if (pInfo->idSyn == idSyn)
            return pInfo;
    return nullptr;
}

BOOL CGamePlayerSet::AddSynInfo(DWORD idSyn, DWORD dwValue, const char* pszName, const char* pszSecondName,
                                int nState) {
    // Id 0 means no syndicate, and an entry that exists is not overwritten; SetSynNames and
    // SetSynState change it instead. The set owns the new entry until DelSyndicate or ClearSynInfo
    // deletes it.
    if (idSyn == 0 || FindSynInfo(idSyn))
        return FALSE;
    CSynInfo* pInfo = new CSynInfo{};
    pInfo->idSyn = idSyn;
    pInfo->dwValue = dwValue;
    CopyName15(pInfo->szName, pszName);
    CopyName15(pInfo->szSecondName, pszSecondName);
    pInfo->nState = nState;
    m_vecSynInfo.push_back(pInfo);
    return TRUE;
}

// The pointer leads into the cache entry, so it must not be kept beyond DelSyndicate or
// ClearSynInfo. For id 0 it leads to one shared buffer, which reads "NONE" when the text is
// missing.
const char* CGamePlayerSet::GetSynName(DWORD idSyn) {
    static char s_szPlaceholder[16] = "NONE";
    if (idSyn == 0) {
        IGameDataSet* pData = GameDataSetQuery();
        if (const char* pszText = pData ? pData->GetStr(100021) : nullptr)
            CopyName15(s_szPlaceholder, pszText);
        return s_szPlaceholder;
    }
    if (CSynInfo* pInfo = FindSynInfo(idSyn))
        return pInfo->szName;
    CMsgSyndicate msg;
    if (msg.Create(6, idSyn))
        msg.Send();
    // The entry is stored at once, still without a name, so later calls find it and do not send
    // the request again. SetSynNames fills it in.
    CSynInfo* pInfo = new CSynInfo{};
    pInfo->idSyn = idSyn;
    pInfo->dwValue = idSyn;
    pInfo->nState = _SYNSTATE_NONE;
    m_vecSynInfo.push_back(pInfo);
    return pInfo->szName;
}

// An unknown id gives an empty text and sends no request, unlike GetSynName.
const char* CGamePlayerSet::GetSynSecondName(DWORD idSyn) {
    if (idSyn == 0)
        return GetSynName(0);
    if (CSynInfo* pInfo = FindSynInfo(idSyn))
        return pInfo->szSecondName;
    return "";
}

// Updates a cached entry only; unknown ids are ignored, and if either name is null both stay as
// they were.
void CGamePlayerSet::SetSynNames(DWORD idSyn, const char* pszName, const char* pszSecondName) {
    if (!pszName || !pszSecondName)
        return;
    if (CSynInfo* pInfo = FindSynInfo(idSyn)) {
        CopyName15(pInfo->szName, pszName);
        CopyName15(pInfo->szSecondName, pszSecondName);
    }
}

void CGamePlayerSet::SetSynState(DWORD idSyn, int nState) {
    // Called for its side effect: it creates a missing entry, so the state has a place to go. Id 0
    // never gets one and is ignored.
    GetSynName(idSyn);
    if (CSynInfo* pInfo = FindSynInfo(idSyn))
        pInfo->nState = nState;
}

int CGamePlayerSet::GetSynState(DWORD idSyn) {
    CSynInfo* pInfo = FindSynInfo(idSyn);
    return pInfo ? pInfo->nState : _SYNSTATE_NONE;
}

// Only the states go back; the names stay cached.
void CGamePlayerSet::ResetSynStates() {
    for (CSynInfo* pInfo : m_vecSynInfo)
        pInfo->nState = _SYNSTATE_NONE;
}

void CGamePlayerSet::ClearSynInfo() {
    for (CSynInfo* pInfo : m_vecSynInfo)
        delete pInfo;
    m_vecSynInfo.clear();
}

// Clears the syndicate from the hero, who is not in the deque, then from each live role that
// belongs to it, and finally drops its cache entry. Name pointers handed out for it are invalid
// afterwards.
void CGamePlayerSet::DelSyndicate(DWORD idSyn) {
    CSyndicateManager* pHeroSyn = g_objHero.GetSynMgr();
    if (pHeroSyn && pHeroSyn->GetSynId() == idSyn)
        pHeroSyn->ClearSyndicate(FALSE);
    for (int i = 0; i < GetPlayerAmount(); ++i) {
        CPlayer* pRole = GetPlayerByIndex(i);
        if (!IsValidRolePtr(pRole))
            continue;
        CSyndicateManager* pSyn = pRole->GetSynMgr();
        if (pSyn && pSyn->GetSynId() == idSyn)
            pSyn->ClearSyndicate(TRUE);
    }
    // Runs from the back so that erasing does not move the entries still to be compared.
    for (int i = static_cast<int>(m_vecSynInfo.size()) - 1; i >= 0; --i) {
        if (m_vecSynInfo[static_cast<size_t>(i)]->idSyn == idSyn) {
            delete m_vecSynInfo[static_cast<size_t>(i)];
            m_vecSynInfo.erase(m_vecSynInfo.begin() + i);
        }
    }
    PostCmd(1151, 0);
}

void CGamePlayerSet::SetSynExtraPart(DWORD idSyn, DWORD dwValue) {
    for (CPlayer* pRole : m_deqPlayer) {
        if (!IsValidRolePtr(pRole))
            continue;
        CSyndicateManager* pSyn = pRole->GetSynMgr();
        if (pSyn && pSyn->GetSynId() == idSyn)
            pRole->SetExtraPart(dwValue);
    }
    CSyndicateManager* pHeroSyn = g_objHero.GetSynMgr();
    if (pHeroSyn && pHeroSyn->GetSynId() == idSyn)
        g_objHero.SetExtraPart(dwValue);
}

void CGamePlayerSet::SetFrame(IGame3DEffect* pEffect, const char* pszName) {
    if (!pEffect)
        return;
    // The old effect goes first, so setting a frame again does not pile up copies.
    pEffect->RemoveAll();
    pEffect->Add(pszName, 1);
}

void CGamePlayerSet::SetWhiteFrame(DWORD idSyn) {
    m_idWhiteFrameSyn = idSyn;
    SetFrame(m_pWhiteFrame, "White_Frame");
}

void CGamePlayerSet::SetBlackFrame(DWORD idSyn) {
    m_idBlackFrameSyn = idSyn;
    SetFrame(m_pBlackFrame, "Black_Frame");
}

// The result is dereferenced unchecked, so the map and its set must exist before anyone calls
// this.
CGamePlayerSet& GetPlayerSet() { return *GetGameMap()->GetPlayerSet(); }

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__

// The set answers whether an id is known and the deque keeps the order of arrival; both must
// change together. If the limit were 3, adding 1, 2, 3 and 4 would leave 2, 3 and 4. Adding a
// known id again does not make it newer.
void CGamePlayerSet::AddKnownNpc(OBJID id) {
    if (!m_setKnownNpc.insert(id).second) return;
    m_deqKnownNpc.push_back(id);
    if (m_deqKnownNpc.size() <= MAX_KNOWN_NPC) return;
    m_setKnownNpc.erase(m_deqKnownNpc.front());
    m_deqKnownNpc.pop_front();
}

// Differs from GetMaxMonsterLevel in its tests: it uses two id ranges of its own, asks for an
// owner id of 0 and passes over kinds 100 to 199. The result is -1 when no role is left.
int CGamePlayerSet::GetHighestMonsterLevel() {
    int nBest = -1;
    for (int i = 0; i < GetPlayerAmount(); ++i) {
        CPlayer* pRole = GetPlayerByIndex(i);
        if (!IsValidRolePtr(pRole)) continue;
        const OBJID id = pRole->GetRoleId();
        const bool bMonsterId = IsIdInRange(id, 400001u, 599999u) || IsIdInRange(id, 800001u, 829999u);
        if (!bMonsterId || pRole->m_Info.idOwner != 0) continue;
        if (pRole->m_Info.nRoleKind >= 100 && pRole->m_Info.nRoleKind <= 199) continue;
        if (pRole->GetLevel() > nBest) nBest = pRole->GetLevel();
    }
    return nBest;
}
