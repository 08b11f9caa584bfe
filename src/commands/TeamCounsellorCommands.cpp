// Commands of the second dispatcher for the nobility land, teams, counsellors,
// the star progress reward, the letter quiz, the training ground, a portal's
// conditions, the VIP shop and the answers to a companion's paired action.
#include <string>

#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/PairActionManager.h"
#include "gui/KvDialog.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "role/GameEffectSet.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "role/Player.h"
#include "shell/MProcessManager.h"
#include "shell/MyCopyDataMsg.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/NobilityManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/activities/DlgTrainingGround.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTeamSearch.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgVip.h"
#include "ui/trade/DlgVipShop.h"
#include "ui/trade/DlgEcoTimeBuy.h"
#include "ui/trade/TradeDialogs.h"
#include "views/TrainingGroundMgr.h"

namespace team_counsellor_cmds {


// Command data arrives unsigned, so a sender's -1 shows up as 4294967295 and this cast turns it
// back into -1. The handlers that test for negative codes rely on it.
int AsInt(DWORD dwData) { return static_cast<int>(dwData); }

void ShowTextBox(DWORD idText) { ShowMsgBox(GameText(idText)); }

// --- nobility donations and land ------------------------------------------------

void OnDonationTooLow(CMyShellDlg&, DWORD) { ShowTextBox(127210); }
void OnDonationClosed(CMyShellDlg&, DWORD) { ShowTextBox(190018); }

// A donation in the second currency, from the donation window (0) or the ranking (1), asks first.
void OnDonationInUnits(CMyShellDlg&, DWORD dwData) {
    I64 llAmount = 0;
    int nUnits = 0;
    // Only 0 selects the donation window; any other value reads the ranking window.
    if (dwData == 0)
        GetDlgNobleDonate().GetDonation(llAmount, nUnits);
    else
        GetDlgNobleDonateList().GetDonation(llAmount, nUnits);
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(161017), {noble::Thousands(llAmount).c_str(), nUnits});
    CMyData request;
    // The same nUnits goes into the request and into the text, so the box carries the number the
    // player is shown.
    request["targetIDCFM"].SetInt(nUnits);
    PostConfirmBox(request, szText, 100075);
}

void OnFamilyQuestion(CMyShellDlg&, DWORD) {
    CMyData request;
    request["confirmTypeCFM"].SetInt(1);
    PostConfirmBox(request, GameText(127268), 100081);
}

// A value of 0 opens the castle creation; otherwise the named lot is offered
// (566 with 1 buys, with 2 declines).
void OnLandAnswer(CMyShellDlg&, DWORD) {
    // The answer is read from the nobility manager, not from the command data, so the manager must
    // hold the land text before 1448 runs.
    const CNobilityManager::CLandText& answer = GetNobilityManager()->GetLandText();
    if (answer.dwValue == 0) {
        // The selection is reset before 1846 is posted, so that command does not find an earlier
        // castle id still selected.
        GetCastleManager()->SetSelectedId(0);
        PostCmd(1846, 0);
        return;
    }
    char szText[512] = "";
    cmdreply::Format(szText, sizeof szText, 121004, {answer.strText.c_str()});
    ShowConfirmBox(566, szText, 1, 566, 2, 0);
}

void OnShowMainPanel(CMyShellDlg&, DWORD) { GetDlgMain().ShowWindow(SW_SHOW); }
void OnContactListFull(CMyShellDlg&, DWORD) { ShowTextBox(127346); }

// --- teams ------------------------------------------------------------------------

void OnTeamBenefitPrompt(CMyShellDlg&, DWORD) {
    // The cases are tried in order: a restricted map hides the team windows, a hero already in a
    // team gets no benefit window, and only a hero without one can reach it. With no map loaded
    // the first test is passed over.
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->IsRestricted()) {
        cmdreply::HideIfShown(GetDlgTeamBenefit());
        cmdreply::HideIfShown(GetDlgTeamSearch());
        cmdreply::HideIfShown(GetDlgTeamInviteList());
        return;
    }
    if (g_objHero.GetTeam().GetAmount() > 0) {
        // Only the leader of an unlocked team goes on to 612; for other members or a locked team
        // nothing happens.
        if (g_objHero.IsTeamLeader() && !g_objHero.GetTeam().IsLocked()) PostCmd(612, 0);
        return;
    }
    CAutoRunSerial* pRun = GetAutoRunSerial();
    // The window is held back while an automatic run is in progress; a missing run object counts
    // as not running.
    if (!pRun || !pRun->IsRunning()) GetDlgTeamBenefit().ShowOnce();
}

void OnTeamSearch(CMyShellDlg&, DWORD dwData) {
    CDlgTeamSearch& search = GetDlgTeamSearch();
    // Any value but 1 closes this window, whereas OnTeamInviteList closes only on 0 and ignores
    // the rest.
    if (dwData != 1) {
        cmdreply::HideIfShown(search);
        return;
    }
    if (search.IsWindowVisible()) {
        search.Refresh();
        return;
    }
    int nX = 0, nY = 0;
    g_objHero.GetPosXY(nX, nY);
    // The hero's position is handed over before the window shows. A window that is already visible
    // took the branch above and is given no new position here.
    search.SetOpenPos(nX, nY);
    search.ShowWindow(SW_SHOW);
}

void OnTeamInviteList(CMyShellDlg&, DWORD dwData) {
    CDlgTeamInviteList& list = GetDlgTeamInviteList();
    if (dwData == 1) {
        if (list.IsWindowVisible()) list.Refresh();
        else list.ShowWindow(SW_SHOW);
    } else if (dwData == 0) {
        cmdreply::HideIfShown(list);
    }
}

void OnTeamValue(CMyShellDlg&, DWORD dwData) {
    GetDlgTeamInfo().ShowWindow(SW_SHOW);
    GetDlgTeamInfo().SetTeamValue(AsInt(dwData));
}

// --- counsellors --------------------------------------------------------------------

void OnCounsellorPanel(CMyShellDlg&, DWORD dwData) {
    CDlgCounsellor& counsellor = GetDlgCounsellor();
    // 0 opens the window, 1 refreshes it if visible, and -1 reports text 127460 and reloads; other
    // values are ignored.
    switch (AsInt(dwData)) {
    case 0:
        // The counsellor window closes slot 1 and takes slot 2, while OpenCandidatePanel closes
        // slot 2 and takes slot 1, so the two replace each other.
        GetDlgMain().ClosePanel(1);
        counsellor.ShowWindow(SW_SHOW);
        GetDlgMain().SetPanelKind(2, 214);
        counsellor.RefreshPosts();
        cmdreply::HideIfShown(GetDlgBestionMain());
        if (GetDlgBestionFusion().IsWindowEnabled()) GetDlgBestionFusion().EnableWindow(FALSE);
        break;
    case 1:
        if (counsellor.IsWindowVisible()) counsellor.RefreshPosts();
        break;
    case -1:
        ShowTextBox(127460);
        counsellor.RefreshPosts();
        // An open candidate window has its list asked for again with the same post and page, so
        // the player keeps their place.
        if (GetDlgCandidate().IsWindowVisible())
            GetGameUI()->SendCounsellorAction1(static_cast<DWORD>(GetDlgCandidate().GetPost()),
                                               static_cast<DWORD>(GetDlgCandidate().GetPage()));
        break;
    default:
        break;
    }
}

// Shows the window but does not fill it: both callers in OnCandidates follow up with RefreshList.
void OpenCandidatePanel(CDlgCandidate& candidate) {
    GetDlgMain().ClosePanel(2);
    candidate.ShowWindow(SW_SHOW);
    GetDlgMain().SetPanelKind(1, 213);
}

// 1468: a candidate answer for a post (-1 an empty one, -2 a holder changed,
// -3 the window closes).
void OnCandidates(CMyShellDlg&, DWORD dwData) {
    CDlgCandidate& candidate = GetDlgCandidate();
    // Post and visibility are read before the switch, because opening the panel changes the
    // visibility and the branches must go by the state the answer found.
    const int nPost = candidate.GetPost();
    const BOOL bShown = candidate.IsWindowVisible();
    switch (AsInt(dwData)) {
    case -2:
        if (bShown) candidate.RefreshList(nPost);
        break;
    case -3:
        if (bShown) candidate.EnableWindow(FALSE);
        break;
    case -1:
        // The list still holds the last answer: a later page steps back to it.
        if (bShown) {
            const int nPage = candidate.GetPage();
            // An empty answer on page 3 goes back to page 2; page 1 has none before it and stays.
            if (nPage != 1) candidate.SetPage(nPage - 1);
        } else {
            OpenCandidatePanel(candidate);
        }
        candidate.RefreshList(nPost);
        break;
    default:
        if (!bShown) OpenCandidatePanel(candidate);
        // Data of 0 names no post and keeps the window's current one: with post 4 selected, 0
        // refreshes 4, while data 6 refreshes 6.
        candidate.RefreshList(dwData != 0 ? AsInt(dwData) : nPost);
        break;
    }
}

// A counsellor was appointed or dismissed: the candidates and the counsellor
// window refresh, and the window marks the post.
void RefreshCounsellorChange(DWORD dwPost, BOOL bAppointed) {
    CDlgCandidate& candidate = GetDlgCandidate();
    if (candidate.IsWindowVisible()) candidate.RefreshList(candidate.GetPost());
    CDlgCounsellor& counsellor = GetDlgCounsellor();
    // Unlike the candidate list, the posts are refreshed even when their window is hidden. The
    // mark follows the refresh, so it is applied to the reloaded posts.
    counsellor.RefreshPosts();
    if (bAppointed) counsellor.MarkAppointed(AsInt(dwPost));
    else counsellor.MarkDismissed(AsInt(dwPost));
}

void OnCounsellorAppointed(CMyShellDlg&, DWORD dwData) { RefreshCounsellorChange(dwData, TRUE); }
void OnCounsellorDismissed(CMyShellDlg&, DWORD dwData) { RefreshCounsellorChange(dwData, FALSE); }

// --- the star progress reward and the small prompts ---------------------------------

void OnStarReward(CMyShellDlg&, DWORD dwData) {
    CDlgStarProgressReward& reward = GetDlgStarProgressReward();
    // Slot 0 is closed before it gets its new kind; closing afterwards would act on the slot just
    // claimed for this window. OnVipShop claims the same slot in the same order.
    GetDlgMain().ClosePanel(0);
    GetDlgMain().SetPanelKind(0, 222);
    if (!reward.IsWindowVisible()) reward.ShowWindow(SW_SHOW);
    else reward.Refresh();
    // -1 still shows or refreshes the window first, so PlayTakePet runs on a visible window.
    if (AsInt(dwData) == -1) reward.PlayTakePet();
}

// A 20-star gain; from 1000 up the gain of a held or paid sacrifice, whose
// fill ends with the offer effect.
void OnStarProgress(CMyShellDlg&, DWORD dwData) {
    CDlgStarProgressReward& reward = GetDlgStarProgressReward();
    // A gain that arrives while the window is hidden is dropped here, not kept for its next
    // opening.
    if (!reward.IsWindowVisible()) return;
    const int nAmount = AsInt(dwData);
    // 1000 is a marker added to the amount: 1030 starts a gain of 30 and sets the offer pending,
    // 30 starts the same gain without it, and exactly 1000 is a gain of 0 with the offer.
    if (nAmount >= 1000) {
        reward.StartGain(CDlgStarProgressReward::BAR_20, nAmount - 1000);
        reward.SetOfferPending(TRUE);
    } else {
        reward.StartGain(CDlgStarProgressReward::BAR_20, nAmount);
    }
}

void OnStarProgress2(CMyShellDlg&, DWORD dwData) {
    CDlgStarProgressReward& reward = GetDlgStarProgressReward();
    // No marker is decoded for this bar: 1030 would start a gain of 1030.
    if (reward.IsWindowVisible()) reward.StartGain(CDlgStarProgressReward::BAR_21, AsInt(dwData));
}

void OnSmallClosePrompt(CMyShellDlg&, DWORD) {
    cmdreply::ShowIfHidden(GetDlgSmallClose());
    // The text comes from the game UI, so it must be stored there before 1476 runs. It is set
    // whether or not the window was hidden, so an open prompt changes its text too.
    GetDlgSmallClose().SetText(GetGameUI()->GetPromptText());
}

// Posted, not sent: the message waits in the queue and is handled after this call has returned.
void OnChatBarChannel108(CMyShellDlg& dlg, DWORD) { dlg.PostMessage(WM_MY_MESSAGE, 28, 108); }

void OnOpenItemBag(CMyShellDlg& dlg, DWORD) {
    // A nonzero held id ends the command before the request fields are touched.
    if (dlg.GetHeld().idHeld != 0) return;
    dlg.m_anBagRequest[0] = 1;
    dlg.m_anBagRequest[1] = 0;
    // The request is written first so that it is in place when the button's handler runs. A bag
    // already open just gets the new request.
    if (!GetDlgItemBag().IsWindowVisible()) GetDlgMain().OnBtnKitbag();
}

// --- the letter quiz and the soul effect ----------------------------------------------

void OnLetterQuizItem(CMyShellDlg&, DWORD dwData) {
    if (AsInt(dwData) <= 0) return;
    CDlgBoothAdBar& adBar = GetDlgBoothAdBar();
    // The bar's visibility decides only the preparation: with the bar already up, the quiz and the
    // effect are left alone, but the item request at the end is still sent.
    if (!adBar.IsWindowVisible()) {
        CDlgMindCompete* pQuiz = GetDlgMindCompete();
        BOOL bQuiz = FALSE;
        // A quiz window of height 0 counts as not open. bQuiz turns TRUE only with a non-null
        // pQuiz, which is why the later block uses the pointer without testing it again.
        if (pQuiz && pQuiz->GetCurHeight() > 0) {
            pQuiz->EnableBrowser(TRUE);
            bQuiz = TRUE;
        }
        GetDlgMain().SetQuizIndicator(bQuiz);
        if (bQuiz) {
            adBar.SetOpenedFlag(TRUE);
            pQuiz->ShowWindow(SW_HIDE);
            pQuiz->EnableWindow(FALSE);
        } else {
            adBar.SetOpenedFlag(FALSE);
        }
        g_objHero.GetBodyEffect().Add("letter_yctw", 0, 0, 0, 0);
    }
    g_objHero.SendItemOp(dwData, 0);
}

// Outside map 1000 only the count is told; there a positive count asks (671).
void OnMapCount(CMyShellDlg&, DWORD dwData) {
    CGameMap* pMap = GetGameMap();
    char szText[256] = "";
    // A missing map is handled like any map other than 1000. In that branch a count of 0 or less
    // is still told, while on map 1000 it ends silently.
    if (!pMap || pMap->GetID() != 1000) {
        cmdreply::Format(szText, sizeof szText, 127632, {AsInt(dwData)});
        ShowMsgBox(szText);
        return;
    }
    if (AsInt(dwData) <= 0) return;
    cmdreply::Format(szText, sizeof szText, 127633, {AsInt(dwData)});
    // The count itself is the accept value, so agreeing to a count of 3 sends 671 with 3.
    ShowConfirmBox(671, szText, AsInt(dwData), 0, 0, 0);
}

void OnSoulEffect(CMyShellDlg&, DWORD dwData) {
    if (GetDlgRoleHead().IsWindowVisible()) GetDlgRoleHead().ShowSoulEffect(dwData != 0);
}

// --- continue game and the training ground ------------------------------------------------

void OnContinueGame(CMyShellDlg& dlg, DWORD) {
    CGameMap* pMap = GetGameMap();
    // Both refusals post 1197 with a text id and leave before any window changes. A missing map
    // passes this first test.
    if (pMap && !pMap->CanRegionOrFlag()) {
        PostCmd(1197, 127737);
        return;
    }
    if (GetTrainingGroundMgr()->IsActive()) {
        PostCmd(1197, 127738);
        return;
    }
    CDlgContinueGame& game = GetDlgContinueGame();
    game.SetMode(1);
    game.SetKind(0);
    game.ShowWindow(SW_SHOW);
    GetDlgMain().SetMode(1);
    dlg.CloseTopWindow(0, 0);
    if (GetDlgSystemMenu().IsWindowVisible()) GetDlgMain().OnBtnSetup();
}

void OnTrainingMembers(CMyShellDlg&, DWORD) {
    CDlgTrainingMembers& members = GetDlgTrainingMembers();
    if (!GetTrainingGroundMgr()->IsActive()) {
        cmdreply::HideIfShown(members);
    } else if (!members.IsWindowVisible()) {
        members.ShowWindow(SW_SHOW);
    } else {
        members.Refresh();
        members.RefreshMarks();
    }
}

// The conditions of the portal the server last named (table 37): one line a
// condition the key defines, met or not by the hero's current value.
void OnPortalConditions(CMyShellDlg&, DWORD) {
    IClientDataMgr* pData = QueryClientDataMgr();
    // Each lookup falls through to null when the one before it failed, so the single test of
    // pCurrent covers a missing manager, table or current portal.
    platform::data::IClientDataTable37* pTable = pData ? pData->GetTable37() : nullptr;
    const platform::data::CPortalControlInfo* pCurrent = pTable ? pTable->GetCurrent() : nullptr;
    if (!pCurrent) return;
    const platform::data::CPortalConditionInfo* pEntry = pTable->Find(pCurrent->idKey);
    if (!pEntry) return;
    CDlgPagedInfo& info = GetDlgPagedInfo();
    info.ClearLines();
    // Kind and parameter come from the table entry and the hero's value from the current record,
    // matched by slot: nKind2 is judged with strParam2 and dwValue[1].
    const int anKind[3] = {pEntry->nKind1, pEntry->nKind2, pEntry->nKind3};
    const std::string* apParam[3] = {&pEntry->strParam1, &pEntry->strParam2, &pEntry->strParam3};
    bool bAdded = false;
    for (int i = 0; i < 3; ++i) {
        // Kind 0 marks an unused slot. A condition that cannot be formatted is skipped as well,
        // and the remaining slots are still tried.
        if (anKind[i] == 0) continue;
        std::string strLine;
        BYTE ucMet = 0;
        if (!CDlgPagedInfo::FormatCondition(anKind[i], apParam[i]->c_str(), AsInt(pCurrent->dwValue[i]), strLine, ucMet))
            continue;
        info.AddLine(strLine.c_str(), ucMet);
        bAdded = true;
    }
    if (!bAdded) return;
    if (info.IsWindowVisible())
        info.ResetPages();
    else
        info.ShowWindow(SW_SHOW);
}

void OnTrainingSkillBar(CMyShellDlg&, DWORD dwData) {
    CTrainingGroundMgr* pGround = GetTrainingGroundMgr();
    CDlgSkillBar& bar = GetDlgSkillBar();
    // Only -1 ends the practice. For other values the data is not used, and the manager's active
    // state decides whether the bar is hidden or is shown and refreshed.
    if (AsInt(dwData) == -1) {
        g_objHero.DelFlag(7);
        pGround->SendAction250();
        pGround->SetActive(FALSE);
        // The practised skill is forgotten before the bar hides, so its
        // hiding does not end the practice again.
        pGround->SetValue(0);
        cmdreply::HideIfShown(GetDlgRoleFrame());
        bar.ShowWindow(SW_HIDE);
        return;
    }
    if (!pGround->IsActive()) bar.ShowWindow(SW_HIDE);
    else if (!bar.IsWindowVisible()) bar.ShowWindow(SW_SHOW);
    else bar.Refresh();
}

void OnSkillButton(CMyShellDlg&, DWORD) { GetDlgMain().OnBtnSkill(); }

void OnSkillBarRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgSkillBar().IsWindowVisible()) GetDlgSkillBar().Refresh();
}

void OnSkillExercise(CMyShellDlg&, DWORD dwData) {
    if (GetDlgSkillBar().IsWindowVisible()) GetDlgSkillBar().FlashPart(dwData);
}

// --- the VIP shop -------------------------------------------------------------------------

void OnVipShop(CMyShellDlg&, DWORD dwData) {
    CDlgVipShop& shop = GetDlgVipShop();
    // -1 resets a shop that is already open but does not open one; other values take the opening
    // path below.
    if (AsInt(dwData) == -1) {
        if (shop.IsWindowVisible()) shop.Reset();
        return;
    }
    GetDlgMain().ClosePanel(0);
    if (GetDlgVip().IsWindowVisible()) GetDlgVip().EnableWindow(FALSE);
    GetDlgMain().SetPanelKind(0, 233);
    if (GetDlgEcoTimeBuy().IsWindowVisible()) GetDlgEcoTimeBuy().EnableWindow(FALSE);
    // The show step comes last because closing slot 0 above may have hidden a shop that was
    // already open.
    cmdreply::ShowIfHidden(shop);
}

void OnVipShopLayout(CMyShellDlg&, DWORD dwData) {
    CDlgVipShop& shop = GetDlgVipShop();
    if (!shop.IsWindowVisible()) return;
    if (dwData != 0) {
        // The target depends on whether the item bag is open at this moment, so it is set right
        // before the flight starts.
        shop.SetFlightTarget(GetDlgItemBag().IsWindowVisible());
        shop.StartFlight();
    } else {
        shop.DropPending();
    }
}

// --- answers to a companion's paired action ------------------------------------------------

void OnPairAnswer(CMyShellDlg&, DWORD dwData) {
    CPairActionManager* pPair = GetPairActionManager();
    const int nState = g_objHero.GetInteractData();
    const int nAnswer = AsInt(dwData);
    // Answer 1 needs no partner and is handled first: it sends 2018 to the main window, or nothing
    // if the message cannot be created.
    if (nAnswer == 1) {
        CMyCommandMsg msg;
        if (msg.Create(CMProcessManager::Instance()->GetMainWnd(), 2018, 0, 0, 0)) msg.Send();
        return;
    }
    if (nAnswer < 2 || nAnswer > 7) return;
    CGameMap* pMap = GetGameMap();
    // Answers 2 to 7 need the partner on the current map; without the map, its player set or the
    // partner the command does nothing.
    CPlayer* pPeer =
        pMap && pMap->GetPlayerSet() ? pMap->GetPlayerSet()->GetPlayer(pPair->GetPartnerId(), FALSE) : nullptr;
    if (!pPeer) return;
    // The incoming answer is translated, not passed on as it is: 2 gives 4, 3 gives 2, 4 gives 1
    // and 7 gives 10, while 5 and 6 keep their number.
    switch (nAnswer) {
    case 2: pPair->Answer(4, nState); break;
    case 5: pPair->Answer(5, nState); break;
    case 4:
        // Sets the hero two steps back from the partner's direction on a circle of eight: partner
        // 3 gives 9 % 8 = 1, partner 0 gives 6. Adding 6 instead of subtracting 2 keeps the result
        // from going negative.
        g_objHero.SetDir((pPeer->GetDir() + 6) % 8);
        pPair->Answer(1, nState);
        break;
    case 3: pPair->Answer(2, nState); break;
    case 6: pPair->Answer(6, nState); break;
    case 7: pPair->Answer(10, nState); break;
    default: break;
    }
}

void OnPairEnd(CMyShellDlg&, DWORD dwData) {
    CPairActionManager* pPair = GetPairActionManager();
    const CPairActionManager::CPairBlock* pRecord = pPair->GetRecord();
    if (!pRecord) return;
    // -1 carries the action out with the two ids and the kind of the stored record; any other
    // value cancels it. Without a record neither happens.
    if (AsInt(dwData) == -1) pPair->Perform(pRecord->idFirst, pRecord->idSecond, pRecord->nKind);
    else pPair->Cancel();
}

void OnPairQuestion(CMyShellDlg&, DWORD dwData) {
    CPairActionManager* pPair = GetPairActionManager();
    CMyData request;
    request["STextWidthCFM"].SetInt(20);
    request["STextFontSizeCFM"].SetInt(17);
    // The text id is derived from base 220165 and the manager's current kind, so the kind must be
    // set before 1511 runs. The command data becomes the value given to box 808.
    FillConfirmBox(request, 808, GameText(CPairActionManager::GetKindTextId(220165, pPair->GetKind())), AsInt(dwData));
}

}  // namespace team_counsellor_cmds

void RegisterTeamCounsellorCommandBodies(CCommandTable& table) {
    using namespace team_counsellor_cmds;
    // A command reaches a handler only through its row, so a new body above also needs its id
    // here.
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {711, OnDonationTooLow},     {712, OnDonationClosed},       {1445, OnFamilyQuestion},
        {1448, OnLandAnswer},        {1450, OnShowMainPanel},
        {1454, OnContactListFull},   {1455, OnTeamBenefitPrompt},   {1456, OnTeamSearch},
        {1457, OnTeamInviteList},    {1464, OnTeamValue},           {1467, OnCounsellorPanel},
        {1468, OnCandidates},        {1469, OnCounsellorAppointed}, {1470, OnCounsellorDismissed},
        {1471, OnPortalConditions},
        {1473, OnStarReward},          {1474, OnStarProgress},
        {1475, OnStarProgress2},     {1476, OnSmallClosePrompt},    {1478, OnChatBarChannel108},
        {1479, OnOpenItemBag},       {1481, OnLetterQuizItem},      {1482, OnMapCount},
        {1483, OnSoulEffect},        {1484, OnContinueGame},        {1485, OnTrainingMembers},
        {1486, OnTrainingSkillBar},  {1490, OnSkillButton},         {1492, OnSkillBarRefresh},
        {1493, OnSkillExercise},     {1495, OnVipShop},             {1496, OnVipShopLayout},
        {1507, OnPairAnswer},        {1510, OnPairEnd},             {1511, OnPairQuestion},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
    // 604 sits outside the rows because it belongs to another stage, and the loop registers every
    // row for CMD_STAGE_DISPATCH2.
    table.SetBody(CMD_STAGE_MYMESSAGE2, 604, OnDonationInUnits);
}
