// The team column of the game screen (dialog 141): a row for each other
// member of the hero's team (head, life bar, level digits, badge, revive mark
// and test-stake damage), the leader mark, the four team buttons and the
// remote-team button below the rows; the shared-experience display, the
// defence-share marks, the direction arrow to a member under the cursor and
// the member menu beside a row. Its clickable region is cut down to the rows
// with a member and the parts that are open.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "ui/relations/DlgTeamMemberMenu.h"

class CDlgGroup : public CKvDialog {
public:
    enum { IDD = 141, ROWS = 4, MENU_WIDTH = 91, MENU_HEIGHT_LEADER = 143, MENU_HEIGHT_MEMBER = 81 };
    enum { TEAM_NONE = 0, TEAM_LEADER = 1, TEAM_MEMBER = 2 };
    enum { REMOTE_HIDDEN = 0, REMOTE_LEADER = 1, REMOTE_NO_TEAM = 2 };
    enum { EXP_OFF = 0, EXP_STARTING = 1, EXP_SHOWING = 2 };
    enum {
        IDC_BTN_TEAM = 1083, IDC_BTN_INVITE = 1084, IDC_BTN_LEAVE = 1091, IDC_BTN_FOLD = 1092, IDC_BTN_REMOTE = 1100,
        IDC_BTN_BARRIER = 1093, IDC_LEADER_MARK = 5288, IDC_BUTTON_REGION = 1104, IDC_MENU_REGION = 1105,
        IDC_EXP_FRAME = 1090, IDC_EXP_HERO = 1094
    };
    // The remote button's clicks count once in this time.
    static constexpr DWORD REMOTE_CLICK_MS = 30000;

    explicit CDlgGroup(CJxBaseWindow* pParent = nullptr);

    // --- driven from outside ------------------------------------------------
    // Rows, team state and buttons again from the hero's team.
    void SetGroupContain();
    void SetAllRgn();
    void SetFullRgn();
    void SetButtonRgn();
    // 1 starts the shared-experience display, 0 stops it.
    void SetExpState(int nState);
    // Command 48: leave the team (a lone leader dismisses it) and hide.
    void QuitTeam();
    // The member whose head shows a portrait and has the cursor; 0 for none.
    OBJID GetHoverMemberId() const;
    // The member of the row whose head shows the selection mask, while that
    // member is in the team; 0 for none.
    OBJID GetSelectedMemberId() const;
    // The selection mask on a row's head (1 to 4) for five seconds; it goes
    // with ClearSelection (the Esc key's window close).
    void SetMaskRow(int nRow);
    void ClearSelection();
    int GetMenuRow() const { return m_nMenuRow; }
    // The member shown in a row (1 to 4); 0 for none.
    OBJID GetRowMemberId(int nRow) const { return nRow >= 1 && nRow <= ROWS ? m_idRowMember[nRow - 1] : 0; }
    // The row (1 to 4) whose head holds the point and shows a portrait; 0 for none.
    int RowAt(POINT pt) const;
    // The head's place of a row (1 to 4), in screen pixels.
    RECT GetHeadRect(int nRow) const;
    // Opens the menu beside a row; a second open of the same row toggles it.
    void OpenMemberMenu(int nRow);
    void CloseMemberMenu();
    // Command 151: 0, or the remote command pair posted (1 leader, 2 no team).
    int CheckRemoteTeam();
    // The tutorial's look of the buttons, in a team or not.
    void SetButtonLook(BOOL bInTeam);
    // The team lesson's check: 0 when the hero's team has another member (the
    // lesson can be completed), 1 for a team of the hero alone, 2 without a team.
    enum { LESSON_DONE = 0, LESSON_ALONE = 1, LESSON_NO_TEAM = 2 };
    int CheckTeamLesson() const;

    // --- state --------------------------------------------------------------
    int GetTeamState() const { return m_nTeamState; }
    int GetRemoteState() const { return m_nRemoteState; }
    int GetExpState() const { return m_nExpState; }
    int GetSelfIndex() const { return m_nSelfIndex; }
    int GetMaskRow() const { return m_nMaskRow; }
    BOOL IsMenuOpen() const { return m_bMenuOpen; }
    BOOL AreButtonsOpen() const { return m_bButtonsOpen; }
    void SetButtonsOpen(BOOL bOpen) { m_bButtonsOpen = bOpen; }
    // Whether the row (1 to 4) holds a member with a portrait.
    BOOL RowHasMember(int nRow) const;
    const std::string& GetBadgeTip(int nRow) const { return m_strBadgeTip[nRow < 1 || nRow > ROWS ? 0 : nRow - 1]; }
    // The frame of the direction arrow from the hero's place to a member's
    // (screen positions); -1 when they are the same.
    static int DirectionFrame(POINT ptMember, POINT ptHero);
    // The team member index a row (0 to 3) shows, the hero's own skipped.
    int MemberIndexOfRow(int nRow) const { return m_nSelfIndex <= nRow ? nRow + 1 : nRow; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The member menu left of the rows takes the mouse as well.
    BOOL HitTest(POINT pt) const override;
    void SaveShowState() override { m_bAllHidden = TRUE; }
    void RestoreShowState() override { m_bAllHidden = FALSE; }

    CDlgTeamMemberMenu m_dlgMemberMenu;
    // The heads' places the first game start records, in main-window pixels.
    RECT m_aMemberImage[ROWS] = {};
    // The row controls, rows 1 to 4 at index 0 to 3.
    CKvImage m_imgHead[ROWS], m_imgFrame[ROWS], m_imgBadge[ROWS], m_imgRevive[ROWS], m_imgRegion[ROWS];
    CKvProgress m_progLife[ROWS];
    CKvStatic m_staLevel[ROWS], m_staDamage[ROWS];
    CKvButton m_btnTeam, m_btnInvite, m_btnLeave, m_btnFold, m_btnRemote, m_btnBarrier;
    CKvStatic m_staLeaderMark;
    CKvImage m_imgButtonRegion, m_imgMenuRegion, m_imgExpFrame, m_imgExpHead[ROWS], m_imgExpHero;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void SetButtonPictures(int nTeamState);
    // The remote button's picture and caption: recruiting for a leader,
    // the team search otherwise.
    void SetRemotePicture(BOOL bLeader);
    void OnBtnTeam();
    void OnBtnInvite();
    void OnBtnLeave();
    void OnBtnFold();
    void OnBtnRemote();
    void OnClickHead(int nRow);
    void OnRClickHead(int nRow);
    void OnBarrier() {}
    // FALSE when a button must not act now (cultivation open or the
    // experience display showing).
    BOOL ButtonsIdle(BOOL bCheckCultivation) const;
    // The panel hides after a refusal line.
    void RefuseAndHide(DWORD idText);
    void ShowExpDisplay();
    void StartExpDisplay();
    void ShowRows();
    void ShowMemberInfo();
    void ShowErgoDamage(int nRow, OBJID idMember);
    void ShowMemberDirection(int nIndex, int x, int y);
    void ShowButtonBack();
    // Draws a number in a digit picture, centred in the width.
    static void ShowDigits(const char* pszTitle, int nValue, int x, int y, int nWidth, int nPitch);

    int m_nTeamState = TEAM_NONE;
    BYTE m_nSelfIndex = 255;
    OBJID m_idRowMember[ROWS] = {};
    std::string m_strBadgeTip[ROWS];
    int m_nRemoteState = REMOTE_HIDDEN;
    DWORD m_dwRemoteClickTime = 0;
    BOOL m_bRemoteClicked = FALSE;
    BYTE m_nExpState = EXP_OFF;
    DWORD m_dwExpStartTime = 0;
    int m_nExpLeft = 0;
    BYTE m_nMenuRow = 0;
    int m_nMaskRow = 0;
    DWORD m_dwMaskTime = 0;
    BOOL m_bButtonsOpen = TRUE;
    BOOL m_bMenuOpen = FALSE;
    BOOL m_bAllHidden = FALSE;
    // The flag byte that command 615 clears.
    BYTE m_ucRemoteFlag = 1;
    std::vector<RECT> m_rgnWindow;

public:
    void ClearRemoteFlag() { m_ucRemoteFlag = 0; }
    BYTE GetRemoteFlag() const { return m_ucRemoteFlag; }
};

CDlgGroup& GetDlgGroup();
