/*
 * Holds the state common to roles on a map: their life cycle, per-frame step, position, colour,
 * status bits, flags and identity tests. Process drives a frame through virtual steps that
 * subclasses can replace, then offers the role to the map for drawing. Most functions read or
 * write m_Info directly, and the empty virtual functions are hooks. Action ids come from the role
 * data through one cache shared by all roles, where UsesMonsterActions picks the table. Destroy
 * frees what a role holds and ends in Reset, so Reset must not run alone while a view is held.
 */
#include "role/Role.h"

#include <cstring>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/path/Path.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/RoleCellBounds.h"

// Indexed by direction together with _DELTA_Y. Directions four apart are opposite: 1 steps by (-1,
// 1) and 5 by (1, -1).
const int _DELTA_X[_MAX_DIRECTION] = {0, -1, -1, -1, 0, 1, 1, 1};
const int _DELTA_Y[_MAX_DIRECTION] = {1, 1, 0, -1, -1, -1, 0, 1};

// m_Info{} zeroes the fields that Reset leaves alone, such as the id, the name and the cell.
CRole::CRole()
    : m_Info{}, pInteractRole(nullptr), m_pPath(nullptr), m_pArrowEffect(nullptr), m_pSrcTexture(nullptr),
      m_pGhostTexture(nullptr) {
    Reset();
}

CRole::~CRole() {
    // The bounds hold this role by pointer, so they are told before anything is torn down.
    if (m_pCellBounds)
        m_pCellBounds->Gone(this);
    Destroy();
    // Neither Destroy nor Reset touches the path object, so it survives a Destroy and has to be
    // released here.
    if (m_pPath)
        m_pPath->Release();
    m_pPath = nullptr;
}

// Id, name, cell, flags and timers keep their values, so a role that is reused needs those set
// separately.
void CRole::Reset() {
    m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    m_Info.nActionSpeed = 100;
    m_Info.nBaseSpeed = 100;
    m_Info.nSize = 1;
    m_Info.usTransformLook = 0;
    m_Info.nHoverHeight = 0;
    m_Info.nMountValue = 0;
    m_Info.idDisguiseRWeapon = 0;
    m_Info.idDisguiseLWeapon = 0;
    m_Info.bDisguise = FALSE;
    m_Info.ucSprite = _SPRITE_NONE;
    // The view and the layer are forgotten, not released: Destroy has done that.
    m_pIRoleView = nullptr;
    m_pLayer = nullptr;
    m_status = CStatusSet{{0, 0, 0, 0}};
    m_dwARGB = 0xFFFFFFFF;
    m_Info.nCmdSeq = 0;
    m_Info.dwHideStart = 0;
    m_Info.dwHideDuration = 0;
    m_Info.dwFadeOutStart = 0;
    m_Info.dwFadeInStart = 0;
    m_Info.dwFactorStart = 0;
    m_Info.dwFactorDuration = 0;
    m_Info.nScalePercent = 100;
    m_Info.nRaise = 1;
    m_Info.nExtraScale = 0;
    m_Info.bShown = FALSE;
    m_Info.idModel = 0;
    m_Info.nPause[0] = m_Info.nPause[1] = 0;
    m_Info.dwViewBits = 0;
    m_Info.dwTag = 0;
    pInteractRole = nullptr;
    m_Info.nLinkKind = _LINK_NONE;
    m_Info.nLinkPose = 0;
    m_Info.ucLinkHold = 0;
    m_Info.nFrozenFrame = 0;
    m_Info.nMarkWord = 0;
    m_nJumpCount = 0;
    m_nJumpBase = 0;
    m_Info.bOwned = FALSE;
    m_Info.idSelectedSummon = 0;
    m_Info.nRiderSpeed = 0;
    m_Info.nHideWord = 0;
    m_Info.nAppearanceSwitch = 1;
    m_Info.nWaterStep[0] = m_Info.nWaterStep[1] = m_Info.nWaterStep[2] = 1;
    m_Info.fDisplayFactor = 1.0f;
    m_Info.dwModelTime = timeGetTime();
}

// Can be called again: the second time the view is null and the record list is empty. The
// destructor relies on this when the role was destroyed earlier.
void CRole::Destroy() {
    if (m_pIRoleView) {
        // The effects leave the view while it still exists; after Release the role no longer has a
        // claim on that pointer.
        m_objEffect.JoinView(nullptr);
        m_pIRoleView->Release();
        m_pIRoleView = nullptr;
    }
    m_objEffect.Clear();
    // The list owns its records through plain pointers, so clear() alone would leak them.
    for (CommandInfo* pRecord : m_vecPendingRecord)
        delete pRecord;
    m_vecPendingRecord.clear();
    Reset();
}

// Root operations.

void CRole::Process(int /*nParam*/) {
    CGameMap* pMap = GetMap();
    if (!pMap)
        return;
    // A new command and action are chosen only when ProcessAction returns TRUE. Drawing and
    // effects below run either way.
    if (ProcessAction()) {
        ProcessCommand();
        SelectAction();
    }
    ShowIfInView(pMap);
    m_objEffect.Process();
    // The returned offset is not needed here; the call is made because it advances the motions.
    if (HasViewMotion()) TakeViewMotionOffset();
}

// Mid-step the role is seen at the cell of the step's start (directions 0..3)
// or of its end (4..7).
void CRole::ShowIfInView(CGameMap* pMap) {
    CMyPos posView = m_Info.posCell;
    if (IsMoving()) {
        const CMyPos& world = m_Info.nDir <= 3 ? m_Info.posStepStart : m_Info.posStepEnd;
        pMap->World2Cell(world.x, world.y, &posView.x, &posView.y);
    }
    if (pMap->IsPosInView(posView, 2))
        pMap->AddShowObj(this);
}

void CRole::GetCurPos(CMyPos* pPosWorld) {
    if (pPosWorld)
        *pPosWorld = m_Info.posWorld;
}

void CRole::GetPos(CMyPos* pPosCell) {
    if (pPosCell)
        *pPosCell = m_Info.posCell;
}

void CRole::SetPos(int nPosX, int nPosY) { SetCellPos(nPosX, nPosY); }

void CRole::SetARGB(DWORD dwARGB) { m_dwARGB = dwARGB; }

// A non-zero override wins outright. Otherwise the fade colour replaces alpha, RGB or both: with
// colour 0xFFFFFFFF and fade colour 0x80402010, bFadeAlpha alone gives 0x80FFFFFF, bTint alone
// 0xFF402010, and both 0x80402010.
DWORD CRole::GetARGB() {
    if (m_Info.dwOverrideColor != 0)
        return m_Info.dwOverrideColor;
    DWORD dwColor = m_dwARGB;
    if (m_Info.bFadeAlpha)
        dwColor = (dwColor & 0x00FFFFFF) | (m_Info.dwFadeColor & 0xFF000000);
    if (m_Info.bTint)
        dwColor = (dwColor & 0xFF000000) | (m_Info.dwFadeColor & 0x00FFFFFF);
    return dwColor;
}

void CRole::SetIntValue(int nValue) { m_Info.nIntValue = nValue; }

int CRole::GetIntValue() { return m_Info.nIntValue; }

// Role operations.

void CRole::MoveTo(int /*nPosX*/, int /*nPosY*/, int /*nParam*/, BOOL /*bStopFirst*/) {}

int CRole::ResetJump(int /*nParam*/) {
    m_nJumpCount = 0;
    m_nJumpBase = 0;
    return 0;
}

void CRole::SetCellPair(CMyPos posPair) { m_Info.posCellPair = posPair; }

void CRole::GetCurPos(CMyPos& posWorld) { posWorld = m_Info.posWorld; }

void CRole::GetCurPosXY(int& nX, int& nY) {
    nX = m_Info.posWorld.x;
    nY = m_Info.posWorld.y;
}

void CRole::GetScreenPosXY(int& nX, int& nY) {
    nX = m_Info.posScreen.x;
    nY = m_Info.posScreen.y;
}

void CRole::GetScreenPos(CMyPos& posScreen) { posScreen = m_Info.posScreen; }

void CRole::GetPos(CMyPos& posCell) { posCell = m_Info.posCell; }

void CRole::GetPosXY(int& nX, int& nY) {
    nX = m_Info.posCell.x;
    nY = m_Info.posCell.y;
}

int CRole::GetPosX() { return m_Info.posCell.x; }

int CRole::GetPosY() { return m_Info.posCell.y; }

void CRole::GetSize(int& nWidth, int& nHeight) {
    nWidth = m_Info.nSize;
    nHeight = m_Info.nSize;
}

// Uses the role's own cell even in mid-step, so the answer can differ from that of ShowIfInView,
// which uses the same margin of 2.
BOOL CRole::IsInView() {
    CGameMap* pMap = GetMap();
    return pMap ? pMap->IsPosInView(m_Info.posCell, 2) : FALSE;
}

BOOL CRole::IsRole() { return TRUE; }

void CRole::FlushCommands() {}

int CRole::OnFlagChange(int /*nFlag*/, BOOL /*bSet*/) { return 0; }

void CRole::OnPosChange(CMyPos /*posOld*/, CMyPos /*posNew*/) {}

void CRole::OnActionFrame() {}

void CRole::OnTimer(int /*idTimer*/) {}

void CRole::OnActionDone(int /*nCmdType*/, int /*nParam*/) {}

// Status set.

int CRole::CompareStatus(const CStatusSet& mask, const CStatusSet& setNew) const {
    const bool bOld = (m_status & mask) == mask;
    const bool bNew = (setNew & mask) == mask;
    if (bNew && !bOld)
        return 1;
    if (bOld && !bNew)
        return 2;
    return 0;
}

// Changes the bits without calling a hook, unlike AddFlag.
void CRole::AddStatus(const CStatusSet& mask) {
    for (int i = 0; i < 4; ++i)
        m_status.dwData[i] |= mask.dwData[i];
}

void CRole::ClearStatus(const CStatusSet& mask) {
    for (int i = 0; i < 4; ++i)
        m_status.dwData[i] &= ~mask.dwData[i];
}

// Flags.

int CRole::AddFlag(int nFlag) {
    if (nFlag < 1 || nFlag > _MAX_ROLE_FLAG)
        return 0;
    if (m_setFlag.test(static_cast<size_t>(nFlag)))
        return 1;
    // Set before the hook runs, so an override that tests the flag sees the new state.
    m_setFlag.set(static_cast<size_t>(nFlag));
    return OnFlagChange(nFlag, TRUE);
}

// The hook runs only for a flag that was really set; clearing an unset one returns 0.
int CRole::DelFlag(int nFlag) {
    if (nFlag < 1 || nFlag > _MAX_ROLE_FLAG)
        return 0;
    if (!m_setFlag.test(static_cast<size_t>(nFlag)))
        return 0;
    m_setFlag.reset(static_cast<size_t>(nFlag));
    return OnFlagChange(nFlag, FALSE);
}

BOOL CRole::TestFlag(int nFlag) const {
    if (nFlag < 1 || nFlag > _MAX_ROLE_FLAG)
        return FALSE;
    return m_setFlag.test(static_cast<size_t>(nFlag)) ? TRUE : FALSE;
}

// Identity.

OBJID CRole::SetID(OBJID id) {
    m_Info.id = id;
    return id;
}

BOOL CRole::IsPlayerLike() const { return IsPlayerLikeId(m_Info.id) || m_Info.bOwned; }

// An owner id of 0 means no owner; it never names the hero.
BOOL CRole::IsOwnedByHero() const { return m_Info.idOwner != 0 && m_Info.idOwner == g_objHero.GetRoleId(); }

BOOL CRole::IsHeroOrOwnPet() const {
    const OBJID idHero = g_objHero.GetRoleId();
    // Without the test for 0, ownerless roles would count as the hero's while the hero's id is
    // still 0.
    return m_Info.id == idHero || (m_Info.idOwner != 0 && m_Info.idOwner == idHero);
}

// The player test comes first: a role of type 150 with bOwned set is not a monster.
BOOL CRole::IsMonsterKind() const {
    if (IsPlayerLike())
        return FALSE;
    return m_Info.idType >= 100 && m_Info.idType <= 199;
}

// A creature id is not enough; the hero must also find a pet role with that id.
BOOL CRole::IsCreature() const {
    return IsCreatureId(m_Info.id) && !m_Info.bOwned && g_objHero.FindPetRole(m_Info.id, 0) != nullptr;
}

namespace {

// A creature or companion spirit of another role whose owner holds protection.
BOOL OwnerHasProtection(CRole& role) {
    const OBJID id = role.GetRoleId();
    // bOwned rules out a creature id but has no effect on a spirit id.
    if (!(IsCreatureId(id) && !role.m_Info.bOwned) && !IsSpiritId(id)) return FALSE;
    CGamePlayerSet* pSet = role.GetPlayerSet();
    CRole* pOwner = pSet ? pSet->GetPlayer(role.m_Info.idOwner, TRUE) : nullptr;
    return pOwner && pOwner->HasProtection();
}

}  // namespace

BOOL CRole::IsUnderProtection() { return HasProtection() || OwnerHasProtection(*this); }

BOOL CRole::IsProtectedFromHero() {
    if (g_objHero.HasProtection() || this == &g_objHero || IsHeroOrOwnPet()) return FALSE;
    return HasProtection() || OwnerHasProtection(*this);
}

BOOL CRole::UsesMonsterActions() const { return IsMonsterId(m_Info.id) && !m_Info.bOwned; }

CGamePlayerSet* CRole::GetPlayerSet() {
    CGameMap* pMap = GetMap();
    return pMap ? pMap->GetPlayerSet() : nullptr;
}

// Takes at most 15 bytes, leaving room for the terminator that the memset supplies. A null or
// longer name is refused and the old one stays.
void CRole::SetName(const char* pszName) {
    if (!pszName || std::strlen(pszName) > _MAX_NAMESIZE - 1)
        return;
    std::memset(m_Info.szName, 0, sizeof(m_Info.szName));
    std::memcpy(m_Info.szName, pszName, std::strlen(pszName));
}

// Role data.

namespace {

// Action ids of the action indexes, per table, asked of the role data once.
constexpr int kCachedIndexes = 512;
// The separate bKnown flag lets an id of 0 be cached like any other.
struct CActionIdCache {
    int nId[2][kCachedIndexes];
    bool bKnown[2][kCachedIndexes];
};

CActionIdCache& ActionIdCache() {
    static CActionIdCache s_cache{};
    return s_cache;
}

// Without role data the index itself serves as the action id.
int QueryActionId(int nTable, int nIndex) {
    IRoleData* pData = RoleDataQuery();
    if (!pData)
        return nIndex;
    return nTable == 1 ? pData->QueryInfo126(nIndex) : pData->QueryInfo125(nIndex);
}

}  // namespace

// Empties both tables for all roles at once.
void CRole::FlushRoleDataCache() { ActionIdCache() = CActionIdCache{}; }

// The same index can mean different ids per table, so index 8 is kept at [1][8] for monsters and
// [0][8] for others. Indexes outside 0..511 are asked anew each time. Whatever was answered first
// stays until FlushRoleDataCache.
int CRole::GetRoleData(int nIndex) const {
    const int nTable = UsesMonsterActions() ? 1 : 0;
    if (nIndex < 0 || nIndex >= kCachedIndexes)
        return QueryActionId(nTable, nIndex);
    CActionIdCache& cache = ActionIdCache();
    if (!cache.bKnown[nTable][nIndex]) {
        cache.nId[nTable][nIndex] = QueryActionId(nTable, nIndex);
        cache.bKnown[nTable][nIndex] = true;
    }
    return cache.nId[nTable][nIndex];
}

// Picks the table once and reads known ids straight from the cache; a miss goes through
// GetRoleData, which fills the slot. An amount of 0 gives FALSE.
BOOL CRole::IsActionIn(const int* pIndexes, int nAmount) const {
    const int nTable = UsesMonsterActions() ? 1 : 0;
    CActionIdCache& cache = ActionIdCache();
    for (int i = 0; i < nAmount; ++i) {
        const int nIndex = pIndexes[i];
        int nId = 0;
        // The range tests must stand before the bKnown read, which would otherwise run outside the
        // array.
        if (nIndex >= 0 && nIndex < kCachedIndexes && cache.bKnown[nTable][nIndex])
            nId = cache.nId[nTable][nIndex];
        else
            nId = GetRoleData(nIndex);
        if (m_Info.nAction == nId)
            return TRUE;
    }
    return FALSE;
}
