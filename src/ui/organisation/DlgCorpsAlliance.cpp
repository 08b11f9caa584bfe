/*
 * Lists the allies and enemies of a corps and lets the leader of the hero's corps change those
 * relations. Fill clears the window, sets the headings and loads both lists from the syndicate
 * manager, for the hero's corps or the viewed one. A click on a row arrives in WindowProc and goes
 * to OnListNotify, which records the list and the name and sends a request for that corps. The
 * action buttons change nothing themselves: they pass LeaderMayAct and then post a command, and
 * some of them depend on which list was selected last.
 */
#include "ui/organisation/DlgCorpsAlliance.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "social/SyndicateManager.h"

// The order matters: entry i is bound to m_staDetail[i] in DoDataExchange.
const int CDlgCorpsAlliance::kDetailIds[8] = {2521, 2424, 2522, 2425, 2426, 2434, 2429, 2427};

namespace {

constexpr WORD kAllyLeader = 1000;
constexpr DWORD kAllyCmdFound = 162, kAllyCmdEnmity = 164, kAllyCmdDissolve = 389;
constexpr DWORD kAllyTextTitle = 160645, kAllyTextNameHead = 160646, kAllyTextCountHead = 160644;
constexpr DWORD kAllyTextBlocked = 160253;
constexpr DWORD kAllyTextAllyLine1 = 160643, kAllyTextAllyLine2 = 160642;
constexpr DWORD kAllyTextEnemyLine1 = 160648, kAllyTextEnemyLine2 = 160647;
constexpr int kAllyChatChannel = 2005;
constexpr unsigned kAllyChatColour = 0xFF0000;

// The manager is dereferenced at once, so the hero must have one before the window is filled or
// used.
CSyndicateManager& AllySyn() { return *g_objHero.GetSynMgr(); }
// Only the low 16 bits of the rank are compared with the leader's value.
bool HeroLeads() { return static_cast<WORD>(AllySyn().GetRank()) == kAllyLeader; }

bool CursorIn(const CJxBaseWindow& wnd) {
    // The start point lies far off the screen, so without a GUI manager the cursor counts as
    // outside any ordinary window.
    POINT pt{-100000, -100000};
    if (wnd.GetGuiMgr()) wnd.GetGuiMgr()->GetCursorPos(&pt);
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    // Right and bottom edges are exclusive: for a list from 10 to 50, x = 49 is inside and x = 50
    // is not.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

void CDlgCorpsAlliance::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_ALLY_HEAD, m_staAllyHead);
    DDX_Control(pDX, IDC_ENEMY_HEAD, m_staEnemyHead);
    DDX_Control(pDX, IDC_ALLY_NAME_HEAD, m_staAllyNameHead);
    DDX_Control(pDX, IDC_ENEMY_NAME_HEAD, m_staEnemyNameHead);
    DDX_Control(pDX, IDC_ALLY_COUNT_HEAD, m_staAllyCountHead);
    DDX_Control(pDX, IDC_ENEMY_COUNT_HEAD, m_staEnemyCountHead);
    for (int i = 0; i < 8; ++i) DDX_Control(pDX, kDetailIds[i], m_staDetail[i]);
    DDX_Control(pDX, IDC_ALLIES, m_lstAllies);
    DDX_Control(pDX, IDC_ENEMIES, m_lstEnemies);
    DDX_Control(pDX, IDC_FOUND, m_btnFound);
    DDX_Control(pDX, IDC_ENMITY, m_btnEnmity);
    DDX_Control(pDX, IDC_DISSOLVE_ALLY, m_btnDissolveAlly);
    DDX_Control(pDX, IDC_MAKE_PEACE, m_btnMakePeace);
    DDX_Control(pDX, IDC_DISSOLVE, m_btnDissolve);
    DDX_Control(pDX, IDC_SCOUT, m_btnScout);
    DDX_Control(pDX, IDC_MAGNIFIER, m_imgMagnifier);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgCorpsAlliance::PreSetParam() { CKvDialog::PreSetParam(); }

void CDlgCorpsAlliance::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FOUND, &CDlgCorpsAlliance::OnFound);
    PushMsgMap(WM_COMMAND, IDC_ENMITY, &CDlgCorpsAlliance::OnEnmity);
    PushMsgMap(WM_COMMAND, IDC_DISSOLVE_ALLY, &CDlgCorpsAlliance::OnDissolveAlly);
    PushMsgMap(WM_COMMAND, IDC_MAKE_PEACE, &CDlgCorpsAlliance::OnMakePeace);
    PushMsgMap(WM_COMMAND, IDC_DISSOLVE, &CDlgCorpsAlliance::OnDissolve);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsAlliance::OnClose);
}

BOOL CDlgCorpsAlliance::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p : {&m_staTitle, &m_staAllyHead, &m_staEnemyHead, &m_staAllyNameHead, &m_staEnemyNameHead,
                         &m_staAllyCountHead, &m_staEnemyCountHead})
        AddCtrl(p);
    for (CKvStatic& sta : m_staDetail) AddCtrl(&sta);
    AddCtrl(&m_lstAllies);
    m_lstAllies.SetListLine(2);
    // The first two arguments are read from the text table, so the list's layout depends on the
    // text data as well as on this code.
    m_lstAllies.SetLineInterval(GameTextNumber(kAllyTextAllyLine1), GameTextNumber(kAllyTextAllyLine2), 20, 30);
    AddCtrl(&m_lstEnemies);
    m_lstEnemies.SetListLine(2);
    m_lstEnemies.SetLineInterval(GameTextNumber(kAllyTextEnemyLine1), GameTextNumber(kAllyTextEnemyLine2), 20, 30);
    for (CKvButton* p : {&m_btnFound, &m_btnEnmity, &m_btnDissolveAlly, &m_btnMakePeace, &m_btnDissolve, &m_btnScout,
                         &m_btnClose})
        AddCtrl(p);
    AddCtrl(&m_imgMagnifier);
    m_staAllyCountHead.SetWindowTextA(GameText(kAllyTextCountHead));
    m_staEnemyCountHead.SetWindowTextA(GameText(kAllyTextCountHead));
    m_btnClose.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgCorpsAlliance::Reset() {
    // Nothing is cleared while the window is hidden. Show it before calling Fill, or the new rows
    // are added to the ones already in the lists.
    if (!IsWindowVisible()) return;
    for (CKvStatic* p : {&m_staTitle, &m_staAllyHead, &m_staEnemyHead, &m_staAllyNameHead, &m_staEnemyNameHead})
        p->SetWindowTextA("");
    for (CKvStatic& sta : m_staDetail) sta.SetWindowTextA("");
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnFound, &m_btnEnmity, &m_btnDissolve, &m_btnScout,
                                                      &m_imgMagnifier, &m_btnMakePeace, &m_btnDissolveAlly})
        p->ShowWindow(SW_HIDE);
    m_lstAllies.ResetContent();
    m_lstEnemies.ResetContent();
    m_nSelectedRow = 0;
    // With no list selected, the handlers for dissolving and peace post nothing until a row is
    // picked.
    m_nSelectedList = LIST_NONE;
    m_strSelectedName.clear();
}

void CDlgCorpsAlliance::Fill(int nKind) {
    Reset();
    // Any kind other than 1 is taken as 0: 1 reads the viewed corps, 0 the hero's own.
    m_nKind = nKind == 1 ? 1 : 0;
    CSyndicateManager& syn = AllySyn();
    const int nType = m_nKind == 1 ? syn.GetViewedSynType() : syn.GetSynType();
    // The word for this corps type goes into the title and both name headings; a null result is
    // replaced by an empty string.
    const char* pszWord = QueryRankName(9999, nType);
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kAllyTextTitle), {pszWord ? pszWord : ""});
    m_staTitle.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, GameText(kAllyTextNameHead), {pszWord ? pszWord : ""});
    m_staAllyNameHead.SetWindowTextA(szText);
    m_staEnemyNameHead.SetWindowTextA(szText);
    // Founding and enmity are offered only to a leader looking at the hero's own corps, not at a
    // viewed one.
    if (HeroLeads() && m_nKind == 0) {
        m_btnFound.ShowWindow(SW_SHOW);
        m_btnEnmity.ShowWindow(SW_SHOW);
    }
    // Relation list 0 fills the allies and 1 the enemies. Rows keep the order of the entries, and
    // OnListNotify relies on that when it uses the row number as an index.
    for (int nList = 0; nList < 2; ++nList) {
        CKvList& list = nList == 0 ? m_lstAllies : m_lstEnemies;
        for (const CSyndicateManager::SynRelationInfo& entry : syn.GetRelationList(m_nKind, nList)) {
            char szLine[64];
            // Two left-aligned columns of 16 characters: a name of 4 letters gets 12 spaces before
            // the number. A name longer than 16 pushes the number to the right, and a line is cut
            // at 63 characters.
            std::snprintf(szLine, sizeof szLine, "%-16s%-16d", entry.szName, static_cast<int>(entry.dwValue));
            list.AddString(szLine);
        }
    }
    m_imgMagnifier.ShowWindow(SW_HIDE);
    m_btnScout.ShowWindow(SW_HIDE);
}

void CDlgCorpsAlliance::RefreshSelection() {
    // The viewed kind is not tested here, only the hero's rank. With no list selected both buttons
    // stay as they are.
    if (!IsWindowVisible() || !HeroLeads()) return;
    if (m_nSelectedList == LIST_ALLIES) {
        m_btnDissolveAlly.ShowWindow(SW_SHOW);
        m_btnMakePeace.ShowWindow(SW_HIDE);
    } else if (m_nSelectedList == LIST_ENEMIES) {
        m_btnMakePeace.ShowWindow(SW_SHOW);
        m_btnDissolveAlly.ShowWindow(SW_HIDE);
    }
}

void CDlgCorpsAlliance::OnListNotify(int nRow) {
    m_nSelectedRow = nRow;
    int nList = LIST_NONE;
    // The row number does not tell which list was clicked, so the cursor position decides. A
    // notification that comes while the cursor is over neither list selects no list.
    if (CursorIn(m_lstAllies)) nList = LIST_ALLIES;
    else if (CursorIn(m_lstEnemies)) nList = LIST_ENEMIES;
    if (nList == LIST_NONE) return;
    m_nSelectedList = nList;
    (nList == LIST_ALLIES ? m_lstEnemies : m_lstAllies).SetCurSel(-1);
    // The entries are fetched again rather than kept from Fill, so the list may have become
    // shorter than the rows on screen; the range check below covers that.
    const std::vector<CSyndicateManager::SynRelationInfo>& entries = AllySyn().GetRelationList(m_nKind, nList);
    if (nRow < 0 || nRow >= static_cast<int>(entries.size())) return;
    const CSyndicateManager::SynRelationInfo& entry = entries[static_cast<size_t>(nRow)];
    // An entry without a corps id sends no request and leaves the stored name as it was.
    if (entry.idSyn == 0) return;
    AllySyn().SendAction9598(entry.idSyn);
    m_strSelectedName = entry.szName;
}

// The common gate of the action buttons. A hero who is not the leader is refused silently, while a
// leader with either status bit set gets a chat message saying why.
bool CDlgCorpsAlliance::LeaderMayAct() {
    if (!HeroLeads()) return false;
    if (g_objHero.TestStatusBit65() || g_objHero.TestStatusBit66()) {
        g_objChatMsgManager.AddMsg(GameText(kAllyTextBlocked), kAllyChatChannel, kAllyChatColour, 0, 0, 0);
        return false;
    }
    return true;
}

void CDlgCorpsAlliance::OnFound() {
    // Hidden buttons are not the only guard: rank and status are tested again at the press, since
    // they can change after Fill.
    if (!LeaderMayAct()) return;
    PostCmd(kAllyCmdFound, 0);
    ShowWindow(SW_HIDE);
}

void CDlgCorpsAlliance::OnEnmity() {
    if (!LeaderMayAct()) return;
    PostCmd(kAllyCmdEnmity, 0);
    ShowWindow(SW_HIDE);
}

void CDlgCorpsAlliance::OnDissolveAlly() {
    // The argument names the relation: 0 for an ally here, 1 for an enemy in OnMakePeace. The gate
    // runs before the list test, so a blocked leader sees the message whichever list is selected.
    // The window stays open.
    if (LeaderMayAct() && m_nSelectedList == LIST_ALLIES) PostCmd(kAllyCmdDissolve, 0);
}

void CDlgCorpsAlliance::OnMakePeace() {
    if (LeaderMayAct() && m_nSelectedList == LIST_ENEMIES) PostCmd(kAllyCmdDissolve, 1);
}

void CDlgCorpsAlliance::OnDissolve() {
    // This button serves both lists and passes the selected list's own value as the argument.
    if (LeaderMayAct() && (m_nSelectedList == LIST_ALLIES || m_nSelectedList == LIST_ENEMIES))
        PostCmd(kAllyCmdDissolve, static_cast<DWORD>(m_nSelectedList));
}

void CDlgCorpsAlliance::OnClose() { ShowWindow(SW_HIDE); }

LRESULT CDlgCorpsAlliance::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GUI_MSG_LIST_NOTIFY) {
        const int nKind = static_cast<int>(wParam);
        const int nRow = static_cast<int>(lParam);
        // Only kinds 0 and -1 with a real row count as a selection; row -1 means none. The message
        // still goes on to the base class in either case.
        if ((nKind == 0 || nKind == -1) && nRow != -1) OnListNotify(nRow);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
