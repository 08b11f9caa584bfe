// The syndicate orders of the message handler between 384 and 554: the
// alliance and relation requests (384 to 393), members, ranks, appointments
// and their questions (396 to 402, 423, 435 to 442, 494 to 499, 506, 509),
// the donations (391), the totem fee questions (414, 415, 420, 543), the
// naming of a syndicate (466 to 468), the job notices (502, 504), the points
// value kept (462, 471), the organisation windows opened or put away (460,
// 461, 469, 470, 472, 483, 489, 500, 501, 503, 507, 508, 522, 539, 540, 544,
// 547, 548, 554).
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "social/CorpsManager.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "ui/character/DlgPointsOverview.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMemberDismissList.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/trade/DlgSynAnnouncement.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "views/BattlePowerManager.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

constexpr int kLeaderRank = 1000;

CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }

// The title of a rank for the hero's syndicate type, null when none.
const char* RankTitle(int nRank) { return QueryRankName(nRank, Syn().GetSynType()); }

std::string MemberName(DWORD idMember) {
    const CSyndicateManager::SynMemberInfo* pMember = Syn().GetMember(idMember);
    return pMember ? std::string(pMember->szName, strnlen(pMember->szName, sizeof pMember->szName)) : std::string();
}

// The name of a retainer record of the syndicate's lists (empty when none).
std::string RetainerName(DWORD idRetainer) {
    IGameUI* pUI = GetGameUI();
    const RETAINER_INFO* pRetainer = pUI ? pUI->FindRetainer(idRetainer) : nullptr;
    return pRetainer ? std::string(pRetainer->szName, strnlen(pRetainer->szName, sizeof pRetainer->szName))
                     : std::string();
}

// The confirm box's name field: the name a question was typed into.
std::string ConfirmName() { return GetDlgConfirm().NameEdit().GetWindowTextString(); }

void OnAllianceQuestion(CMyShellDlg&, DWORD) {
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160252, {ConfirmName().c_str()});
    ShowConfirmBox(385, szText, 0);
}

void ShowSyndicatePage() {
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    syndicate.ShowWindow(SW_SHOW);
    syndicate.SwitchTab(CDlgSyndicate::TAB_DIPLOMACY);
    syndicate.ShowTab(0);
}

void OnAllianceRequest(CMyShellDlg&, DWORD) {
    Syn().SendSynAction24(ConfirmName().c_str());
    ShowSyndicatePage();
}

// 386: the pick mode of a syndicate to ally with, unless the hero is busy or
// five requests wait already.
void OnAlliancePick(CMyShellDlg& dlg, DWORD) {
    CHero& hero = g_objHero;
    if (hero.TestStatusBit(65) || hero.TestStatusBit(66)) return cmdreply::SystemLine(160253);
    if (Syn().GetKeyedRecordAmount() >= 5) return ShowMsgBox(GameText(160254));
    dlg.SetOperateMode(27);
    cmdreply::SystemLine(160262);
}

CPlayer* PlayerInView(DWORD idRole) {
    CGameMap* pMap = GetGameMap();
    return pMap && idRole ? pMap->GetPlayerSet()->GetPlayer(idRole, FALSE) : nullptr;
}

void OnInviteRole(CMyShellDlg&, DWORD idRole) {
    if (PlayerInView(idRole)) Syn().SendSynAction22(idRole);
}

void OnAllyWithRole(CMyShellDlg& dlg, DWORD idRole) {
    CPlayer* pPlayer = PlayerInView(idRole);
    CSyndicateManager* pTheirs = pPlayer ? pPlayer->GetSynMgr() : nullptr;
    const char* pszName = pTheirs ? pTheirs->GetSynName() : nullptr;
    if (!pszName || !pszName[0]) return;
    Syn().SendSynAction24(pszName);
    cmdreply::PostToSelf(542, 0);
    dlg.SetOperateMode(0);
    ShowSyndicatePage();
}

std::string SelectedSynName() { return GetDlgSyndicate().m_strSelectedSynName; }

void OnRelationQuestion(CMyShellDlg&, DWORD dwData) {
    if (dwData > 1) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, dwData == 0 ? 160268 : 160269, {SelectedSynName().c_str()});
    ShowConfirmBox(390, szText, static_cast<int>(dwData));
}

void OnRelationAnswer(CMyShellDlg&, DWORD dwData) {
    const std::string strName = SelectedSynName();
    if (dwData == 0) Syn().SendSynAction23(strName.c_str());
    else if (dwData == 1) Syn().SendSynAction25(strName.c_str());
}

// 391: the donation window (0), money (2) or the third balance (1) given to
// the syndicate within the funds' limits.
void OnDonation(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    CSyndicateManager& syn = Syn();
    CDlgCorpsMoneyInput& input = GetDlgCorpsMoneyInput();
    constexpr unsigned long long kFirstFundLimit = 2147483647ull, kSecondFundLimit = 100000000000ull;
    if (dwData == 0) {
        cmdreply::HideIfShown(input);
        if (!input.IsWindowVisible()) {
            input.ShowWindow(SW_SHOW);
            input.Prepare();
        }
        return;
    }
    if (dwData == 2) {
        const unsigned long long u64Amount = input.m_u64Money;
        if (u64Amount > hero.GetMoney()) return;
        const unsigned long long u64Fund = syn.GetFund1();
        if (u64Fund >= kFirstFundLimit) return cmdreply::SystemText(GameText(170012));
        if (u64Fund + u64Amount > kFirstFundLimit) return cmdreply::SystemText(GameText(170013));
        syn.DonateMoney(static_cast<DWORD>(u64Amount));
        return;
    }
    if (dwData != 1) return;
    const unsigned long long u64Amount = input.m_u64Second;
    const bool bLarge = syn.GetScaleValue() >= 300000;
    if (u64Amount < (bLarge ? 500u : 50u)) return ShowMsgBox(GameText(bLarge ? 340108 : 160292));
    if (u64Amount > hero.m_dwMoney3) return;
    const unsigned long long u64Fund = syn.GetFund();
    if (u64Fund >= kSecondFundLimit) return cmdreply::SystemText(GameText(160305));
    if (u64Fund + u64Amount > kSecondFundLimit) return cmdreply::SystemText(GameText(160306));
    syn.DonateAmount(static_cast<DWORD>(u64Amount));
}

template <int nKind>
void OnRelationRequest(CMyShellDlg&, DWORD) {
    Syn().RequestRelation(nKind);
}

// 396 and 498 send the appointment the syndicate manager's checks kept.
void OnAppointSelected(CMyShellDlg&, DWORD) {
    CSyndicateManager& syn = Syn();
    syn.SendAppointment(syn.GetPendingMemberId(), syn.GetPendingRank());
}

void OnDismissPending(CMyShellDlg&, DWORD) {
    Syn().SendSynAction124(0, "");
    CDlgMemberDismissList& list = GetDlgMemberDismissList();
    if (!list.IsWindowVisible()) return;
    Syn().QuerySynMembers();
    list.ShowWindow(SW_HIDE);
}

void OnDismissSecondName(CMyShellDlg&, DWORD) { Syn().SendSynAction124(GetDlgSyndicate().m_idKeptMember, ""); }

// 399: the rank questions: a member raised to 990 (1), the pending name (2)
// and the battle power a rank needs (3, 4).
void OnRankQuestion(CMyShellDlg&, DWORD dwData) {
    CSyndicateManager& syn = Syn();
    char szText[256] = "";
    if (dwData == 1) {
        const char* pszTitle = RankTitle(990);
        // A deputy chosen in the post holders list may be missing from the
        // member list: the holders' record names it then.
        const DWORD idKept = GetDlgSyndicate().GetKeptMemberId();
        std::string strName = MemberName(idKept);
        if (strName.empty()) strName = RetainerName(idKept);
        cmdreply::Format(szText, 255, 143168, {strName.c_str(), pszTitle ? pszTitle : "unknow"});
        return ShowConfirmBox(401, szText, 0);
    }
    if (dwData == 2) {
        const char* pszPending = syn.GetPendingName();
        if (!pszPending || !pszPending[0]) return;
        cmdreply::Format(szText, sizeof szText, 143169, {pszPending});
        return ShowConfirmBox(397, szText, 0);
    }
    if (dwData != 3 && dwData != 4) return;
    CPetTotemManager* pTotem = GetPetTotemManager();
    const int nPower = GetBattlePowerManager()->GetTotalPower();
    const int nOwn = pTotem->GetRankPower(syn.GetRank());
    const int nNeed = nPower - nOwn + pTotem->GetRankPower(200);
    if (dwData == 3) {
        const char* pszRank = syn.GetRankName();
        cmdreply::Format(szText, sizeof szText, 160705, {nPower, pszRank ? pszRank : "", nNeed});
        return ShowConfirmBox(402, szText, 0);
    }
    cmdreply::Format(szText, sizeof szText, 161393, {nPower, nOwn, nNeed});
    ShowConfirmBox(506, szText, 0);
}

void OnRankSwitch(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) Syn().SendSynAction123();
    else Syn().SendSynAction122();
}

void OnDismissChosen(CMyShellDlg&, DWORD) { Syn().SendSynAction124(0, MemberName(GetDlgSyndicate().GetKeptMemberId()).c_str()); }
void OnAction126(CMyShellDlg&, DWORD) { Syn().SendSynAction126(); }

void OnTotemFeeQuestion(CMyShellDlg&, DWORD dwTotem) {
    CPetTotemManager* pTotem = GetPetTotemManager();
    char szText[128] = "";
    cmdreply::Format(szText, sizeof szText, 129328, {pTotem->GetTotemState(), pTotem->GetTotemFee() / 10000});
    ShowConfirmBox(415, szText, static_cast<int>(dwTotem));
}

void OnTotemFeePaid(CMyShellDlg&, DWORD dwTotem) {
    CPetTotemManager* pTotem = GetPetTotemManager();
    pTotem->SendAction9842(static_cast<int>(dwTotem));
    CDlgTotemHall& hall = GetDlgTotemHall();
    pTotem->SendAction9839(hall.GetType());
    if (!hall.IsWindowVisible()) return;
    hall.MarkLevelUp(dwTotem);
    hall.m_bLevelChanged = TRUE;
}

void OnTotemRankQuestion(CMyShellDlg&, DWORD) { ShowConfirmBox(421, GameText(129286), 0); }

void OnNamedMemberRequest(CMyShellDlg&, DWORD idMember) {
    const std::string strName = MemberName(idMember);
    if (Syn().GetMember(idMember)) Syn().SendSynText116(1, strName.c_str());
}

// 436: the leader takes a special rank away from a member who can pay it.
void OnSpecialRankRemoval(CMyShellDlg&, DWORD) {
    CSyndicateManager& syn = Syn();
    if (syn.GetRank() != kLeaderRank) return;
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(GetDlgSyndicate().GetKeptMemberId());
    if (!pMember) return;
    const int nPrice = syn.GetSpecialRankPrice(pMember->usRank);
    if (g_objHero.GetMoney() < static_cast<DWORD>(nPrice)) return ShowMsgBox(GameText(160411));
    syn.SendSynAction136(pMember->idMember);
}

// 437: the leader dismisses the kept member, a member or else a retainer.
void OnLeaderDismiss(CMyShellDlg&, DWORD) {
    CSyndicateManager& syn = Syn();
    if (syn.GetRank() != kLeaderRank) return;
    const DWORD idKept = GetDlgSyndicate().GetKeptMemberId();
    const std::string strName = syn.GetMember(idKept) ? MemberName(idKept) : RetainerName(idKept);
    if (!strName.empty()) syn.SendSynAction124(0, strName.c_str());
}

void OnMessage160409(CMyShellDlg&, DWORD) { ShowMsgBox(GameText(160409)); }

// The appointment window in panel slots 0 and 2, filled.
CDlgCorpsAppoint& OpenAppointWindow() {
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(0);
    main.ClosePanel(1);
    main.SetPanelKind(0, 155);
    main.SetPanelKind(2, 155);
    CDlgCorpsAppoint& appoint = GetDlgCorpsAppoint();
    cmdreply::ShowIfHidden(appoint);
    return appoint;
}

// 435: the appointment window opened for a member.
void OnAppointMember(CMyShellDlg&, DWORD idMember) {
    CDlgCorpsAppoint& appoint = OpenAppointWindow();
    appoint.m_idMember = idMember;
    appoint.Fill();
}

// 441: asks to move a member from the post held to the one chosen.
void OnDemotionQuestion(CMyShellDlg&, DWORD idMember) {
    const CSyndicateManager::SynMemberInfo* pMember = Syn().GetMember(idMember);
    if (!pMember) return;
    const char* pszHeld = RankTitle(pMember->usRank);
    const char* pszChosen = RankTitle(GetDlgCorpsAppoint().m_nChosenRank);
    if (!pszHeld || !pszChosen) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160426, {MemberName(idMember).c_str(), pszHeld, pszChosen});
    ShowConfirmBox(442, szText, 0);
}

void OnDemotionConfirmed(CMyShellDlg&, DWORD) {
    if (GetDlgCorpsAppoint().IsWindowVisible()) GetDlgCorpsAppoint().DoAppoint();
    else if (GetDlgAssistants().IsWindowVisible()) GetDlgAssistants().DoAppoint();
}

void OnContribution(CMyShellDlg&, DWORD dwValue) {
    CDlgCorpsContribution& contribution = GetDlgCorpsContribution();
    if (!contribution.IsWindowVisible()) {
        GetDlgMain().SetPanelKind(0, 165);
        contribution.ShowWindow(SW_SHOW);
    }
    contribution.ShowKind(static_cast<int>(dwValue));
}

// 461: the member information of the own corps for a contribution kind.
void OnMemberInfo(CMyShellDlg&, DWORD dwKind) {
    CDlgCorpsMemberInfo& info = GetDlgCorpsMemberInfo();
    if (!info.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        for (int nSlot = 0; nSlot < 3; ++nSlot) main.ClosePanel(nSlot);
        for (int nSlot = 0; nSlot < 3; ++nSlot) main.SetPanelKind(nSlot, 154);
        info.ShowWindow(SW_SHOW);
    }
    info.Fill(static_cast<int>(dwKind), 0);
}


void OnNamingQuestion(CMyShellDlg&, DWORD dwValue) {
    cmdreply::HideIfShown(GetDlgConfirm());
    ShowConfirmBox(467, GameText(160466), static_cast<int>(dwValue));
}

void OnPointsValue(CMyShellDlg&, DWORD dwValue) { GetDlgPointsOverview().m_nValue = static_cast<int>(dwValue); }

void OnPointsValueWhileAway(CMyShellDlg&, DWORD dwValue) {
    if (!GetDlgPointsOverview().IsWindowVisible()) GetDlgPointsOverview().m_nValue = static_cast<int>(dwValue);
}

// The naming sent for a name: the check, then string actions 110 and 133.
void SendSynNaming(const std::string& strName) {
    if (strName.empty()) return;
    CSyndicateManager& syn = Syn();
    syn.SendAction9848();
    syn.SendNameText(strName.c_str());
    syn.QueryViewedNotice(strName.c_str());
}

// 467: naming a syndicate costs the money of text 160467; with data the
// name chosen in the syndicate window goes at once, without it the confirm
// box asks for one (its answer posts 468).
void OnNamingPaid(CMyShellDlg&, DWORD dwData) {
    char szCost[256] = "";
    SafeStrCopy(szCost, sizeof szCost, GameText(160467));
    if (g_objHero.GetMoney() < static_cast<DWORD>(std::strtoul(szCost, nullptr, 10)))
        return ShowMsgBox(GameText(160468));
    cmdreply::HideIfShown(GetDlgCastleScene());
    cmdreply::HideIfShown(GetDlgCorpsFamily());
    cmdreply::HideIfShown(GetDlgSyndicate());
    if (dwData != 0) return SendSynNaming(SelectedSynName());
    CDlgConfirm& box = GetDlgConfirm();
    RECT rc{};
    box.GetParamRect(&rc);
    CKvEdit& name = box.NameEdit();
    name.ShowWindow(SW_SHOW);
    name.MoveWindow(rc.left - 20, rc.top - 40, rc.right - rc.left, rc.bottom - rc.top);
    cmdreply::HideIfShown(box.AmountEdit());
    name.SetBackGroundAni("PublicSashName");
    name.SetFocus();
    CMyData data;
    data["bEdtDataShowCFM"].SetInt(1);
    data["uTypeCFM"].SetInt(468);
    data["bMoveEditCFM"].SetInt(1);
    PostConfirmBox(data, "", 100016);
}

// 468: the name the confirm box's question took.
void OnNamingTyped(CMyShellDlg&, DWORD) { SendSynNaming(GetDlgConfirm().GetInputText()); }

void OnCastleLeaveQuestion(CMyShellDlg&, DWORD) { ShowConfirmBox(470, GameText(160488), 0); }

void OnCastleWindowsAway(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgCastleScene());
    cmdreply::HideIfShown(GetDlgTotemHall());
}

// 472: a private chat with the member the organisation lists chose; a later
// source replaces an earlier one.
void OnChatWithChosenMember(CMyShellDlg&, DWORD) {
    std::string strName;
    CDlgCorpsPost& post = GetDlgCorpsPost();
    CDlgCorpsMemberInfo& info = GetDlgCorpsMemberInfo();
    if (post.IsWindowVisible()) strName = post.GetSelectedName();
    else if (info.IsWindowVisible()) strName = info.GetSelectedName();
    CDlgSyndicate& syndicate = GetDlgSyndicate();
    if (syndicate.IsWindowVisible() && syndicate.GetCurTab() == 3) strName = MemberName(syndicate.GetKeptMemberId());
    else if (syndicate.IsWindowVisible() && syndicate.GetCurTab() == 4) strName = syndicate.m_strSecondListName;
    if (strName.empty()) return;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTarget(strName.c_str(), 5002);
    bar.SetInputFocused(TRUE);
}

void OnFamilyWindowFromSyndicate(CMyShellDlg&, DWORD) {
    if (!GetDlgCorpsFamily().IsWindowVisible()) GetDlgMain().OnBtnSyn();
}

void OnContributionAway(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgCorpsContribution()); }

void OnAssistants(CMyShellDlg&, DWORD idMember) {
    CDlgAssistants& assistants = GetDlgAssistants();
    if (!assistants.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        main.ClosePanel(0);
        main.ClosePanel(1);
        main.SetPanelKind(0, 169);
        main.SetPanelKind(2, 169);
        assistants.ShowWindow(SW_SHOW);
        assistants.m_idMember = idMember;
    }
    assistants.Fill();
}

// 495: the holders of a post listed.
void OnPostHolders(CMyShellDlg&, DWORD dwRank) {
    CDlgPostHolderList& holders = GetDlgPostHolderList();
    if (!holders.IsWindowVisible()) {
        GetDlgMain().ClosePanel(2);
        GetDlgMain().SetPanelKind(1, 170);
        holders.ShowWindow(SW_SHOW);
        // Over the window whose button asked for it.
        holders.BringWindowToTop();
    }
    holders.Fill(static_cast<int>(dwRank));
}

// 496: asks to dismiss a confidant (the post of rank 603).
// The confidants the post holders list shows are the syndicate's listed
// members; a retainer record of the bridge names one too.
void OnRetainerDismissQuestion(CMyShellDlg&, DWORD idRetainer) {
    IGameUI* pUI = GetGameUI();
    const char* pszTitle = RankTitle(603);
    const CSyndicateManager::CListedMember* pListed = Syn().FindListedMember(idRetainer);
    if (!pszTitle || (!pListed && (!pUI || !pUI->FindRetainer(idRetainer)))) return;
    const std::string strName = pListed ? std::string(pListed->szName, strnlen(pListed->szName, sizeof pListed->szName))
                                        : RetainerName(idRetainer);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160555, {strName.c_str(), pszTitle});
    ShowConfirmBox(497, szText, 0);
}

void OnDismissConfirmed(CMyShellDlg&, DWORD) {
    CDlgPostHolderList& holders = GetDlgPostHolderList();
    CDlgMemberDismissList& list = GetDlgMemberDismissList();
    if (holders.IsWindowVisible()) {
        Syn().SendSynAction140(holders.GetSelectedId());
        holders.ShowWindow(SW_HIDE);
    } else if (list.IsWindowVisible()) {
        Syn().SendSynAction140(list.GetDismissedId());
        list.ShowWindow(SW_HIDE);
    }
}

// 502: the next job notice, or the job window away when none waits.
void OnNextJobNotice(CMyShellDlg&, DWORD) {
    CCorpsManager* pCorps = GetCorpsManager();
    if (pCorps->IsNoticeQueueEmpty()) cmdreply::HideIfShown(GetDlgSynJobInfo());
    else pCorps->PostNextNotice();
}

// 504: a job's web page, then the job window away when no notice waits.
void OnJobWebPage(CMyShellDlg&, DWORD idText) {
    OpenWebPage(GameText(idText));
    if (GetCorpsManager()->IsNoticeQueueEmpty()) cmdreply::HideIfShown(GetDlgSynJobInfo());
}

void OnAppointRank(CMyShellDlg&, DWORD) {
    CSyndicateManager& syn = Syn();
    syn.SendSynAction137(syn.GetPendingMemberId(), syn.GetPendingRank());
    cmdreply::SystemLine(160547);
    cmdreply::HideIfShown(GetDlgCorpsAppoint());
}

void OnAction138Or139(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) Syn().SendSynAction138();
    else Syn().SendSynAction139();
}

void OnNobleDonate(CMyShellDlg&, DWORD) {
    GetNobilityManager()->QueryRankList(0);
    if (g_objHero.GetLevel() < 70) GetDlgMain().OpenNobleDonateList();
    else GetDlgMain().OpenNobleDonate();
}

void OnNobleDonateList(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgNobleDonate());
    GetNobilityManager()->QueryRankList(0);
    GetDlgMain().OpenNobleDonateList();
}


void OnTotemPosts(CMyShellDlg&, DWORD) {
    CDlgCorpsTotemPost& posts = GetDlgCorpsTotemPost();
    cmdreply::ShowIfHidden(posts);
    posts.FillPosts();
}


void OnAction141(CMyShellDlg&, DWORD) { Syn().SendSynAction141(); }

void OnAppointWindow(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) OpenAppointWindow().Fill();
}

void OnSynWebPage(CMyShellDlg&, DWORD) { OpenWebPage(GameText(160601)); }

void OnTopRankBox(CMyShellDlg&, DWORD) {
    const char* pszTitle = RankTitle(9999);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160591, {pszTitle ? pszTitle : ""});
    ShowMsgBox(szText);
}

void OnNextDayRewardAgain(CMyShellDlg&, DWORD) { cmdreply::PostToSelf(521, 0); }

void OnCastlePick(CMyShellDlg& dlg, DWORD) {
    if (Syn().GetRank() < 880) return cmdreply::SystemText(GameText(160307));
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(1);
    CDlgCastleScene& scene = GetDlgCastleScene();
    if (scene.IsWindowVisible()) {
        scene.ShowWindow(SW_HIDE);
        main.SetPanelKind(1, -1);
    }
    dlg.SetOperateMode(29);
}

// 540, 548: a window of slot 2 shown with a value, or put away.
template <class T, T& (*pGet)(), int nKind>
void ToggleWithValue(DWORD dwValue, void (*fill)(T&, DWORD)) {
    T& window = pGet();
    if (window.IsWindowVisible()) {
        window.ShowWindow(SW_HIDE);
        return;
    }
    GetDlgMain().ClosePanel(1);
    GetDlgMain().SetPanelKind(2, nKind);
    window.ShowWindow(SW_SHOW);
    fill(window, dwValue);
}

void OnSecretBook(CMyShellDlg&, DWORD dwValue) {
    ToggleWithValue<CDlgTotemSecretBook, GetDlgTotemSecretBook, 184>(
        dwValue, [](CDlgTotemSecretBook& book, DWORD dw) { book.ShowPage(static_cast<int>(dw)); });
}

void OnCorpsRankList(CMyShellDlg&, DWORD dwValue) {
    ToggleWithValue<CDlgCorpsRankList, GetDlgCorpsRankList, 190>(
        dwValue, [](CDlgCorpsRankList& list, DWORD dw) { list.Refresh(static_cast<int>(dw)); });
}

void OnTotemStateBox(CMyShellDlg&, DWORD) {
    CPetTotemManager* pTotem = GetPetTotemManager();
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 129327, {pTotem->GetTotemState(), pTotem->GetTotemFee() / 10000});
    ShowMsgBox(szText);
}

void OnTotemRank(CMyShellDlg&, DWORD) {
    GetDlgMain().ClosePanel(1);
    GetDlgMain().SetPanelKind(2, 187);
    GetDlgCorpsTotemRank().SetMode(5);
}

void OnSyndicatePageWord(CMyShellDlg&, DWORD dwPage) {
    GetDlgSyndicate().m_nPageWord = static_cast<int>(dwPage);
    CSyndicateManager& syn = Syn();
    syn.SetPageWord(static_cast<int>(dwPage));
    if (syn.GetRank() == kLeaderRank) syn.QuerySynInfo();
}

void OnOrganisationWindowsAway(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgCorpsMemberInfo());
    cmdreply::HideIfShown(GetDlgCorpsRankList());
    cmdreply::HideIfShown(GetDlgCorpsPost());
    cmdreply::HideIfShown(GetDlgCorpsTotemRank());
    cmdreply::HideIfShown(GetDlgTotemBattlePower());
    cmdreply::HideIfShown(GetDlgCorpsAlliance());
    cmdreply::HideIfShown(GetDlgTotemSecretBook());
    cmdreply::HideIfShown(GetDlgPointsOverview());
    cmdreply::HideIfShown(GetDlgCorpsMoneyInput());
    cmdreply::HideIfShown(GetDlgCorpsContribution());
    cmdreply::HideIfShown(GetDlgSynAnnouncement());
}

}  // namespace

void RegisterSyndicateCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {384, OnAllianceQuestion},     {385, OnAllianceRequest},    {386, OnAlliancePick},
        {387, OnInviteRole},           {388, OnAllyWithRole},       {389, OnRelationQuestion},
        {390, OnRelationAnswer},       {391, OnDonation},           {392, OnRelationRequest<1>},
        {393, OnRelationRequest<2>},   {396, OnAppointSelected},    {397, OnDismissPending},
        {398, OnDismissSecondName},    {399, OnRankQuestion},       {400, OnRankSwitch},
        {401, OnDismissChosen},        {402, OnAction126},          {414, OnTotemFeeQuestion},
        {415, OnTotemFeePaid},         {420, OnTotemRankQuestion},  {423, OnNamedMemberRequest},
        {435, OnAppointMember},        {436, OnSpecialRankRemoval}, {437, OnLeaderDismiss},
        {440, OnMessage160409},        {441, OnDemotionQuestion},   {442, OnDemotionConfirmed},
        {460, OnContribution},         {461, OnMemberInfo},         {462, OnPointsValue},
        {466, OnNamingQuestion},       {467, OnNamingPaid},         {468, OnNamingTyped},
        {469, OnCastleLeaveQuestion},  {470, OnCastleWindowsAway},  {471, OnPointsValueWhileAway},
        {472, OnChatWithChosenMember}, {483, OnFamilyWindowFromSyndicate},
        {489, OnContributionAway},     {494, OnAssistants},         {495, OnPostHolders},
        {496, OnRetainerDismissQuestion}, {497, OnDismissConfirmed},
        {498, OnAppointRank},          {499, OnAction138Or139},     {500, OnNobleDonate},
        {501, OnNobleDonateList},      {502, OnNextJobNotice},      {503, OnTotemPosts},
        {504, OnJobWebPage},           {506, OnAction141},          {507, OnAppointWindow},
        {508, OnSynWebPage},           {509, OnTopRankBox},         {522, OnNextDayRewardAgain},
        {539, OnCastlePick},           {540, OnSecretBook},         {543, OnTotemStateBox},
        {544, OnTotemRank},            {547, OnSyndicatePageWord},  {548, OnCorpsRankList},
        {554, OnOrganisationWindowsAway},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
