/*
 * Manages the private heap of role objects and the life of a player in it. Each allocation is
 * entered in a set of block addresses and each successful free takes it out, which lets
 * IsValidRolePtr judge a pointer without reading it. A running count destroys the heap with the
 * last block, and a serial counts the frees. The constructor builds the tables and effects that
 * the destructor gives back. The rest are mostly small accessors, among them two id lists whose
 * entries lead to role data records.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Player"
#include "role/Player.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/CrashGuard.h"
#include "base/SharedHelpers.h"
#include "effects/RideFlySword.h"
#include "effects/TransformRecord.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Heap.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"

namespace {

// The role heap: created with the first player object, destroyed with the last.
HANDLE s_hRoleHeap = nullptr;
// Decides the life of the heap: operator delete destroys it when this reaches 0.
DWORD s_dwRoleCount = 0;

// The user address range a block can lie in (the first 64 KiB and the last
// 64 KiB below the top of user space never hold one).
constexpr uintptr_t kLowestBlock = 0xFFFF;
constexpr uintptr_t kHighestBlock = static_cast<uintptr_t>(0x00007FFFFFFEFFFFULL);

// The live blocks of the role heap, kept beside it so a pointer is checked by
// one lookup without the heap's lock. Only the GUI thread creates, checks and
// deletes roles. Open addressing over the block addresses: 0 is a free slot,
// 1 a removed one (no block lies that low).
class CRoleBlockSet {
public:
    bool Contains(uintptr_t n) const {
        if (m_vecSlot.empty())
            return false;
        // The walk wraps round the table and ends because Insert keeps at least half of the slots
        // empty. Removed slots are passed over, since the block may lie behind them.
        for (size_t i = Home(n);; i = (i + 1) & m_nMask) {
            const uintptr_t v = m_vecSlot[i];
            if (v == n)
                return true;
            if (v == kEmpty)
                return false;
        }
    }
    // False when the table could not grow (the block is then refused).
    bool Insert(uintptr_t n) {
        // Removed slots count towards the load because they lengthen the walks too. With 64 slots
        // the 32nd entry still fits (32 * 2 = 64), and the 33rd (66) rebuilds the table first. An
        // empty table has size 0, so the first insert builds it.
        if ((m_nUsed + m_nRemoved + 1) * 2 > m_vecSlot.size() && !Rehash())
            return false;
        size_t nSlot = static_cast<size_t>(-1);
        for (size_t i = Home(n);; i = (i + 1) & m_nMask) {
            const uintptr_t v = m_vecSlot[i];
            if (v == n)
                return true;
            // The first removed slot is only remembered, and the walk goes on to an empty one. The
            // block could be stored further along, and a second copy would survive its Erase.
            if (v == kRemoved && nSlot == static_cast<size_t>(-1))
                nSlot = i;
            if (v == kEmpty) {
                if (nSlot == static_cast<size_t>(-1))
                    nSlot = i;
                break;
            }
        }
        if (m_vecSlot[nSlot] == kRemoved)
            --m_nRemoved;
        m_vecSlot[nSlot] = n;
        ++m_nUsed;
        return true;
    }
    void Erase(uintptr_t n) {
        if (m_vecSlot.empty())
            return;
        for (size_t i = Home(n);; i = (i + 1) & m_nMask) {
            const uintptr_t v = m_vecSlot[i];
            if (v == kEmpty)
                return;
            if (v == n) {
                // Writing kEmpty here would cut the walk of other blocks. If A and B share home
                // slot 5, B sits in slot 6; with slot 5 empty after A goes, a search for B would
                // stop there and miss it.
                m_vecSlot[i] = kRemoved;
                --m_nUsed;
                ++m_nRemoved;
                return;
            }
        }
    }
    void Clear() {
        // The swap gives the memory back, which clear() need not do. The mask of 0 is not used
        // afterwards, as lookups test for an empty table and Insert rebuilds it.
        std::vector<uintptr_t>().swap(m_vecSlot);
        m_nMask = 0;
        m_nUsed = m_nRemoved = 0;
    }

private:
    static constexpr uintptr_t kEmpty = 0;
    static constexpr uintptr_t kRemoved = 1;

    size_t Home(uintptr_t n) const {
        // Blocks are 16-byte aligned; a multiplicative hash spreads the rest.
        return static_cast<size_t>(((n >> 4) * 0x9E3779B97F4A7C15ULL) >> 20) & m_nMask;
    }
    // Builds a table at most a quarter full and drops the removed marks. With 32 live blocks the
    // size goes from 64 to 128 to 256, the first that reaches 33 * 4 = 132; with 5 live and 27
    // removed it stays at 64. Sizes are powers of two, so that size - 1 works as the mask.
    bool Rehash() {
        size_t nSize = 64;
        while (nSize < (m_nUsed + 1) * 4)
            nSize *= 2;
        std::vector<uintptr_t> vecOld;
        vecOld.swap(m_vecSlot);
        try {
            m_vecSlot.assign(nSize, kEmpty);
        } catch (...) {
            // The mask and counts have not been touched yet, so putting the old slots back
            // restores the table whole.
            m_vecSlot.swap(vecOld);
            return false;
        }
        m_nMask = nSize - 1;
        // The counts start again because Insert counts each block anew. The new size leaves enough
        // room that these inserts cannot start another rebuild.
        m_nUsed = m_nRemoved = 0;
        for (uintptr_t v : vecOld)
            if (v != kEmpty && v != kRemoved)
                Insert(v);
        return true;
    }

    std::vector<uintptr_t> m_vecSlot;
    size_t m_nMask = 0;
    size_t m_nUsed = 0;
    size_t m_nRemoved = 0;
};

// Never destroyed: roles that objects of static duration hold (the hero's
// follower) are still checked and deleted while the program exits, after
// the statics of this file may have gone.
CRoleBlockSet& RoleBlocks() {
    static CRoleBlockSet* s_pSet = new CRoleBlockSet;
    return *s_pSet;
}
// Counts every block given back, so a holder that saw all its pointers live
// knows they still are while the count is unchanged.
unsigned long long s_ullRoleFrees = 0;

}  // namespace

// Being noexcept, a null result makes the new expression skip the constructor and yield null, so
// callers must test what they get.
void* CPlayer::operator new(size_t nSize) noexcept {
    if (!s_hRoleHeap) {
        s_hRoleHeap = HeapCreate(0, 0, 0);
        if (!s_hRoleHeap)
            return nullptr;
    }
    void* p = HeapAlloc(s_hRoleHeap, HEAP_ZERO_MEMORY, nSize);
    // A block the set cannot record would be alive yet fail IsValidRolePtr, so it is handed back
    // and the allocation fails.
    if (p && !RoleBlocks().Insert(reinterpret_cast<uintptr_t>(p))) {
        HeapFree(s_hRoleHeap, 0, p);
        p = nullptr;
    }
    if (p)
        ++s_dwRoleCount;
    return p;
}

void CPlayer::operator delete(void* p) noexcept {
    if (!s_hRoleHeap || s_dwRoleCount == 0 || !p)
        return;
    // The set, the count and the serial change only after the heap accepts the free, which keeps
    // them in step with it.
    if (HeapFree(s_hRoleHeap, 0, p)) {
        RoleBlocks().Erase(reinterpret_cast<uintptr_t>(p));
        --s_dwRoleCount;
        ++s_ullRoleFrees;
    }
    // If the heap cannot be destroyed, its handle stays and the next allocation uses it again.
    if (s_dwRoleCount == 0 && HeapDestroy(s_hRoleHeap)) {
        s_hRoleHeap = nullptr;
        RoleBlocks().Clear();
    }
}

// Only the start address of a block matches; a pointer into its middle gives FALSE. TRUE means
// that some role lives there now, and since the heap can reuse an address, not that it is the same
// role as before.
BOOL IsValidRolePtr(const void* p) {
    if (!s_hRoleHeap || !p)
        return FALSE;
    const uintptr_t n = reinterpret_cast<uintptr_t>(p);
    // The lower bound also keeps 0 and 1, the slot marks of the set, out of the lookup.
    if (n <= kLowestBlock || n >= kHighestBlock)
        return FALSE;
    // The live blocks of the heap, as the heap itself would answer; the
    // memory is not read.
    return RoleBlocks().Contains(n) ? TRUE : FALSE;
}

DWORD GetRoleHeapCount() { return s_dwRoleCount; }

unsigned long long GetRoleFreeSerial() { return s_ullRoleFrees; }

BOOL HasRoleHeap() { return s_hRoleHeap != nullptr; }

// Construction and destruction.

CPlayer::CPlayer()
    : m_infoPlayer{},
      m_nLevel(0),
      m_pData(nullptr),
      m_pEffect{},
      m_nNameOffsetX(0),
      m_nNameOffsetY(0),
      m_pTransform(nullptr),
      m_pFollower(nullptr),
      m_synLink{nullptr, 0, 0},
      m_idAttackTarget(0),
      m_dwAttackTime(0),
      m_nBoothEnd(0),
      m_dwPresentationFlags(0),
      m_dwDisplayFlags(0),
      m_ucKeepLook(0),
      m_ucRelation{0, 0},
      m_dwRelation(0),
      m_posAnnounced{0, 0},
      m_bAnnounced(FALSE),
      m_nBlockExtent{0, 0, 0, 0},
      m_pSynMgr(nullptr),
      m_nFlyHeight(0),
      m_idFollowAttack(0),
      m_idChainLeader(0),
      m_usChainStage(0),
      m_usChainHitsLeft(0),
      m_ucBigHit(0),
      m_bMovingByQueue(FALSE),
      m_idTrigger(0),
      m_posScriptTarget{0, 0},
      m_nScriptEnd(0),
      m_szSecondName{},
      m_dwRoleDataKey(0),
      m_nDisplayKind(0),
      m_pRideFlySword(nullptr),
      m_dwPeriodic{} {
    ClearInfo();
    m_nObjType = MAPOBJ_PLAYER;
    // Must follow ClearInfo, which zeroes the whole structure.
    m_infoPlayer.dwAttr37 = 100;
    m_strBoothText.clear();
    m_strSecondLine.clear();
    m_pData = new DWORD[_MAX_PLAYER_DATA]();
    for (IGame3DEffect*& pEffect : m_pEffect)
        pEffect = Game3DEffectCreate(nullptr);
    m_synLink = CSynLink{nullptr, 0, 0};
    m_pTransform = new CTransformRecord;
    m_nNameOffsetX = RandomInt(4, FALSE) - 2;
    m_nNameOffsetY = RandomInt(4, FALSE) - 2;
    m_deqCmd.clear();
    ClearPeriodicCalls();
    m_dwAutoMagicTry = timeGetTime();
}

// Map entries of kind 99 that this role owns lose their target index first, then the owned objects
// go. The lists of delayed commands, chain hits and script commands hold raw pointers that belong
// to the player, so each element is deleted before its list is cleared.
CPlayer::~CPlayer() {
    CGameMap* pMap = GetMap();
    if (pMap) {
        for (int i = 0; i < pMap->GetMapObjAmount(); ++i) {
            CMapObjEntry* pEntry = pMap->GetMapObjByIndex(i);
            if (pEntry && pEntry->idOwner == m_Info.id && pEntry->nKind == 99 && pEntry->idOwner2 == 0)
                pEntry->nTargetIndex = -1;
        }
    }
    delete[] m_pData;
    m_pData = nullptr;
    for (IGame3DEffect*& pEffect : m_pEffect) {
        // An exception that left a destructor would end the program; caught here, it lets the
        // remaining effects and members still be released.
        try {
            if (pEffect)
                pEffect->Release();
        } catch (...) {
        }
        pEffect = nullptr;
    }
    RemoveFollower();
    delete m_pTransform;
    m_pTransform = nullptr;
    try {
        delete m_pRideFlySword;
    } catch (...) {
    }
    m_pRideFlySword = nullptr;
    delete m_pSynMgr;
    m_pSynMgr = nullptr;
    // The hero looks these ids up on its own side, so it has to be told before the list is
    // dropped.
    for (OBJID id : m_vecRegisteredId)
        g_objHero.ForgetBoundRole(id);
    m_vecRegisteredId.clear();
    for (CDelayedCommand* pEntry : m_listDelayed)
        delete pEntry;
    m_listDelayed.clear();
    for (CChainHit* pHit : m_listChainHit)
        delete pHit;
    m_listChainHit.clear();
    for (CommandInfo* pCmd : m_vecScriptCmd)
        delete pCmd;
    m_vecScriptCmd.clear();
}

// Also empties the command queue and both id lists. The numbered table m_pData is left alone, and
// dwAttr37 falls to 0, so a caller that wants its starting value of 100 must set it again.
void CPlayer::ClearInfo() {
    m_infoPlayer = CPlayerInfo{};
    m_nLevel = 0;
    std::memset(m_szSecondName, 0, sizeof m_szSecondName);
    m_ucTeamByte = 0;
    m_nNobilityRank = 0;
    m_nTutorLevel = 0;
    m_dwDisplayFlags = 0;
    m_deqCmd.clear();
    m_vecByteListA.clear();
    m_vecByteListB.clear();
}

void CPlayer::ClearPeriodicCalls() {
    ClearTimers();
    StopSkillTrack();
    for (DWORD& dw : m_dwPeriodic)
        dw = 0;
}

void CPlayer::RemoveFollower() {
    // The follower may have been deleted elsewhere, so the pointer is checked before anything is
    // called on it. The map must let go of the figure before Release, which may delete it. The
    // member is cleared in either case.
    if (m_pFollower && IsValidRolePtr(m_pFollower)) {
        if (CGameMap* pMap = m_pFollower->GetMap())
            pMap->DelInteractiveObj(m_pFollower);
        m_pFollower->Release();
    }
    m_pFollower = nullptr;
}


// The effect still belongs to the player, so the caller must not release it; indexes outside 0 to
// 5 give null.
IGame3DEffect* CPlayer::GetPlayerEffect(int nIndex) const {
    if (nIndex < 0 || nIndex >= _PLAYER_EFFECT_AMOUNT)
        return nullptr;
    return m_pEffect[nIndex];
}

DWORD CPlayer::GetData(int nKind) const {
    if (!m_pData || nKind < 0 || nKind >= _MAX_PLAYER_DATA)
        return 0;
    return m_pData[nKind];
}

// Operations of the lower levels.


OBJID CPlayer::GetID() { return m_Info.id; }


int CPlayer::ResetJump(int nParam) { return CRole::ResetJump(nParam); }

BOOL CPlayer::IsInView() {
    // The last test reads the hero's flag, not this role's: while it is set, this check fails for
    // other players as well.
    if (TestFlag(13) || TestFlag(17) || TestFlag(19) || g_objHero.TestFlag(21))
        return FALSE;
    return CRole::IsInView();
}

// Loading also shows the mount at once. The qualified calls run the CRole versions even where a
// derived class overrides them.
void CPlayer::LoadMountInfo(DWORD id, BOOL bAlt) {
    CRole::LoadMountInfo(id, bAlt);
    CRole::ShowMountInfo(id, bAlt);
}

void CPlayer::ShowStepEffect() { CRole::ShowStepEffect(); }



// Player operations.


int CPlayer::GetByteListCountA() { return static_cast<int>(m_vecByteListA.size()); }

const platform::data::CByteListInfo* CPlayer::GetByteListRecordA(int nIndex) {
    IRoleData* pData = RoleDataQuery();
    const DWORD id = GetByteListItemA(nIndex);
    // An id of 0 stands for no entry, which is also what GetByteListItemA gives for a bad index,
    // so such an index ends in null without a query.
    return pData && id ? pData->QueryInfo63(id) : nullptr;
}

DWORD CPlayer::GetByteListItemA(int nIndex) {
    if (nIndex < 0 || nIndex >= GetByteListCountA())
        return 0;
    return m_vecByteListA[static_cast<size_t>(nIndex)];
}

// Keeps each id once, in the order of first arrival, so an index stays valid until ClearInfo
// empties the list.
void CPlayer::AddByteListItemA(DWORD id) {
    for (DWORD dw : m_vecByteListA)
        if (dw == id)
            return;
    m_vecByteListA.push_back(id);
}

int CPlayer::GetByteListCountB() { return static_cast<int>(m_vecByteListB.size()); }

const platform::data::CByteListInfo* CPlayer::GetByteListRecordB(int nIndex) {
    IRoleData* pData = RoleDataQuery();
    const DWORD id = GetByteListItemB(nIndex);
    // List B works as list A does but reads its records through QueryInfo64, so ids of the two
    // lists must not be mixed.
    return pData && id ? pData->QueryInfo64(id) : nullptr;
}

DWORD CPlayer::GetByteListItemB(int nIndex) {
    if (nIndex < 0 || nIndex >= GetByteListCountB())
        return 0;
    return m_vecByteListB[static_cast<size_t>(nIndex)];
}

void CPlayer::AddByteListItemB(DWORD id) {
    for (DWORD dw : m_vecByteListB)
        if (dw == id)
            return;
    m_vecByteListB.push_back(id);
}

DWORD CPlayer::GetMercenaryRank() { return m_infoPlayer.dwMercenaryRank; }
void CPlayer::SetMercenaryRank(DWORD dwRank) { m_infoPlayer.dwMercenaryRank = dwRank; }
DWORD CPlayer::GetUserValue9() { return m_infoPlayer.dwUserValue9; }
void CPlayer::SetUserValue9(DWORD dwValue) { m_infoPlayer.dwUserValue9 = dwValue; }
DWORD CPlayer::GetSpareValue() { return m_infoPlayer.dwSpareValue; }
void CPlayer::SetSpareValue(DWORD dwValue) { m_infoPlayer.dwSpareValue = dwValue; }
DWORD CPlayer::GetValue16() { return m_infoPlayer.dwValue16; }
void CPlayer::SetValue16(DWORD dwValue) { m_infoPlayer.dwValue16 = dwValue; }


void CPlayer::SetLevel(int nLevel) { m_nLevel = nLevel; }
DWORD CPlayer::GetMagicAttackBase() { return m_infoPlayer.dwMagicAttackBase; }
void CPlayer::SetValue86(DWORD dwValue) { m_infoPlayer.dwValue86 = dwValue; }



#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE __FILE__
