// Commands of the second dispatcher for the relation teleport, the castle
// buttons, the guide gauge, the tutor experience windows, the binding lists,
// the card popup and lunar time and the quiz.
#include <cstdlib>
#include <string>

#include "base/PostCmd.h"
#include "chat/TalkHelper.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "effects/LunarTime.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/GuideManager.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/main/DlgCardPopup.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/DlgProbationPartnerList.h"
#include "ui/main/DlgTimedBars.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgCastleBuildingList.h"
#include "ui/organisation/DlgCastleOverview.h"
#include "ui/organisation/DlgCastleUpgrade.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/relations/DlgTutorExp.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/DlgQuiz.h"
#include "ui/system/SystemDialogs.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/TradeDialogs.h"
#include "views/BattlePowerManager.h"

namespace tutor_bind_cmds {

// Kept apart from the buttons below because it follows the castle's state as well as the command's
// data.
constexpr int kBtnCastleOverview = 1619;
constexpr int kCastleButtons[] = {1620, 3232, 1193};
// Panel kinds of the two tutor experience windows: the first takes slot 0 with 208, the second
// slot 2 with 207.
constexpr int kTutorExpKind = 208;
constexpr int kDetachedTutorExpKind = 207;

// Fits a window type that has both IsWindowVisible and Refresh; a hidden window is left unfilled.
template <class T>
void RefreshIfShown(T& dlg) {
    if (dlg.IsWindowVisible()) dlg.Refresh();
}

// Does nothing when the main window has no such button or its window is not yet created, so
// callers may pass any id.
void EnableButton(CMyShellDlg& dlg, int nId, BOOL bEnable) {
    CMyButton* pBtn = dlg.GetCtrlButton(nId);
    if (pBtn && pBtn->GetSafeHwnd()) pBtn->EnableWindow(bEnable);
}

// Low bounds of 50 or less, and the first three role kinds, refresh the page
// as it is; others open it on its fourth mode.
void OnRelationTeleport(CMyShellDlg&, DWORD) {
    CDlgRelationTeleport& teleport = GetDlgRelationTeleport();
    if (!teleport.IsWindowVisible()) return;
    // Zeros count as a low range: if the call leaves them untouched, ShowState is taken.
    int anRange[2] = {0, 0};
    GetBattlePowerManager()->GetPowerRange(anRange);
    const DWORD dwKey = g_objHero.GetRoleDataKey();
    // With a role kind of 4, a low bound of 50 still takes ShowState, while 51 opens the notice.
    if (anRange[0] <= 50 || dwKey == 1 || dwKey == 2 || dwKey == 3) teleport.ShowState();
    else teleport.SetState(CDlgRelationTeleport::STATE_NOTICE_A);
}

void OnCastleButtons(CMyShellDlg& dlg, DWORD dwData) {
    const BOOL bFlag = dwData != 0;
    CCastleManager* pCastle = GetCastleManager();
    // Outside these two castle states the overview button keeps its present setting, even when the
    // data is 0 and the other three are disabled.
    if (pCastle->IsCastleState0() || pCastle->IsCastleState1()) EnableButton(dlg, kBtnCastleOverview, bFlag);
    // Disabling the buttons also hides the windows of the castle, which would otherwise stay open
    // without a working button.
    if (dwData == 0) {
        cmdreply::HideIfShown(GetDlgCastleOverview());
        cmdreply::HideIfShown(GetDlgCastleUpgrade());
        cmdreply::HideIfShown(GetDlgCastleBuildingList());
    }
    for (int nId : kCastleButtons) EnableButton(dlg, nId, bFlag);
    const char* pszName = pCastle->GetCastleText(0);
    // A missing text becomes an empty one, so the map drops the old name and is not handed a null
    // pointer.
    GetDlgMiniMap().SetCastleName(pszName ? pszName : "");
}

// The gauge shows below the guide layer: its top is text 160938 plus the
// guide layer's offset, its left edge stays.
void OnGuideGauge(CMyShellDlg& dlg, DWORD) {
    CDlgTimedGauge& gauge = GetDlgTimedGauge();
    // A gauge already showing gets a new label only. Its place is then kept up by command 371,
    // which uses the same sum of text 160938 and offset; the two must stay in step.
    if (gauge.IsWindowVisible()) {
        gauge.RefreshLabel();
        return;
    }
    gauge.ShowWindow(SW_SHOW);
    const int nBase = std::atoi(GameText(160938));
    const int nState = GetGuideManager()->GetTopOffset();
    RECT rc{0, 0, 0, 0};
    gauge.GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates, while the move takes those of the main window. Both
    // corners are converted, so the width and height taken from them stay right.
    if (dlg.GetSafeHwnd()) dlg.ScreenToClient(&rc);
    // With a text of 200 and an offset of 54 the top becomes 254.
    gauge.MoveWindow(rc.left, nBase + nState, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    gauge.RefreshLabel();
}

void OnCastleSceneGuide(CMyShellDlg&, DWORD) {
    if (GetDlgCastleScene().IsWindowVisible()) GetDlgCastleScene().RefreshGuideChance();
    // Tested apart from the castle scene: either window may show without the other.
    CDlgSynInfo& info = GetDlgSyndicate().m_dlgSynInfo;
    if (info.IsWindowVisible()) info.RefreshGuideValue();
}

void OnPlayerInfoTutor(CMyShellDlg& dlg, DWORD) {
    CDlgPlayerInfo744& info744 = GetDlgPlayerInfo744();
    if (info744.IsWindowVisible()) info744.ShowPlayer(nullptr);
    CDlgPlayerInfo& info = GetDlgPlayerInfo();
    if (info.IsWindowVisible()) {
        // Only a tutor-system member is shown again; a friend's view stays.
        const int nLayout = info.GetLayout();
        // The layout decides only whether the view is filled again. The tutor information goes to
        // the partner for any layout, as long as the window is showing.
        if (nLayout == CDlgPlayerInfo::LAYOUT_TUTOR || nLayout == CDlgPlayerInfo::LAYOUT_STUDENT)
            info.ShowTutorMember(info.GetTutorName().c_str());
        dlg.SendTutorInfoToPartner();
    }
    // Sent whether or not one of the two windows was showing.
    CKvDialog::BroadcastEvent(3);
}

// The second tutor experience window opens 20 points right of the first's
// top-right corner; shown or not, it shows the kind stored for it (623).
void OnDetachedTutorExp(CMyShellDlg& dlg, DWORD) {
    CDlgTutorExp& first = GetDlgTutorExp(1);
    CDlgTutorExp& second = GetDlgTutorExp(2);
    // The second window is placed only at the moment it opens. If it is already showing, it keeps
    // the place it has and only its contents change.
    if (first.IsWindowVisible() && !second.IsWindowVisible()) {
        RECT rcFirst{0, 0, 0, 0};
        first.GetWindowRect(&rcFirst);
        POINT pt{rcFirst.right, rcFirst.top};
        if (dlg.GetSafeHwnd()) dlg.ScreenToClient(&pt);
        // Slot 1 is closed to make way, while the window itself is entered under slot 2.
        GetDlgMain().ClosePanel(1);
        GetDlgMain().SetPanelKind(2, kDetachedTutorExpKind);
        RECT rcSecond{0, 0, 0, 0};
        second.GetWindowRect(&rcSecond);
        second.ShowWindow(SW_SHOW);
        // With the first window's top-right corner at 400, 120 in the main window, the second goes
        // to 420, 120. Its own size, measured before it was shown, is kept.
        second.MoveWindow(pt.x + 20, pt.y, rcSecond.right - rcSecond.left, rcSecond.bottom - rcSecond.top, TRUE);
    }
    // The kind and the page are set before Refresh, so that the contents are filled for the new
    // choice. This also runs while the window is hidden.
    second.SetKind(second.GetStoredKind());
    second.SetPage(0);
    second.Refresh();
}

// The first window opens on its main page in panel slot 0, or is filled again.
void OnTutorExpOpen(CMyShellDlg&, DWORD) {
    CDlgTutorExp& first = GetDlgTutorExp(1);
    if (!first.IsWindowVisible()) {
        // The slot is closed before the new kind is written, so that the closing acts on the
        // former window and not on this one.
        GetDlgMain().ClosePanel(0);
        GetDlgMain().SetPanelKind(0, kTutorExpKind);
        first.ShowWindow(SW_SHOW);
    }
    // Reached on both paths, so a window just opened is filled as well.
    first.Refresh();
}

// 622: the contribution view asks for the tutor's lists, then opens the first window.
void OnTutorExpView(CMyShellDlg& dlg, DWORD dwData) {
    // Both requests go out before the window is opened. OnTutorExpOpen does not wait for answers
    // and fills the window from what is there at that moment.
    g_objHero.RequestArray240();
    g_objHero.RequestArray241();
    OnTutorExpOpen(dlg, dwData);
}

// 623: the kind the second window shows when it opens beside the first.
void OnTutorExpStoredKind(CMyShellDlg&, DWORD dwData) {
    const int nKind = static_cast<int>(dwData);
    // A value outside the range is dropped and the earlier kind stays stored. Storing changes
    // nothing on the screen; OnDetachedTutorExp reads the kind and applies it.
    if (nKind >= CDlgTutorExp::KIND_MAIN && nKind <= CDlgTutorExp::KIND_TIPS) GetDlgTutorExp(2).SetStoredKind(nKind);
}

void OnTutorExpKindB(CMyShellDlg&, DWORD) {
    CDlgTutorExp& first = GetDlgTutorExp(1);
    // The kind is tested so that a first window showing something else is not filled again. The
    // rank window is refreshed on its own condition.
    if (first.IsWindowVisible() && first.IsKindB()) first.Refresh();
    RefreshIfShown(GetDlgOnlineRank());
}

void OnTutorExpFirstPage(CMyShellDlg&, DWORD) {
    CDlgTutorExp& first = GetDlgTutorExp(1);
    // Only the main kind is filled again here; kinds A, B and C are served by OnTutorExpKinds.
    if (first.IsWindowVisible() && first.GetKind() == CDlgTutorExp::KIND_MAIN) first.Refresh();
}

// Three windows show tutor values, each tested by itself. The first is filled whatever its kind,
// the other two renew just the one part concerned.
void OnTutorPanels(CMyShellDlg&, DWORD) {
    RefreshIfShown(GetDlgTutorExp(1));
    CDlgStudentPanel& panel = GetDlgStudentPanel();
    if (panel.IsWindowVisible()) panel.UpdateBlessCount();
    CDlgRoleDetail& detail = GetDlgRoleFrame().m_dlgRoleDetail;
    if (detail.IsWindowVisible()) detail.RefreshTutorLine();
}

void OnTutorExpKinds(CMyShellDlg&, DWORD) {
    CDlgTutorExp& first = GetDlgTutorExp(1);
    if (first.IsWindowVisible() && (first.IsKindA() || first.IsKindB() || first.IsKindC())) first.Refresh();
}

// The text travels as a posted name.
void OnStoragePrompt(CMyShellDlg&, DWORD dwData) {
    // Starts as an empty text, so the prompt receives a terminated string even if no name is
    // written into it.
    char szText[256] = "";
    TakeCmdName(dwData, szText, sizeof szText);
    GetDlgMain().SetStoragePrompt(szText);
}

void OnBindLists(CMyShellDlg&, DWORD dwData) {
    // The data is unsigned, so -1 arrives as 0xFFFFFFFF and is cast back before the test. Any
    // other value, 0 included, opens the lists.
    if (static_cast<int>(dwData) != -1) {
        GetDlgMain().OpenBindingLists();
        return;
    }
    // Nothing is hidden unless the main window has its modal state on; each list is then hidden
    // only if it is showing.
    if (!GetDlgMain().IsModalShown()) return;
    cmdreply::HideIfShown(GetDlgBindableEquipList());
    cmdreply::HideIfShown(GetDlgUnbindingEquipList());
    cmdreply::HideIfShown(GetDlgProbationPartnerList());
}

void OnBindListRefresh(CMyShellDlg&, DWORD dwData) {
    if (!GetDlgMain().IsModalShown()) return;
    // Data 1 renews the partner list and 0 the unbinding list; other values do nothing. The
    // bindable list has its own command, 1922.
    if (dwData == 1) GetDlgProbationPartnerList().Refresh();
    else if (dwData == 0) GetDlgUnbindingEquipList().Refresh();
}

void OnEquipBindLists(CMyShellDlg&, DWORD) {
    CDlgBindableEquipList& bindable = GetDlgBindableEquipList();
    CDlgEquipBindList& list = GetDlgEquipBindList();
    // One list at most is renewed, and the bindable list comes first: with both showing, only that
    // one is refreshed. The other list is opened only when neither is showing.
    if (bindable.IsWindowVisible()) {
        bindable.Refresh();
    } else if (list.IsWindowVisible()) {
        list.Refresh();
    } else {
        GetDlgMain().ClosePanel(0);
        list.ShowWindow(SW_SHOW);
        list.Refresh();
    }
}

// 0: the lifetime and the three layout steps; other data: the timings.
void OnCardPopupValues(CMyShellDlg&, DWORD dwData) {
    CTalkHelper* pHelper = GetTalkHelper();
    CDlgCardPopup& popup = GetDlgCardPopup();
    if (dwData == 0) {
        // The call fills five values, so the fifth needs a place although the popup takes only
        // four.
        int nLifetime = 0, nStep1 = 0, nStep2 = 0, nStep3 = 0, nFifth = 0;
        pHelper->GetPopupSteps(&nLifetime, &nStep1, &nStep2, &nStep3, &nFifth);
        popup.SetSteps(static_cast<DWORD>(nLifetime), nStep1, nStep2, nStep3);
    } else {
        // A lifetime comes with both forms of the command, and each hands its own to the popup
        // with the rest of its values.
        int nLifetime = 0, nDelay = 0, nInterval = 0;
        pHelper->GetPopupTimings(&nLifetime, &nDelay, &nInterval);
        popup.SetTimings(static_cast<DWORD>(nLifetime), static_cast<DWORD>(nDelay), static_cast<DWORD>(nInterval));
    }
}

void OnLunarTimeText(CMyShellDlg&, DWORD) {
    char szText[256] = "";
    // Without a lunar time object the text stays empty, and a showing map then has its time text
    // cleared.
    if (CLunarTime* pTime = GetLunarTime()) pTime->GetDateText(szText, sizeof szText);
    CDlgMiniMap& map = GetDlgMiniMap();
    if (map.IsWindowVisible()) map.SetTimeText(szText);
}

void OnQuizWindowValue(CMyShellDlg&, DWORD dwData) { GetDlgMain().SetQuizWindowValue(static_cast<int>(dwData)); }

void OnQuizAnswerState(CMyShellDlg&, DWORD) {
    CDlgQuiz& quiz = GetDlgQuiz();
    CDlgQuizPage* pPage = quiz.GetSecondPage();
    // The second page may not exist, and an answer state matters only while it is showing; the
    // quiz window itself is not asked.
    if (pPage && pPage->IsWindowVisible()) quiz.OnAnswerState();
}

}  // namespace tutor_bind_cmds

void RegisterTutorBindQuizCommandBodies(CCommandTable& table) {
    using namespace tutor_bind_cmds;
    // The rows all go to the second dispatcher's stage. Commands 622 and 623 belong to another
    // stage and are set by themselves below, so they must not be moved into the table.
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {1644, OnRelationTeleport}, {1849, OnCastleButtons},     {1863, OnGuideGauge},
        {1868, OnCastleSceneGuide}, {1881, OnPlayerInfoTutor},   {1883, OnDetachedTutorExp},
        {1888, OnTutorExpKindB},    {1890, OnTutorExpFirstPage}, {1891, OnTutorExpOpen},
        {1892, OnTutorPanels},      {1894, OnTutorExpKinds},     {1909, OnStoragePrompt},
        {1912, OnBindLists},        {1913, OnBindListRefresh},   {1922, OnEquipBindLists},
        {1925, OnCardPopupValues},  {1927, OnLunarTimeText},     {1954, OnQuizWindowValue},
        {1967, OnQuizAnswerState},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 622, OnTutorExpView);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 623, OnTutorExpStoredKind);
}
