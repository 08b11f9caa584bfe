// The action codes that change how a role looks or what it plays: poses,
// weapons, level-ups, faces, mining, money, named effects on roles and on
// the map, and the PK mode that also touches the interface.
#include <cstdio>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/TimedAreaObj.h"
#include "messages/MsgActionKit.h"
#include "messages/MsgActionRoles.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
using msgaction::IsHero;
using msgaction::AsPlayer;
using msgaction::FindInMaps;
using msgaction::SystemLine;

namespace {

// An effect of the role's look (the look number is the effect's variant).
void AddLookEffect(CRole& role, const char* pszName) {
    role.m_objEffect.Add(pszName, FALSE, 0, role.m_Info.usLook, 0);
}

// The pose table's test of the role's pose key at a place (1 on foot, 2 riding).
bool PoseTableHolds(const CRole& role, int nPlace, DWORD dwAction) {
    // Gives false when the client data is not available. Pose then ignores a mounted role's pose,
    // but lets the pair partner's pose through.
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData && pData->GetTable58()->TestTag(role.m_Info.dwTag, nPlace, dwAction);
}

// The PK mode of a role's kind-21 object on its map, then the hero's cell.
void PkModeOnMap(CGameMap* pMap, OBJID idUser, DWORD dwMode) {
    // A missing map or object skips only the value; the hero's cell is refreshed either way.
    if (pMap)
        if (CTimedAreaObj* pObj = pMap->GetKind21Object(idUser)) pObj->SetValue(dwMode);
    CMyPos posCell{0, 0};
    g_objHero.GetPos(posCell);
    g_objHero.RefreshCellRole(posCell.x, posCell.y);
}

// The cell ahead of a direction (0..7).
constexpr int kAheadX[8] = {0, -1, -1, -1, 0, 1, 1, 1};
// Read together with kAheadX at the same index: direction 0 is the step (0, 1), 2 is (-1, 0) and 6
// is (1, 0).
constexpr int kAheadY[8] = {1, 1, 0, -1, -1, -1, 0, 1};

}  // namespace

namespace msgaction {

void Pose(CMsgAction::Record& rec, CRole& role) {
    // Only the low word of the data is the pose.
    const int nAction = static_cast<int>(rec.dwData & 0xffff);
    // The poses held in role data 25 and 94 are ignored by this handler, whoever the role is.
    if (nAction == role.GetRoleData(25) || nAction == role.GetRoleData(94)) return;
    const OBJID idCurrent = GetPairActionManager()->GetPartnerId();
    // While the hero has a partner in a pair action, a pose from the on-foot table is not applied
    // to that partner.
    if (idCurrent != 0 && idCurrent == rec.idUser && PoseTableHolds(role, 1, static_cast<DWORD>(nAction))) return;
    // A mounted role never gets the emotion command below. Its pose must be in the riding table,
    // and the mount kind chooses the update: 1 and 4 use the first form, 5 the second, and other
    // kinds do nothing.
    if (role.IsMounted()) {
        if (!PoseTableHolds(role, 2, static_cast<DWORD>(nAction))) return;
        const int nKind = role.m_mount.nMountKind;
        if (nKind == 1 || nKind == 4)
            role.UpdateMountPose(1, nAction);
        else if (nKind == 5)
            role.UpdateMountPose(2, nAction);
        return;
    }
    CommandInfo cmd = MakeCommand(_COMMAND_EMOTION);
    cmd.nData = nAction;
    cmd.nDir = rec.usDir;
    // The parameter is 1 only when the message is about the hero.
    cmd.nParam = rec.idUser == g_objHero.GetID() ? 1 : 0;
    role.SetCommand(&cmd, 0);
    // The mount receives the command only for the pose in role data 155, and only when the role
    // has a mount type, although it is not riding.
    if (nAction == role.GetRoleData(155) && role.m_mount.idMountType != 0) role.SetMountCommand(cmd);
    CGamePlayerSet& set = GetPlayerSet();
    // Only players (by id or by the player flag) own creatures: no other
    // role needs the walk over the set.
    if (IsPlayerId(rec.idUser) || role.HasPlayerFlag() || IsHero(role)) {
        std::vector<CPlayer*> vecOwned;
        set.GetCreaturesOf(rec.idUser, vecOwned);
        for (CPlayer* p : vecOwned)
            if (!p->IsInactive()) p->SendActionCommand(nAction, rec.usDir, 0, 0);
    }
    // Linked roles get the same command as the role itself. An id that is no longer in the player
    // set is skipped.
    for (int i = 0; i < role.GetLinkedAmount(); ++i)
        if (CPlayer* pLinked = set.GetPlayer(role.GetLinkedRoleIdAt(i), TRUE)) pLinked->SetCommand(&cmd, 0);
}

void SetRWeapon(CMsgAction::Record& rec, CRole& role) { role.SetRWeapon(rec.dwData); }

void ClearRWeapon(CMsgAction::Record& /*rec*/, CRole& role) { role.SetRWeapon(0); }

void UpLevel(CMsgAction::Record& rec, CRole& role) {
    CPlayer* p = AsPlayer(role);
    if (!p) return;
    // The system line is for creatures only, but the level-up itself runs for both creatures and
    // other players.
    if (role.IsCreature()) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(100178), {p->GetName()});
        SystemLine(szText);
    }
    p->OnLevUp(rec.usDir);
}

// For the hero or the hero's own creature, the mode is set on the hero. For another role, it goes
// to the object on that role's map.
void PkMode(CMsgAction::Record& rec, CRole& role) {
    if (role.IsHeroOrOwnPet()) {
        g_objHero.SetPkMode(static_cast<int>(rec.dwData), FALSE);
        return;
    }
    PkModeOnMap(role.GetMap(), rec.idUser, rec.dwData);
}

void PkModeWithoutRole(CMsgAction::Record& rec) {
    // With no role to ask for its map, the owner's id is taken from the two cell words, x being
    // the low half. If the owner is on no loaded map, nothing happens, not even the cell refresh.
    const OBJID idOwner = static_cast<OBJID>(rec.usPosX) | (static_cast<OBJID>(rec.usPosY) << 16);
    if (CPlayer* pOwner = FindInMaps(idOwner, FALSE)) PkModeOnMap(pOwner->GetMap(), rec.idUser, rec.dwData);
}

void ChgFaceOfTeam(const CMsgAction::Record& rec) {
    // The command is posted only when SetTeamMemberFace reports success, so an id outside the team
    // causes no post.
    if (g_objHero.SetTeamMemberFace(rec.idUser, rec.dwData)) PostCmd(1042, 0);
}

void ChgFace(CMsgAction::Record& rec, CRole& role) {
    role.SetFace(static_cast<int>(rec.dwData & 0xffff));
    if (!IsHero(role)) return;
    // The chat partner interface may be absent. The number it gets combines face and look: face 2
    // with look 1003 gives (2 + 1) * 10000 + 1003 = 31003.
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery())
        pChater->SetHeroFace((rec.dwData + 1) * 10000 + g_objHero.m_Info.usLook);
    PostCmd(1043, 0);
}

void Mine(CMsgAction::Record& rec, CRole& role) {
    role.SendActionCommand(role.GetRoleData(166), -1, 0, 0);
    // The action plays each time, but the map effect is left to chance. The division drops the
    // remainder: 95 gives 3, so draws 0, 1 and 2 show the effect, while data below 30 gives 0 and
    // never shows it.
    if (static_cast<DWORD>(RandomInt(5, FALSE)) >= rec.dwData / 30) return;
    CGameMap* pMap = role.GetMap() ? role.GetMap() : GetGameMap();
    if (!pMap) return;
    CMyPos posCell{0, 0};
    role.GetPos(posCell);
    // The remainder of a negative direction is negative in C++. Adding 8 and reducing again turns
    // -3 into 5, which keeps the index inside the two tables.
    const int nDir = ((role.GetDir() % 8) + 8) % 8;
    CMyPos posWorld{0, 0};
    // The effect is placed one cell ahead of the role, and map effects take world positions, hence
    // the conversion.
    pMap->Cell2World(posCell.x + kAheadX[nDir], posCell.y + kAheadY[nDir], &posWorld.x, &posWorld.y);
    pMap->AddMapEffect(posWorld, "Mine", TRUE, FALSE, 0);
}

void MapEffectWithoutRole(const CMsgAction::Record& rec) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    // All bits set ends the light override. Other data starts one, with the direction word as its
    // length in seconds: 3 becomes 3000 milliseconds.
    if (rec.dwData == 0xFFFFFFFFu)
        pMap->EndLightOverride();
    else
        pMap->StartLightOverride(rec.dwData, static_cast<DWORD>(rec.usDir) * 1000);
}

void ShowMoney(CMsgAction::Record& rec, CRole& role) {
    if (CPlayer* p = AsPlayer(role)) p->ShowMoney(rec.dwData);
}

void RoleEffect(CMsgAction::Record& rec, CRole& role) {
    IRoleData* pData = RoleDataQuery();
    const platform::data::CRoleEffectInfo* pRecord = pData ? pData->QueryInfo65(rec.dwData) : nullptr;
    // A record can only come from valid role data, so past this test pData needs no further check,
    // even for the sound below.
    if (!pRecord) return;
    AddLookEffect(role, pRecord->strEffect.c_str());
    role.SetEffectTime(pRecord->dwTime, timeGetTime());
    CGameMap* pMap = role.GetMap() ? role.GetMap() : GetGameMap();
    CMyPos posWorld{0, 0};
    // The sound plays at the cell named in the message, not at the role's own cell. Without a map
    // the position stays 0, 0.
    if (pMap) pMap->Cell2World(rec.usPosX, rec.usPosY, &posWorld.x, &posWorld.y);
    if (!pRecord->strSound.empty()) pData->PlaySound3D(pRecord->strSound.c_str(), posWorld.x, posWorld.y, 0, 3000, 0, 100);
}

void CoolPose(CMsgAction::Record& /*rec*/, CRole& role) {
    CPlayer* p = AsPlayer(role);
    // The hero's profession is read through CHero. A role that is not a player counts as 0 and so
    // keeps CoolPose03, as do professions other than 10, 20, 30 and 40.
    const int nProfession = p ? (IsHero(role) ? g_objHero.GetProfession() : p->GetProfession()) : 0;
    const char* pszPose = "CoolPose03";
    if (nProfession == 20 || nProfession == 40)
        pszPose = "CoolPose02";
    else if (nProfession == 10 || nProfession == 30)
        pszPose = "CoolPose01";
    role.m_objEffect.Add(pszPose);
}

void Bless(CMsgAction::Record& /*rec*/, CRole& role) { role.ShowRoleEffect("bless"); }

void TransScroll(CMsgAction::Record& /*rec*/, CRole& role) { AddLookEffect(role, "TransMissionScroll"); }

void UltraAddition(CMsgAction::Record& /*rec*/, CRole& role) { AddLookEffect(role, "UltraAddtion"); }

void LotteryEffect(CMsgAction::Record& rec, CRole& role) {
    char szName[128];
    // Both numbers are padded to at least two digits, so direction 1 and data 12 name the effect
    // "lottery01-12".
    std::snprintf(szName, sizeof szName, "lottery%02u-%02u", static_cast<unsigned>(rec.usDir),
                  static_cast<unsigned>(rec.dwData));
    AddLookEffect(role, szName);
}

void Guardian(CMsgAction::Record& rec, CRole& role) {
    CHero& hero = g_objHero;
    AddLookEffect(role, "guardian");
    if (IsHero(role)) {
        hero.m_dwGuardianStart = timeGetTime();
        SystemLine(GameText(129032));
        // The second line is shown only for a non-zero value, which is split into two numbers:
        // 1234 fills the text with 12 and 34.
        if (hero.m_dwGuardianValue != 0) {
            char szText[256];
            FormatGameText(szText, sizeof szText, GameText(129033),
                           {hero.m_dwGuardianValue / 100, hero.m_dwGuardianValue % 100});
            SystemLine(szText);
        }
    }
    // The time stamp field carries a role id here. The test stands outside the hero branch, so the
    // hero gets this line even when the effect is on another role.
    if (rec.dwTimeStamp != 0 && rec.dwTimeStamp == hero.GetID()) SystemLine(GameText(129029));
}

void Skill305(CMsgAction::Record& rec, CRole& /*role*/) {
    // The effect is added only if it is not already there, so repeated messages do not stack it.
    // The command is posted each time.
    if (!g_objHero.m_objEffect.Test("skill305")) g_objHero.m_objEffect.Add("skill305");
    PostCmd(1814, rec.usDir);
}

void RunTrigger(CMsgAction::Record& rec, CRole& /*role*/) {
    // Triggers run on other roles only: a message for the hero, or with a role or trigger of 0, is
    // ignored.
    if (rec.idUser == 0 || rec.dwData == 0 || rec.idUser == g_objHero.GetID()) return;
    if (CPlayer* p = GetPlayerSet().GetPlayer(rec.idUser, FALSE)) p->ExecTrigger(static_cast<int>(rec.dwData), 0, 0);
}

void NumenCarry(CMsgAction::Record& rec, CRole& /*role*/) {
    // The role comes from the data field here, not from the message's role id. The hero is
    // included in the search.
    CPlayer* p = FindInMaps(rec.dwData, TRUE);
    if (!p) return;
    p->m_objEffect.Add("numen_carrarr");
    if (p->IsHeroOrOwnPet()) p->AddTimedRecord(6, 100, timeGetTime());
}

void MapFlags(CMsgAction::Record& rec, CRole& /*role*/) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    // The three bits are independent: data 5 starts effects A and C, and 0 starts none.
    if (rec.dwData & 1) pMap->StartScreenEffectA();
    if (rec.dwData & 2) pMap->StartScreenEffectB();
    if (rec.dwData & 4) pMap->StartScreenEffectC();
}

void QueueKind190(CMsgAction::Record& /*rec*/, CRole& role) { role.QueueCommand190(); }

void StateImmune(CMsgAction::Record& rec, CRole& /*role*/) {
    // This looks for the role by the message's role id, whereas UnHitEffect takes the id from the
    // data.
    if (CPlayer* p = FindInMaps(rec.idUser, TRUE)) p->m_objEffect.Add("state_immune");
}

void UnHitEffect(CMsgAction::Record& rec, CRole& /*role*/) {
    if (CPlayer* p = FindInMaps(rec.dwData, TRUE)) p->ShowRoleEffect("UnHitEffect");
}

}  // namespace msgaction
