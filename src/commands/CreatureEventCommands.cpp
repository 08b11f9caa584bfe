// The main window's own commands of creature events (evolution, training,
// feeding, experience balls), castle and syndicate screens, team options, the
// broadcast queue, flowers, interface and item sounds and a run of openers.
#include <cstdio>
#include <string>

#include "base/LevelData.h"
#include "base/MyData.h"
#include "base/BaseFunc.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/MultiInfoManager.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "social/Team.h"
#include "messages/MsgAction.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgXpBar.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionObjectTip.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgOccupyChallenge.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/SystemDialogs.h"
#include "ui/system/DlgRoleRegist.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgVipBar.h"
#include "ui/trade/DlgBestionBuyPublish.h"
#include "ui/trade/DlgBillboardList.h"
#include "ui/trade/DlgInvestDeposit.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/DlgEcoTimeBuy.h"
#include "ui/trade/TradeDialogs.h"
#include "views/MissionManager.h"

// Values the message handlers keep for these commands before posting them.
WORD g_wLevelGain = 0;
// OnExpBall hands this to SetExp in mode 0 and then zeroes it, so it must be filled anew before
// each such 1203.
long long g_i64PendingExp = 0;
// The creature that shows the ball's effect when the experience ball window is in mode 1.
OBJID g_idExpBallPet = 0;
// Names the creature of the feeding run in 1206. It goes back to 0 when the run ends, either after
// five feedings or in step 3.
OBJID g_idFeedPet = 0;
// From 5 on, step 2 of 1206 ends the feeding run instead of feeding again.
int g_nFeedCount = 0;
int g_nFeedValue = 0;
// Looked up among the hero's team members by 1204 with data 2; if the member has left, nothing is
// asked.
OBJID g_idTeamTarget = 0;
// Becomes the item to use (m_idUseItem) in 1204 with data 1, so it holds an item id, not the id of
// a role.
OBJID g_idUseTarget = 0;
// Kept for the two training answers of 1214: code 5 sends it on with command 129, code 6 with
// command 1627.
DWORD g_dwEcoCmdData = 0;
// The mentor's map, id and cell are read together by 1224, so all four values must be set before
// that command is posted.
OBJID g_idMentorMap = 0;
OBJID g_idMentor = 0;
int g_nMentorX = 0;
int g_nMentorY = 0;
// Bit 2 (value 4): an experience ball is in use.
BYTE g_ucItemUseFlags = 0;

namespace {


// The role the hero is dealing with. Handlers that open a service window for a creature pass its
// id on as the window's owner argument, cast to int.
OBJID Partner() { return g_objHero.GetInteractRoleId(); }

// A confirm box with a text width and font size.
void SizedConfirmBox(int nOkCmd, const char* pszText, int nOkData, int nWidth, int nFontSize) {
    // Width and font size travel as keys in the data tree, which FillConfirmBox takes along with
    // the text and the OK command.
    CMyData data;
    data["STextWidthCFM"].SetInt(nWidth);
    data["STextFontSizeCFM"].SetInt(nFontSize);
    FillConfirmBox(data, nOkCmd, pszText, nOkData, 0, 0, 0);
}

// How far a creature's level may lie above the hero's, with 10 as the starting value for the
// lookup. Callers compare strictly against hero level plus this limit: a hero of level 50 with
// limit 10 can have a creature of level 59, but not one of 60.
int PetLevelLimit() {
    int nLimit = 10;
    GetLevelData().GetLevel("ROLE", "HeroLowerThanPet_MaxLevel", &nLimit);
    return nLimit;
}

// --- creatures ----------------------------------------------------------------

void OnCreatureEvolved(CMyShellDlg&, DWORD) {
    CDlgBestionEvolve& evolve = GetDlgBestionEvolve();
    // The evolved creature is found through the item id the evolve window holds, even when that
    // window is hidden. Only the low 16 bits of the look go to the effect. If no such pet is out,
    // the effect is skipped and the window is still updated.
    if (CPlayer* pPet = g_objHero.GetPetByItemId(evolve.GetItemId()))
        pPet->GetBodyEffect().Add("PetEvo", TRUE, static_cast<int>(pPet->GetLookFace() & 0xFFFF), 0, 0);
    if (evolve.IsWindowVisible()) evolve.OnEvolved();
}
void OnEvolvePage(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionEvolve(2, static_cast<int>(Partner())); }

void OnCastleScreens(CMyShellDlg&, DWORD dwData) {
    CDlgMain& main = GetDlgMain();
    switch (dwData) {
    case 0: {
        // Both the castle scene and the corps post window must be open; with either one hidden, no
        // member list is requested.
        if (!GetDlgCastleScene().IsWindowVisible() || !GetDlgCorpsPost().IsWindowVisible()) return;
        main.m_nCorpsListValue = 0;
        // The member list is asked for again from its first page.
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.m_nMemberPage = -1;
        syn.UpdateMemberList();
        syn.SendSynText(syn.GetSynId(), 1, 1);
        return;
    }
    case 1:
        GetDlgCorpsAlliance().RefreshSelection();
        return;
    case 2: {
        main.ClosePanel(0);
        main.ClosePanel(2);
        main.ClosePanel(1);
        const char* pszEffect = GameText(160680);
        // Two game texts steer the opening effect: 160679 is read as a number and must be 1 to
        // switch it on, and 160680 is the effect's name, where an empty text also means no effect.
        if (GameTextNumber(160679) == 1 && pszEffect[0]) {
            CGameEffectSet& effects = g_objHero.GetBodyEffect();
            // An effect still running is not added a second time, but the scene is marked as
            // waiting for its transition in both cases.
            if (!effects.Test(pszEffect)) effects.Add(pszEffect, 0, 0, 0, 0);
            GetDlgCastleScene().SetTransitionPending(TRUE);
        }
        GetDlgCastleScene().ShowWindow(SW_SHOW);
        GetDlgCastleScene().Open(0, 1);
        return;
    }
    default: return;
    }
}

// Every egg of the first package that the hero could hatch gets a command 173.
void OnEggsCheck(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    const int nAmount = hero.GetPackageAmount(1);
    for (int i = 0; i < nAmount; ++i) {
        CItem* pItem = hero.GetPackageItem(i, 1);
        // An item whose id already belongs to one of the hero's pets is passed over, so a hatched
        // egg gets no second command.
        if (!pItem || hero.GetPetByItemId(pItem->GetID())) continue;
        // Only the low 16 bits of the creature value count: 0x00010032 gives 50 and passes,
        // 0x00010031 gives 49 and fails. For the level, a hero of 40 with limit 10 can hatch an
        // egg of level 49 but not 50. A required profession of 0 suits everyone.
        const BOOL bHatchable = (pItem->GetCreatureValue() & 0xFFFF) >= 50 &&
                                pItem->m_nCreatureLevel < hero.GetLevel() + PetLevelLimit() &&
                                hero.GetPetAmount() < hero.GetPetLimit() &&
                                hero.GetLevel() >= pItem->m_ucReqLevel &&
                                (pItem->m_ucReqProfession == 0 ||
                                 pItem->m_ucReqProfession == hero.GetProfession());
        if (bHatchable) cmdreply::PostToSelf(173, pItem->GetID());
    }
}

// The cool-down window is hidden only if it shows this very creature. The bar is marked in any
// case, even when the pet is no longer found.
void OnCreatureRecalled(CMyShellDlg&, DWORD dwData) {
    CDlgTalentCooldown& cooldown = GetDlgTalentCooldown();
    CPlayer* pPet = g_objHero.GetPetById(dwData);
    if (pPet && cooldown.GetBestion() == pPet->m_Info.idType) cooldown.ShowWindow(SW_HIDE);
    GetDlgBestionBar().MarkBestion("interface003", dwData);
}
void OnCreatureBaby(CMyShellDlg&, DWORD dwData) { GetDlgBestionBar().MarkBestion("baby_d8", dwData); }
void OnRebuildOpen(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionRebuild(static_cast<int>(Partner())); }
void OnCalcineOpen(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionCalcine(static_cast<int>(Partner())); }
void OnCalcineDone(CMyShellDlg&, DWORD) { GetDlgBestionCalcine().OnCalcineSuccess(); }
void OnRebuildDone(CMyShellDlg&, DWORD) { GetDlgBestionRebuild().OnRebuildSuccess(); }
void OnRebuildValues(CMyShellDlg&, DWORD) { GetDlgBestionRebuild().ShowOptions(); }
void OnBroodAnimation(CMyShellDlg&, DWORD) { GetDlgMain().StartHoverAnimation("EggBroodOk", 0, 1); }

// An item that is no longer there leaves its name blank in the text, but the question is still
// asked. The item id travels with the OK command 175.
void OnItemNameQuestion(CMyShellDlg&, DWORD dwData) {
    CItem* pItem = g_objHero.FindItem(dwData, 1);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 100182, {pItem ? pItem->GetName() : ""});
    SizedConfirmBox(175, szText, static_cast<int>(dwData), 20, 17);
}

// The loot bar's check boxes 0 to 4 are its kinds 5001 to 5005.
void SetLootCheck(CDlgTeamLootBar& loot, int nBox, int nChecked) {
    // A kind for which the bar has no check box is passed over.
    if (CKvCheck* pCheck = loot.GetCheck(5001 + nBox)) pCheck->SetChecked(nChecked);
}

// 40 and 41 set the first option the other way round from every other pair.
void OnTeamOptions(CMyShellDlg&, DWORD dwData) {
    CDlgTeamInfo& info = GetDlgTeamInfo();
    CDlgTeamLootBar& loot = info.m_dlgLootBar;
    // The last digit gives the new state of the box for codes 10 to 91, apart from the swapped 40
    // and 41. Codes 30 and 101 set no option; they redraw the window or its benefits, and only
    // while it is shown.
    switch (dwData) {
    case 10: info.m_chkClosed.SetChecked(0); break;
    case 11: info.m_chkClosed.SetChecked(1); break;
    case 30:
        if (info.IsWindowVisible()) info.Refresh();
        break;
    case 40: info.m_chkAutoInvite.SetChecked(1); break;
    case 41: info.m_chkAutoInvite.SetChecked(0); break;
    // The boxes do not follow the order of the codes: 50 sets box 3, 60 box 0, 70 box 2, 80 box 4
    // and 90 box 1. Code 71, for instance, checks box 2, which is kind 5003.
    case 50: SetLootCheck(loot, 3, 0); break;
    case 51: SetLootCheck(loot, 3, 1); break;
    case 60: SetLootCheck(loot, 0, 0); break;
    case 61: SetLootCheck(loot, 0, 1); break;
    case 70: SetLootCheck(loot, 2, 0); break;
    case 71: SetLootCheck(loot, 2, 1); break;
    case 80: SetLootCheck(loot, 4, 0); break;
    case 81: SetLootCheck(loot, 4, 1); break;
    case 90: SetLootCheck(loot, 1, 0); break;
    case 91: SetLootCheck(loot, 1, 1); break;
    case 101:
        if (info.IsWindowVisible()) info.RefreshBenefits();
        break;
    default: break;
    }
}

void OnSkillRefresh(CMyShellDlg&, DWORD) {
    // The skill page is redrawn only while the creature window has that view selected; in other
    // views the command does nothing.
    if (GetDlgBestionMain().GetView() == CDlgBestionMain::VIEW_SKILL) GetDlgBestionSkill().Refresh();
}
void OnSoundFlag(CMyShellDlg& dlg, DWORD) {
    dlg.PlayUISound(10008);
    GetDlgMain().m_bSoundFlag = TRUE;
}
void OnQuestion100183(CMyShellDlg&, DWORD) { SizedConfirmBox(187, GameText(100183), 0, 20, 17); }
void OnQuestion100184(CMyShellDlg&, DWORD) { SizedConfirmBox(188, GameText(100184), 0, 20, 17); }

void OnGameGoesOn(CMyShellDlg& dlg, DWORD) {
    GetDlgMain().SetMode(0);
    GetDlgContinueGame().ShowWindow(SW_HIDE);
    cmdreply::SystemLine(130005);
    if (g_objHero.TestStatusBit(74)) g_objHero.ClearStatusBit74();
    // Called directly instead of being posted, so command 130 has run by the time this handler
    // returns, after the mode and status bit were reset.
    dlg.OnMyMessage(130, 0);
}

void OnGroupMark(CMyShellDlg&, DWORD dwData) {
    // Code 1 is listed to do nothing on purpose of the switch: without its own case it would fall
    // to the default, which turns the group's experience state off, as 0 and every unlisted code
    // do.
    switch (dwData) {
    case 1: break;
    case 2: GetDlgGroup().SetExpState(1); break;
    case 3: GetDlgXpBar().SetTeamEffect(0); break;
    case 4: GetDlgXpBar().SetTeamEffect(1); break;
    default: GetDlgGroup().SetExpState(0); break;
    }
}

void OnSpecialRepair(CMyShellDlg&, DWORD) { GetDlgMain().OpenSpecialRepair(static_cast<int>(Partner())); }
void OnRoleRegistClosed(CMyShellDlg&, DWORD) {
    GetDlgRoleRegist().ShowWindow(SW_HIDE);
    cmdreply::PostToSelf(7, 0);
}

// With the creature window open on source 0, the creature is selected there. Otherwise the main
// window enters its second mode 1, plays the hover animation and remembers the id.
void OnCreatureChosen(CMyShellDlg&, DWORD dwData) {
    CDlgBestionMain& main = GetDlgBestionMain();
    if (main.IsWindowVisible() && main.GetSource() == 0) {
        // A creature already selected is not selected again. For a new one SelectById has to come
        // first, because SelectBestion is given the index from m_nSelIndex.
        if (main.GetSelectedItemId() != dwData) {
            main.SelectById(dwData);
            main.SelectBestion(main.m_nSelIndex);
        }
        return;
    }
    CDlgMain& panel = GetDlgMain();
    panel.SetMode2(1);
    // A running animation is left to go on, so choosing creatures in quick succession does not
    // restart it.
    if (!panel.IsHoverAnimationRunning("metebst_do")) panel.StartHoverAnimation("metebst_do", 0, 1);
    panel.m_idRememberedCreature = dwData;
}

void OnQuestion100057(CMyShellDlg&, DWORD) {
    CMyData data;
    data["confirmTypeCFM"].SetInt(1);
    cmdreply::PostConfirmRequest(data, "", 100057);
}
// The rebirth window through the panel's opener, whatever the data.
void OpenRebornOnPage(int, int) { GetDlgMain().ShowRebornMain(); }
void OnMarketRepair(CMyShellDlg&, DWORD) { GetDlgMain().OpenMarketRepair(static_cast<int>(Partner())); }
void OnRebornMain(CMyShellDlg&, DWORD dwData) { OpenRebornOnPage(static_cast<int>(dwData), 0); }

void OnTransformLessonValue(CMyShellDlg&, DWORD) {
    // The lesson window takes its item from the fusion window's user value; it is set before 3750
    // is posted so that the command finds it in place.
    GetDlgSpiritTransformLesson().m_idItem = static_cast<DWORD>(GetDlgBestionFusion().m_nUserValue);
    PostCmd(3750, 1005);
}

void OnStarOrQuality(CMyShellDlg&, DWORD dwData) {
    // The data is read as signed: 1 and 2 open the star query with 0 and 1, while 0 and negative
    // values such as 0xFFFFFFFF (-1) go on to the quality window.
    if (static_cast<int>(dwData) > 0) {
        GetDlgMain().OpenBestionStarQuery(dwData == 2 ? 1 : 0);
        return;
    }
    GetDlgMain().OpenBestionQuality(nullptr);
}

void OnExpBallOpen(CMyShellDlg&, DWORD dwData) {
    // A high word of 1 is a flag and not part of the number: 0x00010005 opens the window with 5
    // and mode 1, while plain 5 opens it with 5 and mode 0.
    if ((dwData >> 16) == 1)
        GetDlgMain().OpenExpBallUse(cmdreply::NumberAsData(dwData & 0xFFFF), 1);
    else
        GetDlgMain().OpenExpBallUse(cmdreply::NumberAsData(dwData), 0);
}

// The ball's experience applied, then the next large ball, or the window goes.
void OnExpBall(CMyShellDlg&, DWORD dwData) {
    // Data 0 only previews the level and 2 only plays the usage effect. Data 1 does the work in
    // two parts: the result is shown on whoever received the experience, chosen by the window's
    // mode, and then the bag is searched for another ball.
    CDlgExpBallUse& use = GetDlgExpBallUse();
    CHero& hero = g_objHero;
    if (dwData == 0) {
        use.ShowLevelPreview();
        return;
    }
    if (dwData == 2) {
        use.ShowUsageEffect();
        return;
    }
    if (dwData != 1) return;
    CGameEffectSet& effects = hero.GetBodyEffect();
    switch (use.GetMode()) {
    case 0:
        // The shown experience starts from 0 after a level gain, otherwise from the value before
        // the ball: with no gain and 300 before, the bar starts at 300. It is set ahead of the
        // real value and the bar's refresh.
        hero.SetShownExp(g_wLevelGain > 0 ? 0 : use.GetExpBefore());
        if (!effects.Test("EExpball")) effects.Add("EExpball", 0, 0, 0, 0);
        hero.SetExp(g_i64PendingExp);
        g_i64PendingExp = 0;
        GetDlgMain().RefreshExpBar(0);
        break;
    case 1:
        // If the pet is no longer found only its effect is lost; the search for the next ball
        // below still runs.
        if (CPlayer* pPet = hero.GetPetById(g_idExpBallPet)) {
            CGameEffectSet& petEffects = pPet->GetBodyEffect();
            if (!petEffects.Test("EExpball"))
                petEffects.Add("EExpball", TRUE, static_cast<int>(pPet->GetLookFace() & 0xFFFF), 0, 0);
        }
        break;
    case 2:
        // The cast gives null both when the hero has no holy spirit and when the object is of
        // another type, and the whole step is then skipped.
        if (CHolySpirit* pSpirit = dynamic_cast<CHolySpirit*>(hero.GetHolySpirit())) {
            pSpirit->SetShownExp(pSpirit->m_nPendingCount > 0 ? 0 : use.GetExpBefore());
            if (!effects.Test("EExpball")) effects.Add("EExpball", 0, 0, 0, 0);
            // The pending range is cleared only after the shown experience has been set for this
            // ball.
            pSpirit->m_nPendingFrom = 0;
            pSpirit->m_nPendingTo = 0;
        }
        break;
    default: break;
    }
    if (!hero.HasFullExpBall()) {
        // The complement of 4 is computed as an int, and the cast brings it back to a byte: 0xFB,
        // which clears the in-use bit and keeps the other flags.
        g_ucItemUseFlags &= static_cast<BYTE>(~4);
        use.ShowWindow(SW_HIDE);
        return;
    }
    const int nPackage = hero.GetPackageAmount(0);
    for (int i = 0; i < nPackage; ++i) {
        CItem* pItem = hero.GetPackageItem(i, 0);
        // The first ball with at least 100000 stored experience is taken: one holding 99999 is
        // passed over. The return below means that each command offers a single ball.
        if (!pItem || !pItem->IsExpBall() || pItem->m_nStoredExp < 100000) continue;
        // Command 1324 comes back to OnExpBallItem, which places the ball in the window, so it is
        // posted only while the window is there to take it. The picture and the flag change either
        // way.
        if (use.IsWindowVisible()) PostCmd(1324, pItem->GetID());
        use.SetOkPicture("ExeContinue");
        g_ucItemUseFlags &= static_cast<BYTE>(~4);
        return;
    }
}

// With data 1 the item is armed and the player picks the target in operate mode 21. With data 2
// the target is a team member already known, and that member's name goes into a confirm request.
void OnTargetedUse(CMyShellDlg& dlg, DWORD dwData) {
    if (dwData == 1) {
        dlg.m_idUseItem = g_idUseTarget;
        dlg.m_nUseTarget = 1;
        dlg.SetOperateMode(21);
        return;
    }
    if (dwData != 2) return;
    const CTeamMemberInfo* pMember = g_objHero.GetTeamMember(g_idTeamTarget);
    // A member who is no longer in the team ends the command before m_nUseTarget is touched.
    if (!pMember) return;
    dlg.m_nUseTarget = 2;
    CMyData data;
    // timeGetTime counts milliseconds, so the request carries a time two minutes ahead: at a clock
    // of 500000 it is 620000.
    data["dwTimeCFM"].SetInt(static_cast<int>(timeGetTime() + 120000));
    data["szTextEXCFM"].SetString(pMember->szName);
    cmdreply::PostConfirmRequest(data, "", 100031);
}

void OnUseOnRole(CMyShellDlg& dlg, DWORD dwData) {
    // An id that no longer matches an item of the hero leaves the operate mode unchanged, so no
    // use is armed for a missing item.
    if (!g_objHero.FindItem(dwData, 1)) return;
    dlg.SetOperateMode(21);
    dlg.m_idUseItem = dwData;
    dlg.m_bUseOnRole = 1;
}

void OnFeeding(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    switch (dwData) {
    case 1: GetDlgMain().OpenExpCrystal(); break;
    case 2: {
        CPlayer* pPet = hero.GetPetById(g_idFeedPet);
        // The pet's idType serves as an item id here: it leads to the item the creature came from,
        // which supplies its name and level. Without a pet the item is null too.
        CItem* pItem = pPet ? hero.FindItem(pPet->m_Info.idType, 1) : nullptr;
        // The run ends at the fifth feeding. The closing message needs the item's name and is left
        // out without it, but the kept pet id is cleared regardless.
        if (g_nFeedCount >= 5) {
            if (pItem) {
                char szText[256] = "";
                cmdreply::Format(szText, sizeof szText, 140867, {pItem->GetName()});
                cmdreply::SystemText(szText);
            }
            g_idFeedPet = 0;
            break;
        }
        // Because pItem is null whenever pPet is, this one test also covers the use of pPet in the
        // FeedCreature call below.
        if (!pItem) break;
        // The level gain is counted in before feeding. For a hero of level 50 with limit 10, a
        // creature of level 57 with a gain of 2 (59) is fed, while a gain of 3 (60) leads to the
        // question instead.
        if (g_wLevelGain + pItem->m_nCreatureLevel >= hero.GetLevel() + PetLevelLimit()) {
            char szText[255] = "";
            cmdreply::Format(szText, sizeof szText, 140872, {pItem->GetName()});
            CMyData data;
            data["targetIDCFM"].SetInt(3);
            cmdreply::PostConfirmRequest(data, szText, 100082);
        } else {
            hero.FeedCreature(2, g_nFeedValue, pPet->GetID());
        }
        break;
    }
    case 3:
        // A random offset picks one of the texts from 140860 on as the creature's speech. The kept
        // id is cleared below even if the pet is gone, which closes the feeding run.
        if (CPlayer* pPet = hero.GetPetById(g_idFeedPet))
            pPet->SetSpeechText(GameText(140860 + static_cast<DWORD>(RandomRange(0, 3))), 6000, 1.0f);
        g_idFeedPet = 0;
        break;
    default: break;
    }
}

void OnTalentResult(CMyShellDlg&, DWORD dwData) {
    // The first active pet gets the mark. Without one the id is 0, and any result other than 1
    // counts as a failure.
    CPlayer* pPet = g_objHero.GetActivePetByIndex(0);
    GetDlgBestionBar().MarkBestion(dwData == 1 ? "talentsucceed1" : "talentfail1", pPet ? pPet->GetID() : 0);
}

void OnXpEffects(CMyShellDlg&, DWORD) {
    CDlgRoleHead& head = GetDlgRoleHead();
    for (const char* pszName : {"XPZD01", "XPZD02"}) {
        // Removing the effect before adding it lets it begin afresh when the command comes again
        // while it is still playing.
        head.DelEffect(pszName);
        head.AddEffect(pszName, TRUE);
    }
    GetDlgBestionBar().MarkBestion("XPZD04", 0);
    GetDlgMain().PlayXpImageEffect("XPZD03");
}

void OnKillStatistics(CMyShellDlg&, DWORD dwData) {
    // The low word selects the tab and the high word the page: 0x00020000 opens the role frame on
    // the monster tab at page 2, 0x00020001 only switches to the counter tab at page 2.
    const int nSelector = static_cast<int>(dwData & 0xFFFF);
    const int nPage = static_cast<int>(dwData >> 16);
    CDlgKillStatistics& stats = GetDlgRoleFrame().m_dlgKillStatistics;
    if (nSelector == 0) {
        CDlgRoleFrame& frame = GetDlgRoleFrame();
        // The old page must be hidden while m_ucPage still names it; once the field is
        // overwritten, the page to hide is no longer known.
        frame.HidePage(frame.m_ucPage);
        frame.UncheckPageButton();
        frame.m_ucPage = CDlgRoleFrame::PAGE_STATISTICS;
        frame.ShowPage(CDlgRoleFrame::PAGE_STATISTICS);
        frame.m_chkStatistics.SetChecked(1);
        stats.MonsterTab().SetChecked(1);
        stats.SetPage(nPage);
        stats.ClearTexts();
        return;
    }
    stats.CounterTab().SetChecked(1);
    stats.ClearTexts();
    stats.SetPage(nPage);
}

void OnFusionRefresh(CMyShellDlg&, DWORD) { GetDlgBestionFusion().OnRequirement(); }

// The action counter: 1 resets, 2 counts up, 3 sends action 9678 with it and
// counts down, never below 0.
void OnActionCounter(CMyShellDlg& dlg, DWORD dwData) {
    switch (dwData) {
    case 1: dlg.m_nActionCount = 0; break;
    case 2: ++dlg.m_nActionCount; break;
    case 3: {
        CHero& hero = g_objHero;
        CMsgAction msg;
        // The message carries the count before it is lowered: a count of 2 sends 2 and leaves 1, a
        // count of 0 sends 0 and stays there. The count drops even if the message could not be
        // created.
        if (msg.Create(hero.GetID(), hero.GetPosX(), hero.GetPosY(), hero.GetDir(), 9678,
                       static_cast<DWORD>(dlg.m_nActionCount)))
            msg.Send();
        if (dlg.m_nActionCount > 0) --dlg.m_nActionCount;
        break;
    }
    default: break;
    }
}

void OnTeamValueQuestion(CMyShellDlg&, DWORD dwData) {
    char szText[512] = "";
    if (dwData == 0) {
        char szValue[64] = "";
        // A 64-bit number takes at most 20 characters with its sign, so 64 bytes leave room for
        // the separators that FormatThousands adds in the same buffer.
        std::snprintf(szValue, sizeof szValue, "%lld", g_objHero.GetTeamValue());
        FormatThousands(szValue);
        cmdreply::Format(szText, sizeof szText, 120130, {szValue});
    } else {
        cmdreply::Format(szText, sizeof szText, 120131, {});
    }
    // The data goes along with the OK command 217, so its handler can tell the question with the
    // value (0) from the other one.
    SizedConfirmBox(217, szText, static_cast<int>(dwData), 24, 14);
}

void OnTrainingTime(CMyShellDlg& dlg, DWORD dwData) {
    switch (dwData) {
    // The hero's toggle value that action 9757 left: the training seconds.
    case 0: GetDlgOkCancelHelp().ShowWithParam(static_cast<DWORD>(g_objHero.GetToggleState())); break;
    case 1: GetDlgEcoTimeBuy().ShowSettlement(GetDlgEcoTimeBuy().GetTotalMinutes()); break;
    case 3: {
        // The notice flag is cleared on any map; only the purchase window below depends on
        // standing on map 601.
        g_objHero.m_bTrainingNotice = FALSE;
        CGameMap* pMap = GetGameMap();
        if (pMap && pMap->GetDocID() == 601)
            // The offline-training answer left the trained minutes in the
            // toggle value and the offered minutes in the first offline value.
            GetDlgMain().OpenEcoTimeBuy(g_objHero.GetToggleState(), g_objHero.m_server.nOfflineX,
                                        g_objHero.GetToggleState() == 1);
        break;
    }
    // Codes 4 and 6 both drop the pending confirmation; code 4 explains itself in a box, while
    // code 6 sends the kept data on with 1627.
    case 4:
        cmdreply::ShowTypedBox(57, GameText(141127));
        dlg.m_idPendingConfirm = 0;
        break;
    case 5: cmdreply::PostToSelf(129, g_dwEcoCmdData); break;
    case 6:
        PostCmd(1627, g_dwEcoCmdData);
        dlg.m_idPendingConfirm = 0;
        break;
    default: break;
    }
}

void OnGemInlayOpen(CMyShellDlg&, DWORD) { GetDlgMain().OpenGemInlay(); }

void OnRebornPage(CMyShellDlg&, DWORD dwData) {
    // The comparison is unsigned, so a negative code arrives as a very large number and is turned
    // away with everything above 2.
    if (dwData <= 2) OpenRebornOnPage(7, static_cast<int>(dwData));
}

void OnRankQuery(CMyShellDlg&, DWORD dwData) {
    // The creature chosen in the creature window, by its place in the list it shows.
    GetDlgMain().OpenBestionRankQuery(GetDlgBestionMain().GetSelIndex(), static_cast<int>(dwData));
}
void OnSmeltPage4(CMyShellDlg&, DWORD) { GetDlgMain().OpenEquipCraft(4); }

void OnMentorPosition(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) return;
    CGameMap* pMap = GetGameMap();
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(g_idMentorMap) : nullptr;
    const CMentorInfo* pMentor = g_objHero.GetMentorRelation(g_idMentor);
    // Without a current map pInfo is null as well, so this test also covers the use of pMap below.
    if (!pInfo || !pMentor) return;
    int nShownX = 0, nShownY = 0;
    // The mentor's cell is converted for the mentor's own map, not the hero's, and the line in the
    // chat shows the converted pair.
    pMap->ConvertMapPos(g_idMentorMap, static_cast<DWORD>(g_nMentorX), static_cast<DWORD>(g_nMentorY), nShownX,
                        nShownY);
    char szText[255] = "";
    cmdreply::Format(szText, sizeof szText, 141426, {pMentor->name, pInfo->strName.c_str(), nShownX, nShownY});
    cmdreply::SystemText(szText);
}

// Shared by 1226 and 1406, which differ only in the mode. The mode matters for data 0, where the
// tip is opened first and then given it; data 1 only shows the checks of the tip.
void OnObjectTip(CMyShellDlg&, DWORD dwData, int nMode) {
    if (dwData == 0) {
        GetDlgMain().OpenBestionObjectTip();
        GetDlgBestionObjectTip().SetMode(nMode);
    } else if (dwData == 1) {
        GetDlgBestionObjectTip().ShowChecks();
    }
}
void OnObjectTip0(CMyShellDlg& dlg, DWORD dwData) { OnObjectTip(dlg, dwData, 0); }
void OnObjectTip1(CMyShellDlg& dlg, DWORD dwData) { OnObjectTip(dlg, dwData, 1); }

// The broadcast queue: below 9998 the page that arrived; 9999 plays
// "Pigeon" over the newest broadcast line; both 9998 and 9999 ask a shown
// queue for its page again.
void OnBroadcastQueue(CMyShellDlg& dlg, DWORD dwData) {
    CDlgPigeonQueue& queue = GetDlgPigeonQueue(1);
    if (dwData < 9998) {
        queue.SetDataReady(1);
        queue.OnPageData(static_cast<WORD>(dwData));
        return;
    }
    // With the auto test flag set, 9999 acts like 9998: no effect and no sound, only the page
    // asked for again.
    if (dwData == 9999 && !GetNobilityManager()->GetAutoTest()) {
        const POINT pt = g_objChatMsgManager.GetNewestBroadcastPos();
        dlg.m_ptClickEffect = pt;
        dlg.m_objClickEffect.Add("Pigeon", 0, 0, 0, 0);
        dlg.PlayUISound(10342);
    }
    queue.RequeryPage();
}

void OnRunCommand14(CMyShellDlg& dlg, DWORD dwData) { dlg.OnMyMessage(14, dwData); }
void OnDepositAmounts(CMyShellDlg&, DWORD) {
    GetDlgInvestDeposit().SetInfo(g_objHero.GetDepositAmount(0), g_objHero.GetDepositAmount(1));
}

void OnShopSetUp(CMyShellDlg&, DWORD) {
    if (GetDlgShopPurchase().IsWindowVisible()) {
        GetDlgShopPurchase().ShowFull();
    } else if (GetDlgShopOwnership().IsWindowVisible()) {
        GetDlgShopOwnership().ShowFull();
    } else {
        // With neither shop window open, a locked account is led to 3204 with 0, the password
        // request, and an unlocked one to 1117 with 1.
        PostCmd(g_objHero.IsAccountLocked() ? 3204 : 1117, g_objHero.IsAccountLocked() ? 0 : 1);
    }
}

// Flowers and kisses share this path: both add flower2, only flowers add flower3, and only a kiss
// passes the flower's name to the notice. A sender who is not in the player set leaves the name
// empty, and the notice still shows.
void ShowFlowers(DWORD dwSender, BOOL bKiss) {
    CGameEffectSet& effects = g_objHero.GetBodyEffect();
    effects.Add("flower2", 0, 0, 0, 0);
    if (!bKiss) effects.Add("flower3", 0, 0, 0, 0);
    CPlayer* pSender = GetPlayerSet().GetPlayer(dwSender, FALSE);
    char szName[255] = "";
    if (pSender) std::snprintf(szName, sizeof szName, "%s", pSender->GetName());
    GetDlgFlowerReceived().ShowNotice(szName, bKiss, bKiss ? g_objHero.GetFlowerName() : nullptr);
}
void OnFlowers(CMyShellDlg&, DWORD dwData) { ShowFlowers(dwData, FALSE); }
void OnKiss(CMyShellDlg&, DWORD dwData) { ShowFlowers(dwData, TRUE); }

void OnButton2298(CMyShellDlg& dlg, DWORD dwData) { dlg.EnableCtrlButton(2298, dwData != 0); }
void OnAwardClaim(CMyShellDlg&, DWORD) { GetDlgMain().OpenAwardClaim(); }

void OnNoticeTextBox(CMyShellDlg&, DWORD dwData) {
    char szText[256] = "";
    g_objHero.BuildNoticeText(dwData, szText, sizeof szText);
    ShowMsgBox(szText);
}

void OnQueuePage(CDlgPigeonQueue& queue, DWORD dwData) {
    queue.SetDataReady(1);
    queue.OnPageData(static_cast<WORD>(dwData));
}
void OnSecondQueue(CMyShellDlg&, DWORD dwData) { OnQueuePage(GetDlgPigeonQueue(2), dwData); }
void OnThirdQueue(CMyShellDlg&, DWORD dwData) {
    cmdreply::PostToSelf(263, 0);
    OnQueuePage(GetDlgPigeonQueue(3), dwData);
}
void OnBillboardEntry(CMyShellDlg&, DWORD dwData) {
    const int nIndex = static_cast<int>(dwData);
    // The command counts entries from 1, the hero's notices from 0: data 1 reads notice 0, while
    // the board itself keeps the original number.
    GetDlgBillboardList().SetBoard(g_objHero.GetNoticeName(nIndex - 1), g_objHero.GetNoticeWords(nIndex - 1), nIndex);
    GetDlgPigeonQueue(3).RequeryTab();
    GetDlgPigeonQueue(2).RequeryTab();
}
void OnPurchaseRequestPanel(CMyShellDlg&, DWORD) { GetDlgMain().OpenBuyRequestInfo(); }

// 1252: an offer for a creature or egg of the hero; the locked account also
// asks for its password, an item with a status text shows it instead.
void OnSellConfirm(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(dwData, 1);
    // The creature on offer may lie in storage instead of being carried, so the storage is
    // searched when the hero's own items have no match.
    if (!pItem) pItem = hero.GetStorageItem(dwData, -1);
    if (hero.IsAccountLocked()) PostCmd(3204, 0);
    if (pItem && pItem->GetLock() != 0) {
        ShowMsgBox(pItem->GetFlagText(1));
        return;
    }
    GetDlgMain().OpenBestionSellConfirm(dwData);
}

void OnSixthRequest(CMyShellDlg& dlg, DWORD) { dlg.ShowIncomingRequest(0, nullptr, 0, 6); }
void OnDuelButton(CMyShellDlg& dlg, DWORD) { dlg.EnableCtrlButton(2300, TRUE); }
void OnDuelButtonOff(CMyShellDlg& dlg, DWORD) {
    dlg.EnableCtrlButton(2300, FALSE);
    cmdreply::SystemLine(142253);
}

// The sound id is a template argument, so each sound gets a plain function of its own that fits
// the command table without using the command's data.
template <DWORD Sound>
void OnSound(CMyShellDlg& dlg, DWORD) {
    dlg.PlayUISound(Sound);
}

void OnItemSound5(CMyShellDlg& dlg, DWORD dwData) {
    dlg.PlayItemSound(5, dwData, 0);
    if (GetDlgUnbindingEquipList().IsWindowVisible()) {
        // The manager's list is rebuilt before the window refreshes, so that the item this command
        // reports is already taken into account.
        GetEquipBindManager()->RebuildUnbinding();
        GetDlgUnbindingEquipList().Refresh();
    }
}
void OnItemTypeSound5(CMyShellDlg& dlg, DWORD dwData) { dlg.PlayItemSound(5, dwData, 1); }
void OnItemSound4(CMyShellDlg& dlg, DWORD dwData) { dlg.PlayItemSound(4, dwData, 0); }
void OnItemTypeSound4(CMyShellDlg& dlg, DWORD dwData) { dlg.PlayItemSound(4, dwData, 1); }
void OnCallButtonSound(CMyShellDlg& dlg, DWORD) {
    dlg.PlayUISound(10018);
    GetDlgBestionBar().ShowMood();
}
void OnExpBallValue(CMyShellDlg&, DWORD dwData) { GetDlgExpBallUse().SetBallKind(static_cast<int>(dwData)); }
// Also reached from OnExpBall, which posts 1324 with the id of the next large ball after one has
// been used.
void OnExpBallItem(CMyShellDlg&, DWORD dwData) { GetDlgExpBallUse().PlaceBall(dwData); }

void OnKind7Request(CMyShellDlg& dlg, DWORD dwData) {
    dlg.ShowIncomingRequest(dwData, g_objHero.GetKind7RequestText(0), 1, 7);
}
void OnKind7Request2(CMyShellDlg& dlg, DWORD) { dlg.ShowIncomingRequest(0, g_objHero.GetKind7RequestText(1), 0, 7); }

void OnCorpsMembersRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgNamePageList().IsWindowVisible()) GetDlgNamePageList().Refresh();
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    // The member list is refreshed only in the family view, even if its window is shown under
    // another one.
    if (family.m_dlgFamilyMemberList.IsWindowVisible() && family.GetView() == CDlgCorpsFamily::VIEW_FAMILY)
        family.m_dlgFamilyMemberList.Refresh();
}

void OnOccupyOrFamily(CMyShellDlg& dlg, DWORD dwData) {
    CDlgOccupyChallenge& challenge = GetDlgOccupyChallenge();
    // The first matching window takes the command: an open occupy challenge, then the base page of
    // the corps window, and only then the family view with its tabs.
    if (challenge.IsWindowVisible()) {
        challenge.Refresh();
        challenge.ShowWindow(SW_SHOW);
        return;
    }
    // The family variant of the corps change, on page 2.
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    if (family.GetPage() == CDlgCorpsFamily::PAGE_BASE && family.IsWindowVisible()) {
        family.ShowBase();
        return;
    }
    if (family.GetView() != CDlgCorpsFamily::VIEW_FAMILY) return;
    (void)dlg;
    (void)dwData;
    // A corps id of 0 means the hero belongs to none any more, so the family windows are hidden
    // and the panel slot 2 they used is set free with -1.
    if (g_objHero.GetSynInfo().idSyn == 0) {
        cmdreply::HideIfShown(family);
        cmdreply::HideIfShown(family.m_dlgFamilyInfo);
        cmdreply::HideIfShown(GetDlgFamilyNotice());
        GetDlgMain().SetPanelKind(2, -1);
        return;
    }
    if (family.IsWindowVisible()) family.RefreshTabs();
    if (GetDlgCastleScene().IsWindowVisible()) GetDlgCastleScene().RefreshCastle();
}

void OnMemberCard(CMyShellDlg&, DWORD) {
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    if (family.GetView() != CDlgCorpsFamily::VIEW_FAMILY) return;
    GetDlgPlayerCard().ShowWindow(SW_SHOW);
    family.m_dlgFamilyMemberList.ShowSelectedCard();
}

void OnFamilyNoticeMode(CMyShellDlg&, DWORD dwData) {
    if (GetDlgFamilyNotice().IsWindowVisible()) GetDlgFamilyNotice().SetMode(static_cast<int>(dwData));
}

// The creature and its cool-down travel in a registered tree, released here.
void OnCooledCreature(CMyShellDlg&, DWORD dwData) {
    CMultiInfoManager* pRegistry = GetMultiInfoManager();
    // The tree stays in the registry's hands: its values are copied out here, and pData must not
    // be used after the DelMyData call below, which runs whether or not the tree was found.
    if (CMyData* pData = pRegistry->GetMyData(dwData)) {
        const DWORD idCreature = static_cast<DWORD>((*pData)["creature"].GetInt());
        const int nCoolDown = (*pData)["cooldown"].GetInt();
        GetDlgMain().MarkCooledSlot(idCreature, nCoolDown);
        GetDlgTalentCooldown().OnTalentUsed(idCreature, static_cast<DWORD>(nCoolDown));
    }
    pRegistry->DelMyData(dwData);
}

void OnBestionSale(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionSale(); }
void OnBestionSaleValue(CMyShellDlg&, DWORD dwData) { GetDlgBestionSale().SetSaleState(static_cast<int>(dwData)); }
void OnBuyPlatform(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionBuyPlatform(); }
void OnBetOdds(CMyShellDlg&, DWORD dwData) { GetDlgMain().OpenBetOdds(static_cast<int>(dwData)); }
void OnBuyPublish(CMyShellDlg&, DWORD dwData) {
    // Only data 0 has an effect, and only while the publish window is open; other values are
    // ignored.
    if (dwData == 0 && GetDlgBestionBuyPublish().IsWindowVisible()) GetDlgBestionBuyPublish().ShowOwnCreature();
}
// Despite its name this turns the page of the creature buy list and does not touch the bet odds
// window.
void OnBetOddsValue(CMyShellDlg&, DWORD dwData) { GetDlgBestionBuyList().SetPage(static_cast<int>(dwData)); }
void OnVipButtonShown(CMyShellDlg&, DWORD dwData) { GetDlgVipBar().SetVipButtonVisible(dwData != 0); }
void OnBestionFace80(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionFace(static_cast<int>(Partner()), 80); }
void OnBatchHatch(CMyShellDlg&, DWORD dwData) { GetDlgMain().OpenBatchHatch(static_cast<int>(dwData)); }
void OnEggExchangeAnswer(CMyShellDlg&, DWORD dwData) { GetDlgBatchHatch().OnExchangeAnswer(static_cast<int>(dwData)); }
// An answer that arrives after the hatching window was closed is dropped, whereas
// OnEggExchangeAnswer passes its result on in either case.
void OnEggIdentifyAnswer(CMyShellDlg&, DWORD) {
    if (GetDlgBatchHatch().IsWindowVisible()) GetDlgBatchHatch().OnIdentifyAnswer();
}
void OnQualityOpen(CMyShellDlg&, DWORD dwData) {
    GetDlgMain().OpenBestionQuality(cmdreply::NumberAsData(dwData));
}
void OnBookRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgBestionBook().IsWindowVisible()) GetDlgBestionBook().BuildList();
}
void OnTotemRegisterOpen(CMyShellDlg&, DWORD dwData) {
    GetDlgMain().OpenTotemRegister(static_cast<int>(dwData));
    if (GetDlgSynJobInfo().IsWindowVisible()) GetDlgSynJobInfo().ResetCheckInButton();
}
void OnTotemRegisterValue(CMyShellDlg&, DWORD dwData) { GetDlgTotemRegister().SetState(static_cast<int>(dwData)); }

void OnTotemQuestion(CMyShellDlg&, DWORD dwData) {
    CMyData data;
    data["STextColorCFM"].SetInt(0xFF0000);
    // The totem id or value in the data is carried unchanged by the OK command 395.
    FillConfirmBox(data, 395, GameText(129286), static_cast<int>(dwData), 0, 0, 0);
}
void OnTotemHallRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgTotemHall().IsWindowVisible()) GetDlgTotemHall().Refresh();
}
void OnTotemBattlePower(CMyShellDlg&, DWORD dwData) {
    CDlgTotemBattlePower& power = GetDlgTotemBattlePower();
    // The panel slot is claimed only when the window was hidden. A shown window just changes its
    // page, and m_nPage must be set before ShowPage, which takes no argument.
    if (!power.IsWindowVisible()) {
        GetDlgMain().SetPanelKind(1, 188);
        power.ShowWindow(SW_SHOW);
    }
    power.m_nPage = static_cast<int>(dwData);
    power.ShowPage();
}

}  // namespace

void RegisterCreatureEventCommandBodies(CCommandTable& table) {
    struct Row {
        DWORD dwId;
        CommandBody pBody;
    };
    // A handler above answers a command only through its row here. Some handlers serve more than
    // one id, such as OnDuelButtonOff for 1255 and 1256, and the rows with NoCommandBody still
    // bind their ids to a body.
    static const Row kRows[] = {
        {1152, OnCreatureEvolved},     {1153, OnEvolvePage},           {1163, OnCastleScreens},
        {1165, OnEggsCheck},           {1166, OnCreatureRecalled},     {1167, OnCreatureBaby},
        {1168, OnRebuildOpen},         {1169, OnCalcineOpen},          {1171, OnCalcineDone},
        {1172, OnRebuildDone},         {1173, OnRebuildValues},        {1177, OnBroodAnimation},
        {1178, OnItemNameQuestion},    {1179, OnTeamOptions},          {1180, OnSkillRefresh},
        {1184, OnSoundFlag},           {1185, OnQuestion100183},       {1190, OnGameGoesOn},
        {1191, OnQuestion100184},      {1192, OnGroupMark},            {1193, OnSpecialRepair},
        {1194, OnRoleRegistClosed},    {1195, OnCreatureChosen},       {1196, OnQuestion100057},
        {1198, OnMarketRepair},         {1199, OnRebornMain},
        {1200, OnTransformLessonValue}, {1201, OnStarOrQuality},       {1202, OnExpBallOpen},
        {1203, OnExpBall},             {1204, OnTargetedUse},          {1205, OnUseOnRole},
        {1206, OnFeeding},             {1207, OnTalentResult},         {1208, OnXpEffects},
        {1209, OnKillStatistics},      {1210, OnFusionRefresh},        {1211, OnActionCounter},
        {1212, OnTeamValueQuestion},   {1214, OnTrainingTime},         {1215, OnGemInlayOpen},
        {1218, OnRebornPage},          {1222, OnRankQuery},
        {1223, OnSmeltPage4},          {1224, OnMentorPosition},       {1226, OnObjectTip0},
        {1227, OnBroadcastQueue},      {1230, OnRunCommand14},         {1231, OnDepositAmounts},
        {1232, OnShopSetUp},           {1233, OnFlowers},              {1234, OnButton2298},
        {1235, OnAwardClaim},          {1236, OnNoticeTextBox},          {1238, NoCommandBody},
        {1240, NoCommandBody},         {1241, NoCommandBody},          {1245, NoCommandBody},
        {1247, OnSecondQueue},         {1248, OnThirdQueue},           {1249, OnBillboardEntry},
        {1250, OnKiss},                {1251, OnPurchaseRequestPanel}, {1252, OnSellConfirm},
        {1253, OnSixthRequest},        {1254, OnDuelButton},           {1255, OnDuelButtonOff},
        {1256, OnDuelButtonOff},       {1301, OnSound<10015>},         {1302, OnSound<10016>},
        {1303, OnSound<10017>},        {1307, OnSound<10020>},         {1308, OnSound<10021>},
        {1309, OnSound<10022>},        {1310, OnSound<10023>},         {1311, OnItemSound5},
        {1312, OnItemTypeSound5},      {1313, OnItemSound4},           {1314, OnItemTypeSound4},
        {1315, OnSound<10000>},        {1316, OnCallButtonSound},      {1321, OnSound<10037>},
        {1322, OnSound<10038>},        {1323, OnExpBallValue},         {1324, OnExpBallItem},
        {1400, OnKind7Request},        {1401, OnKind7Request2},        {1402, OnCorpsMembersRefresh},
        {1403, OnOccupyOrFamily},      {1404, OnMemberCard},           {1405, OnFamilyNoticeMode},
        {1406, OnObjectTip1},          {1407, OnCooledCreature},       {1408, OnBestionSale},
        {1409, OnBestionSaleValue},    {1410, OnBuyPlatform},          {1411, OnBetOdds},
        {1412, OnBuyPublish},          {1413, OnBetOddsValue},         {1414, OnVipButtonShown},
        {1415, OnBestionFace80},       {1416, OnBatchHatch},           {1417, OnEggExchangeAnswer},
        {1418, OnEggIdentifyAnswer},   {1419, OnQualityOpen},          {1420, OnBookRefresh},
        {1421, OnTotemRegisterOpen},   {1422, OnTotemRegisterValue},   {1423, OnTotemQuestion},
        {1424, OnTotemHallRefresh},    {1425, OnTotemBattlePower},
    };
    // All rows go to the WINDOWPROC stage, so a command that belongs to another stage cannot
    // simply be added to this table.
    for (const Row& row : kRows) table.SetBody(CMD_STAGE_WINDOWPROC, row.dwId, row.pBody);
}
