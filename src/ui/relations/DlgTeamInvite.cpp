/*
 * Runs two dialogs that turn a button press into a posted command. The invitation keeps no copy of
 * what it shows: each showing makes Refresh read the hero's pending invitation again, and agreeing
 * posts its command and hides the window, while refusing or closing only hides it. The benefit
 * prompt is opened through ShowOnce, which checks the current map and a shown flag. Its OK button
 * picks a command or a refusal text by the hero's team state, then leaves by the same Close as the
 * other two buttons.
 */
#include "ui/relations/DlgTeamInvite.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/ui/Messages.h"

namespace {

constexpr DWORD kTextTitle = 61160, kTextSentence = 61161, kTextLevel = 61122, kTextAge = 61163;
constexpr DWORD kTextBenefit = 127350, kTextQuestion = 127351;
constexpr DWORD kTextLeaderHere = 10706, kTextNoTeamHere = 10705;

void SetFormatted(CKvStatic& sta, DWORD idText, std::initializer_list<GameTextArg> args) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), args);
    sta.SetWindowTextA(szText);
}

}  // namespace

// --- the invitation ---------------------------------------------------------------------------

void CDlgTeamInvite::PreSetParam() {
    CKvDialog::PreSetParam();
    // One cell is enough: Refresh only ever uses cell (0, 0).
    m_gridIcon.PreSetParam(1, 1, GRID_CODE);
}

void CDlgTeamInvite::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 1476, m_staSentence);
    DDX_Control(pDX, 1477, m_staName);
    DDX_Control(pDX, 1461, m_staProfession);
    DDX_Control(pDX, 1390, m_staLevel);
    DDX_Control(pDX, 1463, m_staAge);
    DDX_Control(pDX, 1464, m_staGrade);
    DDX_Control(pDX, 1969, m_gridIcon);
    DDX_Control(pDX, 1970, m_btnAgree);
    DDX_Control(pDX, 1258, m_btnRefuse);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1260, m_btnHelp);
}

void CDlgTeamInvite::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1970, [this] { OnAgree(); });
    PushMsgMap(WM_COMMAND, 1258, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, 1180, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTeamInvite::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staSentence, &m_staName, &m_staProfession,
                                                         &m_staLevel, &m_staAge, &m_staGrade, &m_gridIcon, &m_btnAgree,
                                                         &m_btnRefuse, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    m_staTitle.SetWindowTextA(GameText(kTextTitle));
    // Fills the controls at creation; WindowProc repeats this on each later show.
    Refresh();
    return TRUE;
}

void CDlgTeamInvite::Refresh() {
    // A change to the pending invitation while the window is open stays unseen until the next
    // Refresh.
    const CHero::CTeamInvite& invite = g_objHero.GetTeamInvite();
    SetFormatted(m_staSentence, kTextSentence, {invite.szName});
    m_staName.SetWindowTextA(invite.szName);
    m_staProfession.SetWindowTextA(invite.szProfession);
    SetFormatted(m_staLevel, kTextLevel, {static_cast<int>(invite.ucByte)});
    // The age is in seconds and hours are not wrapped into days: 7384 gives 2, 3 and 4, and 90000
    // gives 25, 0 and 0.
    const DWORD dwAge = invite.dwValue[0];
    SetFormatted(m_staAge, kTextAge, {dwAge / 3600, dwAge % 3600 / 60, dwAge % 60});
    // The cell is emptied first, so an invitation whose second value is 0 leaves it blank instead
    // of keeping the previous icon.
    m_gridIcon.RemoveItem(0, 0, TRUE);
    if (invite.dwValue[1] != 0) m_gridIcon.AddItem(0, 0, invite.dwValue[1], 0, ICON_KIND, FALSE);
    SetFormatted(m_staGrade, kTextLevel, {static_cast<int>(invite.ucXpLevel)});
}

LRESULT CDlgTeamInvite::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is nonzero only when the window is being shown, so hiding does not refill the texts.
    if (message == WM_SHOWWINDOW && wParam) Refresh();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgTeamInvite::OnAgree() {
    PostCmd(CMD_AGREE, 0);
    ShowWindow(SW_HIDE);
}

// --- the benefit prompt -----------------------------------------------------------------------

void CDlgTeamBenefit::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3036, m_staBenefit);
    DDX_Control(pDX, 3037, m_staQuestion);
    DDX_Control(pDX, 1114, m_btnOk);
    DDX_Control(pDX, 1258, m_btnCancel);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgTeamBenefit::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1114, [this] { OnOk(); });
    PushMsgMap(WM_COMMAND, 1258, [this] { Close(); });
    PushMsgMap(WM_COMMAND, 1180, [this] { Close(); });
}

BOOL CDlgTeamBenefit::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staBenefit, &m_staQuestion, &m_btnOk, &m_btnCancel,
                                                         &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    m_staBenefit.SetWindowTextA(GameText(kTextBenefit));
    m_staQuestion.SetWindowTextA(GameText(kTextQuestion));
    return TRUE;
}

void CDlgTeamBenefit::ShowOnce() {
    CGameMap* pMap = GetGameMap();
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(pMap->GetID()) : nullptr;
    // A missing map or map record counts as not allowed. These early returns leave the flag unset,
    // so the prompt can still appear on a later call from a map that allows it.
    if (!pInfo || pInfo->nTeamHelp == 0 || m_bShownOnce) return;
    ShowWindow(SW_SHOW);
    m_bShownOnce = TRUE;
}

void CDlgTeamBenefit::Close() {
    // OnOk ends here too, so the closing command also follows a confirmed prompt, after any
    // command OnOk posted.
    PostCmd(CMD_CLOSED, 2);
    ShowWindow(SW_HIDE);
}

void CDlgTeamBenefit::OnOk() {
    CHero& hero = g_objHero;
    const BOOL bLeader = hero.IsTeamLeader();
    const BOOL bNoTeam = hero.GetTeam().GetAmount() == 0;
    // With the status bit set no command goes out, only the refusal that fits. Otherwise a leader
    // gets the invite list and a hero with no team the search, leadership being tested first. A
    // plain member matches neither case, so OK just closes the prompt.
    if (hero.TestStatusBit65()) {
        if (bLeader) g_objChatMsgManager.AddRefusalById(kTextLeaderHere);
        if (bNoTeam) g_objChatMsgManager.AddRefusalById(kTextNoTeamHere);
    } else if (bLeader) {
        PostCmd(CMD_INVITE_LIST, 0);
    } else if (bNoTeam) {
        PostCmd(CMD_TEAM_SEARCH, 0);
    }
    Close();
}
