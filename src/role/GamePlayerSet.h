// The roles that the server has announced in a map, held as pointers into the
// role heap. Every walk over them validates the pointers first; the hero is
// never an element. Beside the roles the set keeps a cache of syndicate names
// and states, two syndicate-frame effects and a queue of deferred deletions.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleCellBounds.h"
#include "role/RoleId.h"
#include "role/RoleIdIndex.h"

class CGameMap;
class CPlayer;
class CRole;
class IGame3DEffect;

// A cached syndicate: names are GBK, zero-terminated.
struct CSynInfo {
    DWORD idSyn;
    DWORD dwValue;
    char szName[16];
    char szSecondName[16];
    int nState;  // 3 when no state was set
};

constexpr int _SYNSTATE_NONE = 3;
constexpr OBJID _ID_NEVER_FOCUS = 4000000001u;

// Id ranges the set tests (the owned flag widens the player ranges).
BOOL IsInPlayerRange(CRole* pRole);
BOOL IsInWidePlayerRange(CRole* pRole);
BOOL IsInMonsterRange(CRole* pRole);
BOOL IsInCreatureRange(CRole* pRole);

class CGamePlayerSet {
public:
    explicit CGamePlayerSet(CGameMap* pMap);
    virtual ~CGamePlayerSet();
    CGamePlayerSet(const CGamePlayerSet&) = delete;
    CGamePlayerSet& operator=(const CGamePlayerSet&) = delete;

    void Destroy();

    // FALSE for an invalid pointer or an id already in the set. The cell is
    // the announced one; only booths use it.
    BOOL AddPlayer(CPlayer* pRole, int nPosX, int nPosY);
    // Removes the role with that id; bDelete also takes it out of the map's
    // layer and deletes it; bForce also removes a role with presentation flags.
    BOOL DelPlayer(OBJID id, BOOL bDelete, BOOL bForce);
    // The highest level of the monsters: monster ids, no owner, not of the
    // monster kinds 100..199; -1 when there is none.
    int GetHighestMonsterLevel();
    // The queue entry at an index: no deletion, no layer change.
    void DelPlayerByIndex(int nIndex);
    // Types: 1 keeps creatures of the hero and kinds 35..42 and 500; 2 as 1
    // and also roles with status 23 or 4; 3 only roles with status 23 or 4;
    // others (0) every role but kinds 35..42.
    void DelAllPlayer(int nType);
    void DelFarPlayers(int nPosX, int nPosY);
    // Removes the roles out of view of the hero's cell as DelFarPlayers does,
    // without applying their garments again.
    void UpdateAroundHero(int nPosX, int nPosY);
    // Cell-block marks (1 blocked, 0 free) over a non-player role's footprint.
    void MarkRoleCells(CRole* pRole, int nValue);
    void AddDelPlayer(OBJID id) { m_deqDelId.push_back(id); }
    void RemoveDelPlayer(OBJID id);
    int GetDelPlayerAmount() const { return static_cast<int>(m_deqDelId.size()); }

    // Id 0 gives null; with bWithHero the hero's id gives the hero. The
    // pointer is not validated.
    CPlayer* GetPlayer(OBJID id, BOOL bWithHero);
    CPlayer* GetPlayerByIndex(int nIndex);
    CPlayer* GetPlayerByName(const char* pszName);
    CPlayer* GetPlayerAtCell(int nPosX, int nPosY, int nKind);
    CPlayer* GetFocusPlayer(int nFlags);
    // The role under the mouse as the hit test of GetFocusPlayer leaves it.
    // A focus given by hand holds until the next frame finds the focus again.
    void SetFocusPlayer(CPlayer* pRole) {
        m_pFocusPlayer = pRole;
        m_bFocusGiven = true;
    }
    // The frame finds the role under the mouse; a press that comes with the
    // pointer's move (a tap, a played record) asks again for where the
    // pointer is now, so it acts on the role under the press.
    void RefreshFocusForMouse();
    int GetMaxMonsterLevel();
    int GetPlayerAmount() const { return static_cast<int>(m_deqPlayer.size()); }
    // The live roles of creature ids that the owner's id owns, in the order
    // they joined; only the set's creatures are looked at.
    void GetCreaturesOf(OBJID idOwner, std::vector<CPlayer*>& vecOut) const;

    // First in the game frame with the hero's cell and whether the 3D device
    // was lost or reset since the last frame.
    void Process(int nPosX, int nPosY, BOOL bDeviceReset);
    void ProcessDelPlayer();

    // Syndicate cache.
    BOOL AddSynInfo(DWORD idSyn, DWORD dwValue, const char* pszName, const char* pszSecondName, int nState);
    const char* GetSynName(DWORD idSyn);
    const char* GetSynSecondName(DWORD idSyn);
    void SetSynNames(DWORD idSyn, const char* pszName, const char* pszSecondName);
    void SetSynState(DWORD idSyn, int nState);
    int GetSynState(DWORD idSyn);
    void ResetSynStates();
    void ClearSynInfo();
    void DelSyndicate(DWORD idSyn);
    void SetSynExtraPart(DWORD idSyn, DWORD dwValue);
    int GetSynInfoAmount() const { return static_cast<int>(m_vecSynInfo.size()); }
    void SetWhiteFrame(DWORD idSyn);
    void SetBlackFrame(DWORD idSyn);
    DWORD GetWhiteFrameSyn() const { return m_idWhiteFrameSyn; }
    DWORD GetBlackFrameSyn() const { return m_idBlackFrameSyn; }

    // The second list: the non-player roles the set has seen, at most
    // MAX_KNOWN_NPC (the oldest goes first).
    enum { MAX_KNOWN_NPC = 4096 };
    BOOL IsKnownNpc(OBJID id) const { return m_setKnownNpc.count(id) ? TRUE : FALSE; }
    void AddKnownNpc(OBJID id);
    int GetKnownNpcAmount() const { return static_cast<int>(m_deqKnownNpc.size()); }

    // The far-role sweep clock of Process, shared by every set.
    static void ResetSweepClock();

private:
    // A walk over every entry validates each pointer unless the whole queue
    // was seen live and no role was freed since.
    bool IsLiveEntry(CPlayer* pRole) const;
    // After a walk that met only live entries, begun at that free serial.
    void NoteAllLive(unsigned long long ullSerial, bool bAllLive);
    CSynInfo* FindSynInfo(DWORD idSyn);
    // The far sweep's removal of one valid role (kept roles stay).
    void DelIfFar(int nIndex, CPlayer* pRole, int nPosX, int nPosY);
    // Out of the set, out of the layer, deleted (a destructor's exception is
    // swallowed: the entry is already gone).
    void RemoveAndDelete(int nIndex, CPlayer* pRole);
    void ClearBoothCells(CPlayer* pRole);
    void SetFrame(IGame3DEffect* pEffect, const char* pszName);

    std::deque<CPlayer*> m_deqPlayer;
    CRoleIdIndex m_objIndex;
    // The roles' cells for the view test, beside the queue.
    CRoleCellBounds m_objCellBounds;
    std::vector<CPlayer*> m_vecCreature;  // the entries of creature ids
    CPlayer* m_pFocusPlayer;
    // The mouse position the focus was found for.
    CMyPos m_posFocusMouse{-1, -1};
    bool m_bFocusGiven = false;
    bool TakeFocusIfUnderMouse(CPlayer* pRole);
    CGameMap* m_pMap;
    std::vector<CSynInfo*> m_vecSynInfo;
    DWORD m_idWhiteFrameSyn;
    DWORD m_idBlackFrameSyn;
    IGame3DEffect* m_pWhiteFrame;
    IGame3DEffect* m_pBlackFrame;
    std::deque<OBJID> m_deqDelId;
    bool m_bAllLive = false;
    std::deque<OBJID> m_deqKnownNpc;
    std::unordered_set<OBJID> m_setKnownNpc;
    unsigned long long m_ullLiveSerial = 0;
};

// The player set of the current map.
CGamePlayerSet& GetPlayerSet();
