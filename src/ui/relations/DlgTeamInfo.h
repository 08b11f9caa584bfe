// The team information window (dialog 390). In the own-team mode it lists
// the hero's team: the leader's portrait, level and profession, insignia,
// title and legion, the team's highest nobility, its age and the shared
// experience, a line for the leader and four for the members with their
// member menus, and for the leader the team settings and the loot sharing
// bar. In the remote mode it shows a team of the recruitment board with the
// buttons to apply and to go back to the board.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "ui/relations/DlgTeamLootBar.h"
#include "ui/relations/DlgTeamMemberMenu.h"

class CDlgTeamInfo : public CKvDialog {
public:
    enum { IDD = 390, LINES = 5, LEADER_LINE = 5 };
    enum { MODE_OWN = 0, MODE_REMOTE = 1 };
    enum {
        IDC_TITLE = 1457, IDC_PORTRAIT = 1438, IDC_NAME = 1389, IDC_LEVEL = 1964, IDC_INSIGNIA = 1439,
        IDC_NOBILITY = 1709, IDC_LEGION = 1965, IDC_AGE = 1391, IDC_SHARED_EXP = 1393, IDC_HIGHEST_RANK = 1394,
        IDC_AUTO_INVITE = 1114, IDC_CLOSED = 1115, IDC_LOOT = 1963, IDC_HELP = 1113, IDC_CLOSE = 1180,
        IDC_BACK = 3072, IDC_APPLY = 3073, IDC_LEADER_MENU = 1186
    };
    explicit CDlgTeamInfo(CJxBaseWindow* pParent = nullptr);

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    // Asks the server for its time and keeps the remote team's creation time.
    void SetRemoteTime(DWORD dwTime);
    void ShowOwnTeam();
    void ShowRemoteTeam();
    // The shown team again, its own or the remote one by the mode.
    void Refresh() {
        if (m_nMode == MODE_REMOTE)
            ShowRemoteTeam();
        else
            ShowOwnTeam();
    }
    // The benefits refresh of command 1179; nothing more is asked of it.
    void RefreshBenefits() {}
    // The open flag and the team value of the data-array message.
    void SetOpenFlag(int nFlag) { m_nOpenFlag = nFlag; }
    void SetTeamValue(int nValue) { m_nTeamValue = nValue; }
    int m_nOpenFlag = 0;
    int m_nTeamValue = 0;
    // The leader's settings back to the start: money shared, the rest not,
    // the team open.
    void ResetTeamSettings();
    // The member menu of a line (1 to 4, 5 the leader's).
    void OnBtnLine(int nLine);
    void OnMenuEntry(int nEntry);
    void OnLootKind(int nKind);
    // The relation label of a member record's relation byte (1 to 7).
    const char* GetRelationText(int nKind) const;
    // "%0d:%0d:%0d" of an age in seconds.
    static void FormatAge(char* pszBuf, int nSize, DWORD dwSeconds);

    OBJID GetLineMember(int nLine) const { return nLine >= 1 && nLine <= LINES ? m_idLineMember[nLine - 1] : 0; }
    int GetMenuLine() const { return m_nMenuLine; }
    int GetMenuWidth() const { return m_nMenuWidth; }
    int GetMenuHeight() const { return m_nMenuHeight; }
    OBJID GetRemoteLeader() const { return m_idRemoteLeader; }
    CKvStatic& GetLine(int nLine) { return *m_apLine[nLine == LEADER_LINE ? 0 : (nLine >= 1 && nLine <= 4 ? nLine : 0)]; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The loot bar and the member menu take the mouse where they stand out
    // of the window.
    BOOL HitTest(POINT pt) const override;

    CDlgTeamLootBar m_dlgLootBar;
    CDlgTeamMemberMenu m_dlgMemberMenu;
    CKvStatic m_staTitle, m_staName, m_staLevel, m_staNobility, m_staLegion, m_staAge, m_staSharedExp, m_staHighestRank;
    CKvStatic m_staLeaderLine, m_staLine[4], m_staLineLabel[LINES];
    CKvImage m_imgPortrait, m_imgInsignia;
    CKvButton m_btnMenu[LINES], m_btnLoot, m_btnHelp, m_btnClose, m_btnBack, m_btnApply;
    CKvCheck m_chkAutoInvite, m_chkClosed;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ClearInfo();
    void ShowLeaderBlock(const char* pszName, int nLevel, const char* pszProfession, DWORD dwFace, DWORD dwBody,
                         int nRank, const char* pszTitle, const char* pszLegion);
    void OnAutoInvite();
    void OnClosed();
    void OnBtnLootBar();
    void OnBack();
    void OnApply();
    void OnClose() { ShowWindow(SW_HIDE); }
    void OnHelp() {}

    int m_nMode = MODE_OWN;
    DWORD m_dwRemoteTime = 0;
    DWORD m_dwCreateTime = 0;
    OBJID m_idLineMember[LINES] = {};
    BYTE m_nMenuLine = 0;
    OBJID m_idRemoteLeader = 0;
    int m_nMenuWidth = 91;
    int m_nMenuHeight = 81;
    std::vector<std::string> m_vecRelationText;
    unsigned m_nBlinkCounter = 0;
    // Leader line, lines 1 to 4.
    CKvStatic* m_apLine[LINES] = {};
};

CDlgTeamInfo& GetDlgTeamInfo();
