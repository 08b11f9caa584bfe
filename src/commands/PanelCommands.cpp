// The main window's own commands of the quiz contest, the syndicate, corps
// and family panels, creatures, trade and booths, the chat partner notice,
// the PK scoreboard, auto-run, characters, titles and tips.
#include <cstdio>
#include <string>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/SharedHelpers.h"
#include "chat/ChatFaceManager.h"
#include "chat/GameUtilMgr.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/DlgConfirmCmd.h"
#include "gui/SmallPrompts.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/GameEffectSet.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/CorpsManager.h"
#include "social/PlayerInfoHelper.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgXpBar.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/relations/DlgRoseRank.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgConfirmTip.h"
#include "ui/system/DlgQuiz.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgBoothSalesRecord.h"
#include "ui/trade/DlgBuyUpgradeOffer.h"
#include "ui/trade/GoodsHelpers.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSynAnnouncement.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgTrade.h"
#include "ui/tasks/TrackTask.h"
#include "ui/trade/DlgAuctionBid.h"
#include "ui/trade/DlgAuctionDepot.h"
#include "ui/trade/TradeDialogs.h"
#include "views/PkGame.h"

namespace {


// Id of the main window button that RunQuizContest disables on the way to opening the contest and
// also when command 1444 closes it.
constexpr int kBtnContest = 1617;
// Height at which the contest window counts as grown. A newly created window gets it as its
// maximum, and RunQuizContest reuses a window for data 3 only from this height on.
constexpr int kContestCounterBase = 108;


// --- the quiz contest window ----------------------------------------------------

// Data 1 (and command 1444) closes the contest; 3 shows the quiz manager's
// new event, making the strip on first use; others open it.
void RunQuizContest(CMyShellDlg& dlg, DWORD dwData, BOOL bClose) {
    // The bar is fetched first because both directions touch it: closing the contest brings it
    // back if it holds ads, and opening hides it.
    CDlgBoothAdBar& adBar = GetDlgBoothAdBar();
    CDlgMindCompete* pContest = GetDlgMindCompete();
    // Closing is tested before g_nStatus, so it works in whatever state the client is. Data 1 by
    // command 1426 leaves the button as it is; only command 1444, which sets bClose, also disables
    // it.
    if (dwData == 1 || bClose) {
        if (pContest && pContest->IsWindowVisible()) pContest->BeginClose(0);
        // An empty bar stays hidden. With ads it is shown, filled again and marked as not opened.
        if (adBar.GetAdCount() > 0) {
            adBar.ShowWindow(SW_SHOW);
            adBar.Fill();
            adBar.SetOpenedFlag(FALSE);
        }
        if (bClose) dlg.EnableCtrlButton(kBtnContest, FALSE);
        return;
    }
    // From here on the contest is being opened, which is done in the normal state only; in other
    // states the command is dropped without touching button, bar or window.
    if (g_nStatus != _STATUS_NORMAL) return;
    CDlgQuiz& quiz = GetDlgQuiz();
    const BOOL bQuizOpen = quiz.IsOpen();
    if (bQuizOpen && !quiz.GetFlag()) quiz.SetFlag(1);
    dlg.EnableCtrlButton(kBtnContest, FALSE);
    // The existing window is kept for data 3 alone, and only at height 108 or more. At 107, or
    // with data 2, the other branch starts it again from height 0.
    if (pContest && dwData == 3 && pContest->GetCurHeight() >= kContestCounterBase) {
        // The event kind depends on the quiz window as it stood on entry: 0 while it is open, 1
        // otherwise. The other branch passes 1 in either case.
        pContest->ShowQuizEvent(bQuizOpen ? 0 : 1);
    } else {
        // The contest window is placed at the main window's top left corner. Without a main window
        // handle the rectangle keeps its zeros and the window goes to 0, 0.
        RECT rcMain{0, 0, 0, 0};
        if (dlg.GetSafeHwnd()) dlg.GetWindowRect(&rcMain);
        BOOL bNew = FALSE;
        if (!pContest) {
            pContest = CreateDlgMindCompete();
            bNew = TRUE;
        }
        // If creation fails the handler ends here, before the ad bar is hidden, so the bar stays
        // visible when there is no contest window to take its place.
        if (!pContest) return;
        // The maximum height is set once, for a window made in this call; a window that existed
        // before keeps its own. The current height is put back to 0 for both.
        if (bNew) pContest->SetMaxHeight(kContestCounterBase);
        pContest->SetCurHeight(0);
        pContest->MoveTo(rcMain.left, rcMain.top);
        pContest->ShowQuizEvent(1);
    }
    // The bar gives way to the contest window. Its ads decide whether the window's browser is
    // enabled, and the count is still read after the bar is hidden.
    cmdreply::HideIfShown(adBar);
    pContest->EnableBrowser(adBar.GetAdCount() > 0);
}

void OnQuizContest(CMyShellDlg& dlg, DWORD dwData) { RunQuizContest(dlg, dwData, FALSE); }
// Ignores its data and passes 1 with bClose set, so that 1444 also disables the button, which 1426
// with data 1 does not.
void OnQuizContestClose(CMyShellDlg& dlg, DWORD) { RunQuizContest(dlg, 1, TRUE); }

void OnPathPanelClose(CMyShellDlg&, DWORD) {
    // Slot 2 is closed first. The toggle is called only if the path panel is still visible after
    // that, so that a panel already closed is not toggled back.
    GetDlgMain().ClosePanel(2);
    if (GetDlgPathPanel().IsWindowVisible()) GetDlgMain().TogglePathPanel();
}

void AddGemEffect() { g_objHero.GetBodyEffect().Add("gem45b", 1, g_objHero.GetDir(), 0, 0); }

void OnContestResult(CMyShellDlg&, DWORD dwData) {
    // The effect on the hero's body belongs to result 2 alone, while the window is given each
    // result. The effect does not depend on the window, so it also plays when there is no contest
    // window.
    if (dwData == 2) AddGemEffect();
    if (CDlgMindCompete* pContest = GetDlgMindCompete()) pContest->ShowResult(static_cast<int>(dwData));
}

void OnContestAnswer(CMyShellDlg&, DWORD dwData) {
    AddGemEffect();
    if (CDlgMindCompete* pContest = GetDlgMindCompete()) pContest->ShowFeedback(static_cast<int>(dwData));
}

void OnContestQuestion(CMyShellDlg&, DWORD dwData) {
    // Data 1 opens a typed box. Data 2 and 3 use the same confirm box 372 and differ only in its
    // text. Other values are ignored.
    switch (dwData) {
    case 1: cmdreply::ShowTypedBox(447, GameText(127364)); break;
    case 2:
    case 3:
        ShowConfirmBox(372, GameText(dwData == 2 ? 127361 : 127362), 1);
        // 1426 is OnQuizContest's command and 1 its closing value, so the contest window is closed
        // while the question is still up.
        PostCmd(1426, 1);
        break;
    default: break;
    }
}

void OnContestData(CMyShellDlg&, DWORD dwData) {
    if (CDlgMindCompete* pContest = GetDlgMindCompete()) pContest->SetHistoryText(static_cast<int>(dwData));
}

// --- syndicate, corps and family panels -----------------------------------------

void OnChangeCoat(CMyShellDlg&, DWORD) { GetDlgMain().OpenChangeCoat(); }
// 452: a right click on a coat of the exchange's grid (data: its item type).
void OnCoatChosen(CMyShellDlg&, DWORD dwData) { GetDlgChangeCoat().SelectNewCoat(dwData); }
// 453: the exchange asks for confirmation (0), was confirmed (1) or declined (2).
void OnCoatConfirm(CMyShellDlg&, DWORD dwData) {
    CDlgChangeCoat& coat = GetDlgChangeCoat();
    // Any value other than 1 and 2 asks the question, not just 0. The box is given command 453
    // with data 1 and command 453 with data 2, so both answers come back to this handler and end
    // in one of its first two branches.
    if (dwData == 1)
        coat.Exchange();
    else if (dwData == 2)
        coat.SetFlag();
    else
        ShowConfirmBox(453, coat.GetConfirmText(), 1, 453, 2);
}
void OnTotemAutoRegister(CMyShellDlg&, DWORD) { GetDlgTotemAutoRegister().Open(); }

void OnDonationRanks(CMyShellDlg& dlg, DWORD dwData) {
    CDlgNobleDonate& donate = GetDlgNobleDonate();
    // While the donation window is hidden, the data goes to the donation list and nothing is
    // opened. Only a visible donation window brings up the top positions beside it.
    if (!donate.IsWindowVisible()) {
        GetDlgNobleDonateList().FillList(static_cast<int>(dwData));
        return;
    }
    RECT rc{0, 0, 0, 0};
    // Read before the panel slots change, so that the new window is placed from where the donation
    // window stood when the command came. ScreenToClient then turns it into coordinates of the
    // main window.
    donate.GetWindowRect(&rc);
    if (dlg.GetSafeHwnd()) dlg.ScreenToClient(&rc);
    GetDlgMain().ClosePanel(1);
    GetDlgMain().SetPanelKind(1, 605);
    CDlgTopPositions& top = GetDlgTopPositions();
    RECT rcTop{0, 0, 0, 0};
    top.GetWindowRect(&rcTop);
    // The window is placed 200 pixels below the donation window's top edge and keeps its own size.
    // With the donation window at 300, 80 in the main window and a top positions window 400 wide,
    // it goes to 300, 280 and stays 400 wide.
    top.MoveWindow(rc.left, rc.top + 200, rcTop.right - rcTop.left, rcTop.bottom - rcTop.top);
    top.ShowWindow(SW_SHOW);
    top.FillTop();
}

void OnHatchResult(CMyShellDlg&, DWORD dwData) {
    if (GetDlgBatchHatch().IsWindowVisible()) GetDlgBatchHatch().OnIdCardResult(static_cast<int>(dwData));
}
// The creature the identity card found becomes the main creature.
void OnHatchItem(CMyShellDlg&, DWORD dwData) {
    // The pick mode is set before the drop is reported, so that OnItemDropped runs with the
    // creature already chosen in mode 1. Both calls take the same id.
    GetDlgBatchHatch().SetPickMode(dwData, 1);
    GetDlgBatchHatch().OnItemDropped(dwData);
}
void OnShopOwnershipVisibility(CMyShellDlg&, DWORD) { GetDlgShopOwnership().RefreshRemoteButton(); }
void OnRemoteBrowse(CMyShellDlg&, DWORD dwData) {
    cmdreply::ShowIfHidden(GetDlgRemoteBrowseConfirm());
    GetDlgRemoteBrowseConfirm().Open(1, static_cast<int>(dwData));
}
void OnBoothAdTitle(CMyShellDlg&, DWORD) {
    if (GetDlgBoothAdBar().IsWindowVisible()) GetDlgBoothAdBar().RefreshOwner();
}

// --- the chat partner notice and the pending two-amount request -----------------

void OnPartnerNotice(CMyShellDlg& dlg, DWORD) {
    // The chat partner manager may be absent, and the handlers here test for it. Without it there
    // is no notice to read, so nothing is shown or sent.
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    if (!pChater) return;
    const int nType = pChater->GetNoticeType();
    const char* pszName = pChater->GetNoticeName();
    // Picks the face kind from the notice type: 2 gives 2, 3 gives 1, 4 and 5 give 3, and the
    // remaining types give 0.
    const int nFace = nType == 2 ? 2 : nType == 3 ? 1 : (nType == 4 || nType == 5) ? 3 : 0;
    if (pszName) GetChatFaceManager().AddItem(pszName, 0, nType, nFace);
    // Only type 0 also marks the name in the friend panel. A missing name skips both the face and
    // the mark, but the tutor steps below depend on the type alone.
    if (nType == 0 && pszName) GetDlgFriendAmityPanel().AddMarkedName(pszName, true);
    // Types 4 and 5 both send the tutor information; type 5 then also sends tutor action 105. Type
    // 4 thus causes one send and type 5 two, in this order.
    if (nType == 4 || nType == 5) dlg.SendTutorInfoToPartner();
    if (nType == 5)
        if (ITutor* pTutor = GetTutor()) pTutor->SendTutorAction105();
}

void OnTwoAmountRequest(CMyShellDlg&, DWORD) {
    const CHero::TwoAmountRequest& request = g_objHero.m_objTwoAmountRequest;
    char szFirst[64] = "", szSecond[64] = "";
    // An unsigned 64-bit number has at most 20 digits. Even with six one-character separators
    // added by FormatThousands it fits well within the 64 bytes.
    std::snprintf(szFirst, sizeof szFirst, "%llu", request.u64First);
    std::snprintf(szSecond, sizeof szSecond, "%llu", request.u64Second);
    FormatThousands(szFirst);
    FormatThousands(szSecond);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160111, {request.szName, szFirst, szSecond});
    CMyData data;
    // The amounts go to the box twice: inside the text and again as entries 0 and 1, each with its
    // colour value. The entries are the very strings the text was formatted with, and the count
    // must match the number of entries, so a third amount needs changes in all of these places.
    data["SSpecTextNumCFM"].SetInt(2);
    data["SSpecTextColorArrayCFM"]["0_MY_DATA_INT_INDEX"].SetInt(0xFF0000);
    data["SSpecTextColorArrayCFM"]["1_MY_DATA_INT_INDEX"].SetInt(0xFF0000);
    data["SSpecTextCFM"]["0_MY_DATA_INT_INDEX"].SetString(szFirst);
    data["SSpecTextCFM"]["1_MY_DATA_INT_INDEX"].SetString(szSecond);
    FillConfirmBox(data, 0, szText, 0, 0, 0, 0);
}

// 1602: a changed handbook record (its key) moves its pillar.
void OnBookEntryChanged(CMyShellDlg&, DWORD dwKey) {
    if (GetDlgBestionBook().IsWindowVisible()) GetDlgBestionBook().UpdateEntry(static_cast<int>(dwKey));
}

void OnTradeOfferQuestion(CMyShellDlg&, DWORD) {
    // The question is held back while the experience bar has something pending or a trade window
    // is already open. It is not kept for later; the command just ends.
    if (!GetDlgXpBar().IsPending() && !GetDlgTrade().IsWindowVisible()) ShowConfirmBox(328, GameText(142412), 0);
}

void OnPkGameResult(CMyShellDlg&, DWORD) {
    CPkGame* pGame = GetPkGame();
    int nPlace = 0, nValue = 0;
    long long i64Score = 0;
    // The result is copied into the locals before Reset clears the game, and the text is built
    // from the copies. The two calls cannot be swapped.
    pGame->GetResult(nPlace, nValue, i64Score);
    pGame->Reset();
    char szText[256] = "";
    // The 64-bit score is passed as two unsigned 32-bit halves, the low one first. A score of
    // 4294967301 becomes 5 and 1. The cast to unsigned before the shift keeps a negative score's
    // sign bits from filling the upper half.
    cmdreply::Format(szText, sizeof szText, 142414,
                     {nPlace, nValue, static_cast<unsigned>(i64Score & 0xFFFFFFFF),
                      static_cast<unsigned>(static_cast<unsigned long long>(i64Score) >> 32)});
    cmdreply::ShowTypedBox(117, szText);
}

void OnMonsterFaces(CMyShellDlg& dlg, DWORD dwData) {
    g_objHero.RefreshFaceItems();
    // The data acts as a switch: zero disables the loop-kill button, any other value enables it.
    // The face items are refreshed in both cases.
    dlg.GetLoopKillButton().EnableWindow(dwData != 0);
}

// --- auto-run notices -------------------------------------------------------------

// The auto-path manager's reports: they move the head portrait's walk
// effects and the cross-map route on.
void OnAutoRunNotice(CMyShellDlg&, DWORD dwData) {
    CAutoPathManager* pPath = GetAutoPathManager();
    CAutoRunSerial* pRoute = GetAutoRunSerial();
    CDlgRoleHead& head = GetDlgRoleHead();
    switch (dwData) {
    // A found path does not start by itself; this notice is what sets the hero walking.
    case CAutoPathManager::NOTICE_FOUND: pPath->StartWalk(); break;
    case CAutoPathManager::NOTICE_STOPPED:
        // Both walking effects are removed for every stop, also when the route goes on, since the
        // hero stands still while it waits for the next map.
        head.DelEffect("autorun_wait");
        head.DelEffect("autorun");
        // A leg that ended at a teleporter waits for its map; any other stop ends the run.
        if (pRoute->IsRunning() && !pRoute->IsWaitingMapChange()) pRoute->SetRunning(0);
        break;
    case CAutoPathManager::NOTICE_ARRIVED:
        head.AddEffect("autorun_end", 0);
        GetCastleManager()->RemoveRequests(6);
        // Arrival ends one leg. A running cross-map route goes on with its map change, while a
        // single walk has no route running and ends with the effect above.
        if (pRoute->IsRunning()) pRoute->ChangeMap();
        break;
    // Drops the same requests of kind 6 as an arrival, but ends the route instead of moving it on
    // and plays no end effect.
    case 4:
        GetCastleManager()->RemoveRequests(6);
        if (pRoute->IsRunning()) pRoute->SetRunning(0);
        break;
    case 5:
        // The nearest cell the search could reach is where the hero stands.
        if (pRoute->IsRunning()) pRoute->SetRunning(0);
        // The route is ended before the path itself is reset. Unlike notices 3 and 4 style
        // endings, this one leaves the castle manager's requests alone.
        pPath->Reset();
        break;
    case CAutoPathManager::NOTICE_SEARCH_FAILED: pPath->OnSearchFailed(); break;
    default: break;
    }
}

void OnXpBarButtons(CMyShellDlg&, DWORD) { GetDlgXpBar().LeaveReliveEgis(); }
void OnXpBarRevive(CMyShellDlg&, DWORD) { GetDlgXpBar().EnterReliveEgis(); }

// --- syndicate questions ---------------------------------------------------------

CSyndicateManager& Syndicate() { return *g_objHero.GetSynMgr(); }

void OnAppointQuestion(CMyShellDlg&, DWORD dwData) {
    CSyndicateManager& syn = Syndicate();
    // The appointment the syndicate manager's checks kept.
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(syn.GetPendingMemberId());
    // Without a kept member there is nobody to name, so no question is asked.
    if (!pMember) return;
    // The rank to appoint comes in the low word of the data. It decides the kind of question and
    // is the value that travels with the request.
    const WORD usRank = static_cast<WORD>(dwData & 0xFFFF);
    // Ranks 602 and 603 are asked alike: both under the name of rank 603, with text 160546 and the
    // plain box 498, which is not given the rank. Rank 200, for example, uses its own name, text
    // 143156 and a confirm request that carries 200.
    const BOOL bSpecial = usRank == 602 || usRank == 603;
    const char* pszRank = QueryRankName(bSpecial ? 603 : static_cast<int>(dwData), syn.GetSynType());
    char szText[255] = "";
    if (pszRank) cmdreply::Format(szText, sizeof szText, bSpecial ? 160546 : 143156, {pMember->szName, pszRank});
    if (bSpecial) {
        ShowConfirmBox(498, szText, 0);
        return;
    }
    CMyData data;
    // The rank is stored in the request because the text holds only its name; the answer needs the
    // number.
    data["targetIDCFM"].SetInt(usRank);
    cmdreply::PostConfirmRequest(data, szText, 100066);
}

void OnPendingNameQuestion(CMyShellDlg&, DWORD) {
    const char* pszName = Syndicate().GetPendingName();
    char szText[255] = "";
    // The name is passed twice because the text has two places for it.
    cmdreply::Format(szText, sizeof szText, 143167, {pszName, pszName});
    ShowConfirmBox(397, szText, 0);
}

// 1612 and 1826: the applicant and the pending rank's name, asked as a request.
void AskPendingRank(DWORD idText, DWORD dwKind, BOOL bNeedNames) {
    CSyndicateManager& syn = Syndicate();
    const CSyndicateManager::SynMemberInfo* pApplicant = syn.GetMember(syn.GetPendingMemberId());
    const char* pszApplicant = pApplicant ? pApplicant->szName : "";
    const int nRank = syn.GetPendingRank();
    const char* pszRank = QueryRankName(nRank, syn.GetSynType());
    // Command 1826 asks only when both the applicant and the rank have a name. Command 1612 asks
    // regardless, with an empty applicant name or the word below in place of a missing rank name.
    if (bNeedNames && (!pszApplicant || !pszApplicant[0] || !pszRank)) return;
    char szText[255] = "";
    cmdreply::Format(szText, sizeof szText, idText, {pszApplicant, pszRank ? pszRank : "unknow"});
    CMyData data;
    // Only the low 16 bits of the pending rank are sent, the same width OnAppointQuestion uses.
    data["targetIDCFM"].SetInt(nRank & 0xFFFF);
    data["confirmTypeCFM"].SetInt(3);
    cmdreply::PostConfirmRequest(data, szText, dwKind);
}
void OnPendingRankQuestion(CMyShellDlg&, DWORD) { AskPendingRank(143162, 100065, FALSE); }
void OnPendingRankQuestion2(CMyShellDlg&, DWORD) { AskPendingRank(143162, 100067, TRUE); }

void OnCorpsPostRefresh(CMyShellDlg&, DWORD) {
    // Each window that shows corps posts is updated on its own visibility, since several can be
    // open at once. The syndicate window has its own copy of the post page, separate from the
    // standalone one.
    if (GetDlgCorpsPost().IsWindowVisible()) GetDlgCorpsPost().FillList(0);
    if (GetDlgAssistants().IsWindowVisible()) GetDlgAssistants().Fill();
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    if (syndicate.m_dlgCorpsPost.IsWindowVisible()) syndicate.m_dlgCorpsPost.FillList(0);
    // The appointment window is not filled from here; the rank quotas are asked for again instead.
    if (GetDlgCorpsAppoint().IsWindowVisible()) Syndicate().QueryRankQuotas();
    CDlgPostHolderList& retainers = GetDlgPostHolderList();
    if (!retainers.IsWindowVisible()) return;
    IGameUI* pUI = GetGameUI();
    const DWORD dwRank = pUI ? pUI->GetRetainerOwner() : 0;
    if (dwRank == 603) return;
    pUI->RequestRetainers(static_cast<WORD>(dwRank));
    retainers.Fill(static_cast<int>(dwRank));
}

// The data is queued as message-map command 174 rather than handled on the spot, so its body runs
// after the current message is finished.
void OnRepostAs174(CMyShellDlg& dlg, DWORD dwData) { dlg.PostMessage(WM_MY_MESSAGE, 174, dwData); }

// A ranking page (nCorps 0: the own corps, 1: the visited one) for the main
// panel's member information: the shown window refills its kind, a hidden
// one opens over panels 1 and 2 with nKind.
void ShowMemberInfoPage(int nKind, int nCorps) {
    CDlgCorpsMemberInfo& info = GetDlgCorpsMemberInfo();
    if (info.IsWindowVisible()) {
        info.Fill(info.GetKind(), nCorps);
        return;
    }
    // The window takes two slots. Both are closed before they are marked with kind 154 and before
    // the window shows, so that no earlier panel is left in either of them.
    GetDlgMain().ClosePanel(2);
    GetDlgMain().ClosePanel(1);
    GetDlgMain().SetPanelKind(1, 154);
    GetDlgMain().SetPanelKind(2, 154);
    info.ShowWindow(SW_SHOW);
    info.Fill(nKind, nCorps);
}

// 1615: a ranking page of the own corps arrived; the shown member
// information takes it, or the main panel's opens with the last kind.
void OnMemberInfo(CMyShellDlg&, DWORD) {
    // The points overview keeps the last ranking kind. It is needed only when the syndicate window
    // is hidden and the main panel's page has to be opened.
    const int nLastKind = GetDlgPointsOverview().m_nValue;
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    if (syndicate.IsWindowVisible()) {
        CDlgCorpsMemberInfo& page = syndicate.m_dlgCorpsMemberInfo;
        // If the syndicate window is on another page, the ranking tab is brought up first and its
        // kind chosen after. If the ranking is already shown, it is refilled with the kind it has,
        // so the player's choice is kept.
        if (!page.IsWindowVisible()) {
            syndicate.SwitchTab(CDlgSyndicate::TAB_RANKING);
            syndicate.ShowTab(syndicate.m_dlgSynInfo.m_nRankKind);
        } else {
            page.Fill(page.GetKind(), 0);
        }
        return;
    }
    ShowMemberInfoPage(nLastKind, 0);
}

void OnTotemRank(CMyShellDlg&, DWORD) { GetDlgCorpsTotemRank().Fill(); }
void OnOkCancelPrompt(CMyShellDlg&, DWORD) {
    CDlgOkCancelPrompt& prompt = GetDlgOkCancelPrompt();
    // A prompt already on screen is left as it is, so a repeated command neither opens it again
    // nor sets the pending mark a second time.
    if (prompt.IsWindowVisible()) return;
    g_objHero.SetPromptPending(TRUE);
    GetDlgConfirm().ShowWindow(SW_HIDE);
    prompt.Open();
}
void OnOkCancelPromptClose(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgOkCancelPrompt()); }

void OnAuctionMoney(CMyShellDlg&, DWORD) {
    if (GetDlgAuctionBid().IsWindowVisible()) GetDlgAuctionBid().ShowDepotMoney();
}

void OnAltCharacters(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    const BOOL bVip = GetKeyedDataMgr()->IsVipActive();
    // The password check stands last, so it runs only for a hero who has the function but no other
    // characters yet. When it returns false, the window opens at once; otherwise the steps below
    // are taken.
    if (hero.HasAltFunction() && hero.GetAltCount() == 0 && !hero.CheckPwdProtectTip(0)) {
        if (bVip)
            GetDlgConfirmCmd().Show(static_cast<int>(dwData));
        else
            GetDlgAltEcoTraining().Open(static_cast<int>(dwData));
        return;
    }
    // The general confirm window is disabled rather than hidden, while the tip is hidden, before
    // the next question comes up.
    if (GetDlgConfirm().IsWindowVisible()) GetDlgConfirm().EnableWindow(FALSE);
    cmdreply::HideIfShown(GetDlgConfirmTip());
    if (bVip) {
        // With VIP active the question goes out as a confirm request with an empty text, so its
        // content comes from the kind 100070 and the two values stored here. Without VIP the
        // training window opens, as in the branch above.
        CMyData data;
        data["targetIDCFM"].SetInt(static_cast<int>(dwData));
        data["uTypeCFM"].SetInt(22);
        cmdreply::PostConfirmRequest(data, "", 100070);
        return;
    }
    GetDlgAltEcoTraining().Open(static_cast<int>(dwData));
}

// The item's name in the typed box; the data is the item's id.
void OnItemNameBox(CMyShellDlg&, DWORD dwData) {
    CItem* pItem = g_objHero.FindItem(dwData, 1);
    char szText[255] = "";
    // An item that is not found gives an empty name and the box still opens. OnItemNoticeBox, in
    // contrast, shows nothing without its item.
    cmdreply::Format(szText, sizeof szText, 143300, {pItem ? pItem->GetName() : ""});
    cmdreply::ShowTypedBox(312, szText);
}

void OnBoothSalesRefresh(CMyShellDlg&, DWORD) { GetDlgBoothSalesRecord().Refill(); }
void OnBoothSalesButtons(CMyShellDlg&, DWORD) { GetDlgBoothSalesRecord().RefreshViews(); }

void OnPartnerQuestion(CMyShellDlg&, DWORD) {
    const char* pszName = g_objHero.GetPartnerName();
    if (!pszName || !pszName[0]) return;
    // The partner is noted before the question is asked. The manager is optional here: without it
    // the question is still shown.
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->NotePartner(pszName, 0);
    ShowConfirmBox(514, GameText(143400), 0);
}

void OnBattlePowerDetail(CMyShellDlg&, DWORD) { GetDlgMain().ShowBattlePowerDetail(TRUE, 0); }
void OnBattlePowerOther(CMyShellDlg&, DWORD) { GetDlgMain().ShowBattlePowerOther(TRUE, 0); }

void OnFusionResult(CMyShellDlg&, DWORD dwData) {
    IGameUI* pUI = GetGameUI();
    // The creature is updated for every result code, before the window is dealt with. The switch
    // below only adds a message, and for code 1 also hides the window.
    if (pUI) pUI->BoostCreature(static_cast<int>(dwData), pUI->GetWordA());
    CDlgBestionStarRaise& result = GetDlgBestionStarRaise();
    switch (dwData) {
    case 1:
        PostCmd(1197, 143455);
        result.ShowWindow(SW_HIDE);
        break;
    case 2: PostCmd(1197, 143466); break;
    default: break;
    }
    // Runs for every code, including those the switch skips, so that the window may send its next
    // request after any answer.
    result.AllowRequest();
}

// 1635: the rebirth ranking's raise button; the window shows as the panel of
// slot 1 before it takes the creature.
void OnFusionShow(CMyShellDlg&, DWORD dwData) {
    CDlgBestionStarRaise& raise = GetDlgBestionStarRaise();
    if (!raise.IsWindowVisible()) {
        GetDlgMain().ClosePanel(2);
        GetDlgMain().SetPanelKind(1, 98);
        raise.ShowWindow(SW_SHOW);
    }
    // The creature is set even when the window was already open, so pressing the button for
    // another creature changes the one shown.
    raise.SetItem(dwData);
}
void OnTypedNotice317(CMyShellDlg&, DWORD dwData) { cmdreply::ShowTypedBox(317, GameText(dwData)); }

// The hero is back in the world.
void OnBackInWorld(CMyShellDlg& dlg, DWORD) {
    CHero& hero = g_objHero;
    // The extra button and the title are enabled only for a hero whose name passes this test. They
    // are not disabled here for others.
    if (CGameUtilMgr::IsGmOrPm(hero.GetName())) {
        dlg.EnableCtrlButton(2400, TRUE);
        dlg.GetGmTitle().EnableWindow(TRUE);
    }
    hero.SetWaitState(0);
    // If functions were hidden before, 4233 is posted to run OnHideForScript. It hides the scene
    // again and keeps it hidden only if trigger 1802 can run.
    if (hero.GetFunctionHideState()) PostCmd(4233, 0);
    hero.DelFlag(1);
    GetDlgServiceHelpLogin().ClearFirstFlag();
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->OnEnterWorld();
    GetDlgBestionBar().StartReviveGlow();
    LoadTrackedTasks();
    // The displayed experience starts equal to the real one, so that entering the world does not
    // look like a gain.
    hero.SetShownExp(hero.GetExp());
    hero.m_bHelpFlag = TRUE;
    hero.SetHelpTip(0, 0, 0, 1);
    hero.SetHelpTipState(1);
    CAutoRunSerial* pRoute = GetAutoRunSerial();
    // A cross-map route does not outlast entering the world. It is ended if it was running, and
    // Reset further down clears it in either case.
    if (pRoute->IsRunning()) pRoute->SetRunning(0);
    if (hero.GetToggleState()) hero.ShowRoleEffect("bless");
    pRoute->Reset();
}

void OnBookRefresh(CMyShellDlg&, DWORD) { GetDlgBestionBook().BuildList(); }

// The board queue and its detail ask for their page again.
void OnPigeonAdvance(CMyShellDlg&, DWORD) {
    GetDlgPigeonQueue(2).RequeryTab();
    GetDlgPigeonQueue(3).RequeryTab();
}
void OnPlayerInfoClear(CMyShellDlg&, DWORD) { GetPlayerInfoHelper()->Clear(); }
void OnBestionView(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionView(g_objHero.GetInteractRoleId(), 90); }

void OnBestionTransform(CMyShellDlg&, DWORD) {
    GetDlgMain().SetPanelKind(0, 146);
    GetDlgBestionTransform().ShowWindow(SW_SHOW);
    GetDlgBestionTransform().Refresh();
}

void OnStarRank(CMyShellDlg&, DWORD) {
    CDlgBestionStarRank& rank = GetDlgBestionStarRank();
    if (!rank.IsWindowVisible()) {
        // The ranking occupies slots 0 and 2, so both are closed and then marked with kind 147.
        // This is skipped when the window is already up, and only the page is renewed.
        GetDlgMain().ClosePanel(0);
        GetDlgMain().ClosePanel(2);
        GetDlgMain().SetPanelKind(2, 147);
        GetDlgMain().SetPanelKind(0, 147);
        rank.ShowWindow(SW_SHOW);
    }
    // The page count comes from the syndicate manager and is set before Refresh, so that the list
    // is drawn with the new count.
    rank.m_nPageCount = static_cast<int>(Syndicate().GetRankListValue());
    rank.Refresh();
}

void OnBestionSelectRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgBestionSelect().IsWindowVisible()) GetDlgBestionSelect().RefreshList();
}
void OnRankPage(CMyShellDlg&, DWORD) {
    // Four commands, 1806 to 1809, end here. The two windows are tested separately, so either,
    // both or neither may be refreshed.
    if (GetDlgSyndicate().IsRankPageShown()) GetDlgSyndicate().RefreshRankPage(0);
    // The alliance lists changed: the main panel's alliance window shows them again.
    if (GetDlgCorpsAlliance().IsWindowVisible()) GetDlgCorpsAlliance().Fill(0);
}
void OnPointsOverview(CMyShellDlg&, DWORD) {
    // The overview is opened again in its present mode, and only when both it and the castle scene
    // are visible, so the command never brings it up by itself.
    if (GetDlgCastleScene().IsWindowVisible() && GetDlgPointsOverview().IsWindowVisible())
        GetDlgPointsOverview().Open(GetDlgPointsOverview().GetMode());
}
void OnItemNoticeBox(CMyShellDlg&, DWORD dwData) {
    CItem* pItem = g_objHero.FindItem(dwData, 1);
    if (!pItem) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160312, {pItem->GetName()});
    ShowMsgBox(szText);
}
void OnCorpsPostApply(CMyShellDlg&, DWORD) {
    // The card is filled only if it is what the corps post window last asked for; with another
    // kind pending the command does nothing.
    if (GetDlgCorpsPost().GetPendingKind() == CDlgCorpsPost::REQUEST_CARD) GetDlgCorpsPost().FillMemberCard();
}
void OnBestionDataOfRole(CMyShellDlg&, DWORD) {
    const OBJID idRole = g_objHero.GetInteractRoleId();
    // The id is put back unchanged; the call is made for its second argument.
    g_objHero.SetInteractRoleId(idRole, 1);
    GetDlgMain().OpenBestionData(idRole, TRUE);
}
void OnBookLevelBox(CMyShellDlg&, DWORD dwData) {
    CDlgBestionBook& book = GetDlgBestionBook();
    char szText[256] = "";
    // Up to 100 the data is itself the number shown. Above that the hero's own level is shown with
    // another text: 40 prints 40, while 101 prints the hero's level. The book's pending name goes
    // into both texts.
    if (static_cast<int>(dwData) > 100)
        cmdreply::Format(szText, sizeof szText, 146084, {g_objHero.GetLevel(), book.GetPendingName()});
    else
        cmdreply::Format(szText, sizeof szText, 160372, {static_cast<int>(dwData), book.GetPendingName()});
    ShowMsgBox(szText);
    // The list is rebuilt after either message.
    book.BuildList();
}
void OnBestionMainRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgBestionMain().IsWindowVisible()) GetDlgBestionMain().RefreshList();
}

// The date value D of yyyymmddhh.
void SplitDate(DWORD dwDate, int& nYear, int& nMonth, int& nDay) {
    // The digits are cut out by division and remainder. 1234051817 gives year 1234, then 51817 /
    // 10000 = month 5, then 1817 / 100 = day 18. The last two digits, the hour, are dropped.
    nYear = static_cast<int>(dwDate / 1000000);
    nMonth = static_cast<int>(dwDate % 1000000 / 10000);
    nDay = static_cast<int>(dwDate % 10000 / 100);
}

void OnRankDateNotice(CMyShellDlg&, DWORD) {
    CSyndicateManager& syn = Syndicate();
    const int nMode = GetDlgSyndicate().GetMode();
    // The notice is meant for a hero of rank 1000 with the syndicate window in mode 3 or 4. The
    // mode also picks the text and the box: 3 leads to box 436, 4 to box 437.
    if ((nMode != 3 && nMode != 4) || syn.GetRank() != 1000) return;
    const DWORD idMember = GetDlgSyndicate().GetKeptMemberId();
    int nYear = 0, nMonth = 0, nDay = 0;
    SplitDate(syn.GetDateValue(), nYear, nMonth, nDay);
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(idMember);
    if (nMode == 3) {
        // Mode 3 accepts only a member of the syndicate's list, because its text needs the price
        // of that member's rank. Mode 4 has no price and can also find the person elsewhere.
        if (!pMember) return;
        const char* pszRank = QueryRankName(pMember->usRank, syn.GetSynType());
        char szText[256] = "";
        cmdreply::Format(szText, sizeof szText, 160410,
                         {pszRank ? pszRank : "", pMember->szName, nYear, nMonth, nDay,
                          syn.GetSpecialRankPrice(pMember->usRank)});
        ShowConfirmBox(436, szText, 0);
        return;
    }
    const char* pszName = pMember ? pMember->szName : nullptr;
    int nRank = pMember ? pMember->usRank : 0;
    // Someone missing from the member list is looked up among the retainers, whose rank is in
    // nValue1. If neither list knows the id, no question is asked; past this block the name is set
    // on both paths.
    if (!pMember) {
        IGameUI* pUI = GetGameUI();
        const RETAINER_INFO* pRetainer = pUI ? pUI->FindRetainer(idMember) : nullptr;
        if (!pRetainer) return;
        pszName = pRetainer->szName;
        nRank = pRetainer->nValue1;
    }
    const char* pszRank = QueryRankName(nRank, syn.GetSynType());
    char szText[128] = "";
    cmdreply::Format(szText, sizeof szText, 160412, {pszRank ? pszRank : "", pszName, nYear, nMonth, nDay});
    ShowConfirmBox(437, szText, 0);
}

void OnAppointDateNotice(CMyShellDlg&, DWORD) {
    CSyndicateManager& syn = Syndicate();
    // The member comes from the appointment window's choice, not from the syndicate window as in
    // OnRankDateNotice. The box is 436 in both, so their answers run the same command.
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(GetDlgCorpsAppoint().GetChosenMemberId());
    if (!pMember) return;
    const char* pszRank = QueryRankName(pMember->usRank, syn.GetSynType());
    // A rank without a name ends the handler here, while OnRankDateNotice puts an empty string in
    // its place.
    if (!pszRank) return;
    int nYear = 0, nMonth = 0, nDay = 0;
    SplitDate(syn.GetDateValue(), nYear, nMonth, nDay);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160425,
                     {pMember->szName, pszRank, nYear, nMonth, nDay, syn.GetSpecialRankText()});
    ShowConfirmBox(436, szText, 0);
}

void OnEvolveRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgBestionMain().IsWindowEnabled()) GetDlgBestionMain().UpdateEvolveAllButton();
}

// 1820: a ranking page of the visited corps arrived. A shown window takes
// the page (hiding it here would close the window on every page turn; 677
// is the toggle).
void OnMemberInfoToggle(CMyShellDlg&, DWORD) { ShowMemberInfoPage(GetDlgPointsOverview().m_nValue, 1); }

void OnMessageBox160489(CMyShellDlg&, DWORD) { ShowMsgBox(GameText(160489)); }
void OnMessageBox160513(CMyShellDlg&, DWORD) { ShowMsgBox(GameText(160513)); }

void OnSecurityTip(CMyShellDlg&, DWORD) {
    CDlgAccountSecurityTip& tip = GetDlgAccountSecurityTip();
    // Slot 0 is cleared and marked with kind 168 only when the window has to be opened. A visible
    // one keeps its place and is just refreshed.
    if (!tip.IsWindowVisible()) {
        GetDlgMain().ClosePanel(0);
        GetDlgMain().SetPanelKind(0, 168);
        tip.ShowWindow(SW_SHOW);
    }
    tip.Refresh();
}

// The answers run the upgrade handlers below: 491 is OnUpgradeConfirmed and 492 is
// OnUpgradeDeclined.
void OnCardRemovalQuestion(CMyShellDlg&, DWORD) { ShowConfirmBox(491, GameText(160534), 0, 492); }

void OnUpgradeOffer(CMyShellDlg&, DWORD) {
    cmdreply::ShowIfHidden(GetDlgBuyUpgradeOffer());
    GetDlgBuyUpgradeOffer().Open(0);
}

// 490: the upgrade with the pearls it needs, else the offer to buy the missing ones.
void OnUpgradeAsked(CMyShellDlg&, DWORD) {
    CDlgBuyUpgradeOffer& offer = GetDlgBuyUpgradeOffer();
    int nMissing = 0;
    // CountDragonPearls returns true when the pearls suffice and otherwise leaves the number still
    // needed in nMissing. With enough pearls the request goes out at once and no window appears.
    if (offer.CountDragonPearls(nMissing)) {
        g_objHero.RequestItem113();
        return;
    }
    offer.ShowWindow(SW_SHOW);
    // The number to buy is set before Open(1). OnUpgradeOffer opens the same window with 0 and
    // gives no number.
    offer.SetBuyCount(nMissing);
    offer.Open(1);
}

// 491: the upgrade after the pearls were bought.
void OnUpgradeConfirmed(CMyShellDlg&, DWORD) {
    int nMissing = 0;
    // The pearls are counted again instead of relying on the purchase. If they still fall short
    // there is only a red line, not a second offer, so the player is not led round in a circle.
    if (GetDlgBuyUpgradeOffer().CountDragonPearls(nMissing))
        g_objHero.RequestItem113();
    else
        RedLine(160538);
}

void OnUpgradeDeclined(CMyShellDlg&, DWORD) { ShowMsgBox(GameText(160536)); }
void OnUpgradeOfferHide(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgBuyUpgradeOffer()); }

void OnRetainerRefresh(CMyShellDlg&, DWORD) {
    CDlgPostHolderList& retainers = GetDlgPostHolderList();
    // The list is refilled for the rank it already shows. The dismiss list is tested on its own,
    // since it can be open without the other.
    if (retainers.IsWindowVisible()) retainers.Fill(retainers.GetRank());
    if (GetDlgMemberDismissList().IsWindowVisible()) GetDlgMemberDismissList().Refresh();
}

void OnTotemPostToggle(CMyShellDlg&, DWORD) {
    CDlgCorpsTotemPost& post = GetDlgCorpsTotemPost();
    if (post.IsWindowVisible()) {
        post.ShowWindow(SW_HIDE);
        return;
    }
    GetDlgMain().ClosePanel(1);
    post.ShowWindow(SW_SHOW);
}

void OnJobInfo(CMyShellDlg&, DWORD) {
    // With no job window open the next waiting notice is fetched. With one open its content is
    // left alone and only the next button is updated, so a notice is not replaced while the player
    // reads it.
    if (!GetDlgSynJobInfo().IsWindowVisible())
        GetCorpsManager()->PostNextNotice();
    else
        GetDlgSynJobInfo().UpdateNextButton();
}
void OnAssistantsRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgAssistants().IsWindowVisible()) GetDlgAssistants().Fill();
}
void OnJobInfoClose(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgSynJobInfo()); }

// The castle scene opens over every panel.
void OnCastleScene(CMyShellDlg&, DWORD dwData) {
    // The castle scene and the totem hall exclude each other: each handler hides the other's
    // window before it opens its own.
    cmdreply::HideIfShown(GetDlgTotemHall());
    GetDlgMain().ClosePanel(0);
    GetDlgMain().ClosePanel(1);
    GetDlgMain().ClosePanel(2);
    GetDlgMain().SetPanelKind(0, 183);
    // Text 160679 serves as a setting: only the number 1 turns the transition on. The name of the
    // effect comes from text 160680, so both can be changed without touching the code.
    if (GameTextNumber(160679) == 1) {
        const char* pszEffect = GameText(160680);
        CGameEffectSet& effects = g_objHero.GetBodyEffect();
        // The test keeps a repeated command from adding the effect a second time while it is still
        // on the hero.
        if (!effects.Test(pszEffect)) effects.Add(pszEffect, 0, 0, 0, 0);
        // Set before the scene is shown and opened, so that it already knows a transition is under
        // way.
        GetDlgCastleScene().SetTransitionPending(TRUE);
    }
    GetDlgCastleScene().ShowWindow(SW_SHOW);
    GetDlgCastleScene().Open(0, static_cast<int>(dwData));
}

void OnTotemHall(CMyShellDlg&, DWORD dwData) {
    cmdreply::HideIfShown(GetDlgCastleScene());
    GetDlgMain().ClosePanel(0);
    GetDlgMain().ClosePanel(1);
    GetDlgMain().ClosePanel(2);
    GetDlgTotemHall().ShowWindow(SW_SHOW);
    GetDlgTotemHall().Open(static_cast<int>(dwData));
}

void OnRoseRank(CMyShellDlg&, DWORD dwData) {
    CDlgRoseRank& rank = GetDlgRoseRank();
    if (!rank.IsWindowVisible()) {
        GetDlgMain().ClosePanel(2);
        GetDlgMain().SetPanelKind(2, 191);
        rank.ShowWindow(SW_SHOW);
    }
    // Data 1000 chooses the red view and 2000 the white one. Any other value opens the window if
    // needed but leaves its content as it is.
    if (dwData == 1000) rank.Refresh(CDlgRoseRank::VIEW_RED);
    if (dwData == 2000) rank.Refresh(CDlgRoseRank::VIEW_WHITE);
}

void OnCastleTexts(CMyShellDlg&, DWORD) {
    // The same texts appear in up to three places, and each is renewed only while it is on screen.
    // RunCastleTextsRefresh calls this handler too, so a change here affects both commands.
    if (GetDlgCastleScene().IsWindowVisible()) GetDlgCastleScene().RefreshBillboard();
    if (GetDlgSynAnnouncement().IsWindowVisible()) GetDlgSynAnnouncement().Refresh();
    if (GetDlgSyndicate().IsInfoPageShown()) GetDlgSyndicate().RefreshInfoPage(0);
}

void OnCorpsRankList(CMyShellDlg&, DWORD dwData) {
    CDlgCorpsRankList& list = GetDlgCorpsRankList();
    if (!list.IsWindowVisible()) {
        GetDlgMain().ClosePanel(2);
        GetDlgMain().SetPanelKind(2, 190);
        list.ShowWindow(SW_SHOW);
    }
    // Runs for an open window as well, so the command also serves to switch the list to another
    // value of the data.
    list.Refresh(static_cast<int>(dwData));
}

// 3940 (from the chat bar): the customer-service help, unless the player
// switched it off for today; 3943 (from the help's check box): that choice.
void OnServiceHelpOffer(CMyShellDlg&, DWORD) {
    CDlgServiceHelp& help = GetDlgServiceHelp();
    // The player's choice for today is asked first; a window already on screen is not shown again.
    if (GetDlgMain().ShouldPopToday() && !help.IsWindowVisible()) help.ShowWindow(SW_SHOW);
}
void OnServiceHelpNotToday(CMyShellDlg&, DWORD dwData) { GetDlgMain().SetNotPopToday(dwData != 0); }

// 505 (from the syndicate window, data the list mode): the member dismiss
// list takes the panel's third slot.
void OnMemberDismissList(CMyShellDlg&, DWORD dwData) {
    CDlgMemberDismissList& list = GetDlgMemberDismissList();
    if (!list.IsWindowVisible()) {
        GetDlgMain().ClosePanel(1);
        GetDlgMain().SetPanelKind(2, 171);
        list.ShowWindow(SW_SHOW);
    }
    // The mode is set before Refresh, which builds the list for it, and also when the window was
    // already open.
    list.SetMode(static_cast<int>(dwData));
    list.Refresh();
}

// 688 (the card-history button): the card list takes the third slot and
// shows the current cards.
void OnCardList(CMyShellDlg&, DWORD) {
    CDlgCardList& list = GetDlgCardList();
    if (!list.IsWindowVisible()) {
        GetDlgMain().ClosePanel(1);
        GetDlgMain().SetPanelKind(2, 228);
        list.ShowWindow(SW_SHOW);
    }
    list.Refresh();
}

// 169 (the chat bar's emote button with 0, or a screen position with x in
// the high word): the emote picker. Pressed again from the same opener it
// closes; at a position it stands there.
void OnEmotePicker(CMyShellDlg& dlg, DWORD dwData) {
    CDlgEmoteSelect& picker = GetDlgEmoteSelect();
    // Read as a signed number: 0 stands for the chat bar's button and a positive value for a
    // position. x 300 and y 200 arrive as 300 * 65536 + 200 = 19661000.
    const int nData = static_cast<int>(dwData);
    // Closes the picker only if the opener matches the mode it was opened in. If the other opener
    // is used, the code goes on and moves the open picker to its new place and mode.
    if (picker.IsWindowVisible() && ((nData == 0 && picker.GetMode() == CDlgEmoteSelect::MODE_CHAT_BAR) ||
                                     (nData > 0 && picker.GetMode() == CDlgEmoteSelect::MODE_AT_POSITION))) {
        picker.ShowWindow(SW_HIDE);
        return;
    }
    cmdreply::HideIfShown(GetDlgItemBag());
    cmdreply::HideIfShown(picker.m_dlgPageBar);
    // The default place is set first for both openers. For a position it is then overridden by
    // MoveToPackedPoint.
    picker.DefaultMove();
    picker.ShowWindow(SW_SHOW);
    if (nData > 0) {
        cmdreply::MoveToPackedPoint(picker, dlg, dwData);
        // The mode is recorded on every opening because the next press compares against it to
        // decide between closing and moving.
        picker.SetMode(CDlgEmoteSelect::MODE_AT_POSITION);
    } else {
        picker.SetMode(CDlgEmoteSelect::MODE_CHAT_BAR);
        picker.ShowWindow(SW_SHOW);
    }
}

}  // namespace

void RegisterPanelCommandBodies(CCommandTable& table) {
    // The single calls cover the stages other than CMD_STAGE_WINDOWPROC; that stage takes its
    // bodies from the table below. A body is set under a stage and an id together, so a new
    // command needs the stage its message really arrives in.
    table.SetBody(CMD_STAGE_MYMESSAGE, 169, OnEmotePicker);
    table.SetBody(CMD_STAGE_MYMESSAGE, 473, [](CMyShellDlg&, DWORD) { GetDlgMain().OpenOptions(); });
    table.SetBody(CMD_STAGE_MYMESSAGE, 452, OnCoatChosen);
    table.SetBody(CMD_STAGE_MYMESSAGE, 453, OnCoatConfirm);
    table.SetBody(CMD_STAGE_MYMESSAGE, 505, OnMemberDismissList);
    // 920 (a prize of the prize draw, data its index): the award tip.
    table.SetBody(CMD_STAGE_MYMESSAGE, 920, [](CMyShellDlg&, DWORD dwData) {
        // The text is set before the tip shows, so it does not appear with the text of an earlier
        // prize.
        GetDlgAwardTip().SetText(static_cast<int>(dwData));
        GetDlgAwardTip().ShowWindow(SW_SHOW);
    });
    // 832 (the chat bar's help button) runs the body of 125.
    table.SetBody(CMD_STAGE_MYMESSAGE, 832, [](CMyShellDlg& dlg, DWORD) { dlg.TogglePinnedInfo(); });
    table.SetBody(CMD_STAGE_MYMESSAGE2, 688, OnCardList);
    table.SetBody(CMD_STAGE_DISPATCH2, 3940, OnServiceHelpOffer);
    table.SetBody(CMD_STAGE_DISPATCH2, 3943, OnServiceHelpNotToday);
    struct Row {
        DWORD dwId;
        CommandBody pBody;
    };
    // A new command of the window procedure needs only a row here. 1436 and 1837 are entered with
    // NoCommandBody, which keeps them listed without a handler of this file, and 1806 to 1809
    // share OnRankPage.
    static const Row kRows[] = {
        {1426, OnQuizContest},          {1427, OnPathPanelClose},       {1428, OnContestResult},
        {1429, OnContestAnswer},        {1432, OnChangeCoat},
        {1433, OnTotemAutoRegister},    {1435, OnDonationRanks},        {1436, NoCommandBody},
        {1437, OnHatchResult},          {1438, OnHatchItem},            {1440, OnShopOwnershipVisibility},
        {1441, OnRemoteBrowse},         {1442, OnBoothAdTitle},         {1444, OnQuizContestClose},
        {1465, OnContestQuestion},      {1466, OnContestData},          {1600, OnPartnerNotice},
        {1601, OnTwoAmountRequest},     {1602, OnBookEntryChanged},       {1603, OnTradeOfferQuestion},
        {1604, OnPkGameResult},         {1606, OnMonsterFaces},         {1607, OnAutoRunNotice},
        {1608, OnXpBarButtons},         {1609, OnXpBarRevive},          {1610, OnAppointQuestion},
        {1611, OnPendingNameQuestion},  {1612, OnPendingRankQuestion},  {1613, OnCorpsPostRefresh},
        {1614, OnRepostAs174},          {1615, OnMemberInfo},           {1616, OnTotemRank},
        {1623, OnOkCancelPrompt},
        {1624, OnOkCancelPromptClose},  {1626, OnAuctionMoney},
        {1627, OnAltCharacters},        {1628, OnItemNameBox},          {1630, OnBoothSalesRefresh},    {1631, OnPartnerQuestion},      {1632, OnBattlePowerDetail},
        {1633, OnBattlePowerOther},     {1634, OnFusionResult},         {1635, OnFusionShow},
        {1636, OnBoothSalesButtons},    {1637, OnTypedNotice317},       {1643, OnBackInWorld},
        {1650, OnBookRefresh},          {1800, OnPigeonAdvance},        {1801, OnPlayerInfoClear},
        {1802, OnBestionView},          {1803, OnBestionTransform},     {1804, OnStarRank},
        {1805, OnBestionSelectRefresh}, {1806, OnRankPage},             {1807, OnRankPage},
        {1808, OnRankPage},             {1809, OnRankPage},             {1810, OnPointsOverview},
        {1811, OnItemNoticeBox},        {1812, OnCorpsPostApply},       {1813, OnBestionDataOfRole},
        {1814, OnBookLevelBox},         {1815, OnBestionMainRefresh},   {1816, OnRankDateNotice},
        {1817, OnAppointDateNotice},    {1819, OnEvolveRefresh},
        {1820, OnMemberInfoToggle},     {1821, OnMessageBox160489},     {1822, OnSecurityTip},
        {1823, OnMessageBox160513},     {1824, OnCardRemovalQuestion},  {1825, OnUpgradeOffer},
        {490, OnUpgradeAsked},          {491, OnUpgradeConfirmed},      {492, OnUpgradeDeclined},
        {493, OnUpgradeOfferHide},
        {1826, OnPendingRankQuestion2}, {1827, OnRetainerRefresh},      {1828, OnTotemPostToggle},
        {1831, OnJobInfo},              {1832, OnAssistantsRefresh},    {1833, OnJobInfoClose},
        {1834, OnCastleScene},          {1835, OnTotemHall},            {1836, OnRoseRank},
        {1837, NoCommandBody},          {1839, OnCastleTexts},          {1840, OnCorpsRankList},
    };
    for (const Row& row : kRows) table.SetBody(CMD_STAGE_WINDOWPROC, row.dwId, row.pBody);
}

// Command 1044 of the game events runs the same body as 1839.
void RunCastleTextsRefresh(CMyShellDlg& dlg, DWORD dwData) { OnCastleTexts(dlg, dwData); }
