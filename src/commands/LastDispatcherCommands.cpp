// Rows of the last dispatcher: a castle building's upgrade and a placement
// taken back (586, 589), the eco-time target's command (590), the confirm
// box's text sent as string action 174 (596), an item type's typed box (597),
// the creature book's pending claim sent once the player agreed (594),
// the corps member ranking's fresh first page (555), the chat cards of the
// tutor experience pages' relations (619, 625) and the request to a tutor
// relation (624), the creature window's list page (650) and the way back to
// the login screen or out of an alternate client (734).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/ItemTypeData.h"
#include "login/DlgLogin.h"
#include "platform/core/Clock.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/Tutor.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsMemberInfo.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgTutorExp.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgEcoTimeBuy.h"

namespace last_dispatcher_cmds {

constexpr int kLevelUpEvent = 4;
constexpr int kItemNameBox = 444;
// Where the chat partner library opens a card, in the main window's client area.
constexpr POINT kCardPlace{510, 150};

// The building's upgrade request with the castle manager's own checks.
void OnBuildingUpgrade(CMyShellDlg&, DWORD dwData) {
    CCastleManager* pCastle = GetCastleManager();
    if (pCastle && pCastle->GetBuilding(dwData)) pCastle->StartEffect(kLevelUpEvent, dwData);
}

// The placement of that id and its map object go.
void OnPlacementRemoved(CMyShellDlg&, DWORD dwData) {
    if (CCastleManager* pCastle = GetCastleManager()) pCastle->RemovePlacements(dwData);
}

// The castle manager's target picks the message-map command run at once:
// 0 and 1 themselves, 2 command 129 with 3 and then the eco-time window off.
void OnEcoTimeTarget(CMyShellDlg& dlg, DWORD) {
    CCastleManager* pCastle = GetCastleManager();
    if (!pCastle) return;
    switch (pCastle->GetTargetId()) {
    case 0: dlg.OnMyMessage(0, 0); break;
    case 1: dlg.OnMyMessage(1, 0); break;
    case 2:
        dlg.OnMyMessage(129, 3);
        GetDlgEcoTimeBuy().EnableWindow(FALSE);
        break;
    default: break;
    }
}

// The book's claim kept while the play-time notice asked: the hero's
// request (refused in special states 1 and 2), then the entry is marked.
void OnBookClaimAgreed(CMyShellDlg&, DWORD) {
    CDlgBestionBook& book = GetDlgBestionBook();
    g_objHero.SendBookReward(static_cast<DWORD>(book.GetPendingKind()), book.GetPendingMilestone());
    book.MarkPendingClaim();
}

void OnConfirmTextAction(CMyShellDlg&, DWORD dwData) {
    if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction174(GetDlgConfirm().GetMessage(), static_cast<int>(dwData));
}

void OnItemNameBox(CMyShellDlg&, DWORD dwData) {
    ItemTypeInfo info;
    if (!GetItemTypeData()->GetItemType(dwData, info)) return;
    cmdreply::ShowTypedBox(kItemNameBox, info.szName);
}

// The corps hall's ranking button asked for a kind's first page: the member
// information shows that page when the answer comes.
void OnMemberRankingRestart(CMyShellDlg&, DWORD) {
    CDlgCorpsMemberInfo& info = GetDlgCorpsMemberInfo();
    if (info.IsWindowVisible()) info.SetPage(0);
}

// The chat partner library's card of a tutor relation.
void OpenRelationCard(CMyShellDlg& dlg, const CTutorRankRecord* pRecord) {
    IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
    if (!pRecord || !pChater) return;
    POINT pt = kCardPlace;
    if (dlg.GetSafeHwnd()) dlg.ClientToScreen(&pt);
    pChater->OpenChat(pRecord->strName.c_str(), static_cast<int>(pRecord->idRole), 0, pt.x, pt.y);
}

// A student of the first window's contribution pages, or a relation of its
// second family of pages; a role the page's list does not hold opens nothing.
void OnTutorPageCard(CMyShellDlg& dlg, DWORD dwData) {
    ITutor* pTutor = GetTutor();
    if (!pTutor) return;
    const CDlgTutorExp& first = GetDlgTutorExp(1);
    const CTutorRankRecord* pRecord = nullptr;
    if (first.IsKindA())
        pRecord = pTutor->FindRankRecord1(dwData);
    else if (first.IsKindB())
        pRecord = pTutor->FindRankRecord2(dwData);
    OpenRelationCard(dlg, pRecord);
}

// A relation of the second window's third family of pages.
void OnTutorClassmateCard(CMyShellDlg& dlg, DWORD dwData) {
    ITutor* pTutor = GetTutor();
    if (pTutor && GetDlgTutorExp(2).IsKindC()) OpenRelationCard(dlg, pTutor->FindRankRecord3(dwData));
}

// The apprentice's request to a tutor relation in view, refused for one who
// has not joined yet.
void OnTutorMemberRequest(CMyShellDlg&, DWORD dwData) {
    if (ITutor* pTutor = GetTutor()) pTutor->SendAction9600(dwData);
}

void OnBestionListPage(CMyShellDlg&, DWORD) {
    CDlgBestionMain& bestion = GetDlgBestionMain();
    if (!bestion.IsWindowVisible()) GetDlgMain().OnBtnPet();
    if (!bestion.IsWindowVisible()) return;
    bestion.ResetPage(0);
}

// The main client goes back to its login screen, ready for a new attempt;
// an alternate client saves and closes.
void OnBackToLoginOrClose(CMyShellDlg&, DWORD) {
    CKeyedDataMgr* pKeyed = GetKeyedDataMgr();
    if (!pKeyed || !pKeyed->IsVipActive()) {
        CMProcessManager::Instance()->ExitClient();
        return;
    }
    CDlgLogin& login = GetDlgLogin();
    login.ShowWindow(SW_SHOW);
    login.SetAttemptUnderWay(FALSE);
    login.SetLastAttempt(timeGetTime());
    g_nStatus = _STATUS_NONE;
}

}  // namespace last_dispatcher_cmds

void RegisterLastDispatcherCommandBodies(CCommandTable& table) {
    using namespace last_dispatcher_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {586, OnBuildingUpgrade},   {589, OnPlacementRemoved}, {590, OnEcoTimeTarget},       {594, OnBookClaimAgreed},   {596, OnConfirmTextAction},
        {597, OnItemNameBox},       {650, OnBestionListPage},  {734, OnBackToLoginOrClose},
        {555, OnMemberRankingRestart}, {619, OnTutorPageCard}, {624, OnTutorMemberRequest}, {625, OnTutorClassmateCard},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE2, row.dwId, row.pBody);
}
