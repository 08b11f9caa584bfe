/*
 * Shows the head of the selected target: its picture, name, level and bars, with a menu for
 * players. SetTarget stores only the role's id, and the role is looked up again whenever it is
 * needed. On each frame Show checks that the target still exists, is on screen and may be seen,
 * then SetupHead fills the controls before anything is drawn. If a check fails the head hides
 * itself, and WindowProc drops the hero's selection unless m_bKeepSelection was set for that hide.
 * The status icon bar is carried along at a fixed offset from the head.
 */
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "map/GameMap.h"
#include "messages/MsgCombat.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowRect.h"
#include "role/GamePlayerSet.h"
#include "role/RoleId.h"
#include "shell/DlgMultiClientBar.h"
#include "social/ProfessionTable.h"
#include "social/RelationRequestHelper.h"
#include "ui/character/DlgHeads.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/StatusIconBar.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgTrade.h"
#include "views/HeroDepot.h"

namespace {

constexpr DWORD kTextDigitWidthOfHead = 340188, kTextPlayerTip = 340174;
constexpr int kDigitWidthOfHead = 10;
// Bit numbers for TestStatusBit.
constexpr int kStatusDead = 65, kStatusHidden = 73;

// The player flag overrules the id, so a flagged role is not a monster even with an id inside one
// of the two ranges.
bool IsMonsterHead(const CPlayer& role) {
    const OBJID id = role.GetRoleId();
    return !role.HasPlayerFlag() && ((id >= 400001 && id <= 599999) || (id >= 801000 && id <= 829999));
}
bool IsBestionHead(const CPlayer& role) {
    const OBJID id = role.GetRoleId();
    // The upper bound lies beyond a signed 32-bit int, hence the unsigned constants. The range
    // starts right above the last player id, 1999999999.
    return !role.HasPlayerFlag() && id >= 2000000000u && id <= 3999999999u;
}

// Stamina shows clamped to its maximum.
int StaminaOf(const CPlayer& role) { return role.m_nEnergy < role.m_nEnergyLimit ? role.m_nEnergy : role.m_nEnergyLimit; }

BOOL CursorIn(CJxBaseWindow& wnd) {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    return IsPointInWindow(wnd, pt);
}

}  // namespace

CDlgTargetHead::CDlgTargetHead(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTargetHead::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPerson.SetIconStyle(nullptr, 3, -1, nullptr);
    m_imgBestion.SetIconStyle(nullptr, 10, -1, nullptr);
    m_imgLevelBk.SetIconStyle(nullptr, 3, -1, nullptr);
    m_imgMonster.SetIconStyle(nullptr, 29, -1, nullptr);
    // The range of 0 to 100 is only a start; SetupHead gives each visible bar the target's own
    // maximum.
    for (CKvProgress* pBar : {&m_prgLife, &m_prgMana, &m_prgStamina}) pBar->PreSetParam(0, 100, 1, 0, nullptr);
}

void CDlgTargetHead::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PERSON, m_imgPerson);
    DDX_Control(pDX, IDC_BESTION, m_imgBestion);
    DDX_Control(pDX, IDC_MONSTER, m_imgMonster);
    DDX_Control(pDX, IDC_LEVEL_BK, m_imgLevelBk);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LIFE, m_prgLife);
    DDX_Control(pDX, IDC_MANA, m_prgMana);
    DDX_Control(pDX, IDC_STAMINA, m_prgStamina);
    DDX_Control(pDX, IDC_LIFE_TEXT, m_staLifeText);
    DDX_Control(pDX, IDC_MANA_TEXT, m_staManaText);
    DDX_Control(pDX, IDC_STAMINA_TEXT, m_staStaminaText);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_BK, m_staBk);
    DDX_Control(pDX, IDC_DLG_BK, m_staDlgBk);
}

BOOL CDlgTargetHead::OnInitDialog() {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staBk, &m_staDlgBk, &m_imgPerson, &m_imgBestion,
                                                          &m_imgMonster, &m_imgLevelBk, &m_staName, &m_prgLife,
                                                          &m_prgMana, &m_prgStamina, &m_staLifeText, &m_staManaText,
                                                          &m_staStaminaText, &m_staLevel})
        AddCtrl(pCtrl, TRUE);
    CKvDialog::OnInitDialog();
    // The background statics' captions only name them.
    m_staBk.SetWindowTextA("");
    m_staDlgBk.SetWindowTextA("");
    m_bMenuOpen = FALSE;
    // IsOnScreen takes the width and height of the visible area from this rectangle.
    if (HWND hMain = g_hwnd.load()) ::GetWindowRect(hMain, &m_rcMainWnd);
    return TRUE;
}

// Callers must handle null: it comes back for id 0 and may come back for a role that has gone.
// Look the role up anew instead of keeping the pointer between frames.
CPlayer* CDlgTargetHead::GetTarget() { return m_idTarget ? GetPlayerSet().GetPlayer(m_idTarget, TRUE) : nullptr; }

void CDlgTargetHead::CloseMenu() {
    m_bMenuOpen = FALSE;
    m_dlgMenu.ShowWindow(SW_HIDE);
}

// Changes the target without filling the head; the next Show does that.
void CDlgTargetHead::SetTarget(OBJID idTarget) {
    m_idTarget = idTarget;
    if (idTarget == 0) {
        // TRUE keeps WindowProc from calling Deselect, which would now be given the id 0 just
        // stored.
        Hide(TRUE);
        return;
    }
    // An open menu follows the selection: it is refreshed for another player and closed for any
    // other kind of target.
    if (m_bMenuOpen) {
        CPlayer* pRole = GetTarget();
        if (pRole && IsPlayerTarget(*pRole))
            m_dlgMenu.Refresh();
        else
            CloseMenu();
    }
    if (CAttackStatusIconBar* pBar = GetAttackStatusIconBar()) pBar->ShowForRole(idTarget);
    ShowWindow(SW_SHOW);
}

// bKeepSelection tells whether the hero's target survives the hide. FALSE makes WindowProc
// deselect it, TRUE skips that once.
void CDlgTargetHead::Hide(BOOL bKeepSelection) {
    // Without this return a hide of an already hidden head would leave m_bKeepSelection set, and
    // the next real hide would wrongly keep the selection.
    if (!IsWindowVisible()) return;
    CloseMenu();
    // Has to be set before ShowWindow, because the WM_SHOWWINDOW handler reads it.
    m_bKeepSelection = bKeepSelection;
    if (CAttackStatusIconBar* pBar = GetAttackStatusIconBar()) pBar->Hide();
    ShowWindow(SW_HIDE);
}

BOOL CDlgTargetHead::IsOnScreen(CPlayer& role) {
    CMyPos posCell{0, 0};
    role.GetPos(posCell);
    // Starting at -1 makes the role count as off screen when there is no map. The borders
    // themselves count as on screen: with a window 1024 wide, x may run from 0 to 1024.
    int x = -1, y = -1;
    if (CGameMap* pMap = GetGameMap()) pMap->Cell2Screen(posCell.x, posCell.y, &x, &y);
    return x >= 0 && y >= 0 && x <= m_rcMainWnd.right - m_rcMainWnd.left && y <= m_rcMainWnd.bottom - m_rcMainWnd.top;
}

BOOL CDlgTargetHead::CanShowTarget(CPlayer& role) {
    return !role.TestStatusBit(kStatusHidden) && !role.IsHiddenByStealth();
}

// Runs each frame but moves the head only when the bar appears or goes away; m_bDocked remembers
// which side of that change it is on. With the bar's bottom at 60 the head's top goes to 70.
void CDlgTargetHead::DockUnderMultiClientBar() {
    CDlgMultiClientBar& bar = GetDlgMultiClientBar();
    RECT rcHead;
    GetWindowRect(&rcHead);
    if (bar.IsWindowVisible() && !m_bDocked) {
        m_bDocked = TRUE;
        // The position to return to, taken before the move overwrites it.
        m_rcSaved = rcHead;
        RECT rcBar;
        bar.GetWindowRect(&rcBar);
        MoveWindow(rcBar.left, rcBar.bottom + 10, rcHead.right - rcHead.left, rcHead.bottom - rcHead.top);
    } else if (!bar.IsWindowVisible() && m_bDocked) {
        // Only the corner is restored from the saved rectangle; the size is the head's present
        // one.
        MoveWindow(m_rcSaved.left, m_rcSaved.top, rcHead.right - rcHead.left, rcHead.bottom - rcHead.top);
        m_bDocked = FALSE;
    }
}

// Records once how far the icon bar stands from the head; (0, 0) means not yet taken. With the
// head at (100, 50) and the bar at (110, 120) the offset is (10, 70), and a head moved to (300,
// 200) puts the bar at (310, 270).
void CDlgTargetHead::TakeIconBarOffset() {
    if (m_ptIconBarOffset.x != 0 || m_ptIconBarOffset.y != 0) return;
    CAttackStatusIconBar* pBar = GetAttackStatusIconBar();
    int x = 0, y = 0;
    if (!pBar || !pBar->GetPos(&x, &y)) return;
    RECT rcHead;
    GetWindowRect(&rcHead);
    m_ptIconBarOffset = POINT{x - rcHead.left, y - rcHead.top};
}

void CDlgTargetHead::OnMove(int x, int y) {
    // The menu closes on any move instead of travelling with the head.
    m_bMenuOpen = FALSE;
    m_dlgMenu.ShowWindow(SW_HIDE);
    TakeIconBarOffset();
    if (m_ptIconBarOffset.x != 0 || m_ptIconBarOffset.y != 0)
        if (CAttackStatusIconBar* pBar = GetAttackStatusIconBar()) {
            pBar->MoveTo(x + m_ptIconBarOffset.x, y + m_ptIconBarOffset.y);
            pBar->Layout();
        }
    CKvDialog::OnMove(x, y);
}

// Fills the controls from the role and returns the section for LoadBackGroundOffset: one for each
// visible bar, plus 3 when there is no level. A role with a level, life and mana gives 2; one
// without a level and with life alone gives 3 + 1 = 4.
int CDlgTargetHead::SetupHead(CPlayer& role) {
    if (IsMonsterHead(role)) {
        m_imgMonster.ClearIcon();
        m_imgMonster.SetIcon(nullptr, role.GetRoleId(), role.m_Info.usLook, 0, 0);
        m_imgPerson.ShowWindow(SW_HIDE);
        m_imgBestion.ShowWindow(SW_HIDE);
        m_imgMonster.ShowWindow(SW_SHOW);
    } else if (IsBestionHead(role)) {
        m_imgBestion.ClearIcon();
        m_imgBestion.SetIcon(nullptr, role.GetRoleId(), role.GetHeadIconKey(), role.TestStatusBit(kStatusDead) ? 3 : 2, 0);
        m_imgPerson.ShowWindow(SW_HIDE);
        m_imgMonster.ShowWindow(SW_HIDE);
        m_imgBestion.ShowWindow(SW_SHOW);
    } else {
        // A face of 0 means there is no portrait, so the icon is cleared; otherwise the previous
        // target's face could stay.
        if (role.m_Info.usFace)
            m_imgPerson.SetIcon(nullptr, role.m_Info.usFace, role.m_Info.usLook, 3, 0);
        else
            m_imgPerson.ClearIcon();
        m_imgBestion.ShowWindow(SW_HIDE);
        m_imgMonster.ShowWindow(SW_HIDE);
        m_imgPerson.ShowWindow(SW_SHOW);
    }
    int nSection = 0;
    const int nLevel = role.GetLevel();
    if (nLevel > 0) {
        m_imgLevelBk.ShowWindow(SW_SHOW);
    } else {
        m_imgLevelBk.ShowWindow(SW_HIDE);
        nSection += 3;
    }
    // Kept for DrawLevel, which runs later in the same frame and draws nothing for 0 or less.
    m_nLevel = nLevel;
    const int nMaxLife = static_cast<int>(role.GetMaxLife());
    const int nMaxMana = static_cast<int>(role.GetMaxMana());
    // A maximum of 0 makes the loop below hide the bar, so stamina appears for players only.
    const int nMaxStamina = IsPlayerTarget(role) ? role.m_nEnergyLimit : 0;
    struct BarFill {
        CKvProgress* pBar;
        int nMax, nValue;
    } const bars[] = {
        {&m_prgLife, nMaxLife, static_cast<int>(role.GetLife())},
        {&m_prgMana, nMaxMana, static_cast<int>(role.GetMana())},
        {&m_prgStamina, nMaxStamina, StaminaOf(role)},
    };
    for (const BarFill& b : bars) {
        if (b.nMax <= 0) {
            b.pBar->ShowWindow(SW_HIDE);
            continue;
        }
        // The range is set before the value, so the value is placed within the new target's
        // maximum.
        b.pBar->ResetValue(0, b.nMax);
        b.pBar->m_nValue = b.nValue;
        b.pBar->ShowWindow(SW_SHOW);
        ++nSection;
    }
    m_staName.SetWindowTextA(role.GetName());
    return nSection;
}

// Updates at once outside the drawing path; changes to roles other than the shown target are
// ignored.
void CDlgTargetHead::RefreshTarget(OBJID idRole) {
    if (!IsWindowVisible() || idRole == 0 || idRole != m_idTarget) return;
    if (CPlayer* pRole = GetTarget()) LoadBackGroundOffset(SetupHead(*pRole));
}

// Shows the numbers of the bar under the cursor, such as "HP:350/1200". Should bars overlap, the
// last one in the order life, mana, stamina wins.
void CDlgTargetHead::ShowHoveredBar(CPlayer& role) {
    CKvProgress* pHovered = nullptr;
    for (CKvProgress* pBar : {&m_prgLife, &m_prgMana, &m_prgStamina})
        if (CursorIn(*pBar)) pHovered = pBar;
    // All three texts are hidden first, so that the numbers vanish once the cursor leaves a bar.
    for (CKvStatic* p : {&m_staLifeText, &m_staManaText, &m_staStaminaText}) p->ShowWindow(SW_HIDE);
    char sz[64];
    // The maximum is tested again because SetupHead hides a bar without one, while the cursor may
    // still be within its rectangle.
    if (pHovered == &m_prgLife && role.GetMaxLife() > 0) {
        std::snprintf(sz, sizeof sz, "HP:%u/%u", role.GetLife(), role.GetMaxLife());
        m_staLifeText.SetWindowTextA(sz);
        m_staLifeText.ShowWindow(SW_SHOW);
    } else if (pHovered == &m_prgMana && role.GetMaxMana() > 0) {
        std::snprintf(sz, sizeof sz, "MP:%u/%u", role.GetMana(), role.GetMaxMana());
        m_staManaText.SetWindowTextA(sz);
        m_staManaText.ShowWindow(SW_SHOW);
    } else if (pHovered == &m_prgStamina && role.m_nEnergyLimit > 0 && IsPlayerTarget(role)) {
        std::snprintf(sz, sizeof sz, "SP:%d/%d", StaminaOf(role), role.m_nEnergyLimit);
        m_staStaminaText.SetWindowTextA(sz);
        m_staStaminaText.ShowWindow(SW_SHOW);
    }
}

// Draws the level digit by digit, centred in the box of m_staLevel. In a box from 100 to 160 the
// level 85 takes 2 x 10 = 20, so it starts at 100 + (60 - 20) / 2 = 120 and the second digit
// stands at 130.
void CDlgTargetHead::DrawLevel() {
    if (m_nLevel <= 0) return;
    int nWidth = GameTextNumber(kTextDigitWidthOfHead);
    // A width of 0 from the game text falls back to 10; otherwise all the digits would land on one
    // spot.
    if (nWidth == 0) nWidth = kDigitWidthOfHead;
    CDiZarMgr* pMgr = GetGuiMgr();
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni =
        pData ? pData->GetDataAni(pMgr ? pMgr->GetControlAniFile() : "ani/Control.Ani", "Num_Humanlev", 1, 30000) : nullptr;
    if (!pAni) return;
    char szLevel[16];
    const int nDigits = std::snprintf(szLevel, sizeof szLevel, "%d", m_nLevel);
    RECT rcBox;
    m_staLevel.GetWindowRect(&rcBox);
    int x = rcBox.left + (rcBox.right - rcBox.left - nDigits * nWidth) / 2;
    // The level is above 0 here, so the text has no minus sign and each character gives a frame
    // from 0 to 9.
    for (const char* p = szLevel; *p; ++p, x += nWidth) pAni->Show(*p - '0', x, rcBox.top, 0, 0);
}

void CDlgTargetHead::ShowPlayerTip(CPlayer& role) {
    // The old tip is cleared before the cursor test, so none stays behind when the cursor leaves
    // the portrait.
    m_imgPerson.SetTipShow(nullptr, 0xFFFFFFFF, nullptr);
    if (!CursorIn(m_imgPerson)) return;
    const ProfessionInfo* pProfession = g_objHero.GetProfessionInfo(static_cast<DWORD>(role.GetProfession()));
    char sz[128];
    FormatGameText(sz, sizeof sz, GameText(kTextPlayerTip),
                   {role.GetName(), pProfession ? pProfession->szName : "", role.GetLevel()});
    m_imgPerson.SetTipShow(sz, 0xFFFFFFFF, nullptr);
    m_imgPerson.ShowTip();
}

// Draws one frame. A head that is not visible returns TRUE at once; FALSE means a check failed and
// the head has just hidden itself and dropped the selection.
BOOL CDlgTargetHead::Show() {
    if (!IsWindowVisible()) return TRUE;
    // The icon bar's offset is taken where the head stands before any move,
    // so that the first move carries the bar as well.
    TakeIconBarOffset();
    DockUnderMultiClientBar();
    CPlayer* pRole = GetTarget();
    // A dead player stays a valid target, while any other role counts as lost once it has the dead
    // status.
    if (!pRole || (pRole->TestStatusBit(kStatusDead) && !IsPlayerTarget(*pRole))) {
        // In the targeting tutorial the nearest monster takes the place of a
        // lost target; the head shows it after its command 4301.
        if (!GetBeginnerTaskManager().IsSpecialTask() || !g_objHero.GetTargetSelector().SelectNearestMonster()) {
            DebugMsg("[HeadAttack] GeTarget Fail!");
            Hide(FALSE);
            return FALSE;
        }
        // A new monster was selected but no role is at hand for this frame, so nothing is drawn. A
        // dead role still present goes on through the checks below.
        if (!pRole) return TRUE;
    }
    if (!IsOnScreen(*pRole)) {
        DebugMsg("[HeadAttack] CheckDistance Fail!");
        Hide(FALSE);
        return FALSE;
    }
    if (!CanShowTarget(*pRole)) {
        DebugMsg("[HeadAttack] CheckCondition Fail!");
        Hide(FALSE);
        return FALSE;
    }
    // Must come before the drawing: SetupHead chooses the visible controls, and the section it
    // returns chooses the background.
    LoadBackGroundOffset(SetupHead(*pRole));
    ShowHoveredBar(*pRole);
    CJxDialog::Show();
    // The digits are drawn directly, not by a control, so they have to follow the dialog to lie on
    // top of it.
    DrawLevel();
    if (IsPlayerTarget(*pRole)) ShowPlayerTip(*pRole);
    return TRUE;
}

// A right click toggles the menu: it closes an open one, opens it for a player and otherwise goes
// to the base class.
void CDlgTargetHead::OnRButtonUp(UINT nFlags, POINT pt) {
    if (m_bMenuOpen) {
        CloseMenu();
        return;
    }
    CPlayer* pRole = GetTarget();
    if (!pRole || !IsPlayerTarget(*pRole)) {
        CKvDialog::OnRButtonUp(nFlags, pt);
        return;
    }
    m_dlgMenu.ShowWindow(SW_SHOW);
    m_bMenuOpen = TRUE;
}

BOOL CDlgTargetHead::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_RBUTTONUP) return CKvDialog::OnMouseMsg(message, wParam, lParam);
    // The casts to short keep the sign of coordinates left of or above the origin: 0xFFFB becomes
    // -5, not 65531.
    OnRButtonUp(static_cast<UINT>(wParam), POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    return TRUE;
}

LRESULT CDlgTargetHead::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && !wParam) {
        // The head is being hidden. Without the keep flag the hero's selection goes with it.
        if (!m_bKeepSelection) {
            g_objHero.GetTargetSelector().Deselect(m_idTarget);
            if (CAttackStatusIconBar* pBar = GetAttackStatusIconBar()) pBar->Hide();
        } else {
            // The flag holds for one hide only, so the next one deselects again unless Hide sets
            // it anew.
            m_bKeepSelection = FALSE;
        }
        if (m_bMenuOpen) CloseMenu();
    } else if (message == WM_MY_MESSAGE && wParam == CDlgPlayerMenu::CMD_MENU_ITEM) {
        // The target may have gone while the menu was open; the chosen item is then dropped.
        if (CPlayer* pRole = GetPlayerSet().GetPlayer(m_idTarget, TRUE)) RunMenuItem(static_cast<int>(lParam), *pRole);
        m_bMenuOpen = FALSE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The id range from 1000000 to 1999999999 or the player flag alone is enough. Stamina, the menu
// and the portrait tip all depend on this test, so a change here reaches all three.
BOOL CDlgTargetHead::IsPlayerTarget(const CPlayer& role) {
    const OBJID id = role.GetRoleId();
    return (id >= 1000000 && id <= 1999999999) || role.HasPlayerFlag();
}
