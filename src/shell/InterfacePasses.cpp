// The three interface passes of a drawn game frame: the main window's own
// engine-drawn controls, the dialogs and panels, and the remaining on-screen
// information; and the notices of the GUI library.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include <cstdlib>

#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "effects/ScreenPictureList.h"
#include "ui/creatures/DlgTotemHall.h"
#include "views/MonsterFace.h"
#include "effects/SysMsgDisplay.h"
#include "gui/DlgFollowBase.h"
#include "gui/InfoIconBar.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "map/ChangeMapAni.h"
#include "map/GameMap.h"
#include "messages/MsgStringAction.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataLibraries.h"
#include "platform/core/Clock.h"
#include "platform/gui/DiZarMgr.h"
#include "role/GameUI.h"
#include "shell/DlgMultiClientBar.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "shell/NewsTicker.h"
#include "social/SocialManagers.h"
#include "ui/character/DlgHeads.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/creatures/DlgPillRefine.h"
#include "ui/main/StatusIconBar.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgVipBar.h"
#include "views/CorpsWarManager.h"
#include "views/HelpTipManager.h"

// Bit 2: the ban button was enabled; bit 1: the report button.
DWORD g_dwChatAdminShown = 0;

namespace {

// Only a BUTTON row is looked up by its id. Each of the other kinds stands for fixed members of
// the main window, so ShowUICtrl ignores the id of those rows.
enum ShellCtrlKind { SHELL_CTRL_BUTTON, SHELL_CTRL_IMAGE, SHELL_CTRL_RICH, SHELL_CTRL_HALLS };

struct ShellCtrlRow {
    int nId;
    ShellCtrlKind kind;
};

// The main window's controls in drawing order.
constexpr ShellCtrlRow kShellCtrlOrder[] = {
    {2400, SHELL_CTRL_BUTTON}, {3235, SHELL_CTRL_RICH},   {2298, SHELL_CTRL_BUTTON}, {1619, SHELL_CTRL_BUTTON},
    {1620, SHELL_CTRL_BUTTON}, {3232, SHELL_CTRL_BUTTON}, {1196, SHELL_CTRL_BUTTON}, {3511, SHELL_CTRL_BUTTON},
    {1193, SHELL_CTRL_BUTTON}, {1723, SHELL_CTRL_BUTTON}, {3482, SHELL_CTRL_BUTTON}, {3483, SHELL_CTRL_BUTTON},
    {3484, SHELL_CTRL_BUTTON}, {1724, SHELL_CTRL_BUTTON}, {3486, SHELL_CTRL_BUTTON}, {3487, SHELL_CTRL_BUTTON},
    {3550, SHELL_CTRL_BUTTON}, {3584, SHELL_CTRL_BUTTON}, {3245, SHELL_CTRL_BUTTON}, {2302, SHELL_CTRL_BUTTON},
    {3244, SHELL_CTRL_BUTTON}, {2300, SHELL_CTRL_BUTTON}, {2399, SHELL_CTRL_IMAGE},  {1617, SHELL_CTRL_BUTTON},
    {3597, SHELL_CTRL_BUTTON}, {3485, SHELL_CTRL_BUTTON}, {1628, SHELL_CTRL_BUTTON}, {0, SHELL_CTRL_HALLS},
    {1627, SHELL_CTRL_BUTTON},
};
// Buttons that are bound but drawn elsewhere or not by this pass.
constexpr int kShellCtrlOther[] = {1618, 1626, 1194, 1621, 1624, 3488};
// The hall buttons need consecutive control ids from here on: hall index 2 is control 3387.
constexpr int kHallButtonFirst = 3385;

constexpr int kCtrlReturn = 3584;
constexpr int kCtrlLeaveHall = 1627;
constexpr int kCtrlFamilyNotice = 1628;
constexpr int kCtrlChatBan = 3245;
constexpr int kCtrlChatReport = 2302;
constexpr int kCtrlCardHistory = 1196;

// These bits are tested both in the mode word of the game UI and in g_dwChatAdminShown, so the two
// masks must keep the same layout.
constexpr DWORD kRightBan = 2;
constexpr DWORD kRightReport = 1;
constexpr DWORD kWhite = 0xffffff;
constexpr int kStatusGhost = 3;
constexpr int kStatusGhost2 = 4;
constexpr int kStatusReborn = 12;
constexpr int kFamilyNoticeAction = 289;

constexpr int kCtrlTodo = 1723;
constexpr int kCtrlContest = 1626;
constexpr int kCtrlTransform = 1618;
constexpr int kCtrlSpiritPosture = 3482;
// The map's and the event regions' flag that forbids the transformation.
constexpr DWORD kMagicTransform = 1013;

constexpr DWORD kCmdGuiEvent = 4031;
constexpr DWORD kTextVipPlaces = 310255;
// The system message display's place: these texts less 45 and 8.
constexpr DWORD kTextSysMsgX = 160194;
constexpr DWORD kTextSysMsgY = 160195;

// Ties one right bit to its button, tip and caption; another right needs only another row, as long
// as its bit is unique.
struct ChatAdminRow {
    DWORD dwRight;
    int nCtrl;
    const char* pszTip;
    DWORD idCaption;
};
constexpr ChatAdminRow kChatAdminRows[] = {
    {kRightBan, kCtrlChatBan, "ChatAdmin-Freeze", 200063},
    {kRightReport, kCtrlChatReport, "ChatAdmin-Complain", 200003},
};

}  // namespace

void CMyShellDlg::BindShellControls(CDataExchange* pDX) {
    auto bind = [pDX](CWnd& ctrl, int nId) {
        // A control that already has a window is left alone. Without this return, a repeated data
        // exchange would disable a control that a feature has enabled since, and it would vanish
        // from the screen.
        if (ctrl.GetSafeHwnd()) return;
        DDX_Control(pDX, nId, ctrl);
        // Enabling is how a feature shows its control.
        if (ctrl.GetSafeHwnd()) ctrl.EnableWindow(FALSE);
    };
    for (const ShellCtrlRow& row : kShellCtrlOrder)
        if (row.kind == SHELL_CTRL_BUTTON) bind(m_mapCtrlButton[row.nId], row.nId);
    for (int nId : kShellCtrlOther) bind(m_mapCtrlButton[nId], nId);
    for (int i = 0; i < HALL_BUTTON_AMOUNT; ++i) {
        // The indexing creates the map entry on first use. Its address is kept in m_pHallButtons
        // for drawing, so the map must not move or drop its elements afterwards.
        CMyButton& btn = m_mapCtrlButton[kHallButtonFirst + i];
        bind(btn, kHallButtonFirst + i);
        m_pHallButtons[i] = &btn;
    }
    // 2399 and 3235 also stand in the drawing order, but as IMAGE and RICH rows, which the button
    // loop above skips; they are bound here to members of their own.
    bind(m_btnLoopKill, 2399);
    bind(m_imgWarBarBack, 1629);
    bind(m_imgWarBarBack2, 1622);
    bind(m_progressWar1, 1523);
    bind(m_progressWar2, 1524);
    bind(m_staWarText1, 3070);
    bind(m_staWarText2, 3071);
    bind(m_staGmTitle, 3235);
}

// Uses find instead of indexing, so asking for an unbound id gives null and does not add an empty
// button to the map.
CMyButton* CMyShellDlg::GetCtrlButton(int nId) {
    auto it = m_mapCtrlButton.find(nId);
    return it == m_mapCtrlButton.end() ? nullptr : &it->second;
}

// The enabled state doubles as visibility: an unknown, windowless or disabled button is silently
// skipped.
void CMyShellDlg::ShowCtrlButton(int nId) {
    CMyButton* pBtn = GetCtrlButton(nId);
    if (pBtn && pBtn->GetSafeHwnd() && pBtn->IsWindowEnabled()) pBtn->Show(0, 0);
}

// Enabled while status 3 or 4 is set and 12 is not: 3 alone enables the button, 3 together with 12
// disables it.
void CMyShellDlg::UpdateReturnButton() {
    CMyButton* pBtn = GetCtrlButton(kCtrlReturn);
    if (!pBtn || !pBtn->GetSafeHwnd()) return;
    const BOOL bEnable = (g_objHero.TestStatusBit(kStatusGhost) || g_objHero.TestStatusBit(kStatusGhost2)) &&
                         !g_objHero.TestStatusBit(kStatusReborn);
    // The negations reduce both BOOLs to 0 or 1, so different nonzero values count as equal, and
    // EnableWindow is called only on a change although this runs in every drawn frame.
    if (!pBtn->IsWindowEnabled() != !bEnable) pBtn->EnableWindow(bEnable);
}

// Compares the rights held now with those already acted on and touches a button only when its bit
// changes. With rights 3 and a shown mask of 0 both buttons are enabled and the mask becomes 3; if
// the rights then fall to 1, only the ban button is disabled and the mask becomes 1. Without a
// game UI the rights count as 0, which withdraws both.
void CMyShellDlg::UpdateChatAdminButtons() {
    IGameUI* pGameUI = GetGameUI();
    const DWORD dwRights = pGameUI ? pGameUI->GetMode() : 0;
    for (const ChatAdminRow& row : kChatAdminRows) {
        CMyButton* pBtn = GetCtrlButton(row.nCtrl);
        const bool bGranted = (dwRights & row.dwRight) != 0;
        const bool bShown = (g_dwChatAdminShown & row.dwRight) != 0;
        if (bGranted && !bShown) {
            g_dwChatAdminShown |= row.dwRight;
            if (!pBtn) continue;
            pBtn->EnableWindow(TRUE);
            pBtn->SetTipText(row.pszTip, kWhite);
            pBtn->SetCaption(GameText(row.idCaption), kWhite);
        } else if (!bGranted && bShown) {
            g_dwChatAdminShown &= ~row.dwRight;
            if (pBtn) pBtn->EnableWindow(FALSE);
        }
    }
}

// TRUE tells ShowUICtrl to draw the button as usual. FALSE means a pending notice was dealt with
// in this call and the button was disabled, so it must not be drawn in this frame.
BOOL CMyShellDlg::UpdateFamilyNotice() {
    CFamilyNotice* pNotice = GetFamilyRankManager()->GetPendingNotice();
    if (!pNotice || !pNotice->IsPending()) return TRUE;
    if (CMyButton* pBtn = GetCtrlButton(kCtrlFamilyNotice)) pBtn->EnableWindow(FALSE);
    // Without the family record there is no family id to send: nothing goes out.
    const CSynRecord* pInfo = g_objHero.GetSynInfo().pRecord;
    ASSERT(pInfo);
    if (pInfo) {
        CMsgStringAction msg;
        if (msg.Create(kFamilyNoticeAction, "", static_cast<int>(g_objHero.GetSynInfo().idSyn))) msg.Send();
    }
    // Reached even when there was no record or the message could not be created; sending is
    // attempted once and its result is not checked.
    pNotice->MarkHandled();
    return FALSE;
}

// The castle scene and the totem hall take the to-do and contest buttons and
// the VIP bar's entry; they and the creature book take the transformation.
// Both fill the screen down to the chat bar: the VIP bar steps aside for them.
void CMyShellDlg::UpdateSceneButtons() {
    const BOOL bCastleScreen = GetDlgCastleScene().IsWindowVisible() || GetDlgTotemHall().IsWindowVisible();
    GetDlgVipBar().SetCovered(bCastleScreen);
    if (bCastleScreen) {
        DisableShownButton(kCtrlTodo);
        DisableShownButton(kCtrlContest);
        GetDlgVipBar().SetMultiButtonVisible(FALSE);
    } else if (GetKeyedDataMgr()->IsMainClient()) {
        GetDlgVipBar().SetMultiButtonVisible(TRUE);
    }
    CMyButton* pTransform = GetCtrlButton(kCtrlTransform);
    if (!pTransform || !pTransform->GetSafeHwnd()) return;
    // The return in this branch matters: the check further down could otherwise enable the
    // transformation again in the same frame. The to-do, contest and posture buttons are only
    // taken away here; enabling them again is left to other code.
    if (bCastleScreen || GetDlgBestionBook().IsWindowVisible()) {
        DisableShownButton(kCtrlTransform);
        DisableShownButton(kCtrlTodo);
        DisableShownButton(kCtrlSpiritPosture);
        return;
    }
    CGameMap* pMap = GetGameMap();
    // A null map, a map that fails its check or a hero without magic 1013 each disable the button.
    const BOOL bAllowed = pMap && pMap->NotFlag21AndNotRegion() && g_objHero.GetMagic(kMagicTransform) != nullptr;
    if (!pTransform->IsWindowEnabled() != !bAllowed) pTransform->EnableWindow(bAllowed);
}

// A disabled GUI draws nothing, a hidden one only the return and leave-hall buttons, and otherwise
// the whole order table is walked. State updates come before the drawing they affect, so a change
// shows in the same frame.
void CMyShellDlg::ShowUICtrl() {
    DEBUG_TRY
    if (!m_pGuiMgr || m_pGuiMgr->IsGuiDisabled()) return;
    if (m_pGuiMgr->IsGuiHidden()) {
        // The table loop, which normally refreshes this button, is not reached while the GUI is
        // hidden.
        UpdateReturnButton();
        ShowCtrlButton(kCtrlReturn);
        ShowCtrlButton(kCtrlLeaveHall);
        return;
    }
    UpdateSceneButtons();
    UpdateSpiritButtons();
    for (const ShellCtrlRow& row : kShellCtrlOrder) {
        // The continue statements go on to the next table row; only the BUTTON case breaks out of
        // the switch and reaches the id checks below it.
        switch (row.kind) {
        case SHELL_CTRL_RICH:
            if (m_staGmTitle.GetSafeHwnd() && m_staGmTitle.IsWindowEnabled()) m_staGmTitle.Show(0, 0);
            continue;
        case SHELL_CTRL_IMAGE:
            if (m_btnLoopKill.GetSafeHwnd() && m_btnLoopKill.IsWindowEnabled()) m_btnLoopKill.Show(0, 0);
            continue;
        // One row with id 0 stands for the whole group, which fixes its place in the order between
        // controls 1628 and 1627.
        case SHELL_CTRL_HALLS:
            for (CMyButton* pBtn : m_pHallButtons)
                if (pBtn && pBtn->GetSafeHwnd() && pBtn->IsWindowEnabled()) pBtn->Show(0, 0);
            continue;
        case SHELL_CTRL_BUTTON: break;
        }
        if (row.nId == kCtrlReturn) UpdateReturnButton();
        // One call refreshes both chat admin buttons. It hangs on the ban row because that row
        // comes directly before the report row; if the report row moved ahead, its button would be
        // drawn with the state of the previous frame.
        if (row.nId == kCtrlChatBan) UpdateChatAdminButtons();
        // The card number is drawn right after its button, so that the button does not cover it.
        if (row.nId == kCtrlCardHistory) {
            ShowCtrlButton(row.nId);
            ShowCardNumber();
            continue;
        }
        if (row.nId == kCtrlFamilyNotice) {
            CMyButton* pBtn = GetCtrlButton(row.nId);
            // UpdateFamilyNotice can send a message, so it stands last in the condition and runs
            // only for a bound and enabled button.
            if (pBtn && pBtn->GetSafeHwnd() && pBtn->IsWindowEnabled() && UpdateFamilyNotice()) pBtn->Show(0, 0);
            continue;
        }
        ShowCtrlButton(row.nId);
    }
    DEBUG_CATCH("CMyShellDlg::ShowUICtrl")
}

// The quiet state, with the GUI missing, disabled or hidden, leaves out the chat, the clock, the
// corps war display, the chat faces and the info bar. The attack status bar, the visibility
// updates and the dialog lists still run.
void CMyShellDlg::ShowUIDialog() {
    DEBUG_TRY
    const BOOL bQuiet = !m_pGuiMgr || m_pGuiMgr->IsGuiDisabled() || m_pGuiMgr->IsGuiHidden();
    if (!bQuiet) {
        GetDlgMain().ProcessFrame();
        GetDlgMain().ShowChatInfo();
        GetChatMsgManager().ShowChatInfo(0, 1);
        GetCounsellorManager()->ShowTeleportClock();
        GetCorpsWarManager()->Show();
        ShowDialogStep();
    }
    if (GetDlgTargetHead().IsWindowVisible())
        if (CAttackStatusIconBar* pBar = GetAttackStatusIconBar(); pBar && pBar->IsActive()) pBar->Show();
    // The bar appears from the second account on: a count of 1 hides it, 2 shows it. This and the
    // next dialog get their visibility before the dialog lists are processed.
    GetDlgMultiClientBar().ShowWindow(CMProcessManager::Instance()->GetAccountCount() > 1 ? SW_SHOW : SW_HIDE);
    CDistil* pDistil = GetDistil();
    GetDlgPillRefine().ShowWindow(pDistil->HasDistillate() || pDistil->HasDistilling() ? SW_SHOW : SW_HIDE);
    CDlgFollowBase::ShowAll();
    CMyDialog::ShowAllDialogs();
    if (m_pGuiMgr) m_pGuiMgr->ShowAll();
    if (bQuiet) return;
    GetChatFaceManager().ProcessAllItem();
    const CDlgGroup& group = GetDlgGroup();
    // While the team panel shows a member in its first row it draws the bar itself.
    if (GetDlgRoleHead().IsWindowVisible() && !(group.IsWindowVisible() && group.RowHasMember(1)))
        if (CInfoIconBar* pInfoBar = GetInfoIconBar()) pInfoBar->Show();
    DEBUG_CATCH("CMyShellDlg::ShowUIDialog")
}

// The system message display, where two game texts place it.
void ShowSystemMessage() {
    CSysMsgDisplay* pDisplay = GetSysMsgDisplay();
    if (!pDisplay || !pDisplay->IsActive()) return;
    // The start time is stamped when a message is new, before its first drawing.
    if (pDisplay->IsNew()) pDisplay->SetStartTime(timeGetTime());
    // Both texts must hold decimal numbers: "300" and "100" place the icon at 255, 92. A text
    // without leading digits counts as 0 and gives -45 or -8.
    pDisplay->ShowIcon(std::atoi(GameText(kTextSysMsgX)) - 45, std::atoi(GameText(kTextSysMsgY)) - 8, 1);
    pDisplay->Show();
}

// What is drawn later lies over what came before, so moving a call changes which picture covers
// which.
void CMyShellDlg::ShowUIOtherInfo() {
    DEBUG_TRY
    ShowMemberEffects();
    GetScreenPictureList()->Show();
    GetDlgMain().ShowPickUpIcons();
    g_objHero.ShowMarks();
    ShowPageCounter();
    ShowSecondInfo();
    GetNewsTicker().Process();
    ShowSystemMessage();
    DrawCursorPicture(m_szCursorPicture);
    ShowBoothStep();
    GetDlgEmoteSelect().m_dlgActionPanel.ShowPendingTip();
    // The held icon, else the hover tip of a tip source.
    if (m_objHeld.idHeld != 0 && g_bHoldingIcon)
        DrawHeldIcon();
    else if (m_bShowInfoTip)
        ShowHoverTip();
    if (m_objDragMgr.GetDragState()) {
        int nX = 0, nY = 0;
        GetMousePos(&nX, &nY);
        // Shifts the dragged picture 16 pixels left and up from the mouse: at 200, 150 it is drawn
        // at 184, 134.
        m_objDragMgr.DrawDrag(nX - 16, nY - 16);
    }
    // Walking by a held button is driven from this pass, so the step is repeated once per drawn
    // frame for as long as either flag is set.
    if (m_bLeftHeld || m_bPressFlag2) WalkToMouse();
    ShowEffectMarks();
    GetChatFaceManager().ShowHighlight();
    ShowCursorArea();
    GetChangeMapAni()->ShowOverlay();
    GetHelpTipManager().Process();
    GetMonsterFace()->ShowFaces();
    GetMonsterFace()->ShowTeamKills();
    // The scene's effects were drawn with the world; these are the second manager's.
    GetScreenEffectManager2()->Show();
    ShowFireMark();
    DEBUG_CATCH("CMyShellDlg::ShowUIOtherInfo")
}

void CMyShellDlg::OnLibraryMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The GUI library's notices 2025 to 2029 become its numbered events.
    static const DWORD kEvents[] = {9, 10, 7, 11, 16};
    // This range check also guards the table index below: message 2027 gives index 2 and posts
    // event 7. A new notice needs both a wider range and another table entry.
    if (message < 2025 || message > 2029) return;
    PostCmd(kCmdGuiEvent, kEvents[message - 2025]);
    // Only 2027 is read further; its wParam is the old VIP level and its lParam the new one.
    if (message != 2027) return;
    // A higher VIP level: the chat face tells the new number of store places.
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IClientDataTable82* pTable = pClient ? pClient->GetTable82() : nullptr;
    if (!pTable) return;
    const int nOld = static_cast<int>(wParam);
    const int nNew = static_cast<int>(lParam);
    const int nOldPlaces = pTable->GetVipLimit(nOld);
    const int nNewPlaces = pTable->GetVipLimit(nNew);
    // Stays silent when the old level is 0 or the number of places did not grow: a step from 4
    // places to 4 says nothing, from 4 to 6 it reports 6.
    if (nOld == 0 || nNewPlaces <= nOldPlaces) return;
    char szText[256] = "";
    if (!FormatGameText(szText, sizeof szText, GameText(kTextVipPlaces), {nNewPlaces})) return;
    GetChatFaceManager().AddItem(szText, 0, 8, 5);
}

#undef MY_SOURCE_FILE
// Goes back to a label built from __FILE__, so code that follows in the same translation unit does
// not carry the fixed label set at the top.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
