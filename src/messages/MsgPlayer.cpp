// A role enters the hero's view (or is refreshed): found in or added to the
// player set of its map and filled with identity, look, statuses, cell and
// display values.
#include "messages/MsgPlayer.h"

#include <cstdlib>
#include <cstring>

#include "base/Assert.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/ArmorLook.h"
#include "messages/MsgReader.h"
#include "messages/MsgStringAction.h"
#include "messages/MsgUserAttrib.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/Dummy.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/PlayerViewDummy.h"
#include "social/ChallengeRepresentManager.h"
#include "views/WeddingMgr.h"
#include "social/SyndicateManager.h"

namespace {

constexpr const char* kPlayerSource = "3DROLE\\Network\\MsgPlayer";
constexpr unsigned kPlayerPackOffset = 109;
constexpr OBJID kPlayerNoSceneMapDoc = 1010;
constexpr DWORD kPlayerFlagSpecial = 0x40000;
constexpr DWORD kPlayerFlagLevUp = 0x80000;

// The fixed part as the wire carries it.
struct PlayerFields {
    OBJID idRole, idOwner;
    DWORD dwLook, dwStatus[4], idSyndicate, dwMount, dwWeaponR, dwLife, dwArmet;
    int nPosX, nPosY, nHair, nDir;
    DWORD dwAction;
    BYTE ucLevel, ucData66, ucData67, ucData68, ucData69, ucNobility, ucShowMode, ucData72, ucData73;
    DWORD idMonsterType, idSpecial;
    BYTE ucPart74[4];
    BYTE ucSynRank;
    OBJID idAttachedBody;
    DWORD dwFlags;
    WORD usActionKind, usSynData, usData91;
    DWORD dwNameKind;
    BYTE ucShowArmor, ucData98, ucData99;
    OBJID idMap;
    signed char cData104;
    DWORD idStatusType;
    WORD usLife16, usViewPart18;
    char szName[_MAX_NAMESIZE];
    std::string strExtra;
};

PlayerFields PlayerRead(const CMsgReader& r) {
    PlayerFields f{};
    f.idRole = r.U32(4);
    f.idOwner = r.U32(8);
    f.dwLook = r.U32(12);
    // Status words 2, 3, 0, 1 in wire order.
    f.dwStatus[2] = r.U32(16);
    f.dwStatus[3] = r.U32(20);
    f.usLife16 = r.U16(16);
    f.usViewPart18 = r.U16(18);
    f.dwStatus[0] = r.U32(24);
    f.dwStatus[1] = r.U32(28);
    f.idSyndicate = r.U32(32);
    f.dwMount = r.U32(36);
    f.dwWeaponR = r.U32(40);
    f.dwLife = r.U32(44);
    f.dwArmet = r.U32(48);
    f.nPosX = r.U16(52);
    f.nPosY = r.U16(54);
    f.nHair = r.U16(56);
    f.nDir = r.U8(60) % _MAX_DIRECTION;
    f.dwAction = r.U32(61);
    f.ucLevel = r.U8(65);
    f.ucData66 = r.U8(66);
    f.idMonsterType = r.U32(67);
    f.ucData67 = r.U8(67);
    f.ucData68 = r.U8(68);
    f.ucData69 = r.U8(69);
    f.ucNobility = r.U8(70);
    f.ucShowMode = r.U8(71);
    f.ucData72 = r.U8(72);
    f.ucData73 = r.U8(73);
    r.Bytes(74, 4, f.ucPart74);
    f.idSpecial = r.U32(74);
    f.ucSynRank = r.U8(78);
    f.idAttachedBody = r.U32(79);
    f.dwFlags = r.U32(83);
    f.usActionKind = r.U16(87);
    f.usSynData = r.U16(89);
    f.usData91 = r.U16(91);
    f.dwNameKind = r.U32(93);
    f.ucShowArmor = r.U8(97);
    f.ucData98 = r.U8(98);
    f.ucData99 = r.U8(99);
    f.idMap = r.U32(100);
    f.cData104 = static_cast<signed char>(r.U8(104));
    f.idStatusType = r.U32(105);
    r.GetString(kPlayerPackOffset, 0, f.szName, sizeof f.szName);
    if (f.dwNameKind >= 251 && f.dwNameKind <= 257) f.strExtra = r.GetString(kPlayerPackOffset, 1);
    return f;
}

// The single preview role of the player-view windows.
CPlayer* s_pPlayerPreview = nullptr;

BOOL PlayerIsMonster(const CPlayer& role) { return IsMonsterId(role.m_Info.id) && !role.m_Info.bOwned; }

// A role that follows its owner.
void PlayerLinkCompanion(CPlayer& owner, CPlayer& companion) {
    companion.m_Info.bOwned = TRUE;
    companion.m_Info.idOwner = owner.GetID();
    owner.AddCompanion(companion.GetID());
    companion.m_Info.nMountState = owner.m_Info.nMountState;
    if (owner.m_Info.nMountState != 0) {
        IClientDataMgr* pData = QueryClientDataMgr();
        const char* pszOffset = pData && pData->QueryStrData() ? pData->QueryStrData()->GetText(220187) : nullptr;
        int nOffset = pszOffset ? std::atoi(pszOffset) : 0;
        if (nOffset == 0) nOffset = 50;
        companion.SetHoverHeight(nOffset);
        companion.SetViewPart(145, nOffset);
    }
    companion.SetScalePercent(owner.m_Info.nScalePercent, owner.m_Info.nExtraScale);
}

int PlayerKindOfClass(int nClass) {
    switch (nClass) {
    case 4: return 9;
    case 3: return 100;
    case 7: return 99;
    default: return 11;
    }
}

// A player whose name the hero watches has come into view: the server hears it.
void PlayerNoticeWatched(const char* pszName) {
    if (!pszName[0]) return;
    const char* pszWatched1 = g_objHero.GetWatchedName(CHero::WATCHED_NAME1);
    const char* pszWatched2 = g_objHero.GetWatchedName(CHero::WATCHED_NAME2);
    int nAction = 0;
    if (std::strcmp(pszName, pszWatched1) == 0)
        nAction = STRACT_WATCHED_SEEN1;
    else if (std::strcmp(pszName, pszWatched2) == 0)
        nAction = STRACT_WATCHED_SEEN2;
    CMsgStringAction msg;
    if (nAction != 0 && msg.Create(nAction, "", 0)) msg.Send();
}

// Steps of a role the set does not hold yet; null when it could not be made.
CPlayer* PlayerCreate(const PlayerFields& f, CGamePlayerSet& set, int nClass) {
    CPlayer* pRole = new CPlayer;
    if (!pRole) {
        LogIfNot("pPlayer", kPlayerSource, 164);
        return nullptr;
    }
    pRole->SetID(f.idRole);
    pRole->m_Info.idOwner = f.idOwner;
    if (f.idOwner != 0) {
        CPlayer* pOwner = set.GetPlayer(f.idOwner, TRUE);
        if (pOwner) PlayerLinkCompanion(*pOwner, *pRole);
    }
    for (int i = 0; i < set.GetPlayerAmount(); ++i) {
        CPlayer* pOther = set.GetPlayerByIndex(i);
        if (IsValidRolePtr(pOther) && pOther->m_Info.idOwner == f.idRole) PlayerLinkCompanion(*pRole, *pOther);
    }
    pRole->SetName(f.szName);
    pRole->m_Info.nRoleKind = PlayerKindOfClass(nClass);
    pRole->CreateRoleView(static_cast<int>(f.dwLook % 10000), nClass == 4 ? 2 : 1);
    PlayerNoticeWatched(f.szName);
    return pRole;
}

// Values of players, companions and the low-id roles (steps of the display
// values); other roles get their monster record.
void PlayerFillValues(CPlayer& role, const PlayerFields& f) {
    const int nKind = role.m_Info.nRoleKind;
    if (IsPlayerId(f.idRole) || role.m_Info.bOwned || nKind == 100 || nKind == 99) {
        role.SetLevel(f.ucLevel);
        role.SetUserAttrib(_USERATTRIB_7, f.ucData66);
        role.SetUserAttrib(_USERATTRIB_33, f.ucData68);
        role.SetUserAttrib(_USERATTRIB_NOBILITY, f.ucNobility);
        role.SetUserAttrib(_USERATTRIB_90, f.ucData72);
        role.m_ucRoleByte73 = f.ucData73;
        if (nKind == 99) {
            role.SetMaxLife(f.idSyndicate);
            role.SetLife(f.dwLife);
        }
        return;
    }
    if (f.dwFlags & kPlayerFlagSpecial) {
        role.m_Info.nRoleKind = 141;
        role.m_idSpecialFigure = f.idSpecial;
    }
    role.SetLevel(static_cast<int>(f.dwArmet));
    role.SetLife(f.dwLife);
    role.m_Info.idType = f.idMonsterType;
    IRoleData* pData = RoleDataQuery();
    if (const platform::data::CMonsterTypeInfo* pRecord = pData ? pData->QueryInfo10(f.idMonsterType) : nullptr) {
        role.SetMaxLife(static_cast<DWORD>(pRecord->nMaxLife));
        if (pRecord->nActionSpeed > 0) role.SetActionSpeed(pRecord->nActionSpeed, TRUE);
    }
}

// Monsters: their record's sort, standing actions and effects.
void PlayerFillMonster(CPlayer& role, const PlayerFields& f) {
    if (!PlayerIsMonster(role)) return;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMonsterTypeInfo* pRecord = pData ? pData->QueryInfo10(f.idMonsterType) : nullptr;
    if (f.usActionKind == 200 || f.usActionKind == 210) role.m_Info.nAction = f.usActionKind;
    if (f.usActionKind == 200) {
        const bool bOn = f.ucData72 != 0 && f.dwLife != 0;
        role.SetViewPart51(bOn ? 1 : 0);
        if (bOn) role.SetViewPart(_VAR_ANGLE, -45 - 45 * f.nDir);
        if (f.ucData72 <= 24) {
            if (!role.m_objEffect.Test("firecrossNoGas")) role.m_objEffect.Add("firecrossNoGas");
        } else {
            role.m_objEffect.Del("firecrossNoGas");
        }
    }
    if (pRecord && !pRecord->strEffect.empty() && f.dwStatus[1] == 0x8000000 && !role.m_objEffect.Test("selectatt"))
        role.m_objEffect.Add("selectatt");
    if (!IsIdInRange(f.idRole, 801001u, 829999u)) {
        if (!pRecord && role.m_Info.nRoleKind != 141) role.m_Info.nRoleKind = 201;
        return;
    }
    const int nSort = pRecord ? pRecord->nKind : 0;
    if (nSort == 230) {
        if (f.ucShowMode == 2 && !role.m_objEffect.Test("zenzai_boy_ap")) role.m_objEffect.Add("zenzai_boy_ap");
        role.AddFloatingStr(static_cast<int>(f.dwNameKind), 0xffff00, 0, 30, 8, 0);
    } else if (nSort == 250 || nSort == 240) {
        if (!pRecord->strEffect.empty() && !role.m_objEffect.Test(pRecord->strEffect.c_str()))
            role.m_objEffect.Add(pRecord->strEffect.c_str());
        if (nSort == 240 && f.dwWeaponR != 0 && f.dwNameKind != 0) role.m_Info.nMarkWord = 1;
    } else {
        role.m_Info.nRoleKind = 201;
        role.m_Info.nAction = f.usActionKind;
    }
}

// The armour of the role's armet word: type in the upper bytes, quality in
// the low byte, looked up in the role data's graded look records.
void PlayerFillArmet(CPlayer& role, const PlayerFields& f) {
    if (f.dwArmet == 0) {
        role.SetArmor(0);
        return;
    }
    const DWORD dwType = f.dwArmet / 256;
    IRoleData* pData = RoleDataQuery();
    const platform::data::CMountInfo* pRecord =
        pData ? pData->QueryInfo121(dwType, static_cast<int>(f.dwArmet & 0xff)) : nullptr;
    if (!pRecord || role.m_bLookOverride) return;
    role.SetArmor(pRecord->idLook);
    if (!(f.dwStatus[0] & 0x800000) && pRecord->nSpeed > 0) role.SetActionSpeed(pRecord->nSpeed, TRUE);
    role.m_dwArmetType = dwType;
}

// Low-range figures: a view part, the grade's life and speed, the life in
// hundreds and the monster look record's speed and effect.
void PlayerFillClass4(CPlayer& role, const PlayerFields& f) {
    role.SetViewPart(8, f.usViewPart18);
    IRoleData* pData = RoleDataQuery();
    const int nGradeWord = f.usSynData & 0x7fff;
    const int nGrade = nGradeWord == 100 ? 1 : (nGradeWord == 90 ? 2 : (nGradeWord == 80 ? 3 : 0));
    if (nGrade != 0) {
        if (const platform::data::CMonsterGradeInfo* pGrade = pData ? pData->QueryMonsterGrade(nGrade) : nullptr) {
            role.SetMaxLife(static_cast<DWORD>(pGrade->nMaxLife));
            if (pGrade->nSpeed > 0) role.SetActionSpeed(pGrade->nSpeed, TRUE);
        }
        role.SetLife(static_cast<DWORD>(f.usLife16) * 100);
    }
    const platform::data::CMonsterTypeInfo* pLook = pData ? pData->QueryInfo10(f.dwLook / 10) : nullptr;
    if (!pLook) return;
    if (pLook->nActionSpeed > 0) role.SetActionSpeed(pLook->nActionSpeed, TRUE);
    if (!pLook->strEffect.empty() && pLook->strEffect != "NULL" && !role.m_objEffect.Test(pLook->strEffect.c_str()))
        role.m_objEffect.Add(pLook->strEffect.c_str());
}

// The action of the wire, with the role data's replacement of action 75.
int PlayerAction(CPlayer& role, DWORD dwAction) {
    int nAction = static_cast<WORD>(dwAction);
    if (nAction == role.GetRoleData(75)) nAction = role.GetRoleData(76);
    return nAction;
}

void PlayerFillLook(CPlayer& role, const PlayerFields& f) {
    role.SetFace(static_cast<int>(f.dwLook / 10000 % 100));
    role.m_Info.nSex = static_cast<int>(f.dwLook % 10);
    if (IsPlayerId(f.idRole)) role.SetUserAttrib(_USERATTRIB_29, f.ucData67);
    role.SetLook(static_cast<int>(f.dwLook % 10000));
    role.m_cData104 = f.cData104;
    role.SetHair(f.nHair);
    role.SetMount(f.dwMount);
    role.SetRWeapon(f.dwWeaponR);
    if (IsPlayerId(f.idRole) || role.m_Info.bOwned) {
        std::memcpy(role.m_ucPartRecord, f.ucPart74, sizeof role.m_ucPartRecord);
        if (f.dwNameKind >= 251 && f.dwNameKind <= 254)
            role.SetRelationName(static_cast<int>(f.dwNameKind - 251), f.strExtra.c_str());
        else if (f.dwNameKind == 257)
            role.m_dwExtraNumber = static_cast<DWORD>(std::strtoul(f.strExtra.c_str(), nullptr, 10));
    }
    if (IsPlayerId(f.idRole) || role.m_Info.bOwned) role.UpdateFlowerTitle();
    role.m_dwTitleKind = f.dwNameKind;

    CStatusSet mask{};
    mask.dwData[3] = 0x1000000;
    IRoleData* pData = RoleDataQuery();
    if (role.TestStatus(mask)) {
        if (const platform::data::CMonsterTypeInfo* pRecord = pData ? pData->QueryInfo10(f.idStatusType) : nullptr)
            if (pRecord->nActionSpeed > 0) role.SetActionSpeed(pRecord->nActionSpeed, TRUE);
        role.SetRWeapon(f.dwWeaponR);
    }
    const int nTransform = static_cast<int>(f.dwLook / 1000000);
    if (nTransform >= 1800 && nTransform <= 1999) {
        if (!role.HasSecondForm()) role.SetSecondForm(nTransform);
    } else {
        role.Transform(nTransform);
    }
    if (f.dwLook / 10000000 == 0) role.SetSecondForm(0);
    if (IsMonsterId(f.idRole))
        role.SetLife(f.dwLife);
    else
        PlayerFillArmet(role, f);
}

// The effect of a nobility rank on the preview role.
void PlayerShowNobility(CPlayer& role, int nRank) {
    IRoleDataEx* pData = RoleDataQueryEx();
    const platform::data::CNobilityInfo* pRecord = pData ? pData->QueryInfo03(nRank) : nullptr;
    if (pRecord && !pRecord->strEffect1.empty() && !role.m_objEffect.Test(pRecord->strEffect1.c_str()))
        role.m_objEffect.Add(pRecord->strEffect1.c_str());
}

}  // namespace

CPlayer* CMsgPlayer::GetPreviewRole() { return s_pPlayerPreview; }

void CMsgPlayer::ReleasePreviewRole() {
    delete s_pPlayerPreview;
    s_pPlayerPreview = nullptr;
}

void CMsgPlayer::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const PlayerFields f = PlayerRead(reader);
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = GetMapRoleFinder()->GetMapPlayerSet(f.idMap);
    if (!pSet && f.ucShowMode == 1) pSet = pMap->GetPlayerSet();
    if (!pSet) return;
    CHero& hero = g_objHero;
    if (f.idRole == hero.GetID() || f.dwLook == 0 || pMap->GetDocID() == kPlayerNoSceneMapDoc || f.idRole == 0) return;
    const int nClass = GetRoleIdType(f.idRole);
    CChallengeRepresentManager& challenge = GetChallengeRepresentManager();
    if (nClass == 3 && challenge.IsNextIndex(static_cast<short>(f.dwStatus[0] & 0xffff))) return;

    CPlayer* pRole = pSet->GetPlayer(f.idRole, FALSE);
    if (pRole && !IsValidRolePtr(pRole)) pRole = nullptr;
    if (pRole && nClass == 3) {
        pSet->DelPlayer(f.idRole, TRUE, TRUE);
        pRole = nullptr;
    }
    // A role that no scene keeps is released once filled.
    bool bUnheld = false;
    if (!pRole) {
        pRole = PlayerCreate(f, *pSet, nClass);
        if (!pRole) return;
        if (f.ucShowMode == 1) {
            ReleasePreviewRole();
            s_pPlayerPreview = pRole;
            PlayerShowNobility(*pRole, f.ucNobility);
        } else if (f.ucShowMode == 2 || f.ucShowMode == 3) {
            bUnheld = true;
        } else if (!pSet->AddPlayer(pRole, f.nPosX, f.nPosY)) {
            LogAssert("pPlayerSet->AddPlayer(pPlayer)", 277, kPlayerSource);
            bUnheld = true;
        }
    }

    if (const CWeddingMgr* pWedding = GetWeddingMgr()) {
        if (pWedding->IsSecond(f.idRole)) pRole->m_Info.nMarkWord |= 4;
        if (pWedding->IsFirst(f.idRole)) pRole->m_Info.nMarkWord |= 2;
    }
    pRole->GetSynInfo().nRank = f.ucSynRank;
    pRole->SetName(f.szName);

    PlayerFillValues(*pRole, f);
    PlayerFillMonster(*pRole, f);

    if (pRole->m_Info.nRoleKind == 100) {
        pRole->SetDir(f.nDir);
        pRole->m_Info.nActionState = static_cast<int>(f.dwStatus[3] % 10);
        pRole->m_dwActionData = f.dwStatus[3];
        pRole->m_Info.idType = f.dwStatus[0] & 0xffff;
    } else {
        pRole->SetStatus(f.dwStatus[0], f.dwStatus[1], f.dwStatus[2], f.dwStatus[3]);
        pRole->SetDir(f.nDir);
        if (pRole->m_Info.nRoleKind != 201) pRole->m_Info.nAction = PlayerAction(*pRole, f.dwAction);
    }

    PlayerFillLook(*pRole, f);

    pRole->GetSynMgr()->SetSynId(f.idSyndicate);
    pRole->GetSynMgr()->SetSynType(f.usSynData & 0x7fff, (f.usSynData & 0x8000) != 0);
    pRole->m_usData91 = f.usData91;
    if (IsCreatureId(f.idRole)) LogAssert("!pPlayer->IsPet()", 693, kPlayerSource);

    CommandInfo cmd{};
    cmd.posTarget = CMyPos{f.nPosX, f.nPosY};
    cmd.nDir = f.nDir;
    if ((f.dwStatus[2] & 2) && !(f.dwStatus[2] & 4)) {
        cmd.iType = 22;
        cmd.nData = pRole->GetRoleData(101);
        pRole->SetCommand(&cmd, 0);
    } else if (!pRole->IsCreature() && !pRole->m_Info.bOwned) {
        cmd.iType = _COMMAND_EMOTION;
        cmd.nData = PlayerAction(*pRole, f.dwAction);
        pRole->SetCommand(&cmd, 0);
        pRole->m_nLastAction = cmd.nData;
        pRole->m_nLastDir = f.nDir;
    }
    pRole->SetPos(f.nPosX, f.nPosY);

    if (nClass == 4) PlayerFillClass4(*pRole, f);

    pRole->SetUserAttrib(_USERATTRIB_29, f.ucData67);
    pRole->SetUserAttrib(_USERATTRIB_25, f.ucData69);
    pRole->SetUserAttrib(_USERATTRIB_80, f.ucData98);
    pRole->SetUserAttrib(_USERATTRIB_81, f.ucData99);
    if (pRole->m_Info.nRoleKind != 99 && pRole->m_Info.nRoleKind != 100) {
        if (f.idAttachedBody != 0)
            pRole->CreateFollower(static_cast<int>(f.idAttachedBody));
        else
            pRole->RemoveFollower();
    }

    if (f.ucShowMode == 1) GetPlayerViewDummy()->CopyPlayer(GetPlayerViewQueryId(), FALSE, 0, 0);
    if (f.ucShowMode == 2) pRole->SayEventLine(4);
    pSet->RemoveDelPlayer(f.idRole);
    if (IsPlayerId(f.idRole)) {
        pRole->SetUserAttrib(_USERATTRIB_ARMOR, f.ucShowArmor);
        ShowRoleArmor(*pRole, f.ucShowArmor);
    }
    if ((f.dwFlags & kPlayerFlagLevUp) && !pRole->m_objEffect.Add("missionlevup")) pRole->m_objEffect.Add("missionlevup");

    // The companions follow their owner's look.
    for (int i = 0; i < pRole->GetCompanionCount(); ++i) {
        CPlayer* pCompanion = pRole->GetCompanion(i);
        if (!IsValidRolePtr(pCompanion)) continue;
        pCompanion->GetSynInfo().nRank = f.ucSynRank;
        pCompanion->SetUserAttrib(_USERATTRIB_90, f.ucData72);
        pCompanion->SetFace(static_cast<int>(f.dwLook / 10000 % 100));
        pCompanion->m_Info.nSex = static_cast<int>(f.dwLook % 10);
        pCompanion->SetUserAttrib(_USERATTRIB_29, f.ucData67);
        pCompanion->SetLook(static_cast<int>(f.dwLook % 10000));
        pCompanion->m_cData104 = f.cData104;
        pCompanion->SetHair(f.nHair);
        pCompanion->SetMount(f.dwMount);
        pCompanion->SetRWeapon(f.dwWeaponR);
        pCompanion->Transform(static_cast<int>(f.dwLook / 1000000));
        pCompanion->GetSynMgr()->SetSynId(f.idSyndicate);
        pCompanion->GetSynMgr()->SetSynType(f.usSynData & 0x7fff, (f.usSynData & 0x8000) != 0);
    }
    if (bUnheld) delete pRole;
}
