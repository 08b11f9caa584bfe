/*
 * Shows one team in a window, either the hero's own or one from the recruit board, as m_nMode
 * says. Becoming visible triggers a full rebuild from the matching source, so the mode and the
 * remote data have to be in place before the window is shown. Each drawing then renews only the
 * shared experience and the team's age. The loot bar and the member menu are child windows that
 * report choices back through WM_MY_MESSAGE; the menu acts on the line remembered in m_nMenuLine,
 * whose role id is kept in m_idLineMember.
 */
#include "ui/relations/DlgTeamInfo.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/ServerClock.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "role/PlayerViewDummy.h"
#include "social/ProfessionTable.h"
#include "social/Team.h"
#include "social/TeamRecruitManager.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/relations/DlgTutorPanel.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr int kInfoLineIds[4] = {1396, 1397, 1398, 1399};
// In this table and the next, the first four entries belong to the member lines and the last one
// to the leader's line, unlike m_apLine, where the leader comes first.
constexpr int kInfoLineLabelIds[CDlgTeamInfo::LINES] = {1390, 1713, 1714, 1715, 1716};
constexpr int kInfoMenuIds[CDlgTeamInfo::LINES] = {1182, 1183, 1184, 1185, 1186};
constexpr DWORD kInfoHeroColor = 0xFF00F0FF;
constexpr DWORD kInfoMemberColor = 0xC69608;
constexpr DWORD kInfoRankColor = 0xC69608;

// The profession's name as the lines show it: the four main professions by
// their own texts, others by the profession table.
const char* LineProfession(int nProfession) {
    switch (nProfession) {
    case 10: return GameText(61119);
    case 20: return GameText(61120);
    case 30: return GameText(61121);
    case 40: return GameText(260038);
    default: return ProfessionName(g_objHero.GetProfessionInfo(static_cast<DWORD>(nProfession)));
    }
}

// Has to list the same professions as the named cases of LineProfession; it decides whether
// ShowOwnTeam pads the profession column.
BOOL IsMainProfession(int nProfession) {
    return nProfession == 10 || nProfession == 20 || nProfession == 30 || nProfession == 40;
}

// The colour of the team's highest rank; 0 leaves it as it is.
DWORD RankColor(int nRank) {
    // Callers pass the smallest non-zero rank number of the team, or 9999 when nobody has a rank.
    // 9999 ends in the default case, and the label keeps the colour ClearInfo gave it.
    switch (nRank) {
    case 0: return 0xFFC69608;
    case 1:
    case 2: {
        // The colour is read as hexadecimal from a game text. It starts at 0, so a text that does
        // not parse falls back to the fixed colour.
        unsigned int uColor = 0;
        std::sscanf(GameText(161023), "%x", &uColor);
        return uColor != 0 ? uColor : 0xFC00FF;
    }
    case 3: return 0xFF00FF18;
    case 4: return 0xFFFF0000;
    case 5: return 0xFFFF8A00;
    default: return 0;
    }
}


}  // namespace

// Puts the leader's line at index 0 and the others at 1 to 4, the order of the team itself, so
// that clearing, backgrounds and the Alt highlight can treat them alike.
CDlgTeamInfo::CDlgTeamInfo(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {
    m_apLine[0] = &m_staLeaderLine;
    for (int i = 0; i < 4; ++i) m_apLine[i + 1] = &m_staLine[i];
}

void CDlgTeamInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PORTRAIT, m_imgPortrait);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_LEVEL, m_staLevel);
    DDX_Control(pDX, IDC_INSIGNIA, m_imgInsignia);
    DDX_Control(pDX, IDC_NOBILITY, m_staNobility);
    DDX_Control(pDX, IDC_LEGION, m_staLegion);
    DDX_Control(pDX, IDC_AGE, m_staAge);
    DDX_Control(pDX, IDC_SHARED_EXP, m_staSharedExp);
    DDX_Control(pDX, IDC_HIGHEST_RANK, m_staHighestRank);
    DDX_Control(pDX, 1392, m_staLeaderLine);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kInfoLineIds[i], m_staLine[i]);
    for (int i = 0; i < LINES; ++i) {
        DDX_Control(pDX, kInfoLineLabelIds[i], m_staLineLabel[i]);
        DDX_Control(pDX, kInfoMenuIds[i], m_btnMenu[i]);
    }
    DDX_Control(pDX, IDC_LOOT, m_btnLoot);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_APPLY, m_btnApply);
    DDX_Control(pDX, IDC_AUTO_INVITE, m_chkAutoInvite);
    DDX_Control(pDX, IDC_CLOSED, m_chkClosed);
}

void CDlgTeamInfo::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, nullptr);
    m_imgInsignia.SetIconStyle(nullptr, 2, -1, nullptr);
}

void CDlgTeamInfo::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < LINES; ++i) {
        const int nLine = i == 4 ? LEADER_LINE : i + 1;
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kInfoMenuIds[i]), [this, nLine] { OnBtnLine(nLine); });
    }
    PushMsgMap(WM_COMMAND, IDC_AUTO_INVITE, &CDlgTeamInfo::OnAutoInvite);
    PushMsgMap(WM_COMMAND, IDC_CLOSED, &CDlgTeamInfo::OnClosed);
    PushMsgMap(WM_COMMAND, IDC_LOOT, &CDlgTeamInfo::OnBtnLootBar);
    PushMsgMap(WM_COMMAND, IDC_HELP, &CDlgTeamInfo::OnHelp);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgTeamInfo::OnClose);
    PushMsgMap(WM_COMMAND, IDC_BACK, &CDlgTeamInfo::OnBack);
    PushMsgMap(WM_COMMAND, IDC_APPLY, &CDlgTeamInfo::OnApply);
}

BOOL CDlgTeamInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgPortrait, FALSE);
    AddCtrl(&m_imgInsignia, FALSE);
    for (CKvStatic* pSta : {&m_staTitle, &m_staName, &m_staLevel, &m_staNobility, &m_staLegion, &m_staAge,
                            &m_staSharedExp, &m_staHighestRank, &m_staLeaderLine})
        AddTextCtrl(*this, *pSta);
    for (CKvStatic& sta : m_staLine) AddTextCtrl(*this, sta);
    for (CKvStatic& sta : m_staLineLabel) {
        AddTextCtrl(*this, sta);
        sta.SetWindowTextA(GameText(61115));
    }
    for (CKvButton& btn : m_btnMenu) AddCtrl(&btn);
    for (CKvButton* pBtn : {&m_btnLoot, &m_btnHelp, &m_btnClose, &m_btnBack, &m_btnApply}) AddCtrl(pBtn);
    for (CKvCheck* pChk : {&m_chkAutoInvite, &m_chkClosed}) {
        pChk->SetAdjustStatus(TRUE);
        AddCtrl(pChk);
    }
    m_staTitle.SetWindowTextA(GameText(61114));
    const struct {
        int nId;
        DWORD idText;
    } kLabels[] = {{1708, 0}, {1966, 340041}, {1967, 340040}, {1717, 340042}, {1710, 0}, {1711, 0}, {1712, 61118}};
    for (const auto& label : kLabels) ShowTemplateLabel(*this, label.nId, label.idText);
    // Emptied first so that a second initialisation does not append the texts again. The six texts
    // must stay in this order, because GetRelationText picks them by index.
    m_vecRelationText.clear();
    for (DWORD id = 260070; id <= 260075; ++id) m_vecRelationText.emplace_back(GameText(id));
    return TRUE;
}

// An open loot bar or member menu counts as part of this window even where it reaches beyond the
// window's own rectangle; a hidden one does not count.
BOOL CDlgTeamInfo::HitTest(POINT pt) const {
    if (CKvDialog::HitTest(pt)) return TRUE;
    return (m_dlgLootBar.IsWindowVisible() && m_dlgLootBar.HitTest(pt)) ||
           (m_dlgMemberMenu.IsWindowVisible() && m_dlgMemberMenu.HitTest(pt));
}

// Show subtracts this value from the server time and prints the result as seconds, so it has to be
// a server time in seconds. The server time is asked for here as well.
void CDlgTeamInfo::SetRemoteTime(DWORD dwTime) {
    g_objHero.QueryServerTime(1);
    m_dwRemoteTime = dwTime;
}

// Kinds 2 and 3 share one text, so the index runs one behind from there on: kind 4 gives index 2,
// which is text 260072. An unknown kind, or a call before the texts are loaded, gives an empty
// string. The pointer belongs to m_vecRelationText and lasts only as long as that vector is
// unchanged.
const char* CDlgTeamInfo::GetRelationText(int nKind) const {
    int nIndex = -1;
    switch (nKind) {
    case 1: nIndex = 0; break;
    case 2:
    case 3: nIndex = 1; break;
    case 4: nIndex = 2; break;
    case 5: nIndex = 3; break;
    case 6: nIndex = 4; break;
    case 7: nIndex = 5; break;
    default: break;
    }
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecRelationText.size())) return "";
    return m_vecRelationText[static_cast<size_t>(nIndex)].c_str();
}

// Hours are not wrapped into days and no part is padded: 7385 seconds give 7385 / 3600 = 2, 123 %
// 60 = 3 and 7385 % 60 = 5, printed as 2:3:5.
void CDlgTeamInfo::FormatAge(char* pszBuf, int nSize, DWORD dwSeconds) {
    std::snprintf(pszBuf, static_cast<size_t>(nSize), "%0d:%0d:%0d", static_cast<int>(dwSeconds / 3600),
                  static_cast<int>(dwSeconds / 60 % 60), static_cast<int>(dwSeconds % 60));
}

// Brings the window to a common starting state for both views. ShowOwnTeam relies on it to bring
// back the labels and menu buttons that ShowRemoteTeam hides, and both rely on it to blank the
// lines that a smaller team leaves unused.
void CDlgTeamInfo::ClearInfo() {
    for (CKvStatic* pSta : {&m_staName, &m_staLevel, &m_staNobility, &m_staLegion, &m_staSharedExp, &m_staAge})
        pSta->SetWindowTextA(nullptr);
    for (CKvStatic* pLine : m_apLine) {
        pLine->SetWindowTextA(nullptr);
        pLine->SetBackGroundAni("TeamredMate");
    }
    m_staHighestRank.SetFontColor(kInfoRankColor);
    // A zero id makes OnBtnLine ignore a click on a line without a member.
    for (OBJID& id : m_idLineMember) id = 0;
    m_nMenuLine = 0;
    for (CKvStatic& sta : m_staLineLabel) sta.ShowWindow(SW_SHOW);
    for (CKvButton& btn : m_btnMenu) btn.ShowWindow(SW_SHOW);
}

// Fills the upper block for both views, which pass their differently named record fields in the
// order given here.
void CDlgTeamInfo::ShowLeaderBlock(const char* pszName, int nLevel, const char* pszProfession, DWORD dwFace,
                                   DWORD dwBody, int nRank, const char* pszTitle, const char* pszLegion) {
    m_staName.SetWindowTextA(pszName);
    char szText[64];
    // A space between the level and the profession, so that they do not run together.
    std::snprintf(szText, sizeof szText, "%5d %s", nLevel, pszProfession);
    m_staLevel.SetWindowTextA(szText);
    m_imgPortrait.SetIcon(nullptr, dwFace, dwBody, 1, 0);
    // Rank 0 is not looked up. Without a record, whether for rank 0 or an unknown rank, the
    // default insignia is drawn.
    const platform::data::CNobilityInfo* pRecord = nRank != 0 ? FindNobilityRecord(nRank) : nullptr;
    m_imgInsignia.SetIcon(pRecord ? pRecord->strInsignia.c_str() : "InsigniaNoble01", 0, 0, 0, 0);
    m_staNobility.SetWindowTextA(pszTitle);
    m_staLegion.SetWindowTextA(pszLegion);
}

// Fills the view from the hero's team, where index 0 is the leader. It hides the window when there
// is no team, and otherwise ends by setting what the hero may change, depending on whether he
// leads.
void CDlgTeamInfo::ShowOwnTeam() {
    ClearInfo();
    CHero& hero = g_objHero;
    const int nAmount = hero.GetTeamMemberAmount();
    if (nAmount == 0) {
        ShowWindow(SW_HIDE);
        return;
    }
    // A lower number is a higher rank, so the highest rank is the minimum. Rank 0 means none and
    // is left out; 9999 remains when nobody has one, and the label then shows the fallback text
    // unless a record with that number exists.
    int nMinRank = 9999;
    for (int i = 0; i < nAmount && i < LINES; ++i) {
        const CTeamMemberInfo* pMember = hero.GetTeamMemberByIndex(i);
        // A member without a record is skipped; the line stays blank and its id stays 0, as
        // ClearInfo left them.
        if (!pMember) continue;
        if (pMember->ucRank != 0 && pMember->ucRank < nMinRank) nMinRank = pMember->ucRank;
        const BOOL bHero = pMember->idRole == hero.GetID();
        const char* pszRelation = bHero ? "" : GetRelationText(pMember->ucFlag[0]);
        const int nProfession = pMember->usProfession;
        char szLine[256];
        // Columns of 16 for the name, 4 for the level and 5 for the relation. Only the four main
        // professions are padded, to 6; other names are written at their own length.
        FormatGameText(szLine, sizeof szLine, IsMainProfession(nProfession) ? "%-16s%-4d%-5s%-6s" : "%-16s%-4d%-5s%-s",
                       {pMember->szName, static_cast<int>(pMember->usLevel), pszRelation, LineProfession(nProfession)});
        CKvStatic& line = i == 0 ? m_staLeaderLine : m_staLine[i - 1];
        line.SetWindowTextA(szLine);
        if (i == 0) {
            line.SetFontColor(bHero ? kInfoHeroColor : 0xFFFFFFFF);
            m_idLineMember[LEADER_LINE - 1] = pMember->idRole;
        } else {
            line.SetFontColor(bHero ? kInfoHeroColor : kInfoMemberColor);
            m_idLineMember[i - 1] = pMember->idRole;
        }
    }
    if (const CTeamMemberInfo* pLeader = hero.GetTeamMemberByIndex(0)) {
        const platform::data::CNobilityInfo* pHighest = FindNobilityRecord(nMinRank);
        m_staHighestRank.SetWindowTextA(pHighest ? pHighest->strName.c_str() : GameText(10550));
        if (const DWORD dwColor = RankColor(nMinRank)) m_staHighestRank.SetFontColor(dwColor);
        ShowLeaderBlock(pLeader->szName, pLeader->usLevel, LineProfession(pLeader->usProfession), pLeader->dwPortrait,
                        pLeader->dwFace, pLeader->ucRank, pLeader->szRankName, pLeader->szSecondName);
        // The start from which Show counts the age of the hero's own team.
        m_dwCreateTime = hero.GetTeamTime();
    }
    const BOOL bLeader = hero.IsTeamLeader();
    m_chkAutoInvite.EnableWindow(bLeader);
    m_chkClosed.EnableWindow(bLeader);
    m_nMenuWidth = 91;
    // The height belongs to the menu mode set on the next line, since a leader gets a taller menu.
    // OnBtnLine uses both sizes to place the menu, so mode and size have to change together.
    m_nMenuHeight = bLeader ? 143 : 81;
    m_dlgMemberMenu.SetMode(bLeader ? 1 : 2);
    m_btnBack.ShowWindow(SW_HIDE);
    m_btnApply.ShowWindow(SW_HIDE);
    for (CKvStatic* pLine : m_apLine) pLine->SetBackGroundAni("TeamMate");
}

// Fills the view from the recruit board, with the first member as leader, and hides the window if
// that member is absent. Nothing here can be changed by the hero, so the menus are hidden, the
// checks disabled, and the back and apply buttons shown instead.
void CDlgTeamInfo::ShowRemoteTeam() {
    ClearInfo();
    CTeamRecruitManager* pBoard = GetTeamRecruitManager();
    const int nAmount = pBoard ? pBoard->GetMemberAmount() : 0;
    const CTeamRecruitMember* pFirst = nAmount > 0 ? pBoard->GetMemberByIndex(0) : nullptr;
    if (!pFirst) {
        ShowWindow(SW_HIDE);
        return;
    }
    int nMinRank = 9999;
    for (int i = 0; i < nAmount && i < LINES; ++i) {
        const CTeamRecruitMember* pMember = pBoard->GetMemberByIndex(i);
        if (!pMember) continue;
        // In a recruit record ucProfession serves as the rank number and szProfession as the
        // rank's title. The profession itself is usValue[0] and the level usValue[1].
        if (pMember->ucProfession != 0 && pMember->ucProfession < nMinRank) nMinRank = pMember->ucProfession;
        char szLine[256];
        FormatGameText(szLine, sizeof szLine, "%-16s%-4d%-6s%s",
                       {pMember->szName, static_cast<int>(pMember->usValue[1]), GetRelationText(pMember->ucFlag),
                        LineProfession(pMember->usValue[0])});
        CKvStatic& line = i == 0 ? m_staLeaderLine : m_staLine[i - 1];
        line.SetWindowTextA(szLine);
        line.SetFontColor(i == 0 ? 0xFFFFFFFF : kInfoMemberColor);
        m_idLineMember[i == 0 ? LEADER_LINE - 1 : i - 1] = pMember->idRole;
    }
    // Kept for OnApply, which sends the application to this id.
    m_idRemoteLeader = pFirst->idRole;
    const platform::data::CNobilityInfo* pHighest = FindNobilityRecord(nMinRank);
    m_staHighestRank.SetWindowTextA(pHighest ? pHighest->strName.c_str() : GameText(10550));
    if (const DWORD dwColor = RankColor(nMinRank)) m_staHighestRank.SetFontColor(dwColor);
    ShowLeaderBlock(pFirst->szName, pFirst->usValue[1], LineProfession(pFirst->usValue[0]),
                    static_cast<DWORD>(pFirst->nFace), static_cast<DWORD>(pFirst->nLook), pFirst->ucProfession,
                    pFirst->szProfession, pFirst->szSynName);
    for (CKvStatic& sta : m_staLineLabel) sta.ShowWindow(SW_HIDE);
    for (CKvButton& btn : m_btnMenu) btn.ShowWindow(SW_HIDE);
    m_chkAutoInvite.EnableWindow(FALSE);
    m_chkClosed.EnableWindow(FALSE);
    m_btnBack.ShowWindow(SW_SHOW);
    m_btnApply.ShowWindow(SW_SHOW);
}

// Does nothing unless the hero leads the team. Among the loot checks only 5002, money, ends up
// ticked, which matches option 1 in the table of OnLootKind.
void CDlgTeamInfo::ResetTeamSettings() {
    CHero& hero = g_objHero;
    if (!hero.IsTeamLeader()) return;
    for (int nKind = 5001; nKind <= 5005; ++nKind)
        if (CKvCheck* pChk = m_dlgLootBar.GetCheck(nKind)) pChk->SetChecked(nKind == 5002 ? 1 : 0);
    m_chkAutoInvite.SetChecked(0);
    m_chkClosed.SetChecked(0);
    hero.SetTeamOption(1, TRUE);
    hero.SetTeamOption(3, FALSE);
    hero.SetTeamOption(5, FALSE);
    hero.CloseTeamDefenceShare();
}

// Opens the menu for a line that has a member. If the menu is already open, a click on any line's
// button just closes it, so moving to another member takes two clicks.
void CDlgTeamInfo::OnBtnLine(int nLine) {
    if (GetLineMember(nLine) == 0) return;
    if (m_dlgMemberMenu.IsWindowVisible()) {
        m_dlgMemberMenu.ShowWindow(SW_HIDE);
        return;
    }
    if (m_dlgLootBar.IsWindowVisible()) m_dlgLootBar.ShowWindow(SW_HIDE);
    RECT rcButton, rcWindow;
    m_btnMenu[nLine == LEADER_LINE ? 4 : 0].GetWindowRect(&rcButton);
    GetWindowRect(&rcWindow);
    // Right edges meet and the menu ends where the button begins; subtracting the window's corner
    // makes the position relative to it. With the button's right at 500 and top at 300, the window
    // at 200, 100 and a menu of 91 by 143, x is 500 - 91 - 200 = 209 and y is 300 - 143 - 100 =
    // 57.
    m_dlgMemberMenu.MoveWindow(rcButton.right - m_nMenuWidth - rcWindow.left, rcButton.top - m_nMenuHeight - rcWindow.top,
                               m_nMenuWidth, m_nMenuHeight, TRUE);
    m_dlgMemberMenu.SetMember(GetLineMember(nLine));
    m_dlgMemberMenu.ShowWindow(SW_SHOW);
    // The menu reports just the entry chosen, so OnMenuEntry needs this to know whom it concerns.
    m_nMenuLine = static_cast<BYTE>(nLine);
}

// Finds the member through the remembered line; line or id 0 ends it. The team record is looked up
// again and may be null if the member has left meanwhile, so the entries that use the name check
// for that.
void CDlgTeamInfo::OnMenuEntry(int nEntry) {
    const OBJID idMember = GetLineMember(m_nMenuLine);
    if (idMember == 0) return;
    CHero& hero = g_objHero;
    const CTeamMemberInfo* pMember = hero.GetTeamMember(idMember);
    switch (nEntry) {
    case CDlgTeamMemberMenu::ENTRY_MAKE_FRIEND:
        // With a mentor relation no friend application is sent directly; command 3920 is posted
        // with the id instead.
        if (hero.GetMentorRelation(idMember))
            PostCmd(3920, idMember);
        else
            hero.ApplyAddFriend(idMember, 0);
        break;
    case CDlgTeamMemberMenu::ENTRY_VIEW:
        if (idMember == hero.GetID()) break;
        // The id is stored before the copy is tried. If the player cannot be copied locally, a
        // request for the same id is sent instead.
        SetPlayerViewQueryId(idMember);
        if (!GetPlayerViewDummy()->CopyPlayer(idMember, FALSE, 0, 0)) hero.SendAction9837(idMember);
        break;
    case CDlgTeamMemberMenu::ENTRY_CHAT:
        if (pMember && idMember != hero.GetID()) {
            GetDlgChatBar().SetTarget(pMember->szName, 5000);
            PostCmd(5000, 5002);
        }
        break;
    case CDlgTeamMemberMenu::ENTRY_PROMOTE:
        if (m_nMenuLine >= 1 && m_nMenuLine <= 4) hero.RequestLeaderChange(idMember);
        break;
    case CDlgTeamMemberMenu::ENTRY_KICK: hero.KickTeamMember(idMember); break;
    case CDlgTeamMemberMenu::ENTRY_CHAT_FRIEND: {
        const char* pszName = pMember ? pMember->szName : "";
        // The relation record is tested before the friend list, so a role that is in both gets the
        // first message. A query is sent only when neither applies.
        if (hero.IsRelationRecord(idMember)) {
            g_objChatMsgManager.AddRefusalById(300239);
        } else if (hero.IsFriend(idMember)) {
            char szText[64];
            if (FormatGameText(szText, sizeof szText, GameText(300240), {pszName}))
                g_objChatMsgManager.AddMsg(szText, 2005, 0xff0000, 0, 0, 0);
        } else {
            hero.SendFriendQuery(pszName);
        }
        break;
    }
    default: break;
    }
}

void CDlgTeamInfo::OnLootKind(int nKind) {
    // Kinds 5001 gems, 5002 money, 5003 creatures, 5004 equipment, 5005 other,
    // as the hero's team options 5, 1, 2, 4 and 3.
    static const int s_aOption[] = {5, 1, 2, 4, 3};
    // Both conditions must be met before the table is read. Kinds count from 5001, so kind 5004
    // uses index 3 and sets option 4.
    CKvCheck* pChk = m_dlgLootBar.GetCheck(nKind);
    if (!pChk || !g_objHero.IsTeamLeader()) return;
    g_objHero.SetTeamOption(s_aOption[nKind - 5001], pChk->GetCheckValue() != 0);
}

void CDlgTeamInfo::OnAutoInvite() {
    if (g_objHero.IsTeamLeader()) g_objHero.SetAutoAcceptApply(m_chkAutoInvite.GetCheckValue() != 0);
}

void CDlgTeamInfo::OnClosed() {
    CHero& hero = g_objHero;
    if (!hero.IsTeamLeader()) return;
    // The ticked box goes with OpenTeamDefenceShare and the unticked one with
    // CloseTeamDefenceShare; ResetTeamSettings uses the same pairing.
    if (m_chkClosed.GetCheckValue() != 0)
        hero.OpenTeamDefenceShare();
    else
        hero.CloseTeamDefenceShare();
}

// Toggles the loot bar. Position, check state and the closing of the member menu are dealt with
// just before it opens, so the checks follow the hero's current leadership and the two popups do
// not overlap.
void CDlgTeamInfo::OnBtnLootBar() {
    if (!m_dlgLootBar.IsWindowVisible()) {
        RECT rcButton, rcWindow, rcBar;
        m_btnLoot.GetWindowRect(&rcButton);
        GetWindowRect(&rcWindow);
        m_dlgLootBar.GetWindowRect(&rcBar);
        const int nWidth = rcBar.right - rcBar.left;
        // The bar keeps its own size and hangs below the button with right edges aligned, in
        // coordinates relative to this window.
        m_dlgLootBar.MoveWindow(rcButton.right - nWidth - rcWindow.left, rcButton.bottom - rcWindow.top, nWidth,
                                rcBar.bottom - rcBar.top, TRUE);
        m_dlgLootBar.EnableChecks(g_objHero.IsTeamLeader());
        if (m_dlgMemberMenu.IsWindowVisible()) m_dlgMemberMenu.ShowWindow(SW_HIDE);
        m_nMenuLine = 0;
    }
    m_dlgLootBar.ShowWindow(m_dlgLootBar.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CDlgTeamInfo::OnBack() {
    PostCmd(613, 0);
    ShowWindow(SW_HIDE);
}

void CDlgTeamInfo::OnApply() {
    if (m_idRemoteLeader == 0) return;
    CHero& hero = g_objHero;
    // A hero who is already in a team gets a refusal text and the window closes without sending
    // anything.
    if (hero.GetTeamMemberAmount() > 0) {
        g_objChatMsgManager.AddRefusalById(127357);
        ShowWindow(SW_HIDE);
        return;
    }
    hero.SendTeamMsg(34, m_idRemoteLeader);
    PostCmd(613, 0);
    ShowWindow(SW_HIDE);
}

// Does nothing while hidden. The texts are renewed before the base class draws them, and the
// highlight comes afterwards so that it lies on top.
BOOL CDlgTeamInfo::Show() {
    if (!IsWindowVisible()) return FALSE;
    char szText[64];
    FormatGameText(szText, sizeof szText, "%d", {static_cast<int>(g_objHero.GetSharedExp())});
    m_staSharedExp.SetWindowTextA(szText);
    const DWORD dwNow = GetServerTime();
    DWORD dwAge = 0;
    // Each mode has its own starting time. With a server time of 5000 and a start of 1339 the age
    // is 3661 seconds, shown as 1:1:1; any other mode shows 0:0:0.
    if (m_nMode == MODE_OWN)
        dwAge = dwNow - m_dwCreateTime;
    else if (m_nMode == MODE_REMOTE)
        dwAge = dwNow - m_dwRemoteTime;
    FormatAge(szText, sizeof szText, dwAge);
    m_staAge.SetWindowTextA(szText);
    CKvDialog::Show();
    const BOOL bAlt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    const int nPeriod = GameTextNumber(160158);
    for (CKvStatic* pLine : m_apLine) {
        // Counted once per line and before the tests, so the counter moves on by the number of
        // lines at each drawing, even with nothing highlighted. Adding lines would change the
        // blink speed.
        ++m_nBlinkCounter;
        // Only a line with text under the cursor is marked, and only while Alt is held down.
        if (!bAlt || !pLine->IsMouseIntersect() || pLine->GetWindowTextLengthA() == 0) continue;
        RECT rc;
        pLine->GetWindowRect(&rc);
        CMyBitmap::ShowRect(rc.left, rc.top, rc.right, rc.bottom, CDlgTutorPanel::BlinkColor(m_nBlinkCounter, nPeriod));
    }
    return TRUE;
}

LRESULT CDlgTeamInfo::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            BringWindowToTop();
            // Rebuilds on becoming visible; any mode other than the remote one shows the hero's
            // own team.
            if (m_nMode == MODE_REMOTE)
                ShowRemoteTeam();
            else
                ShowOwnTeam();
        } else {
            // The popups are closed along with the window so that neither is still open when it is
            // shown again.
            m_dlgMemberMenu.ShowWindow(SW_HIDE);
            m_dlgLootBar.ShowWindow(SW_HIDE);
        }
    } else if (message == WM_MY_MESSAGE) {
        // lParam carries the loot kind or the menu entry, depending on the command in wParam. The
        // message still goes on to the base class afterwards.
        if (wParam == CDlgTeamLootBar::CMD_LOOT_KIND)
            OnLootKind(static_cast<int>(lParam));
        else if (wParam == CDlgTeamMemberMenu::CMD_MENU_ENTRY)
            OnMenuEntry(static_cast<int>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
