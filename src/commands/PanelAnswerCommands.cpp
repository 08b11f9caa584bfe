// Commands of the last dispatcher for the post holder list closed (676), a
// business partner dropped (682), the unbinding and route questions (683,
// 692), the unbinding cancelled (684), the VIP award panel (720), the VIP
// window (721), the closing of the confirm box of type 560 (733), the
// blessing purchase panel (877), the land notice (593), the top positions
// closed (606), the to-do list shut under the recommendation windows (633)
// and the recommended route's question (635).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgRecommend.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgProbationPartnerList.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgTopPositions.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/DlgVipAward.h"
#include "ui/trade/TradeDialogs.h"

namespace panel_answer_cmds {

constexpr int kTopPositionsKind = 605;
constexpr int kPartnerList = 1;
constexpr DWORD kTextUnbindAsk = 161421, kCmdUnbindAnswer = 684;
constexpr DWORD kTextRevokeAsk = 161437;
constexpr DWORD kTextRouteAsk = 161254, kCmdRoute = 636;
constexpr int kVipAwardPanel = 234, kBlessingPanel = 260;
constexpr int kConfirmType733 = 560;

void OnPostHoldersClosed(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgPostHolderList());
}

// 681 (role id): the revoke button of the probation list asks first, naming
// the partner the button was pressed for.
void OnPartnerRevokeAsk(CMyShellDlg&, DWORD dwRole) {
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, kTextRevokeAsk, {GetDlgProbationPartnerList().GetRevokedName().c_str()});
    ShowConfirmBox(682, szText, static_cast<int>(dwRole), 0, 0, 0);
}

void OnPartnerDropped(CMyShellDlg&, DWORD dwRole) {
    if (g_objHero.GetFriend(dwRole, kPartnerList)) g_objHero.DelFriend(dwRole, kPartnerList);
}

void OnUnbindAsk(CMyShellDlg&, DWORD) {
    ShowConfirmBox(static_cast<int>(kCmdUnbindAnswer), GameText(kTextUnbindAsk), 0, 0, 0, 0);
}
// 684: the player agreed; the binder is looked for again before the request.
void OnUnbindCancel(CMyShellDlg&, DWORD) {
    DWORD idEntry = 0, idBinder = 0;
    if (GetDlgUnbindingEquipList().GetCancelRequest(idEntry, idBinder))
        GetEquipBindManager()->SendAction120(idEntry, idBinder);
}
void OnRouteAsk(CMyShellDlg&, DWORD) { ShowConfirmBox(static_cast<int>(kCmdRoute), GameText(kTextRouteAsk), 1, 0, 0, 0); }
// 635: the same question about the recommended place itself.
void OnRecommendedRouteAsk(CMyShellDlg&, DWORD) {
    ShowConfirmBox(static_cast<int>(kCmdRoute), GameText(kTextRouteAsk), 0, 0, 0, 0);
}

// 636: the player agreed to go to the recommended place: the route panel
// walks there on this map; a place on another map is named in a box.
void OnRecommendedRoute(CMyShellDlg& dlg, DWORD) {
    constexpr DWORD kTextOtherMap = 161255;
    constexpr DWORD kCmdWalkToTarget = 332;
    CGameMap* pMap = GetGameMap();
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    if (!pMap || !pRoleData) return;
    CDlgRecommendPage& page = GetDlgRecommendPage();
    char szText[256] = "";
    int nCellX = 0, nCellY = 0;
    DWORD idPlaceMap = 0;
    if (pRoleData->QueryRoutePoint(static_cast<DWORD>(pMap->GetID()), page.GetTargetName().c_str(), szText,
                                   sizeof szText, nCellX, nCellY, idPlaceMap)) {
        cmdreply::HideIfShown(page);
        GetDlgPathPanel().SetWalkTarget(nCellX, nCellY, szText);
        dlg.PostMessage(WM_MY_MESSAGE, kCmdWalkToTarget, 0);
        return;
    }
    if (const MapInfo* pInfo = pMap->GetMapInfo(idPlaceMap)) {
        char szBox[256] = "";
        cmdreply::Format(szBox, sizeof szBox, kTextOtherMap, {pInfo->strName.c_str(), pInfo->strName.c_str()});
        ShowMsgBox(szBox);
    }
}

// 606: the donation window was hidden; the board of the greatest donors goes
// with it, unless the rank answer put the board in its place (panel kind 605),
// which hid the donation window and posted this very command.
void OnTopPositionsClosed(CMyShellDlg&, DWORD) {
    if (GetDlgMain().GetPanelKind(1) == kTopPositionsKind) return;
    cmdreply::HideIfShown(GetDlgTopPositions());
}

void OnLandNotice(CMyShellDlg&, DWORD) { ShowConfirmBoxEx(GameText(160906), 100062); }

// 633: the to-do list stays shut while a recommendation window is up.
void OnRecommendationShown(CMyShellDlg& dlg, DWORD) {
    constexpr int kTodoButton = 1723;
    if (!GetDlgRecommendItems().IsWindowVisible() && !GetDlgRecommendPage().IsWindowVisible()) return;
    CMyButton* pTodo = dlg.GetCtrlButton(kTodoButton);
    if (pTodo && pTodo->GetSafeHwnd()) pTodo->EnableWindow(FALSE);
}

void OnVipAwardPanel(CMyShellDlg&, DWORD) {
    CDlgVipAward& award = GetDlgVipAward();
    if (award.IsWindowVisible()) return;
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(0);
    main.SetPanelKind(0, kVipAwardPanel);
    award.ShowWindow(SW_SHOW);
    award.Refresh();
}

void OnVipWindow(CMyShellDlg&, DWORD) { GetDlgMain().OnBtnVip(); }

void OnConfirm560Closed(CMyShellDlg&, DWORD) {
    CDlgConfirm& box = GetDlgConfirm();
    if (box.IsWindowVisible() && box.GetConfirmType() == kConfirmType733) box.ShowWindow(SW_HIDE);
}

// The chosen blessing is confirmed first; the confirm's OK buys it.
void OnBlessingChosen(CMyShellDlg&, DWORD dwType) {
    static const DWORD kText[] = {300060, 300061, 300062};
    CDlgBuyBlessing& dlg = GetDlgBuyBlessing();
    const int nKind = dlg.GetChosenKind();
    if (nKind == CDlgBuyBlessing::KIND_NONE) return;
    dlg.ShowWindow(SW_HIDE);
    ShowConfirmBox(CDlgBuyBlessing::CMD_BUY, GameText(kText[nKind - 1]), static_cast<int>(dwType));
}

// The stones may have gone since the question: asked again before buying.
void OnBlessingBuy(CMyShellDlg&, DWORD dwType) {
    if (!GetDlgBuyBlessing().CanAfford()) {
        GetChatMsgManager().AddRefusalById(170101);
        return;
    }
    g_objHero.BuyItemEx(dwType, 1, 30152, 2);
}

void OnBlessingPanel(CMyShellDlg&, DWORD) {
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(1);
    main.SetPanelKind(2, kBlessingPanel);
    cmdreply::ShowIfHidden(GetDlgBuyBlessing());
}

}  // namespace panel_answer_cmds

void RegisterPanelAnswerCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {676, panel_answer_cmds::OnPostHoldersClosed}, {681, panel_answer_cmds::OnPartnerRevokeAsk},
        {682, panel_answer_cmds::OnPartnerDropped},
        {683, panel_answer_cmds::OnUnbindAsk}, {684, panel_answer_cmds::OnUnbindCancel},
        {692, panel_answer_cmds::OnRouteAsk},
        {720, panel_answer_cmds::OnVipAwardPanel}, {721, panel_answer_cmds::OnVipWindow},
        {733, panel_answer_cmds::OnConfirm560Closed}, {877, panel_answer_cmds::OnBlessingPanel},
        {879, panel_answer_cmds::OnBlessingBuy},
        {593, panel_answer_cmds::OnLandNotice}, {606, panel_answer_cmds::OnTopPositionsClosed},
        {633, panel_answer_cmds::OnRecommendationShown}, {635, panel_answer_cmds::OnRecommendedRouteAsk},
        {636, panel_answer_cmds::OnRecommendedRoute},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE2, row.dwId, row.pBody);
    // The blessing chosen asks at the message map.
    table.SetBody(CMD_STAGE_MYMESSAGE, 878, panel_answer_cmds::OnBlessingChosen);
}
