/*
 * Gives a corps member one of six posts and describes a post in a small second window. The member
 * id is set in m_idMember from outside; Fill then resets the rows and writes titles, notes and
 * holder counts. OnOption keeps one row ticked and stores a rank in m_nChosenRank, which OnOk
 * checks before it posts a demotion, sends a query or calls DoAppoint. Hiding the window clears
 * the chosen rank but not the member. One row index runs through the control, rank, note and hint
 * arrays, so the tables must stay in step.
 */
#include "ui/organisation/DlgCorpsAppoint.h"

#include <cstdio>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/BaseFunc.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatText.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "messages/MsgSocialKit.h"
#include "role/GameUI.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "social/SyndicateManager.h"

// Row 0 ends in 0 because it has no full marker. Code that uses this column tests for 0 or starts
// at row 1, so no control is bound to id 0.
const int CDlgCorpsAppoint::s_aRowCtrl[ROWS][COLS] = {
    {2235, 2472, 2475, 1480, 3271, 0},    {2236, 2473, 2479, 1479, 3272, 2240},
    {2237, 2474, 2480, 1481, 3273, 2241}, {2238, 2476, 2481, 1482, 3274, 2242},
    {2239, 2477, 2482, 1490, 3275, 2243}, {2244, 2478, 2483, 1491, 3276, 2245}};
// The last row uses 603 for its title, quota and full marker, while choosing it stores 602, the
// rank that is sent.
const WORD CDlgCorpsAppoint::s_aRowRank[ROWS] = {990, 980, 880, 840, 680, 603};
const int CDlgCorpsAppoint::s_aTotemLine[ROWS] = {1483, 1485, 1486, 1487, 1488, 1489};

namespace corpsappoint {

constexpr WORD kLeader = 1000, kDeputy = 990, kConfidant = 602, kConfidantHigh = 603;
constexpr DWORD kTitleColour = 0xc69608, kChosenColour = 0xffffff;
constexpr DWORD kTextMember = 161370, kTextDeputyNote = 160424, kTextConfidantNote = 161371,
                kTextSpecialNote = 160417, kTextHint = 161373, kTextConfidantFull = 160540, kTextPostFull = 160408,
                kTextOwnLevelLow = 160411, kTextNoteFont = 10049, kTextOffline = 160541, kTextAway = 160542,
                kTextAlreadyConfidant = 160543, kTextAssistant = 160545, kTextHoldsPost = 160602,
                kTextDescription = 161387;
constexpr DWORD kCmdDemotion = 441, kCmdLevelBox = 440, kCmdMsgText = 1197, kCmdHolders = 495,
                kCmdHoldersAway = 676;
constexpr DWORD kSoundAppoint = 10039;
constexpr int kChannel = 2005;
// The answer of a member query for the appointment window posts 1817.
constexpr int kQueryTag = 1;

CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }

bool IsSpecialPost(WORD usRank) { return usRank == 980 || usRank == 880 || usRank == 840 || usRank == 680; }

// The post's title with its escapes turned into characters; empty without one.
std::string PostTitle(WORD usRank) {
    const char* pszTitle = QueryRankName(usRank, Syn().GetSynType());
    if (!pszTitle) return std::string();
    char szTitle[128];
    SafeStrCopy(szTitle, sizeof szTitle, pszTitle);
    return FormatText(szTitle, 0);
}

// A red line of the system channel naming the member.
void NamedLine(DWORD idText, const char* pszName) {
    char szText[256] = "";
    if (FormatGameText(szText, sizeof szText, GameText(idText), {pszName}))
        g_objChatMsgManager.AddMsg(szText, kChannel, 0xff0000, 0, 0, 0);
}

}  // namespace corpsappoint

void CDlgCorpsAppoint::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MEMBER, m_staMember);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, s_aRowCtrl[r][COL_OPTION], m_chkOption[r]);
        DDX_Control(pDX, s_aRowCtrl[r][COL_TITLE], m_staTitle[r]);
        DDX_Control(pDX, s_aRowCtrl[r][COL_HOLDERS], m_staHolders[r]);
        DDX_Control(pDX, s_aRowCtrl[r][COL_DESCRIPTION], m_staDescription[r]);
        DDX_Control(pDX, s_aRowCtrl[r][COL_DETAIL], m_btnDetail[r]);
        if (s_aRowCtrl[r][COL_FULL]) DDX_Control(pDX, s_aRowCtrl[r][COL_FULL], m_imgFull[r]);
        DDX_Control(pDX, s_aTotemLine[r], m_staTotem[r]);
    }
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgCorpsAppoint::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int r = 1; r < ROWS; ++r) m_imgFull[r].SetIconStyle("Full", 2, -1, nullptr);
}

void CDlgCorpsAppoint::MessageMap() {
    CKvDialog::MessageMap();
    // Each handler captures its own r by value, so one function serves all six options. The detail
    // buttons have no entry here; PreTranslateMessage catches their clicks.
    for (int r = 0; r < ROWS; ++r)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(s_aRowCtrl[r][COL_OPTION]), [this, r] { OnOption(r); });
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgCorpsAppoint::OnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgCorpsAppoint::OnHide);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsAppoint::OnHide);
}

BOOL CDlgCorpsAppoint::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staMember);
    for (int r = 0; r < ROWS; ++r) {
        AddCtrl(&m_chkOption[r]);
        AddCtrl(&m_staTitle[r]);
        AddCtrl(&m_staHolders[r]);
        AddCtrl(&m_staDescription[r]);
        AddCtrl(&m_btnDetail[r]);
        if (s_aRowCtrl[r][COL_FULL]) AddCtrl(&m_imgFull[r]);
        AddCtrl(&m_staTotem[r]);
        m_staTitle[r].SetWindowTextA("");
        m_staHolders[r].SetWindowTextA("");
        m_staDescription[r].SetWindowTextA("");
    }
    for (CKvButton* p : {&m_btnOk, &m_btnCancel, &m_btnClose, &m_btnHelp}) AddCtrl(p);
    return TRUE;
}

// Without a window this returns at once and leaves the chosen rank, notes and hints as they are.
// Empty notes and hints tell Show and ShowFlyTip to draw nothing for a row.
void CDlgCorpsAppoint::Reset() {
    if (!GetSafeHwnd()) return;
    m_staMember.SetWindowTextA("");
    m_nChosenRank = 0;
    for (int r = 0; r < ROWS; ++r) {
        m_staTitle[r].SetWindowTextA("");
        m_staDescription[r].SetWindowTextA("");
        m_staHolders[r].SetWindowTextA("");
        m_staTotem[r].SetWindowTextA("");
        m_chkOption[r].SetCheck(0);
        if (m_idMember) {
            m_btnDetail[r].ShowWindow(SW_SHOW);
            m_btnDetail[r].SetCurFrame(0);
        } else {
            m_btnDetail[r].ShowWindow(SW_HIDE);
        }
        if (s_aRowCtrl[r][COL_FULL]) m_imgFull[r].ShowWindow(SW_HIDE);
        m_szNote[r][0] = '\0';
        m_szHint[r][0] = '\0';
    }
}

// With m_idMember 0 the rows get titles and notes only. With an id that GetMember does not find,
// filling stops after the reset, so no row keeps text from an earlier member.
void CDlgCorpsAppoint::Fill() {
    Reset();
    CSyndicateManager& syn = corpsappoint::Syn();
    const CSyndicateManager::SynMemberInfo* pMember = m_idMember ? syn.GetMember(m_idMember) : nullptr;
    if (m_idMember && !pMember) return;
    if (pMember) {
        char szLine[256] = "";
        FormatGameText(szLine, sizeof szLine, GameText(corpsappoint::kTextMember), {pMember->szName});
        m_staMember.SetWindowTextA(szLine);
    }
    for (int r = 0; r < ROWS; ++r) {
        const WORD usRank = s_aRowRank[r];
        const std::string strTitle = corpsappoint::PostTitle(usRank);
        if (!strTitle.empty()) {
            m_staTitle[r].SetWindowTextA(strTitle.c_str());
            m_staTitle[r].SetFontColor(corpsappoint::kTitleColour);
        }
        // The first and last rows have fixed notes. Rows 1 to 4 name the hero level the post
        // requires, the same limit that DoAppoint tests.
        if (r == 0)
            SafeStrCopy(m_szNote[r], sizeof m_szNote[r], GameText(corpsappoint::kTextDeputyNote));
        else if (r == CONFIDANT_ROW)
            SafeStrCopy(m_szNote[r], sizeof m_szNote[r], GameText(corpsappoint::kTextConfidantNote));
        else
            FormatGameText(m_szNote[r], sizeof m_szNote[r], GameText(corpsappoint::kTextSpecialNote), {GetSpecialRankLimit(usRank)});
        // View only rows end here, so they show no counts and, with an empty hint, no box beside
        // the holders.
        if (!pMember) continue;
        int nLimit = 0, nHolders = 0;
        syn.GetRankQuota(usRank, nLimit, nHolders);
        char szCount[32];
        std::snprintf(szCount, sizeof szCount, "%d/%d", nHolders, nLimit);
        m_staHolders[r].SetWindowTextA(szCount);
        SafeStrCopy(m_szHint[r], sizeof m_szHint[r], GameText(corpsappoint::kTextHint));
    }
}

// Draws the notes at the top left corner of the description controls, whose own text stays empty.
// The full markers are set again from the syndicate data on each call, so they follow a change in
// the holders without a new Fill.
BOOL CDlgCorpsAppoint::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    for (int r = 0; r < ROWS; ++r) {
        if (!m_szNote[r][0]) continue;
        RECT rc{};
        m_staDescription[r].GetWindowRect(&rc);
        ShowColorCodedString(rc.left, rc.top, m_szNote[r], GameText(corpsappoint::kTextNoteFont), 12);
    }
    for (int r = 0; r < ROWS; ++r)
        if (s_aRowCtrl[r][COL_FULL])
            m_imgFull[r].ShowWindow(corpsappoint::Syn().IsRankFull(s_aRowRank[r]) ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// Adds two sets of boxes after the base class: the hint to the right of a visible holders field,
// and a notice at the option of a full post. Row 0 gets no full notice, just as it has no full
// marker.
void CDlgCorpsAppoint::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (!IsWindowVisible()) return;
    for (int r = 0; r < ROWS; ++r) {
        if (!m_staHolders[r].IsWindowVisible() || !m_szHint[r][0]) continue;
        RECT rc{};
        m_staHolders[r].GetWindowRect(&rc);
        ShowNormalMsgBox(m_szHint[r], rc.right + 10, rc.top, 20, 0xffffff, 1);
    }
    for (int r = 1; r < ROWS; ++r) {
        const WORD usRank = s_aRowRank[r];
        if (!corpsappoint::Syn().IsRankFull(usRank) || !m_chkOption[r].IsWindowVisible()) continue;
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(IsCountedRank(usRank) ? corpsappoint::kTextConfidantFull : corpsappoint::kTextPostFull),
                       {corpsappoint::PostTitle(usRank).c_str()});
        RECT rc{};
        m_chkOption[r].GetWindowRect(&rc);
        ShowNormalMsgBox(szText, rc.left, rc.top, 15, 0xffffff, 1);
    }
}

void CDlgCorpsAppoint::OnOption(int nRow) {
    if (nRow < 0 || nRow >= ROWS) return;
    if (!m_idMember) {
        m_chkOption[nRow].SetCheck(0);
        return;
    }
    for (int r = 0; r < ROWS; ++r) {
        m_chkOption[r].SetCheck(0);
        m_staTitle[r].SetFontColor(corpsappoint::kTitleColour);
    }
    m_chkOption[nRow].SetCheck(1);
    m_staTitle[nRow].SetFontColor(corpsappoint::kChosenColour);
    // The last row gives 602 for a hero of rank 1000 and 0 for any other, and with 0 OnOk does
    // nothing. The other rows give their table rank, so row 2 gives 880.
    if (nRow == CONFIDANT_ROW)
        m_nChosenRank = corpsappoint::Syn().GetRank() == corpsappoint::kLeader ? corpsappoint::kConfidant : 0;
    else
        m_nChosenRank = s_aRowRank[nRow];
}

// Decides what the confirmation means before anything is appointed. Without a member it just
// closes. No choice, a full post or a failed confidant check leaves the window open, and so do the
// demotion and query paths, which return before DoAppoint.
void CDlgCorpsAppoint::OnOk() {
    if (!m_idMember) {
        ShowWindow(SW_HIDE);
        return;
    }
    if (m_nChosenRank == 0) return;
    CSyndicateManager& syn = corpsappoint::Syn();
    const WORD usChosen = static_cast<WORD>(m_nChosenRank);
    if (syn.IsRankFull(usChosen)) return;
    if (IsCountedRank(usChosen) && !CanAppointConfidant()) return;
    if (const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(m_idMember)) {
        // A rank below the present one is a demotion: choosing 680 for a member at 880 posts
        // command 441 with the member id and skips DoAppoint.
        if (usChosen < pMember->usRank) {
            PostCmd(corpsappoint::kCmdDemotion, m_idMember);
            return;
        }
        // The member's own special post: the answer asks about extending its term.
        if (usChosen == pMember->usRank && corpsappoint::IsSpecialPost(usChosen)) {
            syn.SendQuery109(m_idMember, corpsappoint::kQueryTag);
            return;
        }
    }
    DoAppoint();
}

// Sends the rank, then hides the window, which clears the choice through WindowProc. A rank of no
// known kind sends nothing and leaves the window open. The checks of OnOk are not repeated here.
void CDlgCorpsAppoint::DoAppoint() {
    CSyndicateManager& syn = corpsappoint::Syn();
    const WORD usChosen = static_cast<WORD>(m_nChosenRank);
    if (usChosen == corpsappoint::kDeputy) {
        // The deputy post is sent as rank 0, not as 990.
        syn.AppointMember(m_idMember, 0);
    } else if (IsCountedRank(usChosen)) {
        syn.AppointMember(m_idMember, usChosen);
    } else if (corpsappoint::IsSpecialPost(usChosen)) {
        // The limit is held against the hero's own level, not the member's. A hero who holds the
        // chosen post gets a message text, any other gets command 440; both keep the window open.
        if (g_objHero.GetLevel() < GetSpecialRankLimit(usChosen)) {
            if (usChosen == syn.GetRank())
                PostCmd(corpsappoint::kCmdMsgText, corpsappoint::kTextOwnLevelLow);
            else
                PostCmd(corpsappoint::kCmdLevelBox, 0);
            return;
        }
        syn.AppointMember(m_idMember, usChosen);
        if (g_pShellDlg) g_pShellDlg->PlayUISound(corpsappoint::kSoundAppoint);
    } else {
        return;
    }
    ShowWindow(SW_HIDE);
}

// The first check that fails decides the chat line; only a missing member is refused without one.
// To pass, a member needs a status other than 0, must be in view and must hold a rank below 602
// whose tens digit is not 1.
BOOL CDlgCorpsAppoint::CanAppointConfidant() const {
    CSyndicateManager& syn = corpsappoint::Syn();
    const CSyndicateManager::SynMemberInfo* pMember = syn.GetMember(m_idMember);
    if (!pMember) return FALSE;
    if (pMember->nStatus == 0) {
        g_objChatMsgManager.AddMsgById(static_cast<int>(corpsappoint::kTextOffline), corpsappoint::kChannel, 0xff0000);
        return FALSE;
    }
    if (!msgsocial::PlayerInView(m_idMember)) {
        g_objChatMsgManager.AddMsgById(static_cast<int>(corpsappoint::kTextAway), corpsappoint::kChannel, 0xff0000);
        return FALSE;
    }
    const WORD usRank = pMember->usRank;
    // Tests the tens digit: 611 gives 61 and then 1 and is refused, while 602 gives 60 and then 0
    // and goes on.
    if (usRank / 10 % 10 == 1) {
        corpsappoint::NamedLine(corpsappoint::kTextAssistant, pMember->szName);
        return FALSE;
    }
    // A member at 602 who is not listed gets past this test but is still refused below, because
    // only ranks under 602 are accepted.
    if (usRank == corpsappoint::kConfidant && syn.FindListedMember(m_idMember)) {
        corpsappoint::NamedLine(corpsappoint::kTextAlreadyConfidant, pMember->szName);
        return FALSE;
    }
    if (usRank < corpsappoint::kConfidant) return TRUE;
    corpsappoint::NamedLine(corpsappoint::kTextHoldsPost, pMember->szName);
    return FALSE;
}

// Reacts to the button press itself by comparing the cursor's screen position with each visible
// detail button; the right and bottom edges count as outside. The message still goes on to the
// base class afterwards.
BOOL CDlgCorpsAppoint::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        for (int r = 0; r < ROWS; ++r) {
            if (!m_btnDetail[r].IsWindowVisible()) continue;
            RECT rc{};
            m_btnDetail[r].GetWindowRect(&rc);
            if (pMsg->pt.x < rc.left || pMsg->pt.x >= rc.right || pMsg->pt.y < rc.top || pMsg->pt.y >= rc.bottom)
                continue;
            const WORD usRank = s_aRowRank[r];
            if (IGameUI* pUI = GetGameUI()) {
                // The game UI learns the rank before command 495 is posted. Rows 0 to 4 request
                // their retainers by rank; the last row queries the syndicate's members instead.
                pUI->SetRetainerOwner(usRank);
                if (r < CONFIDANT_ROW) pUI->RequestRetainers(usRank);
            }
            if (r == CONFIDANT_ROW) corpsappoint::Syn().QuerySynMembers();
            PostCmd(corpsappoint::kCmdHolders, usRank);
            break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgCorpsAppoint::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is 0 when the window is being hidden, so confirming, cancelling and closing all pass
    // here: the choice is dropped and command 676 is posted.
    if (message == WM_SHOWWINDOW && !wParam) {
        m_nChosenRank = 0;
        PostCmd(corpsappoint::kCmdHoldersAway, 0);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCorpsAppointChild::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgCorpsAppointChild::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

// Takes the text from m_strText, so a description set before the window existed appears once it is
// created.
BOOL CDlgCorpsAppointChild::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText);
    AddCtrl(&m_btnClose);
    m_staText.SetMutiLine(TRUE);
    m_staText.SetWindowTextA(m_strText.c_str());
    return TRUE;
}

// Row 2 reads text 161389. A row outside 0 to 5 leaves the string empty, which also clears the
// control if the window exists.
void CDlgCorpsAppointChild::SetDescription(int nRow) {
    m_strText.clear();
    if (nRow >= 0 && nRow < CDlgCorpsAppoint::ROWS) {
        char szText[512];
        SafeStrCopy(szText, sizeof szText, GameText(corpsappoint::kTextDescription + static_cast<DWORD>(nRow)));
        m_strText = FormatText(szText, 0);
    }
    if (GetSafeHwnd()) m_staText.SetWindowTextA(m_strText.c_str());
}
