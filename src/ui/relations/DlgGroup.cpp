/*
 * Shows the other members of the hero's team as a column of heads, with team buttons, a member
 * menu and an experience display that takes the column's place for a time. SetGroupContain reads
 * the team list and settles row ids, icons, team state and remote state; the click handlers and
 * the drawing work from these, so it has to run after the team changes. Show does the drawing and
 * chooses between column and experience display by m_nExpState. SetAllRgn derives the clickable
 * area from the heads, buttons and menu that are open at the time.
 */
#include "ui/relations/DlgGroup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "creatures/PairActionManager.h"
#include "gui/InfoIconBar.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/DefenceShareManager.h"
#include "social/FriendInfo.h"
#include "social/Team.h"

namespace {

// Entry i of each table belongs to the same row, so the tables must keep one order and ROWS may
// not exceed their four entries.
constexpr int kGroupHead[] = {1086, 1087, 1088, 1089};
constexpr int kGroupFrame[] = {1921, 1922, 1923, 1924};
constexpr int kGroupLife[] = {1920, 1529, 1525, 1526};
constexpr int kGroupLevel[] = {1699, 1700, 1701, 1702};
constexpr int kGroupBadge[] = {3066, 3067, 3068, 3069};
constexpr int kGroupRevive[] = {3486, 3487, 3488, 3489};
constexpr int kGroupDamage[] = {5589, 5590, 5591, 5592};
constexpr int kGroupRegion[] = {1099, 1101, 1102, 1103};
constexpr int kGroupExpHead[] = {1095, 1096, 1097, 1098};

// Counted from 0, row 3 is drawn 3 * 80 = 240 pixels below the window's top. The experience
// display uses its own pitch of 64.
constexpr int kGroupRowPitch = 80;
constexpr int kGroupExpPitch = 64;
constexpr DWORD kGroupExpDelayMs = 300;
constexpr DWORD kGroupMaskMs = 5000;
constexpr int kGroupMenuHeight = 64;

// The team buttons' captions.
constexpr DWORD kTextCreate = 61230, kTextInfo = 61231, kTextSwitch = 61232, kTextInvite = 61233,
                kTextFollow = 61234, kTextJoin = 61235, kTextLeave = 61236, kTextFold = 61237,
                kTextSearch = 61238, kTextRecruit = 61239;

// The system line of a refusal.

CPlayer* GroupRoleInView(OBJID id) {
    // Gives null without a map or a player set, and also when the set does not hold the player. A
    // team member can therefore have an entry in the team list and no CPlayer, and callers have to
    // test for it.
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
}

// Two numbers of a text ("%d %d"), the defaults where a number is 0 or missing.
void ReadTwoNumbers(DWORD idText, int nDefaultA, int nDefaultB, int& nA, int& nB) {
    // Set to 0 first because sscanf leaves what it cannot read untouched. The text "-5" gives -5
    // and the second default. A 0 in the text cannot be told from a missing number, so "0 7" gives
    // the first default and 7.
    nA = 0;
    nB = 0;
    std::sscanf(GameText(idText), "%d %d", &nA, &nB);
    if (nA == 0) nA = nDefaultA;
    if (nB == 0) nB = nDefaultB;
}

// As with ReadTwoNumbers, a text cannot ask for the value 0; it gives the default.
int NumberOrDefault(DWORD idText, int nDefault) {
    const int n = GameTextNumber(idText);
    return n != 0 ? n : nDefault;
}

void PlayGroupSound(DWORD idSound) {
    if (g_pShellDlg) g_pShellDlg->PlayUISound(idSound);
}

RECT ScreenRect(const CJxBaseWindow& wnd) {
    RECT rc;
    wnd.GetWindowRect(&rc);
    return rc;
}

}  // namespace

CDlgGroup::CDlgGroup(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgGroup::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kGroupHead[i], m_imgHead[i]);
        DDX_Control(pDX, kGroupFrame[i], m_imgFrame[i]);
        DDX_Control(pDX, kGroupLife[i], m_progLife[i]);
        DDX_Control(pDX, kGroupLevel[i], m_staLevel[i]);
        DDX_Control(pDX, kGroupBadge[i], m_imgBadge[i]);
        DDX_Control(pDX, kGroupRevive[i], m_imgRevive[i]);
        DDX_Control(pDX, kGroupDamage[i], m_staDamage[i]);
        DDX_Control(pDX, kGroupRegion[i], m_imgRegion[i]);
        DDX_Control(pDX, kGroupExpHead[i], m_imgExpHead[i]);
    }
    DDX_Control(pDX, IDC_BTN_TEAM, m_btnTeam);
    DDX_Control(pDX, IDC_BTN_INVITE, m_btnInvite);
    DDX_Control(pDX, IDC_BTN_LEAVE, m_btnLeave);
    DDX_Control(pDX, IDC_BTN_FOLD, m_btnFold);
    DDX_Control(pDX, IDC_BTN_REMOTE, m_btnRemote);
    DDX_Control(pDX, IDC_BTN_BARRIER, m_btnBarrier);
    DDX_Control(pDX, IDC_LEADER_MARK, m_staLeaderMark);
    DDX_Control(pDX, IDC_BUTTON_REGION, m_imgButtonRegion);
    DDX_Control(pDX, IDC_MENU_REGION, m_imgMenuRegion);
    DDX_Control(pDX, IDC_EXP_FRAME, m_imgExpFrame);
    DDX_Control(pDX, IDC_EXP_HERO, m_imgExpHero);
}

void CDlgGroup::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int i = 0; i < ROWS; ++i) {
        m_imgHead[i].SetIconStyle(nullptr, 3, -1, nullptr);
        m_imgExpHead[i].SetIconStyle(nullptr, 3, -1, nullptr);
        m_imgFrame[i].SetIconStyle("TeamRoleInfo", 2, -1, nullptr);
        // A starting range only; ShowRows sets it again to the member's maximum life at each draw.
        m_progLife[i].ResetValue(0, 100);
        m_imgBadge[i].SetIconStyle(nullptr, 2, -1, nullptr);
    }
    m_imgExpFrame.SetIconStyle(nullptr, 3, -1, nullptr);
    m_imgExpHero.SetIconStyle(nullptr, 3, -1, nullptr);
}

void CDlgGroup::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BTN_TEAM, &CDlgGroup::OnBtnTeam);
    PushMsgMap(WM_COMMAND, IDC_BTN_INVITE, &CDlgGroup::OnBtnInvite);
    PushMsgMap(WM_COMMAND, IDC_BTN_LEAVE, &CDlgGroup::OnBtnLeave);
    PushMsgMap(WM_COMMAND, IDC_BTN_FOLD, &CDlgGroup::OnBtnFold);
    PushMsgMap(WM_COMMAND, IDC_BTN_REMOTE, &CDlgGroup::OnBtnRemote);
    PushMsgMap(WM_COMMAND, IDC_BTN_BARRIER, &CDlgGroup::OnBarrier);
    // A head takes its own click and right click.
    for (int i = 0; i < ROWS; ++i) {
        // Copied into the handlers by value, as the loop variable is gone by the time they run.
        // The handlers count rows from 1, while the control arrays count from 0.
        const int nRow = i + 1;
        PushMsgMap(WM_LBUTTONUP, static_cast<UINT>(kGroupHead[i]), [this, nRow] { OnClickHead(nRow); });
        PushMsgMap(WM_RBUTTONUP, static_cast<UINT>(kGroupHead[i]), [this, nRow] { OnRClickHead(nRow); });
    }
}

BOOL CDlgGroup::OnInitDialog() {
    CKvDialog::OnInitDialog();
    CleanChildDlg();
    AddChildDlg(&m_dlgMemberMenu);
    m_dlgMemberMenu.ShowWindow(SW_HIDE);
    // Menu state and buttons start from known values, since SetAllRgn reads both flags and
    // OpenMemberMenu compares against the row.
    m_bMenuOpen = FALSE;
    m_bButtonsOpen = TRUE;
    m_nMenuRow = 0;
    // The column has no background of its own.
    m_nBgShowMode = 6;
    for (CKvImage& img : m_imgRevive) img.SetIconStyle(nullptr, 2, -1, nullptr);
    // Only these take the mouse; the panel draws everything itself.
    for (int i = 0; i < ROWS; ++i) AddCtrl(&m_imgHead[i]);
    for (CKvButton* pBtn : {&m_btnTeam, &m_btnInvite, &m_btnLeave, &m_btnFold, &m_btnRemote}) AddCtrl(pBtn);
    m_btnBarrier.EnableWindow(FALSE);
    m_staLeaderMark.ShowWindow(SW_HIDE);
    m_btnFold.SetWindowTextA(GameText(kTextFold));
    SetButtonPictures(m_nTeamState);
    SetRemotePicture(m_nTeamState == TEAM_LEADER);
    return TRUE;
}

// Rows count from 1, so 0, the value for no row, is refused here. Both the icon and the id must be
// present.
BOOL CDlgGroup::RowHasMember(int nRow) const {
    return nRow >= 1 && nRow <= ROWS && m_imgHead[nRow - 1].HasIcon() && m_idRowMember[nRow - 1] != 0;
}

void CDlgGroup::SetButtonPictures(int nTeamState) {
    // The tables are indexed by team state in the order no team, leader, member; a change to that
    // order has to be made in all six.
    static const char* const s_apButton1[] = {"TeamSetBtn01", "TeamSetBtn03", "TeamSetBtn03"};
    static const char* const s_apButton2[] = {"TeamSetBtn02", "TeamSetBtn05", "TeamSetBtn16"};
    static const char* const s_apButton3[] = {"TeamSetBtn17", "TeamSetBtn04", "TeamSetBtn04"};
    // The captions name what each button does in the state: create, switch
    // and join without a team; information, invite or follow, and leave in one.
    static const DWORD s_aidCaption1[] = {kTextCreate, kTextInfo, kTextInfo};
    static const DWORD s_aidCaption2[] = {kTextSwitch, kTextInvite, kTextFollow};
    static const DWORD s_aidCaption3[] = {kTextJoin, kTextLeave, kTextLeave};
    // Keeps the index inside the three entries; for another state the buttons stay as they were.
    if (nTeamState < TEAM_NONE || nTeamState > TEAM_MEMBER) return;
    m_btnTeam.SetBackGroundAni(s_apButton1[nTeamState]);
    m_btnInvite.SetBackGroundAni(s_apButton2[nTeamState]);
    m_btnLeave.SetBackGroundAni(s_apButton3[nTeamState]);
    m_btnTeam.SetWindowTextA(GameText(s_aidCaption1[nTeamState]));
    m_btnInvite.SetWindowTextA(GameText(s_aidCaption2[nTeamState]));
    m_btnLeave.SetWindowTextA(GameText(s_aidCaption3[nTeamState]));
}

void CDlgGroup::SetRemotePicture(BOOL bLeader) {
    m_btnRemote.SetBackGroundAni(bLeader ? "TeamSetBtn19" : "groseasearch");
    m_btnRemote.SetWindowTextA(GameText(bLeader ? kTextRecruit : kTextSearch));
}

// Rebuilds the column from nothing: it empties the rows, deals the members other than the hero to
// them in list order, then derives the team state and with it the buttons. Marks in the list are
// used up on the way, so a second call does not start the same effect again.
void CDlgGroup::SetGroupContain() {
    for (int i = 0; i < ROWS; ++i) {
        m_strBadgeTip[i].clear();
        m_imgBadge[i].ClearIcon();
        m_imgBadge[i].ShowWindow(SW_HIDE);
        m_imgHead[i].ClearIcon();
        m_imgHead[i].ShowWindow(SW_HIDE);
        // An effect left on the frame would otherwise mark whoever gets this row next.
        DelWindowEffect(&m_imgFrame[i], nullptr);
        m_idRowMember[i] = 0;
    }
    // 255 stands for a hero not met yet. It is larger than a list index, so members listed before
    // the hero keep their index as row.
    m_nSelfIndex = 255;
    // The selection is a row number, and after the rebuild the row may hold somebody else.
    m_nMaskRow = 0;
    m_dwMaskTime = 0;
    CHero& hero = g_objHero;
    const int nAmount = hero.GetTeamMemberAmount();
    BOOL bSawMember = FALSE;
    for (int k = 0; k < nAmount; ++k) {
        const CTeamMemberInfo* pMember = hero.GetTeamMemberByIndex(k);
        if (!pMember) continue;
        // Set for the hero's own entry too, so a list holding only the hero already counts as a
        // team.
        bSawMember = TRUE;
        if (pMember->idRole == hero.GetID()) {
            m_nSelfIndex = static_cast<BYTE>(k);
            continue;
        }
        // Closes the gap that the hero leaves. For the list A, hero, B, member A has k = 0 and
        // gets row 0, the hero sets m_nSelfIndex to 1, and B with k = 2 gets row 1.
        const int nRow = m_nSelfIndex < k ? k - 1 : k;
        // A list without the hero holds one member more than the rows.
        if (nRow < 0 || nRow >= ROWS) continue;
        m_imgHead[nRow].ShowWindow(SW_SHOW);
        m_imgHead[nRow].SetIcon(nullptr, pMember->dwPortrait, pMember->dwFace, 1, 0);
        // The mark works once. The entry is const here, so it is cleared through the hero by role
        // id.
        if (pMember->ucMark != 0) {
            AddWindowEffect(&m_imgFrame[nRow], "XPGR04", 1, false);
            hero.ClearTeamMemberMark(pMember->idRole);
        }
        if (CFriendInfo* pFriend = hero.GetFriend(pMember->idRole, 0); pFriend && pFriend->teamMark) {
            AddWindowEffect(&m_imgRevive[nRow], "fri_reliv", 1, false);
            m_imgRevive[nRow].ShowWindow(SW_SHOW);
            // Cleared once the effect has begun, so the next rebuild does not start it again.
            pFriend->teamMark = 0;
        }
        m_idRowMember[nRow] = pMember->idRole;
        IRoleDataEx* pData = RoleDataQueryEx();
        // Rank 0, an absent data source or a rank without a record all give null, and the badge
        // then stays hidden as the loop above left it.
        const platform::data::CNobilityInfo* pBadge = pMember->ucRank != 0 && pData ? pData->QueryInfo03(pMember->ucRank) : nullptr;
        if (pBadge) {
            m_imgBadge[nRow].SetIcon(pBadge->strAni.c_str(), 0, 0, 0, 0);
            m_imgBadge[nRow].ShowWindow(SW_SHOW);
            m_strBadgeTip[nRow] = pBadge->strName;
        }
    }
    if (hero.TestStatusBit(64))
        m_staLeaderMark.ShowWindow(SW_HIDE);
    else if (nAmount > 0)
        m_staLeaderMark.ShowWindow(SW_SHOW);
    // Leadership comes from the hero and is asked first; the list only decides between member and
    // no team.
    if (hero.IsTeamLeader())
        m_nTeamState = TEAM_LEADER;
    else
        m_nTeamState = bSawMember ? TEAM_MEMBER : TEAM_NONE;
    SetButtonPictures(m_nTeamState);
    // OnBtnRemote and CheckRemoteTeam act on m_nRemoteState, so it has to change together with the
    // button's picture and caption.
    switch (m_nTeamState) {
    case TEAM_NONE:
        SetRemotePicture(FALSE);
        m_btnRemote.ShowWindow(SW_SHOW);
        m_nRemoteState = REMOTE_NO_TEAM;
        break;
    case TEAM_LEADER:
        SetRemotePicture(TRUE);
        m_btnRemote.ShowWindow(SW_SHOW);
        m_nRemoteState = REMOTE_LEADER;
        break;
    default:
        SetRemotePicture(FALSE);
        m_btnRemote.ShowWindow(SW_HIDE);
        m_nRemoteState = REMOTE_HIDDEN;
        break;
    }
    // The region always follows, so that a column without members takes no
    // clicks meant for the map beneath it.
    SetAllRgn();
}

// Collects the rectangles that take the mouse and moves them from screen to window coordinates.
// With the window's left edge at 1000, a control at 1010 gives 10. It must be called after the
// icons, m_bButtonsOpen, m_bMenuOpen or the menu's position change, as it reads them at that
// moment.
void CDlgGroup::SetAllRgn() {
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    std::vector<RECT> vecRegion;
    auto add = [&](const CJxBaseWindow& wnd) {
        RECT rc;
        wnd.GetGameViewRect(&rc);
        vecRegion.push_back(RECT{rc.left - rcWindow.left, rc.top - rcWindow.top, rc.right - rcWindow.left,
                                 rc.bottom - rcWindow.top});
    };
    // The head's icon tells whether the row is in use, but the area comes from the row's separate
    // region control.
    for (int i = 0; i < ROWS; ++i)
        if (m_imgHead[i].HasIcon()) add(m_imgRegion[i]);
    if (m_bButtonsOpen) add(m_imgButtonRegion);
    if (m_bMenuOpen) add(m_dlgMemberMenu);
    // An empty list would make the whole window clickable.
    if (vecRegion.empty()) vecRegion.push_back(RECT{0, 0, 0, 0});
    m_rgnWindow = vecRegion;
    SetWindowRgn(m_rgnWindow);
}

// Makes the whole window one clickable rectangle, starting at 0, 0 in window coordinates. It lasts
// until the next SetAllRgn or SetButtonRgn.
void CDlgGroup::SetFullRgn() {
    RECT rc;
    GetWindowRect(&rc);
    m_rgnWindow.assign(1, RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top});
    SetWindowRgn(m_rgnWindow);
}

// Limits the clickable area to four buttons; heads, menu and remote button are left out until
// SetAllRgn runs again.
void CDlgGroup::SetButtonRgn() {
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    m_rgnWindow.clear();
    for (const CKvButton* pBtn : {&m_btnTeam, &m_btnInvite, &m_btnLeave, &m_btnFold}) {
        const RECT rc = ScreenRect(*pBtn);
        m_rgnWindow.push_back(
            RECT{rc.left - rcWindow.left, rc.top - rcWindow.top, rc.right - rcWindow.left, rc.bottom - rcWindow.top});
    }
    SetWindowRgn(m_rgnWindow);
}

// The menu stands to the left of the panel at a negative x, outside the panel's own area, so it
// needs a test of its own.
BOOL CDlgGroup::HitTest(POINT pt) const {
    if (CKvDialog::HitTest(pt)) return TRUE;
    return m_bMenuOpen && m_dlgMemberMenu.IsWindowVisible() && m_dlgMemberMenu.HitTest(pt);
}

// Takes the time for whatever state is set. For EXP_STARTING, Show measures the delay before the
// display from it.
void CDlgGroup::SetExpState(int nState) {
    m_dwExpStartTime = timeGetTime();
    RECT rc;
    GetWindowRect(&rc);
    m_nExpLeft = rc.left;
    m_nExpState = static_cast<BYTE>(nState);
}

void CDlgGroup::QuitTeam() {
    m_staLeaderMark.ShowWindow(SW_HIDE);
    CHero& hero = g_objHero;
    // The amount includes the hero, so 1 means a leader with nobody else, and that team is
    // dismissed. A leader of three leaves it like an ordinary member.
    if (hero.IsTeamLeader() && hero.GetTeamMemberAmount() == 1) {
        hero.DismissTeam();
        m_btnBarrier.ShowWindow(SW_HIDE);
    } else {
        hero.LeaveTeam();
    }
    ShowWindow(SW_HIDE);
}

OBJID CDlgGroup::GetHoverMemberId() const {
    for (int i = 0; i < ROWS; ++i)
        if (m_imgHead[i].HasIcon() && m_imgHead[i].IsMouseIntersect()) return m_idRowMember[i];
    return 0;
}

// The id is looked up in the team again, because the member may have gone since the rows were
// filled. The result is 0 when no row is marked or the member is no longer there.
OBJID CDlgGroup::GetSelectedMemberId() const {
    const OBJID id = GetRowMemberId(m_nMaskRow);
    return RowHasMember(m_nMaskRow) && g_objHero.GetTeamMember(id) ? id : 0;
}

// Choosing a row again restarts its time, which Show lets run for kGroupMaskMs. A row out of range
// leaves the present selection alone.
void CDlgGroup::SetMaskRow(int nRow) {
    if (nRow < 1 || nRow > ROWS) return;
    m_nMaskRow = nRow;
    m_dwMaskTime = timeGetTime();
}

void CDlgGroup::ClearSelection() {
    m_nMaskRow = 0;
    m_dwMaskTime = 0;
}

int CDlgGroup::RowAt(POINT pt) const {
    for (int nRow = 1; nRow <= ROWS; ++nRow) {
        const RECT rc = GetHeadRect(nRow);
        // Left and top edges belong to the head, right and bottom do not, so a point on the border
        // of two touching heads counts for one of them only.
        if (RowHasMember(nRow) && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) return nRow;
    }
    return 0;
}

RECT CDlgGroup::GetHeadRect(int nRow) const {
    if (nRow < 1 || nRow > ROWS) return RECT{0, 0, 0, 0};
    return ScreenRect(m_imgHead[nRow - 1]);
}

// A second call for the same row closes the menu, and a call for another row moves it there. Mode
// and member are set in either case, since leadership or the row's member may have changed.
void CDlgGroup::OpenMemberMenu(int nRow) {
    if (nRow < 1 || nRow > ROWS) return;
    const BOOL bLeader = g_objHero.IsTeamLeader();
    m_dlgMemberMenu.SetMode(bLeader ? 1 : 2);
    const int nHeight = bLeader ? MENU_HEIGHT_LEADER : MENU_HEIGHT_MEMBER;
    m_dlgMemberMenu.SetMember(GetRowMemberId(nRow));
    // m_nMenuRow still holds the row of the previous call here, which is why it is written only at
    // the end.
    if (nRow == m_nMenuRow) {
        const BOOL bShow = !m_dlgMemberMenu.IsWindowVisible();
        m_dlgMemberMenu.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        m_bMenuOpen = bShow;
    } else {
        // Shown anew, so that it fits the other row's member.
        if (m_dlgMemberMenu.IsWindowVisible()) m_dlgMemberMenu.ShowWindow(SW_HIDE);
        // The menu stands left of the panel, 64 pixels lower for each row: row 1 gives y = 0 and
        // row 3 gives 192 - 64 = 128.
        m_dlgMemberMenu.MoveWindow(-MENU_WIDTH, kGroupMenuHeight * nRow - kGroupMenuHeight, MENU_WIDTH, nHeight, TRUE);
        m_dlgMemberMenu.ShowWindow(SW_SHOW);
        m_bMenuOpen = TRUE;
    }
    // Comes after the move and the flag, as the region is taken from both.
    SetAllRgn();
    m_nMenuRow = static_cast<BYTE>(nRow);
}

void CDlgGroup::CloseMemberMenu() {
    if (!m_bMenuOpen) return;
    // With the row reset to 0, the next call for the same row takes the branch that places the
    // menu anew.
    m_nMenuRow = 0;
    m_bMenuOpen = FALSE;
    m_dlgMemberMenu.ShowWindow(SW_HIDE);
    SetAllRgn();
}

// Sends the same commands in the same order as OnBtnRemote, but without its waiting time and its
// refusal lines. It returns 1 for a leader, 2 without a team and 0 when nothing was sent. An
// absent map counts as unrestricted.
int CDlgGroup::CheckRemoteTeam() {
    CGameMap* pMap = GetGameMap();
    const BOOL bFree = !g_objHero.TestStatusBit(65) && !(pMap && pMap->IsRestricted());
    if (!bFree) return 0;
    if (m_nRemoteState == REMOTE_LEADER) {
        PostCmd(615, 0);
        PostCmd(612, 0);
        return 1;
    }
    if (m_nRemoteState == REMOTE_NO_TEAM) {
        PostCmd(613, 0);
        PostCmd(615, 0);
        return 2;
    }
    return 0;
}

// The amount includes the hero: 0 is no team, 1 is a team of the hero alone, and 2 or more
// completes the lesson.
int CDlgGroup::CheckTeamLesson() const {
    const int nMembers = g_objHero.GetTeamMemberAmount();
    if (nMembers > 1) return LESSON_DONE;
    return nMembers == 1 ? LESSON_ALONE : LESSON_NO_TEAM;
}

// Changes pictures and captions only. m_nTeamState and m_nRemoteState stay as they are, so clicks
// still follow the old state until SetGroupContain runs.
void CDlgGroup::SetButtonLook(BOOL bInTeam) {
    SetButtonPictures(bInTeam ? TEAM_LEADER : TEAM_NONE);
    SetRemotePicture(bInTeam);
    m_btnRemote.ShowWindow(SW_SHOW);
    if (g_objHero.GetTeamMemberAmount() > 0) SetAllRgn();
}

// --- the buttons -------------------------------------------------------------------------

BOOL CDlgGroup::ButtonsIdle(BOOL bCheckCultivation) const {
    // Asked before the display state, so the call happens even while the experience display is up.
    // OnBtnFold passes FALSE and skips it.
    if (bCheckCultivation && g_objHero.OpenXiuzhen()) return FALSE;
    return m_nExpState != EXP_SHOWING;
}

void CDlgGroup::RefuseAndHide(DWORD idText) {
    g_objChatMsgManager.AddRefusalById(idText);
    ShowWindow(SW_HIDE);
}

void CDlgGroup::OnBtnTeam() {
    if (!ButtonsIdle(TRUE)) return;
    CHero& hero = g_objHero;
    if (m_nTeamState == TEAM_NONE) {
        if (hero.TestStatusBit(66)) return RefuseAndHide(10700);
        hero.CreateTeam();
        PostCmd(614, 0);
        PostCmd(1456, 0);
    } else if (hero.GetTeamMemberAmount() > 0) {
        PostCmd(42, 100);
    }
}

// The tests run from the general to the particular: confirmation, account and pair action stop the
// click in any team state, and only then does the state decide what the button does. Some of them
// end it silently, others with a refusal line.
void CDlgGroup::OnBtnInvite() {
    if (!ButtonsIdle(TRUE)) return;
    CHero& hero = g_objHero;
    if (hero.CheckConfirmEvent(230180)) return;
    if (hero.m_bAccountRestricted) return;
    CPairActionManager* pPair = GetPairActionManager();
    if (pPair->IsWaiting(0)) {
        PostCmd(1970, 0);
        PostCmd(1972, 0);
        return;
    }
    if (pPair->IsBusy(TRUE, 0)) return;
    if (pPair->GetValue() != 0) return g_objChatMsgManager.AddRefusalById(230178);
    if (hero.IsTriggerBlocking()) return;
    switch (m_nTeamState) {
    case TEAM_NONE:
        if (hero.TestStatusBit(65)) return RefuseAndHide(10705);
        // Without a team the button is a switch: it turns the automatic acceptance of invitations
        // to the opposite of its present value.
        hero.SetAutoAcceptInvite(!hero.IsTeamAutoJoin());
        break;
    case TEAM_LEADER:
        if (hero.TestStatusBit(66)) return RefuseAndHide(10706);
        if (hero.IsTeamLocked()) return g_objChatMsgManager.AddRefusalById(100112);
        g_objChatMsgManager.AddRefusalById(10701);
        PostCmd(44, 0);
        break;
    default:
        if (!hero.TestStatusBit(65)) hero.FollowTeamLeader();
        break;
    }
}

void CDlgGroup::OnBtnLeave() {
    if (!ButtonsIdle(TRUE)) return;
    CHero& hero = g_objHero;
    if (m_nTeamState == TEAM_LEADER) {
        // The parameter of command 47 tells the cases apart: 1 for a leader with others in the
        // team, 0 for a leader alone, 2 for an ordinary member.
        PostCmd(47, hero.GetTeamMemberAmount() > 1 ? 1 : 0);
        PostCmd(1457, 0);
    } else if (m_nTeamState == TEAM_MEMBER) {
        PostCmd(47, 2);
    } else {
        if (hero.TestStatusBit(65)) return RefuseAndHide(10705);
        g_objChatMsgManager.AddRefusalById(10702);
        PostCmd(43, 0);
    }
}

void CDlgGroup::OnBtnFold() {
    if (!ButtonsIdle(FALSE)) return;
    m_bButtonsOpen = FALSE;
    // Takes the button area out of the clickable region; otherwise the folded buttons would still
    // catch the mouse.
    SetAllRgn();
}

void CDlgGroup::OnBtnRemote() {
    if (!ButtonsIdle(TRUE)) return;
    const DWORD dwNow = timeGetTime();
    // The flag is needed because a stored time of 0 would look like a recent click shortly after
    // the system starts. The unsigned difference stays right when the tick counter wraps. A click
    // refused here does not restart the wait, as the time is stored only below; one refused
    // further down does count.
    if (m_bRemoteClicked && dwNow - m_dwRemoteClickTime < REMOTE_CLICK_MS) return g_objChatMsgManager.AddRefusalById(127354);
    m_dwRemoteClickTime = dwNow;
    m_bRemoteClicked = TRUE;
    CGameMap* pMap = GetGameMap();
    const BOOL bRestricted = pMap && pMap->IsRestricted();
    if (m_nRemoteState == REMOTE_LEADER) {
        if (g_objHero.TestStatusBit(65)) return RefuseAndHide(10706);
        if (bRestricted) return g_objChatMsgManager.AddRefusalById(127355);
        PostCmd(615, 0);
        PostCmd(612, 0);
    } else if (m_nRemoteState == REMOTE_NO_TEAM) {
        if (g_objHero.TestStatusBit(65)) return RefuseAndHide(10705);
        if (bRestricted) return g_objChatMsgManager.AddRefusalById(127352);
        PostCmd(613, 0);
        PostCmd(615, 0);
    }
}

void CDlgGroup::OnClickHead(int nRow) {
    if (!ButtonsIdle(TRUE) || !m_imgHead[nRow - 1].HasIcon()) return;
    PostCmd(209, 0);
    // Only a leader marks a member; for others the click just selects the target.
    if (g_objHero.IsTeamLeader()) SetMaskRow(nRow);
    const CTeamMemberInfo* pMember = g_objHero.GetTeamMemberByIndex(MemberIndexOfRow(nRow - 1));
    // A member who is not in the local player set has nothing on the map to select.
    if (pMember && GroupRoleInView(pMember->idRole)) g_objHero.GetTargetSelector().Select(pMember->idRole, TRUE);
}

void CDlgGroup::OnRClickHead(int nRow) {
    if (!ButtonsIdle(TRUE) || !m_imgHead[nRow - 1].HasIcon()) return;
    // The command takes the row counted from 0, while the handler gets it counted from 1.
    PostCmd(213, static_cast<DWORD>(nRow - 1));
}

// --- drawing --------------------------------------------------------------------------------

int CDlgGroup::DirectionFrame(POINT ptMember, POINT ptHero) {
    // Screen y grows downwards, so a smaller y is higher up. Equal heights give 0 for left and 1
    // for right, equal columns 2 for above and 3 for below, and the diagonals are 4 to 7. A member
    // at (300, 100) and the hero at (200, 150) give 4, up and to the right. The same point gives
    // -1, and no picture is drawn.
    const LONG mx = ptMember.x, my = ptMember.y, hx = ptHero.x, hy = ptHero.y;
    if (my == hy) return mx < hx ? 0 : (mx > hx ? 1 : -1);
    if (mx == hx) return my < hy ? 2 : 3;
    if (my < hy) return mx > hx ? 4 : 5;
    return mx > hx ? 6 : 7;
}

// Draws a number from digit pictures, centred in nWidth. For 305 with width 120 and pitch 18 the
// margin is (120 - 54) / 2 = 33, so the digits start at x + 33, x + 51 and x + 69. A minus sign is
// neither counted nor drawn, and a number wider than nWidth sticks out on both sides.
void CDlgGroup::ShowDigits(const char* pszTitle, int nValue, int x, int y, int nWidth, int nPitch) {
    char szDigits[16];
    std::snprintf(szDigits, sizeof szDigits, "%d", nValue);
    int nCount = 0;
    for (const char* p = szDigits; *p; ++p)
        if (*p >= '0' && *p <= '9') ++nCount;
    int nX = x + (nWidth - nCount * nPitch) / 2;
    for (const char* p = szDigits; *p; ++p) {
        if (*p < '0' || *p > '9') continue;
        platform::gui::DrawPicture(g_szControlAni, pszTitle, *p - '0', nX, y);
        nX += nPitch;
    }
}

// Prepares the experience display once: pictures, sounds and the place of the hero's head. The
// state is set first, so that the next Show goes on with ShowExpDisplay.
void CDlgGroup::StartExpDisplay() {
    m_nExpState = EXP_SHOWING;
    // Removed before it is added, so that an effect left from an earlier display starts from its
    // beginning.
    m_imgExpFrame.DeleteFgEffect("interface057");
    m_imgExpFrame.AddFgEffect("interface057", FALSE, TRUE);
    PlayGroupSound(10105);
    for (CKvImage& img : m_imgExpHead) img.ClearIcon();
    m_imgExpHero.ClearIcon();
    CHero& hero = g_objHero;
    const int nAmount = hero.GetTeamMemberAmount();
    int nSlot = 0;
    for (int k = 0; k < nAmount; ++k) {
        const CTeamMemberInfo* pMember = hero.GetTeamMemberByIndex(k);
        if (!pMember) continue;
        if (pMember->idRole == hero.GetID()) {
            m_imgExpHero.SetIcon(nullptr, hero.GetFace() & 0xffff, hero.GetLook() & 0xffff, 1, 0);
            if (hero.TestStatusBit(16))
                AddWindowEffect(&m_imgExpHero, "douexp_inface", 1, false);
            else
                DelWindowEffect(&m_imgExpHero, "douexp_inface");
        } else if (nSlot < ROWS) {
            // The slot moves on only for members other than the hero, so these heads stand without
            // gaps. ShowExpDisplay counts in the same way to put each name beside its head.
            m_imgExpHead[nSlot++].SetIcon(nullptr, pMember->dwPortrait, pMember->dwFace, 1, 0);
        }
    }
    RECT rcWindow, rcHero;
    GetWindowRect(&rcWindow);
    m_imgExpHero.GetWindowRect(&rcHero);
    // Puts the hero below the others: with the default -30 and a team of three, y is -30 + 3 * 64
    // = 162. ShowExpDisplay draws the lowest backdrop by the same sum from another text, so the
    // two offsets have to agree.
    const int nY = NumberOrDefault(290210, -30) + kGroupExpPitch * nAmount;
    m_imgExpHero.MoveWindow(rcHero.left - rcWindow.left, nY, rcHero.right - rcHero.left, rcHero.bottom - rcHero.top);
    PlayGroupSound(10107);
    if (RowHasMember(1)) PlayGroupSound(10106);
}

void CDlgGroup::ShowExpDisplay() {
    int nOffsetX = 0, nOffsetY = 0;
    ReadTwoNumbers(300255, -127, -30, nOffsetX, nOffsetY);
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    CHero& hero = g_objHero;
    const int nAmount = hero.GetTeamMemberAmount();
    // The backdrop is one top piece, a piece for each index from 1 to nAmount - 1, and a last one
    // at nAmount. With three members and the default offset they stand at -30, 34, 98 and 162 from
    // the window's top.
    platform::gui::DrawPicture(g_szControlAni, "Teamtop", 0, rcWindow.left + nOffsetX, rcWindow.top + nOffsetY);
    for (int i = 1; i < nAmount; ++i)
        platform::gui::DrawPicture(g_szControlAni, "Teamer", 0, rcWindow.left + nOffsetX,
                                   rcWindow.top + nOffsetY + kGroupExpPitch * i);
    platform::gui::DrawPicture(g_szControlAni, "single", 0, rcWindow.left + nOffsetX,
                               rcWindow.top + nOffsetY + kGroupExpPitch * nAmount);
    // The second effect waits until the opening one has left the frame.
    if (!m_imgExpFrame.TestFgEffect("interface057")) AddWindowEffect(&m_imgExpFrame, "interface064", 1, false);
    m_imgExpFrame.Show();
    int nSlot = 0;
    for (int k = 0; k < nAmount && nSlot < ROWS; ++k) {
        const CTeamMemberInfo* pMember = hero.GetTeamMemberByIndex(k);
        if (!pMember || pMember->idRole == hero.GetID()) continue;
        const POINT ptHead = m_imgExpHead[nSlot].GetPos();
        platform::gui::DrawTextLine(rcWindow.left + ptHead.x + nOffsetX + kGroupExpPitch, rcWindow.top + ptHead.y,
                                    pMember->szName, 0xffffff, 12);
        ++nSlot;
    }
    for (CKvImage& img : m_imgExpHead) img.Show();
    m_imgExpHero.Show();
    // ShowRows does not run during this display, so the damage labels are cleared here.
    for (CKvStatic& sta : m_staDamage) {
        sta.SetWindowTextA(nullptr);
        sta.ShowWindow(SW_HIDE);
    }
}

// Draws the rows that have an icon, and brings life, effects and labels up to date from the team
// list as it goes. Parts that need the member's entry are skipped when the list no longer has one,
// while the head is still drawn.
void CDlgGroup::ShowRows() {
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    CHero& hero = g_objHero;
    CDefenceShareManager* pShare = GetDefenceShareManager();
    for (int nRow = 0; nRow < ROWS; ++nRow) {
        if (!m_imgHead[nRow].HasIcon()) continue;
        const int nIndex = MemberIndexOfRow(nRow);
        m_imgHead[nRow].Show();
        const CTeamMemberInfo* pMember = hero.GetTeamMemberByIndex(nIndex);
        if (pMember) {
            if (m_imgHead[nRow].IsMouseIntersect())
                ShowMemberDirection(nIndex, rcWindow.left - 25, rcWindow.top + 17 + kGroupRowPitch * nRow);
            if (pShare && pShare->IsEnabled()) {
                if (pShare->GetDefenceSource() == pMember->idRole) AddWindowEffect(&m_imgFrame[nRow], "phydefence", 1, false);
                if (pShare->GetMagicDefenceSource() == pMember->idRole)
                    AddWindowEffect(&m_imgFrame[nRow], "magicdefence", 1, false);
            }
            CPlayer* pPlayer = GroupRoleInView(pMember->idRole);
            CKvStatic& staDamage = m_staDamage[nRow];
            if (pPlayer && pPlayer->GetErgoTargetId() != 0) {
                // When the target is on no map, id and damage are reset on the player, and the
                // next draw then takes the branch below and hides the label.
                if (GetGameMapManager()->FindRoleInAllMaps(pPlayer->GetErgoTargetId(), FALSE)) {
                    staDamage.SetWindowTextA(GameText(290440));
                    staDamage.ShowWindow(SW_SHOW);
                } else {
                    pPlayer->SetErgoTargetId(0);
                    pPlayer->SetErgoDamage(0);
                }
            } else {
                staDamage.SetWindowTextA(nullptr);
                staDamage.ShowWindow(SW_HIDE);
            }
            m_imgFrame[nRow].Show();
            staDamage.Show();
            const DWORD dwMax = pMember->dwMaxLife;
            m_progLife[nRow].ResetValue(0, static_cast<int>(dwMax));
            m_progLife[nRow].Show(static_cast<int>(pMember->dwLife), static_cast<int>(pMember->dwLife), 0);
            // The label may have been left visible or hidden by the branches above, and the number
            // follows it.
            if (staDamage.IsWindowVisible()) ShowErgoDamage(nRow, pMember->idRole);
        }
        // The picture lasts only as long as its effect; once that has ended, the control is
        // hidden.
        if (m_imgRevive[nRow].TestFgEffect("fri_reliv"))
            m_imgRevive[nRow].Show();
        else
            m_imgRevive[nRow].ShowWindow(SW_HIDE);
    }
    // A second pass after the rows are finished, so that no frame of a later row covers a badge.
    for (int nRow = 0; nRow < ROWS; ++nRow) {
        CKvImage& badge = m_imgBadge[nRow];
        if (!badge.IsWindowVisible()) continue;
        badge.Show();
        if (badge.IsMouseIntersect() && !m_strBadgeTip[nRow].empty()) {
            const RECT rc = ScreenRect(badge);
            ShowNormalMsgBox(m_strBadgeTip[nRow].c_str(), rc.left, rc.top, 4, 0xFFFFFF, 1);
        }
    }
}

void CDlgGroup::ShowMemberInfo() {
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    CHero& hero = g_objHero;
    const BOOL bLeader = hero.IsTeamLeader();
    for (int nRow = 0; nRow < ROWS; ++nRow) {
        if (!m_imgHead[nRow].HasIcon()) continue;
        const CTeamMemberInfo* pMember = hero.GetTeamMemberByIndex(MemberIndexOfRow(nRow));
        if (!pMember) continue;
        if (m_imgHead[nRow].IsMouseIntersect()) {
            const int x = GameTextNumber(340184);
            // Stays 0 when the text holds no hexadecimal number.
            unsigned int uColor = 0;
            std::sscanf(GameText(340185), "%x", &uColor);
            const int nLine = 12;
            const int y = rcWindow.top + kGroupRowPitch * nRow;
            char szLine[128];
            // The first row gets a text of its own when the hero does not lead the team; the other
            // rows share the second text.
            FormatGameText(szLine, sizeof szLine, GameText(nRow == 0 && !bLeader ? 340172 : 340173), {pMember->szName});
            CMyBitmap::ShowString(x, y, uColor, szLine);
            const ProfessionInfo* pProfession = hero.GetProfessionInfo(pMember->usProfession);
            FormatGameText(szLine, sizeof szLine, GameText(340174), {pProfession ? pProfession->szName : ""});
            CMyBitmap::ShowString(x, y + nLine, uColor, szLine);
            FormatGameText(szLine, sizeof szLine, GameText(340175),
                           {static_cast<int>(pMember->dwMaxLife), static_cast<int>(pMember->dwLife)});
            // The three lines stand 0, 12 and 24 pixels below the row's top; for row 1 that is 80,
            // 92 and 104 below the window's top.
            CMyBitmap::ShowString(x, y + 2 * nLine, uColor, szLine);
        }
        // Outside the mouse test, so the level is drawn for each member in the column and not just
        // for the one pointed at.
        const RECT rcLevel = ScreenRect(m_staLevel[nRow]);
        ShowDigits("Num_Humanlev", pMember->usLevel, rcLevel.left, rcLevel.top, NumberOrDefault(340170, 120),
                   NumberOrDefault(340171, 18));
    }
}

// Makes its own tests of player and target, so it does not depend on what ShowRows found before.
// The label's position is relative to the panel, hence the window's corner is added.
void CDlgGroup::ShowErgoDamage(int nRow, OBJID idMember) {
    CPlayer* pPlayer = GroupRoleInView(idMember);
    if (!pPlayer || pPlayer->GetErgoTargetId() == 0) return;
    if (!GetGameMapManager()->FindRoleInAllMaps(pPlayer->GetErgoTargetId(), FALSE)) return;
    RECT rcWindow;
    GetWindowRect(&rcWindow);
    const POINT ptLabel = m_staDamage[nRow].GetPos();
    ShowDigits("ErgoMeter", pPlayer->GetErgoDamage(), rcWindow.left + ptLabel.x + NumberOrDefault(290436, 10),
               rcWindow.top + ptLabel.y + NumberOrDefault(290437, -20), NumberOrDefault(290438, 120),
               NumberOrDefault(290439, 18));
}

void CDlgGroup::ShowMemberDirection(int nIndex, int x, int y) {
    CHero& hero = g_objHero;
    const CTeamMemberInfo* pMember = hero.GetTeamMemberByIndex(nIndex);
    if (!pMember) return;
    // Sent before the test for the player, so members out of view are asked about too. ShowRows
    // gets here at each draw while the mouse is on the head.
    if (nIndex != 0) hero.QueryTeamMemberPos(pMember->idRole);
    CPlayer* pPlayer = GroupRoleInView(pMember->idRole);
    CGameMap* pMap = GetGameMap();
    if (!pPlayer || !pMap || !platform::gui::FindAni(g_szControlAni, "Position")) return;
    POINT ptMember{0, 0}, ptHero{0, 0};
    int wx = 0, wy = 0;
    // Both positions go from cell to world to screen, because the arrow must match the direction
    // seen on the screen and not the one along the cell axes.
    pMap->Cell2World(pPlayer->GetPosX(), pPlayer->GetPosY(), &wx, &wy);
    pMap->World2Screen(wx, wy, reinterpret_cast<int*>(&ptMember.x), reinterpret_cast<int*>(&ptMember.y));
    pMap->Cell2World(hero.GetPosX(), hero.GetPosY(), &wx, &wy);
    pMap->World2Screen(wx, wy, reinterpret_cast<int*>(&ptHero.x), reinterpret_cast<int*>(&ptHero.y));
    const int nFrame = DirectionFrame(ptMember, ptHero);
    if (nFrame >= 0) platform::gui::DrawPicture(g_szControlAni, "Position", nFrame, x, y);
}

// Draws the backdrop in three pieces, then the buttons over it. If the picture is missing it
// returns early and the buttons are not drawn either.
void CDlgGroup::ShowButtonBack() {
    if (!IsWindowVisible()) return;
    const char* pszBack = "SynBtnBG";
    if (!platform::gui::FindAni(g_szControlAni, pszBack)) return;
    RECT rc;
    GetWindowRect(&rc);
    int nWidth = 0, nHeight = 0;
    platform::gui::GetPictureSize(g_szControlAni, pszBack, &nWidth, &nHeight);
    const int x = rc.left + 15;
    if (m_btnRemote.IsWindowVisible()) {
        platform::gui::DrawPicture(g_szControlAni, pszBack, 0, x, rc.top + 328);
        // The middle piece is stretched past the top of the lower one, from 370 to 460 against
        // 435, and the lower one is drawn afterwards over the overlap. Without the remote button
        // the backdrop begins 27 pixels lower, at 355 instead of 328.
        platform::gui::DrawPictureStretched(g_szControlAni, pszBack, 1, RECT{x, rc.top + 370, x + nWidth, rc.top + 460});
        platform::gui::DrawPicture(g_szControlAni, pszBack, 2, x, rc.top + 435);
        m_btnRemote.Show();
    } else {
        platform::gui::DrawPicture(g_szControlAni, pszBack, 0, x, rc.top + 355);
        platform::gui::DrawPictureStretched(g_szControlAni, pszBack, 1, RECT{x, rc.top + 397, x + nWidth, rc.top + 452});
        platform::gui::DrawPicture(g_szControlAni, pszBack, 2, x, rc.top + 437);
    }
    for (CKvButton* pBtn : {&m_btnTeam, &m_btnInvite, &m_btnLeave, &m_btnFold}) pBtn->Show();
}

// The experience display comes first and ends the draw, so column, menu and buttons are left out
// while it runs. EXP_STARTING still draws the normal column until more than 300 ms have passed.
BOOL CDlgGroup::Show() {
    if (!m_bVisible) return FALSE;
    if (m_nExpState == EXP_SHOWING) {
        ShowExpDisplay();
        return TRUE;
    }
    if (m_nExpState == EXP_STARTING && timeGetTime() - m_dwExpStartTime > kGroupExpDelayMs) {
        StartExpDisplay();
        return TRUE;
    }
    // Hides only heads, menu and icon bar; buttons and leader mark are drawn regardless.
    if (!m_bAllHidden) {
        ShowRows();
        if (m_nMaskRow >= 1 && m_nMaskRow <= ROWS) m_imgHead[m_nMaskRow - 1].SetTeamMask();
        // Checked after the mask is set, so the head is still masked in the draw in which its time
        // runs out. A time of 0 means that nothing is selected.
        if (m_dwMaskTime != 0 && timeGetTime() - m_dwMaskTime >= kGroupMaskMs) ClearSelection();
        ShowMemberInfo();
        if (m_dlgMemberMenu.IsWindowVisible()) m_dlgMemberMenu.ShowFramed();
        if (RowHasMember(1))
            if (CInfoIconBar* pBar = GetInfoIconBar()) pBar->Show();
    }
    if (m_bButtonsOpen) ShowButtonBack();
    m_staLeaderMark.Show();
    return TRUE;
}

LRESULT CDlgGroup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            m_btnLeave.SetBackGroundAni(m_nTeamState == TEAM_NONE ? "TeamSetBtn17" : "TeamSetBtn04");
        } else {
            // Hiding the window ends the experience display, even one still waiting to start, and
            // clears the hero's team state with it. An ordinary hide leaves that state alone.
            if (m_nExpState == EXP_STARTING || m_nExpState == EXP_SHOWING) g_objHero.ClearTeamState();
            m_nExpState = EXP_OFF;
            m_nMenuRow = 0;
            if (m_dlgMemberMenu.IsWindowVisible()) m_dlgMemberMenu.ShowWindow(SW_HIDE);
            m_bMenuOpen = FALSE;
            PostCmd(191, 199);
        }
    } else if (message == WM_MY_MESSAGE && wParam == CDlgTeamMemberMenu::CMD_MENU_ENTRY && g_pShellDlg) {
        // Passes the menu's choice on to the shell with both parameters unchanged; the base class
        // still gets the message afterwards.
        g_pShellDlg->OnMyMessage(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgGroup::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_RBUTTONUP) {
        const int nMembers = g_objHero.GetTeamMemberAmount();
        // The amount includes the hero, so a team of three has rows 1 and 2 to test. The message
        // goes on to the base class even when the menu was opened.
        for (int nRow = 1; nRow < nMembers && nRow <= ROWS; ++nRow)
            if (m_imgHead[nRow - 1].IsMouseIntersect()) OpenMemberMenu(nRow);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
