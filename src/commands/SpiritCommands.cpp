// The main window's own commands of the companion spirit and its soul
// button, guidance, friends and mentors, the syndicate window, creature
// conversion, targets, light effects and the lucky wheel.
#include <cstdio>
#include <cstring>

#include "chat/ChatFaceManager.h"
#include "creatures/Pet.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/SmallPrompts.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgItem.h"
#include "messages/MsgRole2236.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"
#include "role/ScreenEffectManager.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgHeads.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/TradeDialogs.h"
#include "views/KeyedRecords.h"
#include "views/MiniMapTarget.h"

namespace {


// Runs the numbered commands that other code posts to the main window, most of them by checking
// some state of the hero, a dialog or a manager and then showing a window, asking a question or
// sending a message. Each handler takes the main dialog and one DWORD, whose meaning (item id,
// role id, step, flag) depends on the command. The handlers hold no state of their own; they share
// it through the hero, the dialogs and fields of the main dialog. Some lead on to others by
// number: the pose caption posts 4109, which switches the soul button. The registration at the end
// ties the numbers to the handlers.
constexpr int kSoulButton = 3597;

// The soul button's corner in the main window plus the offset.
CMyPos SoulPosition(CMyShellDlg& dlg, int nOffset) {
    // Both rectangles start at zero, so a missing button or a window without a handle counts as 0
    // instead of leaving the result undefined.
    RECT rcBtn{0, 0, 0, 0}, rcMain{0, 0, 0, 0};
    if (CMyButton* pBtn = dlg.GetCtrlButton(kSoulButton))
        if (pBtn->GetSafeHwnd()) pBtn->GetWindowRect(&rcBtn);
    if (dlg.GetSafeHwnd()) dlg.GetWindowRect(&rcMain);
    // GetWindowRect gives screen coordinates, so the main window's corner is subtracted. A button
    // at (820, 640) in a window at (100, 40) with offset 20 gives (740, 620).
    return CMyPos{rcBtn.left - rcMain.left + nOffset, rcBtn.top - rcMain.top + nOffset};
}

// --- the companion spirit ------------------------------------------------------

void OnSoulFormButton(CMyShellDlg& dlg, DWORD dwData) {
    // The button is enabled for any data; only data 1 goes on to open the preview, and only if it
    // is not already up.
    dlg.EnableCtrlButton(3485, TRUE);
    CDlgSoulFormPreview& preview = GetDlgSoulFormPreview();
    if (preview.IsWindowVisible() || dwData != 1) return;
    preview.ShowWindow(SW_SHOW);
    preview.Init();
}

// Tip, caption and the soul button's state all follow from one test of the spirit type, so they
// change together.
void OnSpiritPoseCaption(CMyShellDlg& dlg, DWORD) {
    const BOOL bBaby = g_objHero.GetHolySpiritType() == 1;
    if (CMyButton* pBtn = dlg.GetCtrlButton(3482)) {
        pBtn->SetTipText(bBaby ? "Main_BabyBtn" : "Numen_Switch", 0xFFFFFF);
        pBtn->SetCaption(GameText(bBaby ? 260122 : 260124), 0xFFFFFF);
    }
    // The posted value is inverted: OnSoulAvailable takes 0 as "enable the soul button" and
    // anything else as "disable it".
    PostCmd(4109, bBaby ? 0 : 1);
}

// Nonzero data only shows a text box of kind 100079. Data 0 checks the map and then asks the
// question under the same kind.
void OnSpiritPoseQuestion(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) {
        cmdreply::ShowKindBox(GameText(260125), 100079);
        return;
    }
    // With no map loaded the ban is skipped and the question is still asked. The 1ULL in the test
    // keeps the shift by 37 in 64 bits; a 32-bit shift that far would be undefined.
    CGameMap* pMap = GetGameMap();
    // Bit 37 of the map's type flags: no pose change here.
    if (pMap && (pMap->GetFlag() & (1ULL << 37))) {
        ShowMsgBox(GameText(260127));
        return;
    }
    CMyData data;
    data["targetIDCFM"].SetInt(1);
    cmdreply::PostConfirmRequest(data, GameText(260123), 100079);
}

// The button and the preview are put away even when the hero has no spirit; the trigger and the
// chat line need one.
void OnSoulRemoved(CMyShellDlg& dlg, DWORD) {
    dlg.EnableCtrlButton(3485, FALSE);
    cmdreply::HideIfShown(GetDlgSoulFormPreview());
    CPlayer* pSpirit = g_objHero.GetHolySpirit();
    if (!pSpirit) return;
    // The text goes out only when the spirit's id is not found among the hero's pets.
    if (!g_objHero.GetPetById(pSpirit->GetID())) g_objHero.SendText462();
    g_objHero.ExecTrigger(2003, 0, 0);
    cmdreply::SystemLine(240295);
}

// --- guidance, friends and mentors ------------------------------------------------

void OnNotice71(CMyShellDlg&, DWORD) { PostCmd1126(71, 0); }
void OnNotice70(CMyShellDlg&, DWORD) { PostCmd1126(70, 0); }
void OnNotice69(CMyShellDlg&, DWORD) { PostCmd1126(69, 0); }

// The data is an item id. If the hero no longer has that item the command ends without a word;
// otherwise the id goes along with the box.
void OnBlessItemQuestion(CMyShellDlg&, DWORD dwData) {
    CItem* pItem = g_objHero.FindItem(dwData, 1);
    if (!pItem) return;
    char szText[260] = "";
    cmdreply::Format(szText, sizeof szText, 290013, {pItem->GetName()});
    ShowConfirmBox(791, szText, static_cast<int>(dwData));
}

void OnBlessItemNotice(CMyShellDlg&, DWORD dwData) {
    CItem* pItem = g_objHero.FindItem(dwData, 1);
    if (!pItem) return;
    char szText[260] = "";
    // Equipment and other items have separate texts, both with the item's name as their one
    // argument.
    cmdreply::Format(szText, sizeof szText, pItem->IsEquipment() ? 290015 : 290016, {pItem->GetName()});
    ShowMsgBox(szText);
}

void OnBlessNotice(CMyShellDlg&, DWORD) { ShowMsgBox(GameText(290010)); }

// The first large experience ball of the package is used.
void OnUseBigExpBall(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    // Without a full ball the package is not searched at all, and control falls through to hiding
    // the window at the end.
    if (hero.HasFullExpBall()) {
        const int nAmount = hero.GetPackageAmount(0);
        for (int i = 0; i < nAmount; ++i) {
            CItem* pItem = hero.GetPackageItem(i, 0);
            // Empty slots, balls holding less than 100000 and items that are not special balls are
            // passed over; a ball with exactly 100000 qualifies.
            if (!pItem || pItem->m_nStoredExp < 100000 || !pItem->IsSpecialExpBall()) continue;
            // The first match ends the search, so one command uses at most one ball. The window
            // stays as it is, with the picture for going on.
            PostCmd(1324, pItem->GetID());
            GetDlgExpBallUse().SetOkPicture("ExeContinue");
            return;
        }
    }
    // Reached when no ball qualified: there is nothing left to go on with, so the window closes.
    cmdreply::HideIfShown(GetDlgExpBallUse());
}

// An id without a mentor relation asks nothing. The box carries the id from the relation record.
void OnMentorTeleportQuestion(CMyShellDlg&, DWORD dwData) {
    const CMentorInfo* pRelation = g_objHero.GetMentorRelation(dwData);
    if (!pRelation) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 260004, {pRelation->name});
    ShowConfirmBoxEx(szText, 100001, 3600, 0, static_cast<int>(pRelation->id));
}

void OnGroupPopupClose(CMyShellDlg&, DWORD) {
    if (GetDlgGroup().IsWindowVisible()) GetDlgGroup().CloseMemberMenu();
}

// Shared by the two intro windows; Kind is the panel kind each registers in panel 0. That is done
// only when the window is hidden, so a further step of an open intro just changes its content.
template <class Intro, int Kind>
void ShowIntroStep(Intro& intro, DWORD dwData) {
    if (!intro.IsWindowVisible()) {
        GetDlgMain().SetPanelKind(0, Kind);
        intro.ShowWindow(SW_SHOW);
    }
    intro.SetKind(static_cast<int>(dwData));
}
void OnReviveIntro(CMyShellDlg&, DWORD dwData) { ShowIntroStep<CDlgBestionReviveIntro, 264>(GetDlgBestionReviveIntro(), dwData); }
void OnGodBlessIntro(CMyShellDlg&, DWORD dwData) { ShowIntroStep<CDlgGodBlessIntro, 265>(GetDlgGodBlessIntro(), dwData); }

void OnTaskNextStep(CMyShellDlg&, DWORD dwData) {
    cmdreply::ShowIfHidden(GetDlgTaskNextStep());
    GetDlgTaskNextStep().SetType(static_cast<int>(dwData));
    cmdreply::HideIfShown(GetDlgGodBlessIntro());
}
// A kind shows the fly-task prompt of that kind; 0 the task teleport offer
// without its OK button.
void OnTaskTeleport(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) {
        GetDlgFlyTaskTeleport().SetKind(static_cast<int>(dwData));
        GetDlgFlyTaskTeleport().ShowWindow(SW_SHOW);
        return;
    }
    CDlgTaskTeleport& offer = GetDlgTaskTeleport();
    offer.ShowWindow(SW_SHOW);
    offer.m_btnOk.ShowWindow(SW_HIDE);
}
void OnExplainPrompt(CMyShellDlg&, DWORD) { cmdreply::ShowIfHidden(GetDlgExplainPrompt()); }
void OnBeginnerStep1203(CMyShellDlg&, DWORD) { GetBeginnerTaskManager().OnEvent(1203, 0); }

void OnGuidanceCount(CMyShellDlg&, DWORD) {
    CGuideManager* pGuide = GetGuideManager();
    // The state is refreshed before the count is read, so the line does not report the count from
    // before the refresh.
    pGuide->RefreshGuideState();
    const int nLeft = pGuide->GetRemainingGuides();
    // Only counts from 0 to 15 are told, both ends included; anything else is dropped without a
    // line.
    if (nLeft < 0 || nLeft > 15) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 290158, {nLeft});
    cmdreply::SystemText(szText);
}

void OnSelectMagicType(CMyShellDlg& dlg, DWORD dwData) { dlg.m_idCurMagicType = dwData; }

void OnFriendBlessQuestion(CMyShellDlg&, DWORD dwData) {
    // Data 0 stands for no friend, and no question is asked.
    if (dwData != 0) ShowConfirmBox(811, GameText(290169), static_cast<int>(dwData));
}

void OnFriendshipQuestion(CMyShellDlg&, DWORD dwData) {
    const CFriendInfo* pFriend = g_objHero.GetFriend(dwData, 0);
    if (!pFriend) return;
    char szText[260] = "";
    // The text has three places for the friend's name, so the same name is passed three times.
    cmdreply::Format(szText, sizeof szText, 290164, {pFriend->name, pFriend->name, pFriend->name});
    ShowConfirmBox(812, szText, static_cast<int>(dwData));
}

void OnNewbirthEffect(CMyShellDlg&, DWORD) { GetDlgMain().ShowNewbirthEffect(); }

// --- the soul button ------------------------------------------------------------

void OnSoulAvailable(CMyShellDlg& dlg, DWORD dwData) {
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    if (dwData == 0) {
        dlg.EnableCtrlButton(kSoulButton, TRUE);
        pEffects->AddEffect(SoulPosition(dlg, 20), "soul_btn", TRUE);
        return;
    }
    dlg.EnableCtrlButton(kSoulButton, FALSE);
    pEffects->DelEffect("soul_btn");
}

// Marks the count as running and notes its start. timeGetTime gives milliseconds and wraps after
// about 49.7 days, so elapsed time has to be taken as an unsigned difference.
void OnSoulStart(CMyShellDlg& dlg, DWORD) {
    dlg.m_bSoulCounting = 1;
    dlg.m_dwSoulStart = timeGetTime();
    dlg.EnableCtrlButton(kSoulButton, FALSE);
    g_objHero.ExecTrigger(2002, 0, 0);
}

void OnSoulTrigger(CMyShellDlg&, DWORD) { g_objHero.ExecTrigger(2000, 0, 0); }

void OnSoulReset(CMyShellDlg& dlg, DWORD) {
    PostCmd1126(101, 0);
    dlg.ResetSoulButtons();
}

// The effect "soul_ale" stays until OnSoulAleEnd deletes it by the same name.
void OnSoulAle(CMyShellDlg& dlg, DWORD) {
    GetScreenEffectManager()->AddEffect(SoulPosition(dlg, 300), "soul_ale", TRUE);
    PostCmd1126(100, 0);
}

// The effect is removed for any data; only data 1 also sets off trigger 2001 on the hero and the
// pets.
void OnSoulAleEnd(CMyShellDlg&, DWORD dwData) {
    GetScreenEffectManager()->DelEffect("soul_ale");
    if (dwData != 1) return;
    CHero& hero = g_objHero;
    hero.ExecTrigger(2001, 0, 0);
    const int nPets = hero.GetPetAmount();
    for (int i = 0; i < nPets; ++i) {
        CPlayer* pPet = hero.GetPetByIndex(i);
        // An index may yield no pet; it is skipped and the rest still get their trigger.
        if (!pPet) continue;
        pPet->ExecTrigger(2001, 0, 0);
        CMsgRole2236 msg;
        // Each pet's trigger runs locally and is also sent with the pet's id, but only if the
        // message could be built.
        if (msg.CreateTrigger(pPet->GetID(), 2001, 0)) msg.Send();
    }
}

// --- the syndicate window, tasks and chat faces ------------------------------------

void OnSyndicateOpen(CMyShellDlg&, DWORD) {
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(0);
    main.ClosePanel(1);
    main.ClosePanel(2);
    main.SetPanelKind(1, 262);
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    // A window still visible after the panels were closed keeps the tab it is on; only a fresh
    // opening goes to the info tab.
    if (syndicate.IsWindowVisible()) return;
    syndicate.ShowWindow(SW_SHOW);
    syndicate.OpenOnInfoTab();
}

void OnSyndicateInfoRefresh(CMyShellDlg&, DWORD) {
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    if (syndicate.IsInfoPageShown()) syndicate.RefreshInfoPage(0);
}

void OnStartNextTask(CMyShellDlg&, DWORD) {
    CDlgNextCloseNotice& notice = GetDlgNextCloseNotice();
    // The notice holds the id of the next task, so nothing starts unless it is visible and that id
    // is not 0.
    if (!notice.IsWindowVisible() || notice.GetTaskId() == 0) return;
    GetBeginnerTaskManager().StartTask(notice.GetTaskId(), TRUE);
    GetDlgGroup().ShowWindow(SW_HIDE);
    notice.ShowWindow(SW_HIDE);
    GetDlgGroup().SetGroupContain();
}

void OnChatterFace(CMyShellDlg&, DWORD) { GetChatFaceManager().AddItem("chatterinfo", 0, 6, 4); }

void OnFriendByChatFace(CMyShellDlg&, DWORD) {
    char szName[64] = "";
    // The name is copied, cut to 63 bytes if longer, and the look-ups, the text and the query
    // below all use this copy.
    std::snprintf(szName, sizeof szName, "%s", GetChatFaceManager().GetCurrentName());
    CHero& hero = g_objHero;
    // The relation records are asked first, then the friends; the query is sent only for a name
    // found in neither.
    if (hero.GetRelationRecordByName(szName)) {
        cmdreply::SystemLine(300239);
    } else if (hero.GetFriendByName(szName, 0)) {
        char szText[64] = "";
        cmdreply::Format(szText, sizeof szText, 300240, {szName});
        cmdreply::SystemText(szText);
    } else {
        hero.SendFriendQuery(szName);
    }
}

void OnLinkMessage(CMyShellDlg&, DWORD) {
    GetDlgLinkMessage().ShowWindow(SW_SHOW);
    GetDlgLinkMessage().Refresh();
}

void OnSpiritItemUse(CMyShellDlg&, DWORD dwData) {
    // The flag is set before the message goes out, so whatever handles the answer finds it already
    // up.
    g_objHero.SetSpiritItemPending(TRUE);
    g_objHero.SendCreatureItemAction(g_objHero.GetID(), dwData, 1, nullptr, FALSE);
}

// The question before the spirit's experience ball is used.
void OnSpiritExpBallQuestion(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    // The cast yields null both when there is no spirit and when the role is not a CHolySpirit;
    // either way the player gets the same message.
    CHolySpirit* pSpirit = dynamic_cast<CHolySpirit*>(hero.GetHolySpirit());
    if (!pSpirit) {
        ShowMsgBox(GameText(300265));
        return;
    }
    CItem* pItem = hero.FindItem(pSpirit->GetExpBallItemId(), 1);
    if (!pItem) return;
    const int nLevel = pSpirit->GetLevel();
    const BOOL bCultivation = hero.GetXiuZhenInfo() != 0;
    const int nBase = pSpirit->GetBaseLevel();
    // Scales the stored experience to a fraction of a level: 50000 becomes 0.5, shown further down
    // as 50.
    const float fExp = static_cast<float>(pSpirit->GetExpValue() * 0.00001);
    // Only the low 16 bits are the cap used here; a stored 0x00010078 gives 120.
    const int nCap = pSpirit->GetLevelCap() & 0xFFFF;
    // The cap refuses only a hero with cultivation, while a failed level data check refuses
    // anyone.
    if ((bCultivation && nCap <= nLevel) || !hero.CheckLevelData(8, nLevel)) {
        ShowMsgBox(GameText(300269));
        return;
    }
    // The spirit may be at most 4 levels ahead: with the hero at 100, a spirit at 104 passes and
    // one at 105 is refused.
    if (nLevel - hero.GetLevel() >= 5) {
        ShowMsgBox(GameText(300275));
        return;
    }
    // The limit of ten balls applies only to the limited kind of ball; others pass whatever the
    // count.
    if (pSpirit->GetBallCount() >= 10 && pItem->IsLimitHsExpBall()) {
        char szText[64] = "";
        cmdreply::Format(szText, sizeof szText, 300267, {pItem->GetName()});
        cmdreply::SystemText(szText);
        return;
    }
    char szText[128] = "";
    // With cultivation, a total above the cap is shown as the cap with 0 percent. Base 2, level
    // 118 and 0.5 make 120.5: a cap of 120 shows 120 and 0, a cap of 125 shows 120 and 50. The
    // 0.00001 keeps rounding noise from counting as above the cap.
    if (bCultivation && nCap > nLevel &&
        static_cast<double>(nBase) + nLevel + static_cast<double>(fExp) - nCap > 0.00001)
        cmdreply::Format(szText, sizeof szText, 300268, {pItem->GetName(), nCap, 0});
    else
        cmdreply::Format(szText, sizeof szText, 300268,
                         {pItem->GetName(), nBase + nLevel, static_cast<int>(fExp * 100)});
    // 4240 is also the command number of OnSpiritItemUse, which takes an item id as its data, as
    // passed here.
    ShowConfirmBox(4240, szText, static_cast<int>(pItem->GetID()));
}

void OnKeyedRecordErase(CMyShellDlg&, DWORD dwData) { GetKeyedRecords().Erase(dwData); }

void OnChatReportCount(CMyShellDlg&, DWORD) {
    if (GetDlgChatReport().IsWindowVisible()) GetDlgChatReport().RefreshCount();
}

void OnRouteGoesOn(CMyShellDlg&, DWORD) {
    CAutoPathManager* pAuto = GetAutoPathManager();
    // If the search has ended by the time this command arrives, no walk is started.
    if (pAuto->IsSearching()) pAuto->StartWalk();
}

void OnMissionCountdownStart(CMyShellDlg& dlg, DWORD) { dlg.StartMissionCountdown(); }
void OnMissionCountdownStop(CMyShellDlg& dlg, DWORD) { dlg.StopMissionCountdown(); }

void OnTargetGone(CMyShellDlg&, DWORD dwData) {
    // The id is compared so that a late notice about an earlier target does not close the head of
    // the one chosen since.
    if (GetDlgTargetHead().GetTargetId() == dwData) GetDlgTargetHead().Hide(FALSE);
}

// The character frame on its attribute page.
void OnAttributePage(CMyShellDlg&, DWORD) {
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    if (!frame.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        main.ClosePanel(2);
        main.ClosePanel(1);
        PostCmd(168, 0);
        PostCmd(695, 0);
        main.SetPanelKind(1, 4);
        // Page and check mark are set before the window is shown; this branch does not call
        // ShowPage.
        frame.m_ucPage = CDlgRoleFrame::PAGE_ATTRIBUTE;
        frame.m_chkAttribute.SetChecked(1);
        frame.ShowWindow(SW_SHOW);
        return;
    }
    if (frame.m_ucPage == CDlgRoleFrame::PAGE_ATTRIBUTE) return;
    frame.UncheckPageButton();
    // The old page must be hidden while m_ucPage still names it; setting the new page first would
    // hide the attribute page instead and leave the old one up.
    frame.HidePage(frame.m_ucPage);
    frame.m_ucPage = CDlgRoleFrame::PAGE_ATTRIBUTE;
    frame.m_chkAttribute.SetChecked(1);
    frame.ShowPage(CDlgRoleFrame::PAGE_ATTRIBUTE);
}

// --- creature conversion ----------------------------------------------------------

void OnCreatureConvert(CMyShellDlg&, DWORD dwData) {
    // The needed item type is kept as a number in the text table. The variable starts at 0, so a
    // text without a number leaves type 0 to be looked up.
    unsigned idType = 0;
    std::sscanf(GameText(300407), "%u", &idType);
    // At least one item of that type must be in hand before anything else is checked.
    if (g_objHero.GetItemAmount(idType) <= 0) {
        cmdreply::SystemLine(300408);
        return;
    }
    // The bestion out in the world, found by its item id among the hero's roles.
    if (CPet* pRole = g_objHero.GetPetByItemId(dwData)) {
        char szText[128] = "";
        cmdreply::Format(szText, sizeof szText, 300432, {pRole->GetName()});
        cmdreply::SystemText(szText);
        return;
    }
    CDlgBestionConvert& convert = GetDlgBestionConvert();
    // A creature item that cannot be converted closes the window, and no message is sent.
    if (!convert.CanConvert(dwData)) {
        convert.ShowWindow(SW_HIDE);
        return;
    }
    CMsgItem msg;
    if (msg.Create(dwData, 134)) msg.Send();
}

void OnConvertDone(CMyShellDlg&, DWORD) {
    GetDlgBestionConvert().OnConvertDone();
    PostCmd1126(119, 0);
}

void OnConvertOpen(CMyShellDlg& dlg, DWORD) {
    dlg.CloseTopWindow(0, 1);
    dlg.CloseTopWindow(1, 1);
    GetDlgMain().SetPanelKind(2, 269);
    GetDlgBestionConvert().ShowWindow(SW_SHOW);
}

void OnWalkToMarkedTarget(CMyShellDlg&, DWORD) {
    // The data is not used; the place comes from the target the hero has marked, and without one
    // nothing moves.
    const CHero::MarkedTarget* pTarget = g_objHero.GetMarkedTarget();
    if (!pTarget) return;
    CGameMap* pMap = GetGameMap();
    // A target on another map needs the run across maps. On the same map, or with no map loaded,
    // the path goes straight to the cell.
    if (pMap && pMap->GetID() != pTarget->idMap)
        GetAutoRunSerial()->StartAutoRun(pTarget->idMap, pTarget->nCellX, pTarget->nCellY);
    else
        GetAutoPathManager()->MoveTo(pTarget->nCellX, pTarget->nCellY, nullptr, 1, 0, 1);
    // The mini map marks the target in both cases.
    GetMiniMapTarget().SetId(pTarget->idTarget);
}

void OnBeginnerEvent21(CMyShellDlg&, DWORD) { GetBeginnerTaskManager().OnKindEvent(21); }
void OnBeginnerUpdate(CMyShellDlg&, DWORD) { GetBeginnerTaskManager().TryAutoStart(); }

void OnTargetChosen(CMyShellDlg&, DWORD dwData) {
    // The target head is set for every target; the guide appears only during a special task.
    GetDlgTargetHead().SetTarget(dwData);
    if (GetBeginnerTaskManager().IsSpecialTask()) g_objHero.GetTargetSelector().ShowGuide(dwData);
}

// A mount skill's light effect while the hero is a ghost.
// (The quick bar's look-up of the magic without its refresh changes nothing.)
void OnSkillLightEffect(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    // Either of the two status bits is enough; with neither set the command does nothing.
    if (!hero.TestStatusBit(3) && !hero.TestStatusBit(4)) return;
    CMagic* pMagic = hero.GetMagic(dwData);
    const int nLevel = pMagic ? static_cast<int>(pMagic->GetLevel()) : 0;
    // Only magic of sort 75 or 76 has the light. A null magic was given level 0 above and leaves
    // here.
    if (!pMagic || (pMagic->GetSort() != 76 && pMagic->GetSort() != 75)) return;
    CDlgLightEffect& light = GetDlgLightEffect();
    light.SetMode(CDlgLightEffect::MODE_LONG_SECONDS);
    light.SetHundredsVisible(TRUE);
    light.SetShowGuard(FALSE);
    // The length grows with the skill: level 3 starts the light with 3000.
    light.Start(static_cast<DWORD>(nLevel) * 1000, 0);
}

// 4303 (a magic type that found no target): its quick-bar entry waits in the
// XP cell for a click on a target (mode 47); a second one while it waits
// drops the cursor, which puts the cell back.
void OnQueuedItemTarget(CMyShellDlg& dlg, DWORD dwData) {
    // The new magic type is not looked at while one waits, so a command for a different skill also
    // cancels rather than replacing the first.
    if (GetDlgMain().m_bRestoreQuickSlot) {
        dlg.SetOperateMode(0);
        return;
    }
    GetDlgMain().PutXpSkillById(dwData);
    cmdreply::SystemLine(340030);
    dlg.SetOperateMode(47);
}

void OnOnlineRankToggle(CMyShellDlg&, DWORD) {
    CDlgOnlineRank& rank = GetDlgOnlineRank();
    rank.ShowWindow(rank.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

// Enables the wheel's window before starting it; OnLuckyTurnEnd disables it again.
void OnLuckyTurnStart(CMyShellDlg&, DWORD dwData) {
    CDlgLuckyTurn& wheel = GetDlgLuckyTurn();
    wheel.EnableWindow(TRUE);
    wheel.StartWheel(static_cast<int>(dwData));
    g_objHero.GetBodyEffect().Add("lucky_turntable", 0, 0, 0, 0);
}

void OnLuckyTurnAward(CMyShellDlg&, DWORD dwData) {
    CDlgLuckyTurn& wheel = GetDlgLuckyTurn();
    // An award that arrives after the wheel was closed is dropped.
    if (wheel.IsOpen()) wheel.SetNowAward(static_cast<int>(dwData));
}

void OnLuckyTurnEnd(CMyShellDlg&, DWORD) {
    CDlgLuckyTurn& wheel = GetDlgLuckyTurn();
    if (wheel.IsOpen()) wheel.EnableWindow(FALSE);
}

}  // namespace

// The handlers have internal linkage, so a new one runs as a command only if it gets a row or a
// SetBody call here.
void RegisterSpiritCommandBodies(CCommandTable& table) {
    struct Row {
        DWORD dwId;
        CommandBody pBody;
    };
    static const Row kRows[] = {
        {3621, OnSoulFormButton},       {3623, OnSpiritPoseCaption},   {3624, OnSpiritPoseQuestion},
        {3717, OnSoulRemoved},          {3900, OnNotice71},            {3901, OnBlessItemQuestion},
        {3902, OnBlessItemNotice},      {3903, OnBlessNotice},         {3904, OnNotice70},
        {3905, OnNotice69},             {3906, OnUseBigExpBall},       {3920, OnMentorTeleportQuestion},
        {3921, OnGroupPopupClose},      {3925, OnReviveIntro},         {3927, OnGodBlessIntro},
        {3928, OnTaskNextStep},         {3929, OnExplainPrompt},       {3930, OnBeginnerStep1203},
        {3933, OnGuidanceCount},        {3934, OnSelectMagicType},     {3935, OnFriendBlessQuestion},
        {3936, OnFriendshipQuestion},   {3939, OnNewbirthEffect},       {4109, OnSoulAvailable},       {4110, OnSoulStart},
        {4111, OnSoulTrigger},          {4112, OnSoulReset},           {4113, OnSoulAle},
        {4114, OnSoulAleEnd},           {4205, OnSyndicateOpen},       {4206, OnSyndicateInfoRefresh},
        {4232, OnStartNextTask},        {4237, OnChatterFace},         {4238, OnFriendByChatFace},
        {4239, OnLinkMessage},          {4240, OnSpiritItemUse},       {4241, OnSpiritExpBallQuestion},
        {4242, OnKeyedRecordErase},     {4243, OnChatReportCount},     {4244, OnRouteGoesOn},
        {4245, OnMissionCountdownStart}, {4246, OnMissionCountdownStop}, {4260, OnTargetGone},
        {4261, OnAttributePage},        {4263, OnCreatureConvert},     {4264, OnConvertDone},
        {4265, OnConvertOpen},          {4266, OnWalkToMarkedTarget},  {4267, OnBeginnerEvent21},
        {4268, OnBeginnerUpdate},       {4301, OnTargetChosen},        {4302, OnSkillLightEffect},
        {4303, OnQueuedItemTarget},     {4304, OnOnlineRankToggle},    {4305, OnLuckyTurnStart},
        {4306, OnLuckyTurnAward},       {4307, OnLuckyTurnEnd},
    };
    for (const Row& row : kRows) table.SetBody(CMD_STAGE_WINDOWPROC, row.dwId, row.pBody);
    // The one command of this group that belongs to the second dispatcher; it stays out of the
    // rows because the loop registers them all under the window procedure's stage.
    table.SetBody(CMD_STAGE_DISPATCH2, 4105, OnTaskTeleport);
}
