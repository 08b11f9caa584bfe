// Commands of the second dispatcher for the return countdown, the account
// lock, castles, the corps-war bar of the main window, teacher requests, the
// recommendation, tutor, return and binding panels and the paired-action
// prompts.
#include <cstdio>
#include <cstring>

#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/KvImage.h"
#include "gui/MyButton.h"
#include "gui/MyProgress.h"
#include "gui/MyRichStatic.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "items/PromptQueue.h"
#include "login/DlgLogin.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/GameEffectSet.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/GuideManager.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/organisation/DlgCastleBuildingList.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgSubmitForm.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/TradeDialogs.h"
#include "views/CorpsWarManager.h"

namespace castle_tutor_cmds {


// Numbered commands arrive here and become changes to windows, buttons and the client status. Each
// handler gets the shell dialog and one DWORD whose meaning is its own: a role id, a side, a text
// id or packed bits. Handlers that open a panel mostly go through OpenAsPanel, which takes over a
// slot of the main window, and then fill the dialog. Questions are put in confirm boxes that carry
// the follow-up command and its data. RegisterCastleTutorPanelCommandBodies binds everything to
// two dispatch stages and must run before these commands can reach their handlers.
int AsInt(DWORD dwData) { return static_cast<int>(dwData); }

// Slot 0 closes with 0, slot 1 with 2 and slot 2 with 1.
int CloseArgOfSlot(int nSlot) { return nSlot == 0 ? 0 : nSlot == 1 ? 2 : 1; }

// A hidden window opens as a panel of a slot; TRUE when it was opened.
template <class T>
BOOL OpenAsPanel(T& dlg, int nSlot, int nKind, BOOL bEnable = FALSE) {
    // A window already on screen keeps its slot and gets FALSE, so callers that need fresh content
    // must refresh it themselves after this call.
    if (dlg.IsWindowVisible()) return FALSE;
    // The two calls number slots differently, so only ClosePanel gets the mapped value: slot 1
    // runs ClosePanel(2) and then SetPanelKind(1, nKind).
    GetDlgMain().ClosePanel(CloseArgOfSlot(nSlot));
    GetDlgMain().SetPanelKind(nSlot, nKind);
    // With bEnable the window is enabled and ShowWindow is not called here; the result is TRUE on
    // both paths.
    if (bEnable) dlg.EnableWindow(TRUE);
    else dlg.ShowWindow(SW_SHOW);
    return TRUE;
}

template <class T>
void RefreshIfShown(T& dlg) {
    // A hidden dialog is skipped and keeps its old content, so whoever opens it later has to
    // refresh it.
    if (dlg.IsWindowVisible()) dlg.Refresh();
}

// --- the return countdown, the login notice and the account lock --------------------------

// The share values were asked for: their answer shows the ranking. Command
// 1639 also follows every friend added, which leaves a hidden ranking hidden.
bool g_bFriendShareAsked = false;

// The server's share values: the ranking shows, built again.
void OnFriendShareRank(CMyShellDlg&, DWORD) {
    CDlgFriendShareRank& rank = GetDlgFriendShareRank();
    if (!rank.IsWindowVisible()) {
        if (!g_bFriendShareAsked) return;
        // Cleared before showing, so one request opens the ranking once. If the player then closes
        // it, a later 1639 finds the flag false and leaves it hidden.
        g_bFriendShareAsked = false;
        rank.ShowWindow(SW_SHOW);
        return;
    }
    if (IGameUI* pUI = GetGameUI()) pUI->BuildFriendShareRank();
    rank.Refresh();
}

// The collect-experience buttons: a second press closes the ranking, else its values are asked for.
void OnFriendShareQuery(CMyShellDlg&, DWORD) {
    CDlgFriendShareRank& rank = GetDlgFriendShareRank();
    if (rank.IsWindowVisible()) {
        rank.ShowWindow(SW_HIDE);
        return;
    }
    GetDlgMain().PrepareShareRank();
    if (IGameUI* pUI = GetGameUI()) pUI->QueryFriendShare();
    // Nothing is shown in this handler. The flag tells OnFriendShareRank that the next 1639
    // answers a request and may open the window.
    g_bFriendShareAsked = true;
}
void OnReturnCountdown(CMyShellDlg&, DWORD) { GetDlgReturnCountdown().Start(180); }
void OnReturnCountdownEnd(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgReturnCountdown()); }
void OnReturnCountdownFor(CMyShellDlg&, DWORD dwData) { GetDlgReturnCountdown().Start(AsInt(dwData)); }

// The status picks the target: in normal play or at login the notice is composed, in the error
// state that the lock handlers set the lock panel's text is updated, and in other states the
// command does nothing.
void OnIpInformation(CMyShellDlg&, DWORD) {
    if (g_nStatus == _STATUS_NORMAL || g_nStatus == _STATUS_LOGIN) GetGameUI()->ComposeLoginNotice();
    else if (g_nStatus == _STATUS_ERROR) GetDlgAccountLock().UpdatePlaceText();
}

// Ends the running login attempt and shows the lock panel as kind 2. The error status set here
// sends a later 1646 to the lock panel instead of the login notice.
void OnAccountLockedAtLogin(CMyShellDlg&, DWORD) {
    GetDlgLogin().SetAttemptUnderWay(FALSE);
    GetDlgAccountLock().ShowKind(2);
    g_nStatus = _STATUS_ERROR;
}

// The lock panel's confirm keys: back to the login screen.
void OnBackToLogin(CMyShellDlg&, DWORD) {
    // Leaves the error status set by the lock handlers, so 1646 stops updating the lock panel from
    // here on.
    GetDlgLogin().ShowWindow(SW_SHOW);
    g_nStatus = _STATUS_NONE;
}

// Used for locks that arrive by talk (kind 0) or relay (kind 1). The status is written last so
// that _STATUS_ERROR stands whatever CleanupWhenExit does to it.
void LockAfterCleanup(CMyShellDlg& dlg, int nKind) {
    GetDlgAccountLock().ShowKind(nKind);
    dlg.CleanupWhenExit();
    g_nStatus = _STATUS_ERROR;
}
void OnAccountLockedByTalk(CMyShellDlg& dlg, DWORD) { LockAfterCleanup(dlg, 0); }
void OnAccountLockedByRelay(CMyShellDlg& dlg, DWORD) { LockAfterCleanup(dlg, 1); }

// --- creature death choice and castles ----------------------------------------------------

void OpenDeathChoice(int nMode, DWORD idRole) {
    CDlgBestionDeathChoice& choice = GetDlgBestionDeathChoice();
    OpenAsPanel(choice, 1, 193);
    // Runs even when the window was already open, so a second command switches the open choice to
    // the new mode and role.
    choice.SetMode(nMode, idRole);
}
void OnDeathChoice(CMyShellDlg&, DWORD dwData) { OpenDeathChoice(0, dwData); }
void OnDeathChoice1(CMyShellDlg&, DWORD dwData) { OpenDeathChoice(1, dwData); }
void OnDeathChoiceGone(CMyShellDlg&, DWORD) {
    // While a choice is still on screen nothing is posted, so the next pending entry waits until
    // the window is gone.
    if (!GetDlgBestionDeathChoice().IsWindowVisible()) GetCorpsWarManager()->PostNextPending();
}

void OnDemolishQuestion(CMyShellDlg&, DWORD dwData) {
    // The data is the building's id. An unknown id ends the command without a question; a known
    // one travels on as the data of command 586.
    const CastleBuildingInfo* pBuilding = GetCastleManager()->GetBuilding(dwData);
    if (!pBuilding) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160832, {pBuilding->pszText1});
    ShowConfirmBox(586, szText, AsInt(dwData));
}

// Who holds the castle: the hero itself or another player, by name.
void OnCastleOwnerNotice(CMyShellDlg&, DWORD) {
    const char* pszOwner = GetCastleManager()->GetOwnerName();
    // An empty owner name means there is nothing to announce. Ownership is decided by an exact,
    // case-sensitive match with the hero's name.
    if (!pszOwner[0]) return;
    if (std::strcmp(pszOwner, g_objHero.GetName()) == 0) {
        ShowMsgBox(GameText(160924));
        return;
    }
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160925, {pszOwner});
    ShowMsgBox(szText);
}

// The hero reached a facility it asked to remove: OK removes it (587), cancel
// drops the placement (589).
void OnFacilityRemoveQuestion(CMyShellDlg&, DWORD dwData) {
    // Looked up by role id, not by building id as in OnDemolishQuestion. The same role id goes
    // with both answers, so 587 and 589 each know which facility was meant.
    const BuildingEntry* pFacility = GetCastleManager()->GetObjectByRole(dwData);
    if (!pFacility) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160834, {pFacility->pszName});
    ShowConfirmBox(587, szText, AsInt(dwData), 589, AsInt(dwData));
}

// Castle leave or exit: bit 16 asks for the pending value first.
void OnCastleLeave(CMyShellDlg& dlg, DWORD dwData) {
    // The low 16 bits choose the case and bit 16 is only a flag. For example 0x10002 is case 2
    // with the pending value checked first; if that value is 0, it goes on to the switch just like
    // plain 2.
    const int nLow = static_cast<int>(dwData & 0xFFFF);
    if (dwData & 0x10000) {
        const unsigned long long u64Value = GetGameUI()->GetValuePair();
        if (u64Value > 0) {
            char szText[256] = "";
            // The raw value is shown divided by 6000, so 15000 appears as 2.5.
            cmdreply::Format(szText, sizeof szText, 145925, {static_cast<double>(u64Value * (1.0f / 6000.0f))});
            CMyData request;
            // Bit 16 is taken out of the stored target: 0x10002 is kept as 2, a number that would
            // not ask about the pending value again if it came back to this command.
            request["targetIDCFM"].SetInt(static_cast<int>(dwData & ~0x10000u));
            PostConfirmBox(request, szText, 100037);
            return;
        }
    }
    switch (nLow) {
    case 0:
    case 1:
        // The eco-time target's command picks what runs.
        dlg.OnMyMessage(590, 0);
        break;
    // Runs the same command 590 as cases 0 and 1, but only after the player agrees. The text
    // depends on the hero's camp, 1 or 2; other camps give an empty text.
    case 2: {
        const int nCamp = g_objHero.GetCampValue();
        ShowConfirmBox(590, nCamp == 1 ? GameText(160876) : nCamp == 2 ? GameText(160877) : "");
        break;
    }
    case 3: cmdreply::ShowTypedBox(539, GameText(160878)); break;
    default: break;
    }
}

// The data is itself the id of the text to show.
void OnTextQuestion(CMyShellDlg&, DWORD dwData) { ShowConfirmBoxEx(GameText(dwData), 100060); }

void OnRecommendPage(CMyShellDlg&, DWORD) {
    CDlgRecommendPage& page = GetDlgRecommendPage();
    if (page.IsWindowVisible()) return;
    // The page takes all three slots. All are closed before any is marked with 203, so ClosePanel
    // never runs while another slot already carries the new kind.
    for (int nSlot = 0; nSlot < 3; ++nSlot) GetDlgMain().ClosePanel(CloseArgOfSlot(nSlot));
    for (int nSlot = 0; nSlot < 3; ++nSlot) GetDlgMain().SetPanelKind(nSlot, 203);
    page.ShowWindow(SW_SHOW);
    page.Refresh();
}

void OnRecommendItems(CMyShellDlg&, DWORD) {
    // Load runs only when the window has just been opened; a repeated command leaves a shown list
    // as it is.
    if (OpenAsPanel(GetDlgRecommendItems(), 2, 204)) GetDlgRecommendItems().Load();
}

void OnBuildingList(CMyShellDlg&, DWORD) { RefreshIfShown(GetDlgCastleBuildingList()); }

// The teacher request modes: the mode stays only while the hero may teach.
void EnterTeachMode(CMyShellDlg& dlg, int nMode, DWORD dwFlag) {
    // The mode is set before CanTeachNow is asked. On refusal it goes back to 0, not to the mode
    // that was active before. Mode 30 goes with flag 4 and mode 31 with flag 8.
    dlg.SetOperateMode(nMode);
    if (dlg.CanTeachNow(nMode)) GetGuideManager()->SetFlags(dwFlag, 0);
    else dlg.SetOperateMode(0);
}
void OnTeachMode(CMyShellDlg& dlg, DWORD) { EnterTeachMode(dlg, 30, 4); }
void OnTeachMode31(CMyShellDlg& dlg, DWORD) { EnterTeachMode(dlg, 31, 8); }

void OnNobleDonateRefresh(CMyShellDlg&, DWORD) {
    CDlgNobleDonateList& list = GetDlgNobleDonateList();
    // The donation window comes first: while it is shown, the list's hint is not refreshed even if
    // the list is open too.
    if (GetDlgNobleDonate().IsWindowVisible()) GetDlgNobleDonate().RefreshHint();
    else if (list.IsWindowVisible()) list.RefreshHint();
}

// --- the corps-war bar ---------------------------------------------------------------------

constexpr int kBtnTower = 1194;
constexpr int kBtnWarSkill = 1618;
constexpr unsigned long long kMapFlagCorpsWar = 0x80;

// Tests one bit of the map's flags, so other bits may be set as well. Having no map counts as not
// being on a corps-war map.
BOOL OnCorpsWarMap() {
    CGameMap* pMap = GetGameMap();
    return pMap && (pMap->GetFlag() & kMapFlagCorpsWar) != 0;
}

// Controls without a window are skipped. The enabled state matters beyond input: OnWarFundsValues
// reads it from a side's text to tell whether that side is drawn, and OnTowerButton uses it to
// decide whether to place its button.
void EnableIfDisabled(CWnd& wnd) {
    if (wnd.GetSafeHwnd() && !wnd.IsWindowEnabled()) wnd.EnableWindow(TRUE);
}
void DisableIfEnabled(CWnd& wnd) {
    if (wnd.GetSafeHwnd() && wnd.IsWindowEnabled()) wnd.EnableWindow(FALSE);
}
void DisableButtonIfEnabled(CMyShellDlg& dlg, int nId) {
    if (CMyButton* pBtn = dlg.GetCtrlButton(nId)) DisableIfEnabled(*pBtn);
}

// Side 0 is the pillar corps with the first tower's funds, side 1 the
// holder with the second's; a side without a corps name keeps its text.
void ShowWarSide(CMyShellDlg& dlg, int nSide, BOOL bEnable) {
    // With bEnable FALSE only the range and text change, so an update of values cannot bring back
    // a side that was switched off.
    CCorpsWarManager& war = *GetCorpsWarManager();
    CMyProgress& progress = dlg.GetWarProgress(nSide);
    CMyRichStatic& text = dlg.GetWarText(nSide);
    if (bEnable) {
        EnableIfDisabled(progress);
        EnableIfDisabled(dlg.GetWarBarBack(nSide));
    }
    int nValue = 0, nLimit = 0;
    if (nSide == 0) war.GetTower1Funds(&nValue, &nLimit);
    else war.GetTower2Funds(&nValue, &nLimit);
    // The upper end of the bar follows the tower's limit, which can differ on each call, so the
    // range is set again every time.
    if (progress.GetSafeHwnd()) progress.SetRange(0, nLimit);
    const char* pszCorps = nSide == 0 ? war.GetPillarSynName() : war.GetHolderSynName();
    if (pszCorps[0]) {
        char szText[256] = "";
        cmdreply::Format(szText, sizeof szText, nSide == 0 ? 160966 : 160967, {pszCorps, nValue, nLimit});
        if (text.GetSafeHwnd()) text.SetWindowText(szText, 1, 0);
    }
    // Enabled last, after any new text is in place. This also marks the side as drawn for
    // OnWarFundsValues.
    if (bEnable) EnableIfDisabled(text);
}

void OnWarFunds(CMyShellDlg& dlg, DWORD dwData) {
    // The data is used as the side index, so values other than 0 and 1 are dropped before they
    // reach the control getters.
    if (!OnCorpsWarMap() || dwData > 1) return;
    ShowWarSide(dlg, AsInt(dwData), TRUE);
}

// Only the values of sides already drawn change.
void OnWarFundsValues(CMyShellDlg& dlg, DWORD) {
    if (!OnCorpsWarMap()) return;
    CCorpsWarManager& war = *GetCorpsWarManager();
    // Each side needs both a corps name and an enabled text. Passing FALSE keeps its bar and
    // background in their present state.
    if (war.GetPillarSynName()[0] && dlg.GetWarText(0).IsWindowEnabled()) ShowWarSide(dlg, 0, FALSE);
    if (war.GetHolderSynName()[0] && dlg.GetWarText(1).IsWindowEnabled()) ShowWarSide(dlg, 1, FALSE);
}

void OnWarBarsOff(CMyShellDlg& dlg, DWORD) {
    // Only the bars are disabled. The texts stay enabled, so 1882 still updates their numbers,
    // without enabling the bars again.
    DisableIfEnabled(dlg.GetWarProgress(0));
    DisableIfEnabled(dlg.GetWarProgress(1));
    RefreshIfShown(GetDlgCorpsWarStatus());
}

void OnWarSkillButton(CMyShellDlg& dlg, DWORD dwData) {
    CMyButton* pBtn = dlg.GetCtrlButton(kBtnWarSkill);
    if (!pBtn) return;
    if (dwData == 1) {
        // With data 1 the button changes only if the hero has magic 1013; otherwise it keeps its
        // earlier tip and caption. It is enabled at the end for any data value.
        if (g_objHero.GetMagic(1013)) {
            pBtn->SetTipText("dragon", 0xFFFFFF);
            pBtn->SetCaption(GameText(161080), 0xFFFFFF);
        }
    } else if (dwData == 0) {
        pBtn->SetTipText("MagicSkillType1013", 0xFFFFFF);
        pBtn->SetCaption(GameText(161058), 0xFFFFFF);
    }
    EnableIfDisabled(*pBtn);
}

// At most five minutes left shows minutes and seconds; a bonus time already
// past reads as a large remainder.
void OnWarBonus(CMyShellDlg&, DWORD) {
    // The bonus time is on the timeGetTime clock, in milliseconds. The unsigned subtraction stays
    // right when that clock wraps round.
    const DWORD dwRemaining = GetCorpsWarManager()->GetBonus() - timeGetTime();
    char szText[256] = "";
    // 300000 ms is five minutes, with the limit included. A remainder of 125000 gives 125000 /
    // 1000 / 60 = 2 minutes and 125 % 60 = 5 seconds.
    if (dwRemaining <= 300000)
        cmdreply::Format(szText, sizeof szText, 220171, {dwRemaining / 1000 / 60, (dwRemaining / 1000) % 60});
    else
        std::snprintf(szText, sizeof szText, "%s", GameText(161072));
    ShowConfirmBoxEx(szText, 100009);
}

void OnTowerButton(CMyShellDlg& dlg, DWORD dwData) {
    CMyButton* pBtn = dlg.GetCtrlButton(kBtnTower);
    if (!pBtn || !pBtn->GetSafeHwnd()) return;
    if (dwData == 0) {
        DisableIfEnabled(*pBtn);
        return;
    }
    if (dwData != 1 && dwData != 2) return;
    // The button is placed only when it goes from disabled to enabled. Its size is kept by taking
    // width and height from its current rectangle, so a change between 1 and 2 on an enabled
    // button only swaps the tip.
    if (!pBtn->IsWindowEnabled()) {
        RECT rc{0, 0, 0, 0};
        pBtn->GetWindowRect(&rc);
        pBtn->MoveWindow(5, 153, rc.right - rc.left, rc.bottom - rc.top, TRUE);
        pBtn->EnableWindow(TRUE);
    }
    pBtn->SetTipText(dwData == 1 ? "CorpsW_jian_-" : "CorpsW_jian_+", 0xFFFFFF);
}

void OnWarBarHidden(CMyShellDlg& dlg, DWORD) {
    // Unlike OnWarBarsOff this also disables the texts, so 1882 leaves both sides alone until 1874
    // enables them again.
    for (int nSide = 0; nSide < 2; ++nSide) {
        DisableIfEnabled(dlg.GetWarBarBack(nSide));
        DisableIfEnabled(dlg.GetWarProgress(nSide));
        DisableIfEnabled(dlg.GetWarText(nSide));
    }
    for (int nId : {kBtnTower, kBtnWarSkill, 1624, 1627}) DisableButtonIfEnabled(dlg, nId);
}

// --- tutors, guides and small panels -------------------------------------------------------

// 1885: the server's answer to a claim.
void OnRebirthCountClaim(CMyShellDlg&, DWORD) {
    CDlgRebirthCountClaim& claim = GetDlgRebirthCountClaim();
    // With the claim window closed the answer is dropped, effect included. Otherwise the content
    // is refreshed before the effect plays.
    if (!claim.IsWindowVisible()) return;
    claim.Refresh();
    claim.PlayClaimEffect();
}

// 618: the tutor experience window's claim button opens the claim window
// beside that window, or refreshes it when it is open.
void OnRebirthCountClaimOpen(CMyShellDlg&, DWORD) {
    CDlgRebirthCountClaim& claim = GetDlgRebirthCountClaim();
    CDlgTutorExp& tutor = GetDlgTutorExp(1);
    // OpenAsPanel must stay the first operand because it does the opening: with the order swapped,
    // a hidden tutor window would keep the claim window from opening. The claim window is placed
    // only when newly opened, so one already on screen is not moved.
    if (OpenAsPanel(claim, 1, 206) && tutor.IsWindowVisible()) {
        RECT rc{0, 0, 0, 0};
        tutor.GetWindowRect(&rc);
        // Leaves a gap of 20 to the right with the tops level: a tutor window with right 400 and
        // top 80 puts the claim window at 420, 80.
        SetWindowPosXY(&claim, rc.right + 20, rc.top);
    }
    claim.Refresh();
}

void OnGuideEffectTip(CMyShellDlg&, DWORD) {
    OpenAsPanel(GetDlgGuideEffectTip(), 0, 210, TRUE);
    // Outside the opening step, so each 1887 shows the tip again even when the window is already
    // up.
    GetDlgGuideEffectTip().ShowTip();
}

void OnAddItemEffect(CMyShellDlg& dlg, DWORD) {
    CGameEffectSet& effects = dlg.m_objAddItemEffect;
    // The test keeps a second copy from being added while the set still holds this effect, for
    // instance when several items arrive close together.
    if (!effects.Test("additem01")) effects.Add("additem01", 0, 0, 0, 0);
}

void OnDisableButton1723(CMyShellDlg& dlg, DWORD) { DisableButtonIfEnabled(dlg, 1723); }

void OnTipConfirm(CMyShellDlg&, DWORD) {
    OpenAsPanel(GetDlgTipConfirm(), 2, 211, TRUE);
    GetDlgTipConfirm().Refresh();
}

void OnStudentRewards(CMyShellDlg&, DWORD) {
    CDlgStudentPanel& panel = GetDlgStudentPanel();
    // Only the panel's own update depends on it being shown; event 3 is broadcast either way.
    if (panel.IsWindowVisible()) panel.UpdateTutorStats();
    CKvDialog::BroadcastEvent(3);
}

void OnSkillBook(CMyShellDlg&, DWORD dwData) {
    CDlgBestionSkillBook& book = GetDlgBestionSkillBook();
    // A book that is already open keeps its slot and is just shown again. The category is then
    // switched in both cases.
    if (!OpenAsPanel(book, 0, 212)) book.ShowWindow(SW_SHOW);
    book.ShowCategory(static_cast<int>(dwData));
}

void OnSubmitForm(CMyShellDlg&, DWORD) { OpenAsPanel(GetDlgSubmitForm(), 2, 215, TRUE); }

// 1: the return form opens; 0 closes a shown one and opens the submit form
// in the same call.
void OnReturnForm(CMyShellDlg& dlg, DWORD dwData) {
    CDlgReturnForm& form = GetDlgReturnForm();
    if (dwData == 1) {
        // Open runs whether or not the form was already on screen, so a repeated 1 goes through it
        // again.
        OpenAsPanel(form, 2, 217);
        form.Open();
    } else if (dwData == 0 && form.IsWindowVisible()) {
        // Hidden before 1901 is dispatched, because the submit form that command opens uses the
        // same slot 2. When the return form is not shown, data 0 does nothing, so neither the
        // submit form nor the system line appears.
        form.ShowWindow(SW_HIDE);
        dlg.DispatchCommand2(1901, 0);
        cmdreply::SystemLine(161314);
    }
}

void OnComplaintPrompt(CMyShellDlg&, DWORD) {
    OpenAsPanel(GetDlgComplaintPrompt(), 0, 218);
    // Refreshed on every 1903, so a prompt already on screen is brought up to date too.
    GetDlgComplaintPrompt().Refresh();
}

// 646 (the prompt's close button): the next queued complaint, or away.
void OnNextComplaint(CMyShellDlg&, DWORD) {
    // ShowNext both tries to bring up the next entry and reports whether it did; the window is
    // hidden only when it returns false.
    if (!GetPromptQueue()->ShowNext()) GetDlgComplaintPrompt().ShowWindow(SW_HIDE);
}

void OnReturnFormClear(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1 && GetDlgReturnForm().IsWindowVisible()) GetDlgReturnForm().Reset();
}

void OnRankPreview(CMyShellDlg&, DWORD) {
    OpenAsPanel(GetDlgBestionRankPreview(), 0, 219, TRUE);
    GetDlgBestionRankPreview().Refresh();
}

void OnRankPreviewRefresh(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) RefreshIfShown(GetDlgBestionRankPreview());
}

void OnCorpsAppointRefresh(CMyShellDlg&, DWORD) {
    if (GetDlgCorpsAppoint().IsWindowVisible()) GetDlgCorpsAppoint().Fill();
}

// The holders of a post rank, in the panel of slot 1.
void OnPostHolders(CMyShellDlg&, DWORD dwRank) {
    CDlgPostHolderList& dlg = GetDlgPostHolderList();
    OpenAsPanel(dlg, 1, 170);
    // Filled on every call, so asking for another rank while the list is open replaces its
    // content.
    dlg.Fill(AsInt(dwRank));
}

void OnItemTypeName(CMyShellDlg&, DWORD dwData) {
    ItemTypeInfo info;
    // An unknown item type ends the command without a message, before info is read.
    if (!GetItemTypeData()->GetItemType(dwData, info)) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 161441, {info.szName});
    ShowMsgBox(szText);
}

void OnEquipBindList(CMyShellDlg&, DWORD) {
    CDlgEquipBindList& list = GetDlgEquipBindList();
    if (list.IsWindowVisible()) {
        list.Refresh();
        return;
    }
    // Shown directly, without ClosePanel or SetPanelKind, so this list takes no panel slot and
    // leaves open panels alone.
    list.ShowWindow(SW_SHOW);
    list.Refresh();
}

void OnPairEndAnswer(CMyShellDlg&, DWORD dwData) {
    // With data 0 the box carries command 807. Any other value is passed along as the box's data
    // under command 0.
    if (dwData == 0) ShowConfirmBox(807, GameText(161743));
    else ShowConfirmBox(0, GameText(161744), AsInt(dwData));
}

void OnClearPendingLogout(CMyShellDlg& dlg, DWORD) { dlg.m_nPendingLogout = 0; }

}  // namespace castle_tutor_cmds

void RegisterCastleTutorPanelCommandBodies(CCommandTable& table) {
    using namespace castle_tutor_cmds;
    // The order of the rows has no effect, since no id appears twice. A new row needs an id that
    // is not yet listed, as each one is handed to SetBody in turn.
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {1639, OnFriendShareRank},     {1640, OnReturnCountdown},      {1641, OnReturnCountdownEnd},
        {1645, OnReturnCountdownFor},  {1646, OnIpInformation},        {1647, OnAccountLockedAtLogin},
        {1648, OnAccountLockedByTalk}, {1649, OnAccountLockedByRelay},       {1843, OnDeathChoice},
        {1844, OnDeathChoice1},        {1845, OnDeathChoiceGone},      {1851, OnDemolishQuestion},
        {1852, OnCastleOwnerNotice},   {1853, OnFacilityRemoveQuestion}, {1910, OnPostHolders},
        {1858, OnCastleLeave},         {1859, OnTextQuestion},         {1861, OnRecommendPage},
        {1862, OnRecommendItems},      {1864, OnBuildingList},         {1865, OnTeachMode},
        {1866, OnTeachMode31},         {1870, OnWarBarsOff},           {1871, OnNobleDonateRefresh},
        {1874, OnWarFunds},            {1876, OnWarSkillButton},       {1878, OnWarBonus},
        {1879, OnTowerButton},         {1880, OnWarBarHidden},         {1882, OnWarFundsValues},
        {1885, OnRebirthCountClaim},   {1887, OnGuideEffectTip},       {1893, OnAddItemEffect},
        {1895, OnDisableButton1723},   {1896, OnTipConfirm},           {1897, OnStudentRewards},
        {1898, OnSkillBook},           {1901, OnSubmitForm},
        {1902, OnReturnForm},          {1903, OnComplaintPrompt},      {1904, OnReturnFormClear},
        {1906, OnRankPreview},         {1907, OnRankPreviewRefresh},   {1911, OnCorpsAppointRefresh},
        {1914, OnItemTypeName},        {1934, OnEquipBindList},        {1970, OnPairEndAnswer},
        {1972, OnClearPendingLogout},
    };
    // Every row goes to the second dispatcher's stage. Commands of the CMD_STAGE_MYMESSAGE2 stage
    // cannot be added to kRows and need their own SetBody call, like those below.
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 444, OnFriendShareQuery);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 617, OnBackToLogin);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 618, OnRebirthCountClaimOpen);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 646, OnNextComplaint);
    // The small recommendation panel's more button opens the large page.
    table.SetBody(CMD_STAGE_MYMESSAGE2, 595, OnRecommendPage);
}
