// Non-player characters entering view (2030 and 1109): always a new role of
// the id, with the view, name and kind its role data record gives.
#include "messages/MsgNpcInfo.h"

#include <cstdio>
#include <cstring>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/CombatRegionSet.h"
#include "items/RoleRecordMap.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgNpcInfoEx.h"
#include "messages/MsgReader.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleId.h"

namespace {

// These names are logged with literal line numbers, so edits to this file do not change what the
// log reports.
constexpr const char* kNpcSource = "3DROLE\\Network\\MsgNpcInfo";
constexpr const char* kNpcExSource = "3DROLE\\Network\\MsgNpcInfoEx";
constexpr unsigned kNpcPackOffset = 32;
constexpr unsigned kNpcExPackOffset = 44;
constexpr int kNpcNameSize = 64;
constexpr WORD kNpcCombatRegion = 122;

// Roles below the player range and above the creature ranges.
bool NpcIsNonPlayerId(OBJID id) { return id < 1000000u || id > 4000999999u; }

// For these kinds CMsgNpcInfo passes the whole look code to the view, not a tenth of it.
bool NpcIsMapObjectKind(int nKind) {
    return nKind == 25 || nKind == 26 || nKind == 47 || nKind == 48 || nKind == 102 || nKind == 103;
}

const platform::data::CNpcTypeInfo* NpcRecord(DWORD dwLookType) {
    IRoleData* pData = RoleDataQuery();
    // The look code is a record id followed by one digit: 1234 means record 123, and the 4 is used
    // as the direction where one is set. Null stands for missing role data as well as for a
    // missing record.
    return pData ? pData->QueryInfo17(dwLookType / 10) : nullptr;
}

// The comparison is exact, so only upper-case NULL counts as no name.
bool NpcNameUsable(const std::string& strName) { return !strName.empty() && strName != "NULL"; }

// The set of the map (the current map for id 0), or null while not loaded.
CGamePlayerSet* NpcSetOf(OBJID idMap) {
    if (idMap == 0) idMap = GetGameMap()->GetID();
    return GetMapRoleFinder()->GetMapPlayerSet(idMap);
}

// The old role of the id leaves; the new one has the id, an empty name and
// its record id. Null (logged with the line) when it could not be made.
CPlayer* NpcCreate(CGamePlayerSet& set, OBJID idNpc, DWORD dwLookType, const char* pszSource, int nLine) {
    // Removing first makes a repeated message for an id replace its role instead of adding a
    // second one.
    set.DelPlayer(idNpc, TRUE, TRUE);
    CPlayer* pRole = new CPlayer;
    if (!pRole) {
        LogAssert("pPlayer", nLine, pszSource);
        return nullptr;
    }
    pRole->SetID(idNpc);
    pRole->SetName("");
    // Ids from 1,000,000 to 4,000,999,999 are left out and keep the type a new role starts with.
    if (NpcIsNonPlayerId(idNpc)) pRole->m_Info.idType = dwLookType / 10;
    return pRole;
}

// The record's effect on the role and the name it gives.
void NpcApplyRecord(CPlayer& role, const platform::data::CNpcTypeInfo& record) {
    if (NpcNameUsable(record.strName)) role.SetName(record.strName.c_str());
    // The test prevents a double effect, since NpcClassLook may add the same one to the same role.
    if (NpcNameUsable(record.strEffect) && !role.m_objEffect.Test(record.strEffect.c_str()))
        role.m_objEffect.Add(record.strEffect.c_str());
}

// The record's trigger starts on the role, which remembers the cell.
void NpcStartTrigger(CPlayer& role, const platform::data::CNpcTypeInfo* pRecord, int nPosX, int nPosY) {
    // Accepts a null record, so callers need no test. The trigger cell is set only when a trigger
    // was started.
    if (!pRecord || pRecord->idTrigger == 0) return;
    role.ExecTrigger(static_cast<int>(pRecord->idTrigger), 0, 0);
    role.m_posTrigger = CMyPos{nPosX, nPosY};
}

// Roles of id classes 3 and 4 take the record's action speed and effect.
void NpcClassLook(CPlayer& role, const platform::data::CNpcTypeInfo* pRecord) {
    const int nClass = GetRoleIdType(role.GetID());
    // A null record is accepted here too, and a speed of 0 or less leaves the role's own speed.
    if (!pRecord || (nClass != 3 && nClass != 4)) return;
    if (pRecord->nSpeed > 0) role.SetActionSpeed(pRecord->nSpeed, TRUE);
    if (NpcNameUsable(pRecord->strEffect) && !role.m_objEffect.Test(pRecord->strEffect.c_str()))
        role.m_objEffect.Add(pRecord->strEffect.c_str());
}

// Into the set at the cell, which the far sweep keeps for roles it never
// places; a refused role is released.
void NpcAdd(CGamePlayerSet& set, CPlayer*& pRole, int nPosX, int nPosY) {
    pRole->SetAnnouncedCell(nPosX, nPosY);
    // On success the set holds the role. On refusal it is deleted and the caller's pointer is
    // cleared through the reference, so callers must test pRole before using it again.
    if (set.AddPlayer(pRole, nPosX, nPosY)) return;
    delete pRole;
    pRole = nullptr;
}

}  // namespace

BOOL CMsgNpcInfo::Create(WORD usPosX, WORD usPosY, DWORD dwLookType) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 8, usPosX);
    msgbuild::PutWord(m_bufMsg + 10, usPosY);
    msgbuild::PutDword(m_bufMsg + 12, dwLookType);
    return TRUE;
}

void CMsgNpcInfo::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const OBJID idNpc = r.U32(4);
    const int nPosX = r.U16(8);
    const int nPosY = r.U16(10);
    const DWORD dwLookType = r.U32(12);
    const int nKind = r.U16(16);
    const DWORD dwData24 = r.U32(24);
    CGamePlayerSet* pSet = NpcSetOf(r.U32(28));
    // While the map's set is not loaded the message is dropped, before any role is made.
    if (!pSet) return;
    // Handled before NpcCreate, so a role that already has this id is not removed.
    if (nKind == kNpcCombatRegion) {
        GetCombatRegionSet().Add(CombatRegion(nPosX, nPosY, static_cast<int>(dwLookType), r.U16(18)), idNpc, nPosX,
                                 nPosY);
        return;
    }
    CPlayer* pRole = NpcCreate(*pSet, idNpc, dwLookType, kNpcSource, 91);
    if (!pRole) return;

    const platform::data::CNpcTypeInfo* pRecord = nullptr;
    // The kind selects the second view argument and how much of the look code is used. Only the
    // last branch takes its look from the record.
    if (nKind == 14 || nKind == 34) {
        pRole->CreateRoleView(static_cast<int>(dwLookType / 10), 6);
    } else if (nKind == 19) {
        pRole->CreateRoleView(static_cast<int>(dwLookType / 10), 8);
    } else if (NpcIsMapObjectKind(nKind)) {
        pRole->CreateRoleView(static_cast<int>(dwLookType), 9);
    } else if (nKind == 140) {
        pRole->CreateRoleView(static_cast<int>(dwLookType / 10), 10);
    } else {
        pRecord = NpcRecord(dwLookType);
        // Without a record there is no look to create, so the message ends. The role is in no set
        // yet and has to be deleted here.
        if (!pRecord) {
            LogAssert("pInfo", 126, kNpcSource);
            delete pRole;
            return;
        }
        pRole->CreateRoleView(static_cast<int>(pRecord->idLook), nKind == 16 || nKind == 33 ? 13 : 10);
    }
    // The other branches have not fetched the record yet; for them a missing one is acceptable,
    // and the later steps test for it.
    if (!pRecord) pRecord = NpcRecord(dwLookType);
    if (NpcIsNonPlayerId(idNpc) && pRecord) {
        pRole->SetName(NpcNameUsable(pRecord->strName) ? pRecord->strName.c_str() : "");
        // A size of 0 or less in the record means the normal 100 percent.
        pRole->SetScalePercent(pRecord->nSize > 0 ? pRecord->nSize : 100, 0);
    }
    pRole->SetNpcWord(r.U16(22));
    pRole->m_Info.nRoleKind = nKind;
    NpcAdd(*pSet, pRole, nPosX, nPosY);
    if (!pRole) return;
    // A slot machine in the scene gets its record and asks for its values.
    if (nKind == 140 && GetRoleRecordMap()->AddRecord(idNpc)) GetRoleRecordMap()->QuerySlot(idNpc);
    NpcStartTrigger(*pRole, pRecord, nPosX, nPosY);
    if (nKind == 16 || nKind == 33) pRole->m_dwNpcData24 = dwData24;

    // These four kinds skip the position, direction, record effect and message texts below, so
    // their name stays as it was set above.
    if (nKind != 25 && nKind != 26 && nKind != 102 && nKind != 103) {
        pRole->SetPos(nPosX, nPosY);
        if (pRecord) {
            pRole->SetDir(static_cast<int>(dwLookType % 10));
            if (nKind == 100) {
                IGameDataSet* pData = GameDataSetQuery();
                const char* pszFormat = pData ? pData->GetStr(220021) : nullptr;
                // Starts empty, so a missing format text clears the name instead of leaving the
                // buffer undefined.
                char szName[_MAX_NAMESIZE] = {};
                if (pszFormat) FormatGameText(szName, sizeof szName, pszFormat, {static_cast<int>(dwData24)});
                pRole->SetName(szName);
                pRole->AddDisplayFlags(1);
            }
            NpcApplyRecord(*pRole, *pRecord);
        }
        char szName[kNpcNameSize];
        // Set after the kind 100 text and the record's name, so a name in the message wins; an
        // empty one leaves the earlier name in place.
        if (r.GetString(kNpcPackOffset, 0, szName, sizeof szName) && szName[0]) pRole->SetName(szName);
        if (nKind == 47 || nKind == 48) {
            pRole->SetTitleA(r.GetString(kNpcPackOffset, 1).c_str());
            // The second title is read only when the value at 24 is not zero.
            if (dwData24 != 0) pRole->SetTitleB(r.GetString(kNpcPackOffset, 2).c_str());
        }
    }
    // The test keeps an id from being added again each time its message arrives.
    if (NpcIsNonPlayerId(idNpc) && !pSet->IsKnownNpc(idNpc)) pSet->AddKnownNpc(idNpc);
    NpcClassLook(*pRole, pRecord);
}

// Places roles that come with life and level values. The shared part reads the fields and makes
// the role, then one of four branches by kind creates the view, adds the role to the set and
// applies names and values. Each branch stops when NpcAdd has cleared the pointer, so the shared
// steps at the end always have a role.
void CMsgNpcInfoEx::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const OBJID idNpc = r.U32(4);
    const DWORD dwMaxLife = r.U32(8);
    const DWORD dwLife = r.U32(12);
    const int nPosX = r.U16(16);
    const int nPosY = r.U16(18);
    const DWORD dwLookType = r.U32(20);
    const int nKind = r.U16(24);
    const int nLevel = r.U16(28);
    const DWORD dwLifeUnit = r.U32(36);
    CGamePlayerSet* pSet = NpcSetOf(r.U32(40));
    if (!pSet) return;
    // Zeroed so that an empty first character means no name, even if nothing is written to it.
    char szName[kNpcNameSize] = {};
    r.GetString(kNpcExPackOffset, 0, szName, sizeof szName);

    // The log lines of a failed creation and a missing record, by kind.
    int nCreateLine = 354, nRecordLine = 368;
    if (nKind == 10 || nKind == 124 || nKind == 125) { nCreateLine = 192; nRecordLine = 221; }
    else if (nKind == 14 || nKind == 34) { nCreateLine = 270; nRecordLine = 289; }
    else if (nKind == 21 || nKind == 22 || nKind == 23) { nCreateLine = 314; nRecordLine = 328; }
    else if (nKind == 25 || nKind == 26 || nKind == 102 || nKind == 103) { nCreateLine = 69; nRecordLine = 85; }
    CPlayer* pRole = NpcCreate(*pSet, idNpc, dwLookType, kNpcExSource, nCreateLine);
    if (!pRole) return;
    pRole->m_Info.nRoleKind = nKind;
    const platform::data::CNpcTypeInfo* pRecord = NpcRecord(dwLookType);
    // A missing record is only logged and the role is still made, so each later use of pRecord has
    // to allow for null.
    if (!pRecord) LogAssert("pInfo", nRecordLine, kNpcExSource);
    // Captures pRole by reference, so it may run only after the null test that follows NpcAdd.
    auto lifeValues = [&] {
        pRole->SetMaxLife(dwMaxLife);
        pRole->SetLife(dwLife);
    };

    if (nKind == 10 || nKind == 124 || nKind == 125) {
        pRole->CreateRoleView(static_cast<int>(dwLookType), 9);
        pRole->SetLevel(nLevel);
        NpcAdd(*pSet, pRole, nPosX, nPosY);
        if (!pRole) return;
        lifeValues();
        // A unit of 0 would divide by zero. The division drops the remainder: 1000 life in units
        // of 300 gives 3.
        if (dwLifeUnit != 0) pRole->m_dwBarValue = dwMaxLife / dwLifeUnit;
        if (pRecord && NpcNameUsable(pRecord->strName)) pRole->SetName(pRecord->strName.c_str());
        if (szName[0]) pRole->SetName(szName);
        IGameDataSet* pData = GameDataSetQuery();
        const char* pszFormat = pData ? pData->GetStr(nKind == 10 ? 161033 : 161034) : nullptr;
        char szSecond[_MAX_NAMESIZE] = {};
        // The second name is a format text filled with the maximum life; without that text it is
        // set to empty.
        if (pszFormat) FormatGameText(szSecond, sizeof szSecond, pszFormat, {static_cast<unsigned>(dwMaxLife)});
        pRole->SetSecondName(szSecond);
        // Of the three kinds in this branch only kind 10 blocks its cell.
        if (nKind == 10) GetGameMap()->SetCellBlock(nPosX, nPosY, 1);
    } else if (nKind == 14 || nKind == 34) {
        pRole->CreateRoleView(static_cast<int>(dwLookType / 10), 6);
        // The message's name is set first here, so a usable record name applied below replaces it.
        // In the other branches the message's name comes last and wins.
        if (szName[0]) pRole->SetName(szName);
        NpcAdd(*pSet, pRole, nPosX, nPosY);
        if (!pRole) return;
        pRole->SetPos(nPosX, nPosY);
        if (pRecord) NpcApplyRecord(*pRole, *pRecord);
    } else if (nKind == 25 || nKind == 26 || nKind == 102 || nKind == 103) {
        pRole->CreateRoleView(static_cast<int>(dwLookType), 9);
        NpcAdd(*pSet, pRole, nPosX, nPosY);
        if (!pRole) return;
        // The view gets the whole look code, while its last digit alone gives the direction.
        pRole->SetDir(static_cast<int>(dwLookType % 10));
        if (pRecord && NpcNameUsable(pRecord->strName)) pRole->SetName(pRecord->strName.c_str());
        if (szName[0]) pRole->SetName(szName);
        lifeValues();
        GetGameMap()->SetCellBlock(nPosX, nPosY, 1);
    } else {
        const int nViewKind = nKind == 21 || nKind == 22 || nKind == 23 ? 3 : 4;
        // Without a record the look falls back to a tenth of the look code, so 1234 gives 123.
        pRole->CreateRoleView(static_cast<int>(pRecord ? pRecord->idLook : dwLookType / 10), nViewKind);
        pRole->SetLevel(nLevel);
        NpcAdd(*pSet, pRole, nPosX, nPosY);
        if (!pRole) return;
        pRole->SetPos(nPosX, nPosY);
        if (pRecord) NpcApplyRecord(*pRole, *pRecord);
        if (szName[0]) pRole->SetName(szName);
        lifeValues();
    }
    NpcClassLook(*pRole, pRecord);
    // The trigger starts only for non-player ids here, a test that CMsgNpcInfo does not make.
    if (NpcIsNonPlayerId(idNpc)) NpcStartTrigger(*pRole, pRecord, nPosX, nPosY);
}
