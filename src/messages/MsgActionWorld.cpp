// The action codes that bring the hero into the world: map entry, the login
// query chain (each answer asks the next question), map changes behind the
// loading screen and moves within the map.
#include "messages/MsgActionWorld.h"

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "creatures/PetTotemManager.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "items/BoothBusiness.h"
#include "items/CombatRegionMark.h"
#include "items/PromptQueue.h"
#include "items/EquipBindManager.h"
#include "login/DlgLogin.h"
#include "map/GameMap.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "social/CorpsManager.h"
#include "social/GuideManager.h"
#include "social/SocialManagers.h"
#include "social/Tutor.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/PkGame.h"
#include "views/ScreenView.h"
#include "views/TrainingGroundMgr.h"

namespace {

constexpr const char* kActionSource = "3DROLE\\Network\\MsgAction";
constexpr int kActionSpecialCell = 22;
constexpr int kActionCellRoleData = 193;
// Id of the one map whose change FlyMap may put off.
constexpr int kActionDeferredMap = 1000;
constexpr int kActionSynRankFolder = 900;
constexpr int kActionTotemLevelFolder = 64;
constexpr int kActionFolderSize = 256;

// The next request of the chain. A refused build (hero id 0) logs the
// request's text and line; the empty message is not handed to the connection,
// which would end the program for a packet of size 0.
void ActionChainAsk(int nAction, const char* pszExpression, int nLine) {
    CMsgAction msg;
    if (!msg.Create(g_objHero.GetID(), 0, 0, 0, nAction, 0)) {
        LogAssert(pszExpression, nLine, kActionSource);
        return;
    }
    msg.Send();
}

// Shared by EnterMap and ChgMap. The flag is tested first, so the setter runs only when a map
// change is still marked as going on.
void ActionGuideLevelOff() {
    CGuideManager* pGuide = GetGuideManager();
    if (pGuide->IsMapChanging() != 0) pGuide->SetMapChanging(0);
}

void ActionResetMagicField() {
    if (CMagicFieldManager* pField = GetGameUI()->GetMagicFieldManager()) pField->Reset();
}

void ActionHeroStand() {
    const CommandInfo cmd = MakeCommand(_COMMAND_STAND);
    g_objHero.SetCommand(&cmd, 0);
}

}  // namespace

namespace msgaction {

// The order matters: the map is created, then filled with the hero and the players, then the hero
// is placed, and the item-set request that starts the query chain goes out after that. If the map
// can't be created, the handler stops early: the hero keeps the old position and no request is
// sent, though the screen takeover, the flag resets and the music switch have already happened.
void EnterMap(CMsgAction::Record& rec, CRole& /*role*/) {
    g_objScreenView.TakeOver();
    ActionGuideLevelOff();
    GetTrainingGroundMgr()->SetActive(0);
    g_objHero.SetBgMusicOn(FALSE);
    CGameMap* pMap = GetGameMap();
    if (!pMap->Create(rec.dwData)) {
        LogIfNot("g_objGameMap.Create(m_pInfo->dwData)", kActionSource, 1011);
        return;
    }
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    if (pSet) pSet->DelAllPlayer(1);
    GetBoothBusiness()->Close();
    pMap->AddInteractiveObj(&g_objHero);
    // Registers whatever players the set still holds after DelAllPlayer; a null set ends the loop
    // at once.
    for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i)
        if (CPlayer* pRole = pSet->GetPlayerByIndex(i)) pMap->AddInteractiveObj(pRole);
    g_objHero.ResetViewList();
    PostCmd(1060, 0);

    g_objHero.SetPos(rec.usPosX, rec.usPosY);
    // The server position is kept apart from the shown one and is read on its own, for example by
    // TransPos, so both must be put on the arrival cell.
    g_objHero.SetServerPos(rec.usPosX, rec.usPosY, 0);
    g_objHero.SetDir(rec.usDir);
    g_objHero.ResetMoveState();
    // The count and the list describe the same pending steps and are emptied together; steps left
    // over would lead the hero on along a path of the previous map.
    g_objHero.m_nStepCount = 0;
    g_objHero.m_vecStepList.clear();
    g_objHero.StopAutoAction();
    // The terrain lookup needs the new map, so it comes after Create. On a cell of kind 22 the
    // hero gets the action from the role data instead of the stand command.
    if (pMap->GetTerrain(rec.usPosX, rec.usPosY) == kActionSpecialCell)
        g_objHero.SendActionCommand(g_objHero.GetRoleData(kActionCellRoleData), -1, 0, 0);
    else
        ActionHeroStand();

    ActionChainAsk(actionGetItemSet, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetItemSet)", 1060);
    GetCastleManager()->RestorePlacement();
    PostCmd(3812, 0);
    ActionResetMagicField();
    PostCmd(4133, 0);
    GetPkGame()->OnMapChange();
}

void GetItemSet(CMsgAction::Record&, CRole&) {
    ActionChainAsk(actionGetGoodFriend, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetGoodFriend)", 1371);
    PostCmd(1025, 0);
    g_objHero.m_bItemSet = 1;
}

void GetGoodFriend(CMsgAction::Record&, CRole&) {
    ActionChainAsk(actionGetWeaponSkillSet, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetWeaponSkillSet)", 1383);
}

void GetWeaponSkill(CMsgAction::Record&, CRole&) {
    ActionChainAsk(actionGetMagicSet, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionGetMagicSet)", 1391);
}

// Unlike the handlers before it, this one sends no question. It leaves a time stamp on the hero,
// which marks the next query as due.
void GetMagicSet(CMsgAction::Record&, CRole&) {
    // 0 means "no query due": a clock of 0 is taken as 1.
    const DWORD dwNow = timeGetTime();
    g_objHero.m_dwSynAttrStamp = dwNow != 0 ? dwNow : 1;
}

void GetSynAttr(CMsgAction::Record&, CRole&) {
    ITutor* pTutor = GetTutor();
    // The flag is cleared before 9605 is sent, and QueryTutor sets it to 1 when that answer
    // arrives. The other order could wipe out the result of an answer.
    pTutor->SetCarryFlag(0);
    pTutor->SendAction9605();
    g_objHero.OpenOwnStore(g_objHero.GetID(), CHero::kOwnStoreKind);
    PostCmd(3734, 0);
}

void QueryTutor(CMsgAction::Record&, CRole&) {
    GetTutor()->SetCarryFlag(1);
    ActionChainAsk(actionCheckCarryStatus, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionCheckCarryStatus)", 1421);
    g_objHero.m_bTutorAnswered = 1;
}

// Two questions leave from here. The answer to the second, the skill set, carries the chain on
// through QuerySkillSet.
void CheckCarry(CMsgAction::Record&, CRole&) {
    ActionChainAsk(actionQueryCharmSort, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionQueryCharmSort)", 1430);
    PostCmd(2000, 0);
    ActionChainAsk(actionQuerySkillSet, "msgQuerySkill.Create(g_objHero.GetID(), 0, 0, 0, actionQuerySkillSet)",
                   1435);
    GetTutor()->SendTutorAction107();
    GetEquipBindManager()->QueryData();
}

void QuerySkillSet(CMsgAction::Record&, CRole&) {
    ActionChainAsk(actionGetFamilyAttr, "msg.Create(g_objHero.GetID(), 0, 0, 0,actionGetFamilyAttr)", 1446);
}

void GetFamilyAttr(CMsgAction::Record&, CRole&) {
    ActionChainAsk(actionQueryPwdState, "msg.Create(g_objHero.GetID(), 0, 0, 0,actionQueryPwdState)", 1453);
}

void QueryPwdState(CMsgAction::Record& rec, CRole&) {
    // The state is stored before CheckSecurityState runs, so that the check can work on the new
    // value.
    g_objHero.m_dwPwdState = rec.dwData;
    g_objHero.CheckSecurityState(0);
    CCorpsManager* pCorps = GetCorpsManager();
    pCorps->SetLoaded(true);
    pCorps->RebuildNotices();
    GetPromptQueue()->ShowNext();
    CPetTotemManager* pTotem = GetPetTotemManager();
    pTotem->SetEnabled(1);

    char szFolder[kActionFolderSize];
    BuildCharacterFolder(szFolder, sizeof szFolder, "Log", g_szServerName, g_objHero.GetName());
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    // Folder A needs both conditions, folder B none: rank 900 with totem level 63 sets both
    // folders, while rank 899, or level 64 at any rank, sets just B.
    if (g_objHero.GetSynMgr()->GetRank() >= kActionSynRankFolder && pTotem->GetTotemLevel() < kActionTotemLevelFolder)
        pRoleData->SetFolderA(szFolder);
    pRoleData->SetFolderB(szFolder);
    ActionChainAsk(actionQueryCard, "msg.Create(g_objHero.GetID(), 0, 0, 0, actionQueryCard)", 1480);
}

void QueryCard(CMsgAction::Record& rec, CRole&) {
    // The chain ends here, as no further question is asked.
    if (rec.dwData == 1) PostCmd(1450, 0);
}

void ChgMap(CMsgAction::Record&, CRole&) { ActionGuideLevelOff(); }

void FlyMap(CMsgAction::Record& rec, CRole&) {
    g_objHero.EndScriptOnMapChange(1, 0);
    CGameMap* pMap = GetGameMap();
    const BOOL bSameMap = pMap->GetDocID() == rec.dwData;
    // The && order keeps the trigger from running unless the hero is really heading for map 1000
    // from another map. If the trigger answers TRUE, PrepareMapChange receives the whole
    // destination and ApplyMapChange is not called. With the hero already on map 1000, bSameMap is
    // TRUE, the trigger is skipped and the move is applied at once.
    if (rec.dwData == kActionDeferredMap && !bSameMap && g_objHero.ExecMapEntryTrigger(FALSE)) {
        g_objHero.PrepareMapChange(rec.dwData, rec.idUser, rec.usPosX, rec.usPosY, rec.usDir, 0);
        return;
    }
    // The texts and numbers at the end of the order are log details for the two checks they quote.
    // Members are filled by position, so their order must match the struct.
    const CHero::MapChangeOrder order{rec.dwData,
                                      rec.idUser,
                                      rec.usPosX,
                                      rec.usPosY,
                                      rec.usDir,
                                      bSameMap && !g_objHero.TestFlag(22),
                                      bSameMap ? 1u : 0u,
                                      kActionSource,
                                      "m_pInfo->idUser == g_objHero.GetID()",
                                      1116,
                                      "g_objGameMap.Create(m_pInfo->dwData)",
                                      1139};
    // PkGame hears of the change only when it was applied; the deferred path above returns without
    // telling it.
    if (g_objHero.ApplyMapChange(order)) GetPkGame()->OnMapChange();
}

// Moves a role within the current map. Another role just gets its new cell; for the hero,
// everything tied to the old place is dropped as well: pending steps, region marks, the current
// region and the automatic path.
void TransPos(CMsgAction::Record& rec, CRole& role) {
    CGameMap* pMap = GetGameMap();
    if (&role != &g_objHero) {
        role.SyncPos(FALSE);
        role.SetPos(rec.usPosX, rec.usPosY);
        const CMyPos posHero = g_objHero.GetServerPos();
        // The jump may have brought the role near the hero or taken it away, so the set is updated
        // around the hero's server position, not the role's.
        if (CGamePlayerSet* pSet = pMap->GetPlayerSet()) pSet->UpdateAroundHero(posHero.x, posHero.y);
        return;
    }
    g_objHero.SetPos(rec.usPosX, rec.usPosY);
    g_objHero.SetServerPos(rec.usPosX, rec.usPosY, 0);
    g_objHero.ResetMoveState();
    g_objHero.m_nStepCount = 0;
    g_objHero.m_vecStepList.clear();
    g_objHero.SyncPos(FALSE);
    CCombatRegionMark::ClearMarks();
    pMap->ClearCurrentRegion();
    GetAutoPathManager()->Interrupt();
    ActionHeroStand();
    if (!g_objHero.IsFamilyMap(pMap->GetDocID())) return;
    CFamilyRankManager* pRank = GetFamilyRankManager();
    int nMarkX = -1, nMarkY = -1;
    pRank->GetSearchPos(&nMarkX, &nMarkY);
    // A coordinate of -1 means that no search position is waiting.
    if (nMarkX == -1 || nMarkY == -1) return;
    // The position is packed with y in the high 16 bits and x in the low ones: x 50, y 100 gives
    // 100 * 65536 + 50 = 6553650. The masks keep one half from spilling into the other.
    PostCmd(3230, (static_cast<DWORD>(nMarkY & 0xffff) << 16) | static_cast<DWORD>(nMarkX & 0xffff));
    // Cleared after posting, so the next move on a family map does not post the same position
    // again.
    pRank->SetSearchPos(-1, -1);
}

}  // namespace msgaction
