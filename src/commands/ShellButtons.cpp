// The main window's own buttons (the WM_COMMAND entries of its message map):
// the contest, castle, corps-war, chat-management, hall-of-fame, ascension
// and soul buttons over the game view.
#include <cstdio>

#include "base/Assert.h"
#include "base/MsTimer.h"
#include "base/MyData.h"
#include "base/MyDataParser.h"
#include "chat/GameUtilMgr.h"
#include "commands/CommandReplies.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "social/InvitationList.h"
#include "social/NobilityManager.h"
#include "social/SocialManagers.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgCountdownPrompt.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCastleOverview.h"
#include "ui/organisation/DlgCastlePlacement.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgLostItemDepot.h"
#include "ui/trade/TradeDialogs.h"
#include "views/CorpsWarManager.h"

namespace {

// Turns button clicks on the main window into game actions. OnCommand receives the control id and
// looks it up first in a table of member handlers, then in a short switch, then in the hall id
// range, and passes what is left to CDialog. Handlers check whether the action is allowed, then
// call a manager or the hero directly, open a dialog, or post a command for the message handlers.
// Many of them begin with BlockedByModalPanel, and several disable their own button once the click
// has been accepted. Buttons are fetched by id at the time of use and may be absent, so those
// lookups are tested for null.
constexpr DWORD kTextModalShown = 161466;
constexpr int kMindCompeteSlideEnd = 108;
constexpr DWORD kMagicTransform = 1013;
constexpr int kMagicSortTransform = 67;
constexpr int kStatusTransformed = 126;
constexpr DWORD kStringActionHall = 288;
// Indexed by hall number, so the order must match the button ids: 3385 is hall 0 and plays
// "GoldTemple", 3386 is hall 1 and plays "WhiteTemple".
constexpr const char* kHallEffects[CMyShellDlg::HALL_BUTTON_AMOUNT] = {"GoldTemple", "WhiteTemple", "BlueTemple",
                                                                      "RedTemple", "GreylTemple"};

// Most buttons do nothing but say so while a blocking panel is shown.
BOOL BlockedByModalPanel() {
    // A TRUE result has already told the player why nothing happens, so callers simply return.
    if (!GetDlgMain().IsModalShown()) return FALSE;
    cmdreply::SystemLine(kTextModalShown);
    return TRUE;
}

void OnBtnAskCmd255() { ShowConfirmBox(255, GameText(141909), 0); }

void OnBtnStatus118(CMyShellDlg& dlg) {
    if (BlockedByModalPanel()) return;
    if (g_objHero.TestStatusBit(118)) dlg.PostMessage(WM_MY_MESSAGE, 267, 0);
}

// A confirm request wholly described by the text form of a game text.
void PostTextRequest(DWORD idText) {
    CMyData data;
    MyDataFromText(GameText(idText), data);
    PostCmdData1128(data, 100001);
}

BOOL SendStringAction(WORD usAction, DWORD dwData) {
    CMsgStringAction msg;
    // Send is skipped when Create fails, and TRUE means that both succeeded.
    return msg.Create(usAction, "", static_cast<int>(dwData)) && msg.Send();
}

}  // namespace

BOOL CMyShellDlg::AreCastleWindowsShown() { return GetDlgCastlePlacement().IsWindowVisible(); }

// Keeps the placement window and the bestion bar opposite to each other. Only the placement
// window's visibility is read, so the bar is brought into step even if it was changed elsewhere:
// placement hidden gives placement shown and bar hidden.
void CMyShellDlg::ToggleCastleWindows() {
    const BOOL bPlacement = !GetDlgCastlePlacement().IsWindowVisible();
    GetDlgCastlePlacement().ShowWindow(bPlacement ? SW_SHOW : SW_HIDE);
    GetDlgBestionBar().ShowWindow(bPlacement ? SW_HIDE : SW_SHOW);
}

BOOL CMyShellDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    using Handler = void (CMyShellDlg::*)();
    struct ButtonRow {
        WPARAM id;
        Handler pfn;
    };
    // Ids are compared with the whole wParam. A button click has notification code 0 in the high
    // word and so arrives as the bare id; other notifications do not match and go on to CDialog. A
    // new button needs a row here or a case below.
    static const ButtonRow kButtons[] = {
        {1617, &CMyShellDlg::OnButton1617}, {1619, &CMyShellDlg::OnButton1619}, {1193, &CMyShellDlg::OnButton1193},
        {1620, &CMyShellDlg::OnButton1620}, {3232, &CMyShellDlg::OnButton3232}, {1618, &CMyShellDlg::OnButton1618},
        {1194, &CMyShellDlg::OnButton1194}, {1621, &CMyShellDlg::OnButton1621}, {1723, &CMyShellDlg::OnButton1723},
        {1724, &CMyShellDlg::OnButton1724}, {1626, &CMyShellDlg::OnButton1626}, {1196, &CMyShellDlg::OnButton1196},
        {2400, &CMyShellDlg::OnBtnAnnounceWeb}, {2302, &CMyShellDlg::OnButton2302},
        {3245, &CMyShellDlg::OnButton3245}, {3244, &CMyShellDlg::OnButton3244}, {3482, &CMyShellDlg::OnButton3482},
        {3483, &CMyShellDlg::OnButton3483}, {3484, &CMyShellDlg::OnButton3484}, {3485, &CMyShellDlg::OnButton3485},
        {3511, &CMyShellDlg::OnButton3511}, {1627, &CMyShellDlg::OnButton1627}, {1628, &CMyShellDlg::OnButton1628},
        {3584, &CMyShellDlg::OnButton3584}, {2399, &CMyShellDlg::OnKillStatButton},
        {3487, &CMyShellDlg::OnBtnLeaveAscension}, {3597, &CMyShellDlg::OnBtnSoul},
    };
    for (const ButtonRow& row : kButtons) {
        if (row.id != wParam) continue;
        (this->*row.pfn)();
        return TRUE;
    }
    switch (wParam) {
    case 2298:
        OnBtnAskCmd255();
        return TRUE;
    case 2300:
        OnBtnStatus118(*this);
        return TRUE;
    case 1624:
    case 3488:
        // Routed to a handler that does nothing.
        return TRUE;
    default:
        // The hall buttons have consecutive ids, so the offset is the hall number: 3387 gives hall
        // 2.
        if (wParam >= 3385 && wParam < 3385 + HALL_BUTTON_AMOUNT) {
            OnEnterHallButton(static_cast<int>(wParam - 3385));
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CMyShellDlg::OnBtnLeaveAscension() {
    GetInvitationList()->RequestLeaveConfirm();
    // The popup is hidden only while the light direction dialog is open; the leave question is
    // requested either way.
    if (GetDlgLightDirection().IsOpen()) GetDlgCrystalBallToggle().HidePopup();
}

void CMyShellDlg::OnButton1617() {
    if (BlockedByModalPanel()) return;
    // Remembers whether the ad bar held ads before it was hidden, because the contest dialog's
    // browser is enabled from that fact.
    BOOL bHadAds = FALSE;
    CDlgBoothAdBar& adBar = GetDlgBoothAdBar();
    if (adBar.GetAdCount() > 0) {
        adBar.ShowWindow(SW_HIDE);
        bHadAds = TRUE;
    }
    if (CDlgMindCompete* pContest = GetDlgMindCompete()) {
        pContest->EnableBrowser(bHadAds);
        // The height is taken before the dialog is shown and decides whether it slides in. At 60
        // it is below 108, so the height restarts from 0 and the slide runs; at 108 or more the
        // dialog keeps its height and does not slide.
        const BOOL bSlide = pContest->GetCurHeight() < kMindCompeteSlideEnd;
        pContest->ShowWindow(1);
        pContest->EnableWindow(TRUE);
        pContest->BringToTop();
        if (bSlide) pContest->SetCurHeight(0);
        pContest->SetSlideIn(bSlide);
    }
    // This runs even when there is no contest dialog.
    if (CMyButton* pBtn = GetCtrlButton(1617)) pBtn->EnableWindow(FALSE);
}

void CMyShellDlg::OnButton1619() {
    if (BlockedByModalPanel()) return;
    CDlgCastleOverview& overview = GetDlgCastleOverview();
    // An overview that is already open returns early, so the panel slot is neither closed nor
    // assigned again.
    if (overview.IsWindowVisible()) return;
    GetDlgMain().ClosePanel(0);
    GetDlgMain().SetPanelKind(0, 197);
    overview.ShowWindow(SW_SHOW);
    overview.BringWindowToTop();
    overview.Refresh();
}

void CMyShellDlg::OnButton1193() {
    CCastleManager* pCastle = GetCastleManager();
    const int nView = pCastle->GetViewMode();
    // The tip is chosen from the mode being left, since it describes the next click. From mode 0
    // the view goes to 1 and the tip becomes "alc_zoomOut"; from any nonzero mode it returns to 0
    // with "alc_zoomin". The mode changes even without a button.
    if (CMyButton* pBtn = GetCtrlButton(1193)) pBtn->SetTipText(nView != 0 ? "alc_zoomin" : "alc_zoomOut", 0xffffff);
    pCastle->SetViewMode(nView == 0 ? 1 : 0);
}

void CMyShellDlg::OnButton1620() {
    CCastleManager* pCastle = GetCastleManager();
    // The castle data is read and sent before the reset, so the action carries the state the
    // player had arranged.
    pCastle->SendCastleAction27(pCastle->GetCastleData(0));
    pCastle->Reset();
}

void CMyShellDlg::OnButton3232() {
    CCastleManager* pCastle = GetCastleManager();
    pCastle->SetDisplaySwitch(pCastle->GetDisplaySwitch() == 0 ? 1 : 0);
}

// The checks run in order and the first that applies ends the click. Status 65 is silent, while a
// busy pair action posts 1970. After them, status 126 decides the meaning of the button: without
// it the hero casts the transform magic, with it the nobility query is sent.
void CMyShellDlg::OnButton1618() {
    CHero& hero = g_objHero;
    if (hero.TestStatusBit(65)) return;
    if (GetPairActionManager()->IsBusy(FALSE, 0)) {
        PostCmd(1970, 1);
        return;
    }
    if (hero.CheckBusyWithText(230180) || hero.GetFunctionHideState() || hero.IsStatusBlocked()) return;
    if (!hero.TestStatusBit(kStatusTransformed)) {
        const CMagic* pMagic = hero.GetMagic(kMagicTransform);
        // The cast needs the magic to be present, to be of the expected sort, and the hero's
        // action state to be 0. The hero is its own target. If any of these fails, the click ends
        // without a message.
        if (pMagic && pMagic->GetSort() == kMagicSortTransform && hero.GetActionState() == 0)
            hero.UseMagic(kMagicTransform, hero.GetID(), 0, 0, 0, 0, 0);
        return;
    }
    if (hero.GetCommand().iType == 5) {
        cmdreply::SystemLine(161097);
        return;
    }
    GetNobilityManager()->SendNobilityQuery178();
}

void CMyShellDlg::OnButton1194() {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    CMyButton* pBtn = GetCtrlButton(1194);
    // Modes 1 and 2 swap, and the tip follows the new mode. Any other mode leaves both the overlay
    // and the tip untouched.
    switch (pWar->GetOverlayMode()) {
    case 2:
        pWar->SetOverlayMode(1);
        if (pBtn) pBtn->SetTipText("CorpsW_jian_-", 0xffffff);
        break;
    case 1:
        pWar->SetOverlayMode(2);
        if (pBtn) pBtn->SetTipText("CorpsW_jia_+", 0xffffff);
        break;
    default: break;
    }
}

// The only effect is the text line shown while a panel blocks; the result is not needed.
void CMyShellDlg::OnButton1621() { BlockedByModalPanel(); }

void CMyShellDlg::OnButton1723() {
    if (BlockedByModalPanel() || GetDlgRecommendItems().IsWindowVisible()) return;
    PostCmd(1862, 0);
    // Disabling the button keeps further clicks from posting 1862 again until it is enabled
    // elsewhere.
    if (CMyButton* pBtn = GetCtrlButton(1723)) pBtn->EnableWindow(FALSE);
}

void CMyShellDlg::OnButton1724() {
    if (BlockedByModalPanel()) return;
    CDlgLostItemDepot& depot = GetDlgLostItemDepot();
    // Returning early for an open depot avoids opening the store a second time. Otherwise the
    // store is opened first and the dialog refreshed before it is shown.
    if (depot.IsWindowVisible()) return;
    g_objHero.OpenStore(0, CDlgLostItemDepot::STORE_KIND, CDlgLostItemDepot::STORE_CAPACITY, true);
    GetDlgMain().ClosePanel(1);
    GetDlgMain().SetPanelKind(2, CDlgLostItemDepot::PANEL_KIND);
    depot.Refresh();
    depot.ShowWindow(SW_SHOW);
}

void CMyShellDlg::OnButton1626() {
    if (BlockedByModalPanel()) return;
    PostMessage(WM_MY_MESSAGE, 656, 0);
}

// A direct call rather than a post: 688 runs before this returns, and only bodies registered under
// CMD_STAGE_MYMESSAGE2 are considered.
void CMyShellDlg::OnButton1196() { OnMyMessage2(688, 0); }

void CMyShellDlg::OnBtnAnnounceWeb() {
    CDlgCommandMenu& web = GetDlgCommandMenu();
    web.EnableWindow(web.IsWindowVisible() ? FALSE : TRUE);
}

void CMyShellDlg::OnButton2302() {
    IGameUI* pUI = GetGameUI();
    if (!pUI || !pUI->IsChatManaging()) {
        PostCmd(3115, 0);
        return;
    }
    // The mode is a set of bits: 1 permits this button and 2 permits 3245. With mode 3 both work;
    // with mode 2 this click does nothing.
    if (!(pUI->GetMode() & 1)) return;
    SetOperateMode(35);
    GetDlgChatReport().SetMode(0);
}

void CMyShellDlg::OnButton3245() {
    IGameUI* pUI = GetGameUI();
    if (!pUI || !pUI->IsChatManaging()) {
        PostCmd(3115, 0);
        return;
    }
    if (!(pUI->GetMode() & 2)) return;
    // Compares the first count with the second as a limit. At 5 and 5 the click posts 732 and
    // falls back to report mode 0 with operate mode 35; at 4 and 5 it takes report mode 1 with
    // operate mode 36.
    if (m_nChatAdminCount[0] >= m_nChatAdminCount[1]) {
        PostMessage(WM_MY_MESSAGE, 732, 0);
        GetDlgChatReport().SetMode(0);
        SetOperateMode(35);
        return;
    }
    GetDlgChatReport().SetMode(1);
    SetOperateMode(36);
}

void CMyShellDlg::OnButton3244() {
    IGameUI* pUI = GetGameUI();
    if (pUI && pUI->IsChatManaging()) {
        ShowConfirmBox(723, GameText(190017), 0);
        return;
    }
    // Without a game UI the two-step input box is used, as it is when chat input is not possible.
    if (pUI && pUI->CanChatInput())
        GetDlgInputBox().ShowWindow(SW_SHOW);
    else
        GetDlgInputTwiceBox().ShowWindow(SW_SHOW);
}

void CMyShellDlg::OnButton3482() {
    CHero& hero = g_objHero;
    // The order decides which explanation appears: a mounted hero gets the mount text even if the
    // holy spirit is missing too. Only a hero who passes all three tests reaches command 3624.
    if (hero.GetMount() != 0) return PostTextRequest(300231);
    if (!hero.GetHolySpirit()) return PostTextRequest(220175);
    if (hero.TestStatusBit(65) || hero.TestStatusBit(66)) return PostTextRequest(220174);
    PostMessage(WM_MY_MESSAGE, 3624, 1);
}

void CMyShellDlg::OnButton3483() {
    if (g_objHero.GetStage() == 1) ShowConfirmBoxEx(GameText(220198), 100025, 0, 0, 0);
}

void CMyShellDlg::OnButton3484() {
    // In stage 2 the command 1200 is posted only when trigger 1201 returns 0. The button and the
    // light effect are put away in any stage.
    if (g_objHero.GetStage() == 2 && g_objHero.ExecTrigger(1201, 0, 0) == 0) PostCmd1129(1200);
    if (CMyButton* pBtn = GetCtrlButton(3484)) pBtn->EnableWindow(FALSE);
    GetDlgLightEffect().ShowWindow(SW_HIDE);
}

void CMyShellDlg::OnButton3485() {
    CDlgSoulFormPreview& preview = GetDlgSoulFormPreview();
    // An open preview is not initialised again by another click.
    if (preview.IsWindowVisible()) return;
    preview.ShowWindow(SW_SHOW);
    preview.Init();
}

void CMyShellDlg::OnButton3511() { SetOperateMode(42); }

void CMyShellDlg::OnEnterHallButton(int nHall) {
    // The first button stands for the whole row: if it is missing, has no window or is hidden, the
    // click is ignored.
    CMyButton* pFirst = m_pHallButtons[0];
    if (!pFirst || !pFirst->GetSafeHwnd() || !pFirst->IsWindowVisible()) return;
    // OnCommand already limits the range; this protects the array accesses below against other
    // callers.
    if (nHall < 0 || nHall >= HALL_BUTTON_AMOUNT) {
        LogAssert("nCurGroup >= 0 && nCurGroup < ENTER_HALL_BTN_AMOUNT", __LINE__, MY_SOURCE_FILE);
        return;
    }
    // The action counts halls from 1, so hall 0 is sent as 1.
    SendStringAction(kStringActionHall, static_cast<DWORD>(nHall + 1));
    // Enabling the whole row first releases the previously chosen hall, so that afterwards only
    // the current choice is disabled.
    for (CMyButton* pBtn : m_pHallButtons)
        if (pBtn && pBtn->GetSafeHwnd()) pBtn->EnableWindow(TRUE);
    m_pHallButtons[nHall]->EnableWindow(FALSE);
    GetFamilyRankManager()->SetChosenHall(nHall);
    g_objHero.GetBodyEffect().Add(kHallEffects[nHall], 0, 0, 0, 0);
}

void CMyShellDlg::OnButton1627() {
    if (IGameUI* pUI = GetGameUI()) pUI->SendStringAction288();
}

void CMyShellDlg::OnButton1628() {
    CMsTimer* pTimer = GetFamilyRankManager()->GetTimer();
    if (!pTimer) {
        LogAssert("pTimer", __LINE__, MY_SOURCE_FILE);
        return;
    }
    // The elapsed milliseconds are worked out before the timer is stopped, so they do not depend
    // on what Stop does to the start tick.
    GetDlgCountdownPrompt().Open(timeGetTime() - pTimer->GetStartTick());
    pTimer->Stop();
    if (CMyButton* pBtn = GetCtrlButton(1628)) pBtn->EnableWindow(FALSE);
}

void CMyShellDlg::OnButton3584() { g_objHero.RequestReturnMortal(); }
