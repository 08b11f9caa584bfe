// The family orders of the message handler: appointments by value (277,
// 278), the two member-pick modes (279, 280), leaving the family (281),
// the chosen member as the family channel's target (282), expelling a member
// (283), breaking the family up (284), giving the family money (285) and
// the family page's chosen member handed the family action 7 (327).
#include "base/BaseFunc.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/KvEdit.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"

namespace {

constexpr int kActionAppoint3 = 3, kActionAppoint5 = 5, kActionLeave = 6, kActionDisband = 8, kActionExpel = 21;
constexpr int kActionGiveMoney = 22, kActionMember7 = 7;
constexpr int kRankNewcomer = 50;
constexpr int kConfirmFamilyMoney = 100010;
constexpr int kModePickFamilyA = 25, kModePickFamilyB = 26;
constexpr int kFamilyChannel = 5005;
constexpr DWORD kCmdWorkTextBox = 1086;

int FamilyRank() { return g_objHero.GetSynInfo().nRank & 0xFFFF; }

const CFamilyMemberInfo* ChosenMember() {
    return GetDlgCorpsFamily().m_dlgFamilyMemberList.GetSelMember();
}

void PutFamilyWindowAway() {
    CDlgCorpsFamily& family = GetDlgCorpsFamily();
    if (!family.IsWindowVisible()) return;
    family.ShowWindow(SW_HIDE);
    GetDlgMain().SetPanelKind(1, -1);
}

void OnAppoint3(CMyShellDlg&, DWORD dwValue) { g_objHero.SendFamilyMsg(kActionAppoint3, dwValue); }
void OnAppoint5(CMyShellDlg&, DWORD dwValue) { g_objHero.SendFamilyMsg(kActionAppoint5, dwValue); }

void OnPickModeA(CMyShellDlg& dlg, DWORD) {
    if (g_objHero.OpenXiuzhen()) return;
    PutFamilyWindowAway();
    dlg.SetOperateMode(kModePickFamilyA);
}

void OnPickModeB(CMyShellDlg& dlg, DWORD) {
    PutFamilyWindowAway();
    dlg.SetOperateMode(kModePickFamilyB);
}

// 281: 0 asks first; a newcomer (rank 50) is told it cannot leave.
void OnLeaveFamily(CMyShellDlg&, DWORD dwData) {
    const int nRank = FamilyRank();
    if (dwData == 0 && nRank != kRankNewcomer) return ShowConfirmBox(281, GameText(129255), 1);
    if (nRank == kRankNewcomer) {
        g_objHero.FormatName(GameText(129202));
        cmdreply::PostToSelf(kCmdWorkTextBox, 0);
        return;
    }
    g_objHero.SendFamilyMsg(kActionLeave, g_objHero.GetID());
}

void OnFamilyTalkTarget(CMyShellDlg&, DWORD) {
    const CFamilyMemberInfo* pMember = ChosenMember();
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetTargetText(pMember ? pMember->szName : "");
    bar.SetChannel(kFamilyChannel);
    bar.SetInputFocused(TRUE);
}

// 283: a member id asks (with the member's name); 0 expels the chosen member.
void OnExpelMember(CMyShellDlg&, DWORD idMember) {
    if (idMember == 0) {
        if (const CFamilyMemberInfo* pMember = ChosenMember()) g_objHero.SendFamilyMsg(kActionExpel, pMember->idRole);
        return;
    }
    const CFamilyMemberInfo* pMember = g_objHero.FindFamilyMember(idMember);
    if (!pMember) return;
    char szName[sizeof pMember->szName + 1] = "";
    SafeStrCopy(szName, sizeof szName, pMember->szName);
    char szText[512] = "";
    cmdreply::Format(szText, sizeof szText, 129068, {szName});
    ShowConfirmBox(283, szText, 0);
}

void OnDisband(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) return ShowConfirmBox(284, GameText(129069), 0);
    g_objHero.SendFamilyMsg(kActionDisband, g_objHero.GetID());
    GetDlgCorpsFamily().ShowWindow(SW_HIDE);
}

// 285: 0 asks for the amount in the money box (its OK comes back with it);
// an amount goes to the family once the hero's family and money allow it.
void OnFamilyMoney(CMyShellDlg&, DWORD dwAmount) {
    if (dwAmount != 0) {
        g_objHero.SendFamilyAction(kActionGiveMoney, "", dwAmount);
        return;
    }
    constexpr int kWidth = 209, kHeight = 170;
    CDlgConfirm& box = GetDlgConfirm();
    box.MoveWindow(CMyBitmap::GetScreenWidth() / 2 - kWidth / 2 - 50, CMyBitmap::GetScreenHeight() / 2 - kHeight / 2,
                   kWidth, kHeight, TRUE);
    CKvImage& icon = box.IconCell();
    icon.ShowWindow(SW_SHOW);
    icon.SetIcon("PublicBtnMoney01", 0, 0, 1, 1);
    CKvEdit& amount = box.AmountEdit();
    amount.m_bPending = 1;
    amount.ShowWindow(SW_SHOW);
    amount.SetBackGroundAni("PublicSashName");
    amount.SetFocus();
    ShowConfirmBoxEx("", kConfirmFamilyMoney);
}

// 327: asks first; its OK (0) sends action 7 for the family page's chosen
// member while he is still in the hero's family list.
void OnFamilyAction7(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) {
        char szText[512] = "";
        SafeStrCopy(szText, sizeof szText, GameText(129209));
        return ShowConfirmBox(327, szText, 0);
    }
    const CFamilyMemberInfo* pMember = ChosenMember();
    if (pMember && g_objHero.FindFamilyMember(pMember->idRole)) g_objHero.SendFamilyMsg(kActionMember7, pMember->idRole);
}

}  // namespace

void RegisterFamilyCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {277, OnAppoint3},   {278, OnAppoint5},         {279, OnPickModeA},   {280, OnPickModeB},
        {281, OnLeaveFamily}, {282, OnFamilyTalkTarget}, {283, OnExpelMember}, {284, OnDisband},
        {285, OnFamilyMoney},  {327, OnFamilyAction7},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
