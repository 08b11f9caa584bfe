/*
 * Runs the chat input bar: it picks a channel and a target name, takes a typed line through a
 * chain of checks and hands it to the hero's talk calls. SendLine is the centre; the send button,
 * Enter and SendText lead to it, and TalkOnChannel does the sending by channel. Recent targets
 * live both in m_vecTalkTarget and in the shared drop list, and the two must keep the same order,
 * since rows are used as indexes. Links, history and the keyword watch keep their own state, which
 * SendLine settles for each line sent.
 */
#include "ui/chat/DlgChatBar.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "chat/TalkTools.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/DlgNameDropList.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/chat/DlgChatInsert.h"
#include "views/ChatLinkMgr.h"
#include "views/DungeonInviteMgr.h"
#include "views/MissionManager.h"

namespace {

constexpr int kChannelNotice = 2000;
constexpr int kChannelSystem = 2005;
constexpr DWORD kRed = 0xff0000;
constexpr DWORD kWhite = 0xffffff;
constexpr int kInputBytes = 256;
// One byte less than the input buffer, so a full line still has its terminator.
constexpr int kLineBytes = 255;
constexpr int kTargetReadBytes = 31;

// Texts of the refusals and prompts.
constexpr DWORD kTextPublicBanned = 127000;
constexpr DWORD kTextBanned = 290421;
constexpr DWORD kTextSilenced = 290445;
constexpr DWORD kTextWorldMoney = 127043;
constexpr DWORD kTextWorldEmpty = 127044;
constexpr DWORD kTextWorldLong = 127045;
constexpr DWORD kTextWorldPrompt = 127046;
constexpr DWORD kTextWorldHint = 127072;
constexpr DWORD kTextSelf = 10690;
constexpr DWORD kTextTooFast = 10044;
constexpr DWORD kTextTooLong = 129010;
constexpr DWORD kTextReservedFace = 129011;
constexpr DWORD kTextNotInView = 129000;
constexpr DWORD kTextSecondLink = 290205;
constexpr DWORD kKeywordTexts[3] = {290177, 290178, 290179};

// Hero status bits of the send path.
constexpr int kStatusPublicBan = 75;
constexpr int kStatusChatBan = 58;
constexpr int kStatusSilenced = 62;

struct ChannelRow {
    // A row ties a bar channel to the skin of the channel button and to the number used for
    // talking.
    int nChannel;
    const char* pszSkin;
    int nTalkChannel;  // what GetTalkChannel gives
};

// Public and instance share talk channel 2007 here, yet TalkOnChannel sends instance lines on 2023
// with a literal of its own. A change to this table therefore does not reach every channel that is
// sent.
constexpr ChannelRow kChannels[] = {
    {CDlgChatBar::CHANNEL_PUBLIC, "ChatChannelSel01", 2007},   {CDlgChatBar::CHANNEL_PRIVATE, "ChatChannelSel02", 2001},
    {CDlgChatBar::CHANNEL_FRIEND, "ChatChannelSel04", 2009},   {CDlgChatBar::CHANNEL_TEAM, "ChatChannelSel03", 2003},
    {CDlgChatBar::CHANNEL_GM, "ChatChannelSel09", 2006},       {CDlgChatBar::CHANNEL_INSTANCE, "PublicBtn_LiaoBtn", 2007},
    {CDlgChatBar::CHANNEL_SYNDICATE, "ChatChannelSel05", 2004}, {CDlgChatBar::CHANNEL_WORLD, "ad_channel", 2017},
};

// The result points into the constant table, so it stays valid and nobody frees it; nullptr stands
// for a channel without a row.
const ChannelRow* FindChannel(int nChannel) {
    for (const ChannelRow& row : kChannels)
        if (row.nChannel == nChannel) return &row;
    return nullptr;
}

void RedNotice(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), kChannelSystem, kRed); }
// Unlike RedNotice this goes to the plain notice channel and can fill arguments into the text,
// such as the name of a target that is not in view.
void Notice(DWORD idText, std::initializer_list<GameTextArg> args = {}) {
    g_objChatMsgManager.AddMsgFormat(kChannelNotice, GameText(idText), args);
}

void TrimRight(std::string& str) {
    while (!str.empty() && (str.back() == ' ' || str.back() == '\t' || str.back() == '\r' || str.back() == '\n'))
        str.pop_back();
}

BOOL InstanceUnderWay() { return CDlgChatChannelSel::IsInstanceUnderWay(); }

// The drop list is a shared window reached through its getter, not a member, so its rows can
// outlive a reset of the bar unless they are cleared as well.
CDlgNameDropList& TargetList() { return GetDlgChatReportList(); }

}  // namespace

CDlgChatBar::CDlgChatBar() : CKvDialog(IDD) {}

// --- set-up ---------------------------------------------------------------------------------

void CDlgChatBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INPUT, m_edtInput);
    DDX_Control(pDX, IDC_TARGET, m_edtTarget);
    DDX_Control(pDX, IDC_SEND, m_btnSend);
    DDX_Control(pDX, IDC_CHANNEL, m_btnChannel);
    DDX_Control(pDX, IDC_TARGET_LIST, m_btnTargetList);
    DDX_Control(pDX, IDC_ADD_TARGET, m_btnAddTarget);
    DDX_Control(pDX, IDC_CLEAR, m_btnClear);
    DDX_Control(pDX, IDC_EMOTION, m_btnEmotion);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_VIPSHOP, m_btnVipShop);
    DDX_Control(pDX, IDC_ASSIST, m_btnAssist);
    DDX_Control(pDX, IDC_VIEW_EQUIP, m_btnViewEquip);
    DDX_Control(pDX, IDC_MYCHAT, m_btnMyChat);
    DDX_Control(pDX, IDC_RECORDS, m_btnRecords);
    DDX_Control(pDX, IDC_NEARBY, m_btnNearby);
    DDX_Control(pDX, IDC_EXPERIENCE, m_staExperience);
}

void CDlgChatBar::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, MAKELONG(IDC_INPUT, JXN_SETFOCUS), [this] { m_bInputFocused = TRUE; });
    PushMsgMap(WM_COMMAND, MAKELONG(IDC_INPUT, JXN_KILLFOCUS), [this] { m_bInputFocused = FALSE; });
    PushMsgMap(WM_COMMAND, MAKELONG(IDC_INPUT, JXN_CHANGE), &CDlgChatBar::OnInputChanged);
    // The focus flag is set first because SendLine, when it finds the flag off, only focuses the
    // input and sends nothing.
    PushMsgMap(WM_COMMAND, IDC_SEND, [this] {
        SetInputFocused(TRUE);
        SendLine();
    });
    PushMsgMap(WM_COMMAND, IDC_CHANNEL, &CDlgChatBar::OnChannelButton);
    PushMsgMap(WM_COMMAND, IDC_TARGET_LIST, &CDlgChatBar::ToggleTargetList);
    PushMsgMap(WM_COMMAND, IDC_ADD_TARGET, &CDlgChatBar::AddRecentTarget);
    PushMsgMap(WM_COMMAND, IDC_CLEAR, &CDlgChatBar::OnClear);
    PushMsgMap(WM_COMMAND, IDC_EMOTION, [] { CKvDialog::PostCmd(169, 0); });
    PushMsgMap(WM_COMMAND, IDC_HELP, &CDlgChatBar::OnHelpButton);
    PushMsgMap(WM_COMMAND, IDC_VIPSHOP, [] { CKvDialog::PostCmd(1101, 1); });
    PushMsgMap(WM_COMMAND, IDC_ASSIST, [] { CKvDialog::PostCmd(845, 0); });
    PushMsgMap(WM_COMMAND, IDC_VIEW_EQUIP, [] { CKvDialog::PostCmd(891, 0); });
    PushMsgMap(WM_COMMAND, IDC_MYCHAT, &CDlgChatBar::OnMyChat);
    PushMsgMap(WM_COMMAND, IDC_RECORDS, [] { CKvDialog::PostCmd(37, 0); });
    PushMsgMap(WM_COMMAND, IDC_NEARBY, &CDlgChatBar::OnNearby);
}

BOOL CDlgChatBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_edtInput.SetLimitText(kInputBytes);
    m_edtInput.SetFontColor(kWhite);
    m_edtTarget.SetLimitText(TARGET_NAME_BYTES);
    m_edtTarget.SetOffset(5, 6);
    m_edtTarget.SetFontColor(kWhite);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staExperience, &m_edtTarget, &m_edtInput, &m_btnChannel, &m_btnSend, &m_btnTargetList,
             &m_btnAddTarget, &m_btnClear, &m_btnEmotion, &m_btnHelp, &m_btnVipShop, &m_btnAssist,
             &m_btnViewEquip, &m_btnMyChat, &m_btnRecords, &m_btnNearby})
        AddCtrl(pCtrl);
    m_btnSend.SetTipShow(GameText(61029));
    m_btnAddTarget.SetTipShow(GameText(61036));
    m_btnClear.SetTipShow(GameText(61030));
    m_btnEmotion.SetTipShow(GameText(340016));
    m_btnAssist.SetTipShow(GameText(190061));
    m_btnViewEquip.SetTipShow(GameText(10734));
    m_btnRecords.SetTipShow(GameText(61028));
    m_btnNearby.SetTipShow(GameText(61037));
    m_btnRecords.ShowWindow(SW_HIDE);
    m_btnNearby.ShowWindow(SW_HIDE);
    m_btnMyChat.ShowWindow(SW_HIDE);
    m_btnMyChat.EnableWindow(FALSE);
    // Makes the bar the parent of the shared list's control; the row that is chosen arrives in
    // WindowProc as GUI_MSG_LIST_CHOSEN.
    TargetList().GetList().SetParentCob(this);
    // Applies the current channel through the normal path, so that the button gets its skin once
    // the controls have been added.
    SetChannel(m_nChannel);
    return TRUE;
}

void CDlgChatBar::Reset() {
    m_bInputFocused = FALSE;
    m_bMyChat = FALSE;
    m_strLinkText.clear();
    // The copied link and the pending link are separate: this one waits for a right click in the
    // input, while the pending one is held by the link manager and cleared below.
    m_copied = ItemLink{0, 0, ""};
    m_nLinkCount = 0;
    m_bLinkInserted = FALSE;
    m_edtInput.SetWindowTextA("");
    m_edtTarget.SetWindowTextA("");
    m_strLastTarget.clear();
    m_strBroadcast.clear();
    m_vecHistory.clear();
    m_nBrowse = 0;
    m_dwLastSend = 0;
    m_vecTalkTarget.clear();
    m_nTargetCursor = 0;
    m_bWatchArmed = FALSE;
    m_nWatchPrevCount = m_nWatchCount = m_nWatchPrevLength = m_nWatchLength = 0;
    m_nChannel = CHANNEL_PUBLIC;
    if (const ChannelRow* pRow = FindChannel(m_nChannel)) m_btnChannel.SetBackGroundAni(pRow->pszSkin);
    GetChatLinkMgr()->ClearLinks();
    // The list window may not have been created yet when the bar is reset, so its rows are dropped
    // only if it has a handle or a manager. They go together with m_vecTalkTarget to keep both in
    // step.
    if (TargetList().GetSafeHwnd() || TargetList().GetGuiMgr()) TargetList().GetList().ResetContent();
}

// --- channels and targets -------------------------------------------------------------------

int CDlgChatBar::TalkChannelOf(int nChannel) {
    const ChannelRow* pRow = FindChannel(nChannel);
    // A channel without a row talks on the public number, 2007.
    return pRow ? pRow->nTalkChannel : 2007;
}

int CDlgChatBar::GetTalkChannel() const { return TalkChannelOf(m_nChannel); }

void CDlgChatBar::SetChannel(int nChannel) {
    m_nChannel = nChannel;
    // A channel without a row is still stored, and the button then keeps its former skin.
    if (const ChannelRow* pRow = FindChannel(nChannel)) m_btnChannel.SetBackGroundAni(pRow->pszSkin);
    if (nChannel == CHANNEL_WORLD) {
        // The prompt is put in as real input text and replaces whatever was typed. It is selected
        // in full so that typing overwrites it.
        m_edtInput.SetWindowTextA(GameText(kTextWorldPrompt));
        m_edtInput.SetSel(0, -1, FALSE);
        m_edtInput.SetCleanTxtDownFirst(TRUE);
    }
}

BOOL CDlgChatBar::SetTarget(const char* pszName, int nChannel) {
    if (!pszName || !pszName[0]) return FALSE;
    // The hero cannot be the target; SendLine tests this again, because SetTargetText,
    // SetTargetFromRole and typing do not pass here.
    if (std::strcmp(pszName, g_objHero.GetName()) == 0) return FALSE;
    m_edtTarget.SetWindowTextA(pszName);
    // A number below CHANNEL_PUBLIC leaves the channel as it is, so a caller can change the target
    // alone.
    if (nChannel >= CHANNEL_PUBLIC) SetChannel(nChannel);
    return TRUE;
}

void CDlgChatBar::SetTargetText(const char* pszName) {
    if (pszName) m_edtTarget.SetWindowTextA(pszName);
}

void CDlgChatBar::SetTargetFromRole(CRole* pRole) {
    if (pRole && pRole->GetName()[0]) m_edtTarget.SetWindowTextA(pRole->GetName());
}

void CDlgChatBar::OnChannelButton() {
    m_dlgChannelSel.ShowWindow(m_dlgChannelSel.IsWindowVisible() ? SW_HIDE : SW_SHOW);
    if (m_dlgChannelSel.IsWindowVisible()) m_dlgChannelSel.BringWindowToTop();
}

void CDlgChatBar::CycleChannel(int nWay) {
    int nChannel = m_nChannel;
    if (nWay == CYCLE_BACK) {
        // The ring runs from public to syndicate and wraps at both ends. Instance is stepped over
        // unless one is under way, and the code relies on its number lying between those of GM and
        // syndicate: going back from syndicate lands on GM, going forward from GM lands on
        // syndicate.
        nChannel = nChannel <= CHANNEL_PUBLIC ? CHANNEL_SYNDICATE : nChannel - 1;
        if (nChannel == CHANNEL_INSTANCE && !InstanceUnderWay()) nChannel = CHANNEL_GM;
    } else {
        nChannel = nChannel >= CHANNEL_SYNDICATE ? CHANNEL_PUBLIC : nChannel + 1;
        if (nChannel == CHANNEL_INSTANCE && !InstanceUnderWay()) nChannel = CHANNEL_SYNDICATE;
    }
    SetChannel(nChannel);
}

BOOL CDlgChatBar::AddTalkTarget(int nNumber, const char* pszName) {
    // A full list refuses the new name here, whereas AddRecentTarget drops the oldest entry to
    // make room.
    if (m_vecTalkTarget.size() >= MAX_TALK_TARGETS) return FALSE;
    char szName[TARGET_NAME_BYTES + 1] = {};
    if (pszName) CopyDBCSString(szName, pszName, TARGET_NAME_BYTES);
    m_vecTalkTarget.push_back(TalkTarget{nNumber, szName});
    // The name goes to the drop list as well as to the vector, so that a row number keeps pointing
    // at its entry.
    TargetList().AddPresetName(szName);
    return TRUE;
}

void CDlgChatBar::LayoutTargetList() {
    CDlgNameDropList& list = TargetList();
    CKvList& lst = list.GetList();
    RECT rc{0, 0, 0, 0};
    list.GetWindowRect(&rc);
    // The list grows upwards from its anchor: 5 rows with a text height of 12 take 5 * 16 = 80
    // pixels, so the top edge sits 80 above the anchor and the bottom edge stays on it.
    const int nHeight = lst.GetCount() * (lst.GetTextHeight() + 4);
    list.MoveWindow(list.GetAnchorX(), list.GetAnchorY() - nHeight, rc.right - rc.left, nHeight, TRUE);
}

void CDlgChatBar::AddRecentTarget() {
    char szName[TARGET_NAME_BYTES + 1] = {};
    m_edtTarget.GetWindowText(szName, sizeof szName);
    CDlgNameDropList& list = TargetList();
    if (szName[0]) {
        // A known name keeps its place and only takes over the current channel, which
        // CycleRecentTarget later restores along with it.
        auto it = std::find_if(m_vecTalkTarget.begin(), m_vecTalkTarget.end(),
                               [&](const TalkTarget& t) { return t.strName == szName; });
        if (it != m_vecTalkTarget.end()) {
            it->nNumber = m_nChannel;
        } else {
            if (!list.IsWindowVisible()) list.ShowWindow(SW_SHOW);
            // The oldest entry is first in both the vector and the list, so both lose their front
            // before the new name is added at the end.
            if (m_vecTalkTarget.size() >= MAX_TALK_TARGETS) {
                m_vecTalkTarget.erase(m_vecTalkTarget.begin());
                list.GetList().DeleteString(0);
            }
            m_vecTalkTarget.push_back(TalkTarget{m_nChannel, szName});
            list.GetList().AddString(szName);
        }
    }
    LayoutTargetList();
}

// Needs m_nListIndex to be set beforehand, which WindowProc does on message 156. The row is
// deleted from the list, and the entry from the vector if the index is within it.
void CDlgChatBar::RemoveRecentTarget() {
    CDlgNameDropList& list = TargetList();
    list.GetList().DeleteString(m_nListIndex);
    if (m_nListIndex >= 0 && m_nListIndex < static_cast<int>(m_vecTalkTarget.size()))
        m_vecTalkTarget.erase(m_vecTalkTarget.begin() + m_nListIndex);
    // Only ever shortens: the vector is cut to the number of rows left in the list, so an entry
    // without a row cannot remain.
    m_vecTalkTarget.resize(std::min<size_t>(m_vecTalkTarget.size(), static_cast<size_t>(list.GetList().GetCount())));
    m_edtTarget.SetWindowTextA("");
    m_edtTarget.SetFocus();
    if (list.IsWindowVisible()) {
        LayoutTargetList();
        list.ShowWindow(SW_SHOW);
    }
}

void CDlgChatBar::ToggleTargetList() {
    CDlgNameDropList& list = TargetList();
    if (list.IsWindowVisible()) {
        list.ShowWindow(SW_HIDE);
        return;
    }
    list.ShowWindow(SW_SHOW);
    list.BringWindowToTop();
    LayoutTargetList();
}

void CDlgChatBar::CycleRecentTarget(int nWay) {
    // An empty list returns early; the arithmetic below needs at least one entry to choose from.
    const int nCount = static_cast<int>(m_vecTalkTarget.size());
    if (nCount == 0) return;
    if (nWay == CYCLE_BACK)
        m_nTargetCursor = m_nTargetCursor <= 0 ? nCount - 1 : m_nTargetCursor - 1;
    else
        m_nTargetCursor = m_nTargetCursor >= nCount - 1 ? 0 : m_nTargetCursor + 1;
    m_nTargetCursor %= MAX_TALK_TARGETS;
    // Removals do not move the cursor, so it can point past the end. With a cursor of 4 and only 2
    // names left, a step back gives 3, and the clamp then picks entry 1.
    const TalkTarget& target = m_vecTalkTarget[static_cast<size_t>(std::min(m_nTargetCursor, nCount - 1))];
    // This also switches the channel, and if the name was stored with the world channel the input
    // text is replaced by its prompt.
    SetChannel(target.nNumber);
    m_edtTarget.SetWindowTextA(target.strName.c_str());
}

void CDlgChatBar::OnListChosen(int nRow) {
    CDlgNameDropList& list = TargetList();
    // While the shell is in its special prefix state a chosen row is posted as command 730 and the
    // target field stays untouched.
    if (g_pShellDlg && g_pShellDlg->IsSpecialChatPrefix() && list.IsWindowVisible()) {
        CKvDialog::PostCmd(730, static_cast<DWORD>(nRow));
        list.ShowWindow(SW_HIDE);
        return;
    }
    if (g_pShellDlg) g_pShellDlg->PlayUISound(10030);
    if (list.IsWindowVisible()) {
        if (const char* pszText = list.GetList().GetText(nRow)) m_edtTarget.SetWindowTextA(pszText);
        list.ShowWindow(SW_HIDE);
    }
}

// --- history --------------------------------------------------------------------------------

void CDlgChatBar::AddToHistory(const std::string& strLine) {
    // The newest line is first and no line appears twice. Sending "a" again with "b", "a" stored
    // moves it to the front and gives "a", "b".
    auto it = std::find(m_vecHistory.begin(), m_vecHistory.end(), strLine);
    if (it != m_vecHistory.end()) m_vecHistory.erase(it);
    m_vecHistory.insert(m_vecHistory.begin(), strLine);
    m_nBrowse = 0;
    if (m_vecHistory.size() > MAX_HISTORY) m_vecHistory.resize(MAX_HISTORY);
}

// CYCLE_BACK moves towards newer lines, the other way towards older ones. Going older shows the
// line at m_nBrowse and then steps on, so the index names the line to show next: with c, b, a
// stored, three calls show c, b, a and the index stays at 2.
void CDlgChatBar::BrowseHistory(int nWay) {
    const int nCount = static_cast<int>(m_vecHistory.size());
    if (nWay == CYCLE_BACK) {
        if (m_nBrowse == 0) return;
        --m_nBrowse;
        if (m_nBrowse < nCount) SetInputText(m_vecHistory[static_cast<size_t>(m_nBrowse)].c_str());
        return;
    }
    // With no history both numbers are zero and the call ends here, before element 0 is read.
    if (m_nBrowse >= nCount) return;
    // If the newest line is already in the input, showing it again would look like a dead key, so
    // the second one is taken.
    if (m_nBrowse == 0 && GetInputText() == m_vecHistory[0] && nCount > 1) ++m_nBrowse;
    SetInputText(m_vecHistory[static_cast<size_t>(m_nBrowse)].c_str());
    m_edtInput.SetSel(-1, -1, FALSE);
    if (m_nBrowse < nCount - 1) ++m_nBrowse;
}

// --- faces and links ------------------------------------------------------------------------

void CDlgChatBar::InsertFace(int nFace) {
    IRoleData* pData = RoleDataQuery();
    if (nFace < 0 || !pData || nFace >= pData->QueryInfo78()) return;
    char szFace[16];
    // Single digits are padded, so a face code has at least two digits: 7 becomes "#07" and 12
    // becomes "#12". ContainsReservedFace relies on two digits after the sign.
    std::snprintf(szFace, sizeof szFace, nFace < 10 ? "#0%d" : "#%d", nFace);
    std::string strText = GetInputText().substr(0, kLineBytes);
    // Refuses the whole code when it does not fit, so a cut-off face code cannot end up in the
    // line.
    if (strText.size() + std::strlen(szFace) > kLineBytes) return;
    strText += szFace;
    SetInputText(strText.c_str());
    SetInputFocused(TRUE);
    m_edtInput.SetSel(-1, -1, FALSE);
}

BOOL CDlgChatBar::InsertLinkText(const char* pszText) {
    if (!IsWindowVisible() || !pszText) return FALSE;
    CChatLinkMgr* pLinks = GetChatLinkMgr();
    // A line carries one link. If the name of the pending link is no longer in the input, the
    // player has deleted it, so the old link is dropped and the new one let in; otherwise the
    // second link is refused.
    if (m_nLinkCount > 0) {
        const ChatLink* pPending = pLinks->GetSingleLink();
        if (!pPending || GetInputText().find(pPending->strName) != std::string::npos) {
            RedNotice(kTextSecondLink);
            return FALSE;
        }
        m_nLinkCount = 0;
        pLinks->ClearLinks();
    }
    const std::string strInput = GetInputText();
    // Keeps 50 bytes in reserve: a link text of 20 bytes fits behind 185 typed bytes, since the
    // sum is 255, and is refused behind 186.
    if (std::strlen(pszText) + strInput.size() + 50 >= kInputBytes) {
        Notice(kTextTooLong);
        return FALSE;
    }
    SetInputText((strInput + pszText).c_str());
    SetInputFocused(TRUE);
    m_edtInput.SetSel(-1, -1, FALSE);
    // Only the text is in place at this point. The caller has to register the link with the link
    // manager after a TRUE, as InsertItemLink and the right click do.
    ++m_nLinkCount;
    m_bLinkInserted = TRUE;
    return TRUE;
}

void CDlgChatBar::SetCopiedLink(DWORD dwKind, DWORD dwId, const char* pszText) {
    // A null text becomes an empty one, and an empty text turns off pasting by right click.
    m_strLinkText = pszText ? pszText : "";
    m_copied = ItemLink{dwKind, dwId, m_strLinkText};
}

BOOL CDlgChatBar::InsertItemLink(DWORD dwKind, DWORD dwId, const char* pszText) {
    // The text comes first: if it is refused no link is registered, so the manager does not hold a
    // link the line lacks.
    if (!InsertLinkText(pszText)) return FALSE;
    GetChatLinkMgr()->AddLink(static_cast<int>(dwKind), static_cast<int>(dwId), pszText, 0, 1);
    return TRUE;
}

// Forgets the copied link too, so after a line has been sent a right click pastes nothing until
// another link is copied.
void CDlgChatBar::ResetLinks() {
    GetChatLinkMgr()->ClearLinks();
    m_strLinkText.clear();
    m_copied = ItemLink{0, 0, ""};
    m_nLinkCount = 0;
    m_bLinkInserted = FALSE;
}

BOOL CDlgChatBar::ContainsReservedFace(const char* pszLine) {
    static std::vector<std::string> s_vecReserved;
    static bool s_bBuilt = false;
    // Built once, on the first call that finds the role data; until then each call tries again.
    // Entries count only if they start with "chat" and go on after it: "chat12" is stored as "12".
    if (!s_bBuilt) {
        if (IRoleData* pData = RoleDataQuery()) {
            s_bBuilt = true;
            const int nAmount = pData->QueryInfo59();
            for (int i = 0; i < nAmount; ++i) {
                const platform::data::CFaceReservationInfo* pInfo = pData->QueryInfo58(i);
                if (pInfo && pInfo->strText.compare(0, 4, "chat") == 0 && pInfo->strText.size() > 4)
                    s_vecReserved.push_back(pInfo->strText.substr(4));
            }
        }
    }
    if (!pszLine) return FALSE;
    const size_t nLength = std::strlen(pszLine);
    // Looks for a sign followed by two digits and compares just those two, so a reserved "12" is
    // found in "#12" and in "#123" alike. The bound keeps both digits inside the line.
    for (size_t i = 0; i + 2 < nLength; ++i) {
        if (pszLine[i] != '#' || !std::isdigit(static_cast<unsigned char>(pszLine[i + 1])) ||
            !std::isdigit(static_cast<unsigned char>(pszLine[i + 2])))
            continue;
        for (const std::string& strCode : s_vecReserved)
            if (strCode.size() >= 2 && strCode[0] == pszLine[i + 1] && strCode[1] == pszLine[i + 2]) return TRUE;
    }
    return FALSE;
}

// Gives 1 for a decorated line, 0 for a plain one and -1 for a reserved face. The plain text is
// copied first, so the buffer holds it whenever no decoration is applied to valid arguments.
int CDlgChatBar::DecorateChatLine(const char* pszSource, char* pszDest, int nSize) {
    if (!pszSource || !pszDest || nSize <= 0) return 0;
    SafeStrCopy(pszDest, nSize, pszSource);
    const int nLength = static_cast<int>(std::strlen(pszSource));
    if (nLength >= nSize || nLength + 3 > nSize) return 0;
    // No message carries a decoration id (the flower messages bring counts
    // and ranks only), so in play none is active.
    const CSpeechDecoration& decoration = g_objHero.m_objSpeechDecoration;
    if (decoration.IsActive()) {
        IRoleData* pData = RoleDataQuery();
        const platform::data::CTextListInfo* pInfo =
            pData ? pData->QueryInfo57(static_cast<DWORD>(decoration.GetDecorationId()), 4) : nullptr;
        if (!pInfo || pInfo->vecText.empty()) return 0;
        const std::string& strRecord = pInfo->vecText[0];
        char szTag[16];
        // The number starts at the fifth byte of the record, so "chat12" makes the tag "#12"; a
        // record of four bytes or fewer makes "#0".
        std::snprintf(szTag, sizeof szTag, "#%d", strRecord.size() > 4 ? std::atoi(strRecord.c_str() + 4) : 0);
        const std::string strTag = szTag;
        const std::string strSource = pszSource;
        std::string strOut;
        // The tag goes on both ends, but not where it already stands: "#12hello" becomes
        // "#12hello#12".
        if (strSource.compare(0, strTag.size(), strTag) != 0) strOut += strTag;
        strOut += strSource;
        if (strSource.size() < strTag.size() || strSource.compare(strSource.size() - strTag.size(), strTag.size(), strTag) != 0)
            strOut += strTag;
        CopyDBCSString(pszDest, strOut.c_str(), nSize - 1);
        return 1;
    }
    if (ContainsReservedFace(pszSource)) {
        RedNotice(kTextReservedFace);
        return -1;
    }
    return 0;
}

// --- the send path --------------------------------------------------------------------------

void CDlgChatBar::ReturnFocus() {
    if (CDiZarMgr* pMgr = GetGuiMgr())
        if (pMgr->GetFocusEdit() == &m_edtInput || pMgr->GetFocusEdit() == &m_edtTarget) pMgr->SetFocusEdit(nullptr);
    m_bInputFocused = FALSE;
}

void CDlgChatBar::SetInputFocused(BOOL bFocused) {
    // FALSE changes the flag alone; giving the keyboard focus back is the work of ReturnFocus.
    if (bFocused && GetGuiMgr()) m_edtInput.SetFocus();
    m_bInputFocused = bFocused;
}

void CDlgChatBar::SendLine() {
    CHero& hero = g_objHero;
    const bool bGm = std::strstr(hero.GetName(), "[GM]") != nullptr;
    if (m_nChannel == CHANNEL_PUBLIC && hero.TestStatusBit(kStatusPublicBan)) return Notice(kTextPublicBanned);
    // World lines and heroes with "[GM]" in the name pass this ban, but the silence test that
    // follows holds for them too.
    if (m_nChannel != CHANNEL_WORLD && hero.TestStatusBit(kStatusChatBan) && !bGm) return Notice(kTextBanned);
    if (hero.TestStatusBit(kStatusSilenced)) return ShowMsgBox(GameText(kTextSilenced));
    // A call without focus just opens the input. Callers that mean to send at once set the flag
    // first.
    if (!m_bInputFocused) return SetInputFocused(TRUE);
    if (m_nChannel == CHANNEL_WORLD) {
        // The world checks come before the line is taken out of the input, so the player can
        // correct it and try again.
        if (hero.GetMoney() < WORLD_MIN_MONEY) return RedNotice(kTextWorldMoney);
        if (GetInputText().empty()) return RedNotice(kTextWorldEmpty);
        if (GetInputText().size() > WORLD_LINE_LIMIT) return RedNotice(kTextWorldLong);
    }
    char szLine[kInputBytes] = {};
    CopyDBCSString(szLine, GetInputText().c_str(), kLineBytes);
    if (IGameUI* pUI = GetGameUI()) pUI->MaskBannedWords(szLine);
    // An empty line, or one sent while the bar is hidden, posts command 10 and gives the keys
    // back.
    if (!szLine[0] || !IsWindowVisible()) {
        CKvDialog::PostCmd(10, 0);
        return ReturnFocus();
    }
    ClearInput();
    SetInputFocused(TRUE);
    m_nWatchPrevCount = m_nWatchCount = 0;
    m_nWatchPrevLength = m_nWatchLength = 0;
    // A watch still armed when the line goes out posts its command now, because no further typing
    // in this line can set it off.
    if (m_bWatchArmed) {
        CKvDialog::PostCmd(3940, 0);
        m_bWatchArmed = FALSE;
    }
    // A slash line the shell does not handle goes on as ordinary talk, as does one from a hero
    // without either right.
    if (szLine[0] == '/' && (g_bHeroIsPM || g_bHeroIsGM) && g_pShellDlg && g_pShellDlg->ProcessSlashCmd(szLine)) return;
    int nAction = 0;
    // "#a12" plays action 12 instead of being sent if the action's ucChatUse is 0. The scan reads
    // just the start, so text after the number is dropped with it; an unknown or unsuitable action
    // leaves the line as talk.
    if ((std::sscanf(szLine, "#a%d", &nAction) == 1 || std::sscanf(szLine, "#A%d", &nAction) == 1) && nAction > 0) {
        IRoleData* pData = RoleDataQuery();
        const platform::data::CActionInfo* pInfo = pData ? pData->QueryInfo53(static_cast<DWORD>(nAction)) : nullptr;
        if (pInfo && pInfo->ucChatUse == 0) {
            hero.PlayAction(nAction, nullptr);
            return;
        }
    }
    char szName[kTargetReadBytes + 1] = {};
    m_edtTarget.GetWindowText(szName, sizeof szName);
    std::string strName = szName;
    TrimRight(strName);
    if (!strName.empty() && strName == hero.GetName()) return RedNotice(kTextSelf);
    if (strName != m_strLastTarget) m_strLastTarget = strName;
    const DWORD dwNow = timeGetTime();
    // Zero marks that nothing has been sent yet, so the first line passes. The unsigned difference
    // stays right when the clock wraps. The time is stored only after the last refusal, so refused
    // lines do not lengthen the wait.
    if (m_dwLastSend != 0 && dwNow - m_dwLastSend < MIN_SEND_GAP_MS) return RedNotice(kTextTooFast);
    if (hero.m_objSpeechDecoration.IsActive()) {
        if (std::strlen(szLine) > 250) return Notice(kTextTooLong);
        // Slash lines of a hero with "[PM]" in the name stay undecorated, since a tag in front
        // would hide the slash.
        if (!(szLine[0] == '/' && std::strstr(hero.GetName(), "[PM]"))) {
            char szDecorated[kInputBytes];
            if (DecorateChatLine(szLine, szDecorated, sizeof szDecorated) == 1)
                SafeStrCopy(szLine, sizeof szLine, szDecorated);
        }
    } else if (ContainsReservedFace(szLine)) {
        return RedNotice(kTextReservedFace);
    }
    if (m_bLinkInserted && std::strlen(szLine) > LINK_LINE_LIMIT) return Notice(kTextTooLong);
    m_dwLastSend = dwNow;
    // Line breaks become spaces, so the line sent and the one kept in the history are a single
    // line.
    for (char* p = szLine; *p; ++p)
        if (*p == '\n') *p = ' ';

    // Private and team lines to a named target are also recorded for that person, marked 0 for
    // private and 1 for team.
    if ((m_nChannel == CHANNEL_PRIVATE || m_nChannel == CHANNEL_TEAM) && !strName.empty())
        if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery())
            pChater->AddChatLine(strName.c_str(), szLine, m_nChannel == CHANNEL_PRIVATE ? 0 : 1);
    if (szName[0]) GetBeginnerTaskManager().OnEvent(3011, 0);

    TalkOnChannel(szLine, strName);

    ResetLinks();
    AddRecentTarget();
    // Looked up before the line is stored, as afterwards it would always be found. A line sent
    // again keeps the focus in the input, while a new one returns the keys.
    const bool bRepeat = std::find(m_vecHistory.begin(), m_vecHistory.end(), szLine) != m_vecHistory.end();
    AddToHistory(szLine);
    if (!bRepeat) ReturnFocus();
}

// Replaces what is in the input and then sends it as if typed, so it meets the same bans, limits
// and waiting time.
void CDlgChatBar::SendText(const char* pszText) {
    SetInputText(pszText);
    SetInputFocused(TRUE);
    SendLine();
}

void CDlgChatBar::TalkOnChannel(const char* pszLine, const std::string& strName) {
    CHero& hero = g_objHero;
    const bool bTarget = !strName.empty();
    auto TalkToName = [&](DWORD dwColor, int nTalk) { hero.Talk(strName.c_str(), pszLine, "", dwColor, nTalk, 0); };
    auto TalkToAll = [&](DWORD dwColor, int nTalk) { hero.TalkToRole(nullptr, pszLine, nullptr, dwColor, nTalk, 0); };
    switch (m_nChannel) {
    case CHANNEL_PUBLIC: {
        // The notice only informs; the line is still sent with the name.
        if (bTarget && !GetPlayerSet().GetPlayerByName(strName.c_str())) Notice(kTextNotInView, {strName.c_str()});
        // White is the fallback in case the manager has no colour to write for the channel.
        unsigned int dwColor = kWhite;
        g_objChatMsgManager.GetChannelColor(2007, &dwColor);
        if (bTarget)
            TalkToName(dwColor, 2007);
        else
            TalkToAll(dwColor, 2007);
        break;
    }
    case CHANNEL_PRIVATE: TalkToName(kWhite, 2001); break;
    case CHANNEL_FRIEND:
    case CHANNEL_GM:
    case CHANNEL_TEAM:
    case CHANNEL_SYNDICATE:
        if (bTarget)
            TalkToName(kWhite, TalkChannelOf(m_nChannel));
        else
            TalkToAll(kWhite, TalkChannelOf(m_nChannel));
        break;
    case CHANNEL_INSTANCE: {
        const CMissionManager* pMission = GetMissionManager();
        const CDungeonInviteMgr* pInvite = GetDungeonInviteMgr();
        // With neither a mission difficulty nor an invite state there is no instance to talk in,
        // so command 3610 is posted instead.
        if ((!pMission || pMission->GetDifficulty() == 0) && (!pInvite || pInvite->GetState() == 0)) {
            CKvDialog::PostCmd(3610, 0);
            break;
        }
        // A named target who is not among the players gives nullptr, and the line then goes out
        // just as it would without a target.
        CRole* pRole = bTarget ? GetPlayerSet().GetPlayerByName(strName.c_str()) : nullptr;
        hero.TalkToRole(pRole, pszLine, nullptr, kWhite, 2023, 0);
        break;
    }
    case CHANNEL_WORLD: {
        // World lines are not sent from here. The stripped text is kept and handed to the insert
        // window, and command 231 carries the matter on.
        char szText[kInputBytes];
        SafeStrCopy(szText, sizeof szText, pszLine);
        CHero::StripChatCodes(szText, sizeof szText);
        StripComment(szText);
        m_strBroadcast = szText;
        GetDlgChatInsert().SetBroadcastText(szText);
        PostCmd(231, 0);
        break;
    }
    default: break;
    }
}

// --- the small buttons ----------------------------------------------------------------------

void CDlgChatBar::OnClear() { g_objChatMsgManager.ClearLines(1); }

void CDlgChatBar::OnMyChat() {
    m_bMyChat = !m_bMyChat;
    CKvDialog::PostCmd(140, 0);
}

void CDlgChatBar::OnNearby() {
    if (IRoleData* pData = RoleDataQuery()) pData->PlaySound("Sound/Dlg_Ok.wav");
    CKvDialog::PostCmd(180, 0);
}

void CDlgChatBar::OnHelpButton() {
    CKvDialog::PostCmd(832, 0);
    // State 0 is what ends the blinking drawn by ShowHelpBlink.
    g_objHero.SetHelpTipState(0);
}

void CDlgChatBar::UpdateVipButton() {
    const bool bHide = g_objHero.GetLevel() < 40 && IsGameLanguage("English");
    // Shown only in mode 1, and not to a hero below level 40 in the English game: level 39 sees it
    // in another language, and level 40 sees it in both.
    m_btnVipShop.ShowWindow(bHide || m_nVipMode != 1 ? SW_HIDE : SW_SHOW);
}

void CDlgChatBar::SetExperienceText(const char* pszText) {
    m_strExperience = pszText ? pszText : "";
    m_staExperience.SetWindowTextA(m_strExperience.c_str());
}

// --- the keyword watch ----------------------------------------------------------------------

void CDlgChatBar::OnInputChanged() { WatchKeywords(); }

void CDlgChatBar::WatchKeywords() {
    std::string strText = GetInputText();
    // Only the input is turned to upper case. The keyword texts are compared as stored, so their
    // letters must be upper case to match.
    for (char& c : strText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    m_nWatchLength = static_cast<int>(strText.size());
    if (!GetDlgMain().ShouldPopToday()) return;
    int nCount = 0;
    for (DWORD idText : kKeywordTexts) {
        const std::string strWord = GameText(idText);
        if (strWord.empty()) continue;
        // Moves on by one byte, so overlapping hits count as well: "AA" is found twice in "AAA".
        for (size_t nAt = strText.find(strWord); nAt != std::string::npos; nAt = strText.find(strWord, nAt + 1))
            ++nCount;
    }
    if (nCount == 0) {
        m_bWatchArmed = FALSE;
        m_nWatchPrevCount = m_nWatchCount = 0;
        m_nWatchPrevLength = m_nWatchLength;
        return;
    }
    m_nWatchCount = nCount;
    // A further keyword arms the watch; the first input after that which is longer and has the
    // same count posts 3940 once. Typing a 5-letter keyword arms it at length 5, and a sixth
    // letter fires it. Deleting letters lowers the stored values without posting.
    if (m_nWatchCount > m_nWatchPrevCount) {
        m_bWatchArmed = TRUE;
        m_nWatchPrevCount = m_nWatchCount;
        m_nWatchPrevLength = m_nWatchLength;
    } else if (m_nWatchCount < m_nWatchPrevCount) {
        m_nWatchPrevCount = m_nWatchCount;
        m_nWatchPrevLength = m_nWatchLength;
    } else {
        if (m_bWatchArmed && m_nWatchLength > m_nWatchPrevLength) {
            CKvDialog::PostCmd(3940, 0);
            m_bWatchArmed = FALSE;
        }
        m_nWatchPrevLength = m_nWatchLength;
    }
}

// --- drawing and messages -------------------------------------------------------------------

void CDlgChatBar::CloseTargetListWhenAway() {
    CDlgNameDropList& list = TargetList();
    if (!list.IsWindowVisible()) return;
    RECT rc{0, 0, 0, 0};
    list.GetWindowRect(&rc);
    // Stretches the area 100 pixels down, so the cursor can travel between the list and what lies
    // beneath it without the list being disabled.
    rc.bottom += 100;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    if (!platform::gui::RectContains(rc, pt)) list.EnableWindow(FALSE);
}

void CDlgChatBar::ShowWorldHint() {
    if (m_nChannel != CHANNEL_WORLD || !m_btnChannel.IsMouseIntersect()) return;
    const POINT pos = GetPos();
    const char* pszHint = GameText(kTextWorldHint);
    CMySize font{0, 0};
    CMyBitmap::GetFontSize(font);
    IGameDataSet* pSet = GameDataSetQuery();
    if (platform::data::IDataAni* pBox = pSet ? pSet->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBox->ShowEx(0, pos.x + 18, pos.y - 22, nullptr, static_cast<int>(std::strlen(pszHint)) * font.iWidth + 5,
                     font.iHeight + 5, 255, 0);
    CMyBitmap::ShowString(pos.x + 20, pos.y - 20, 0xffffffff, pszHint, nullptr, 0, 0, _TEXT_STYLE_SHADOW, 0xff000000);
}

void CDlgChatBar::ShowHelpBlink() {
    static int s_nLastFrame = 0;
    if (g_objHero.GetHelpTipState() == 0) {
        // Clearing the start makes the next blinking begin with frame 0.
        m_dwHelpBlinkStart = 0;
        return;
    }
    const DWORD dwNow = timeGetTime();
    if (m_dwHelpBlinkStart == 0) m_dwHelpBlinkStart = dwNow;
    // The frames swap every 300 ms: 0 to 299 gives frame 0, 300 to 599 frame 1. The sound plays on
    // the change to frame 1, so about every 600 ms and not on each draw.
    const int nFrame = static_cast<int>(((dwNow - m_dwHelpBlinkStart) / 300) % 2);
    if (nFrame == 1 && s_nLastFrame != 1 && g_pShellDlg) g_pShellDlg->PlayUISound(10031);
    s_nLastFrame = nFrame;
    IGameDataSet* pSet = GameDataSetQuery();
    const char* pszAni = m_btnHelp.GetBackGroundAni();
    if (platform::data::IDataAni* pAni = pSet && pszAni && pszAni[0] ? pSet->GetDataAni(g_szControlAni, pszAni, 1, 30000) : nullptr) {
        const POINT pos = m_btnHelp.GetPos();
        pAni->Show(nFrame, pos.x, pos.y, 255, 0);
    }
}

BOOL CDlgChatBar::Show() {
    // Runs before the visibility test, so the list is looked after even while the bar is hidden.
    CloseTargetListWhenAway();
    if (!IsWindowVisible()) return FALSE;
    ShowWorldHint();
    const BOOL bShown = CKvDialog::Show();
    // Drawn after the controls, so that the blinking frame lies on top of the help button.
    ShowHelpBlink();
    return bShown;
}

LRESULT CDlgChatBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        // The keys stay with the world until Enter opens the input.
        m_nLinkCount = 0;
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // Enter is swallowed whether or not a line is sent, and so is Cancel below; neither
            // reaches the base dialog.
            if (m_bInputFocused) SendLine();
            return 0;
        }
        if (LOWORD(wParam) == IDCANCEL) return 0;
        break;
    case WM_MY_MESSAGE:
        if (wParam == CDlgChatChannelSel::CMD_CHANNEL) {
            SetChannel(static_cast<int>(lParam));
        } else if (wParam == 156) {
            m_nListIndex = static_cast<int>(lParam);
            RemoveRecentTarget();
        }
        break;
    case GUI_MSG_LIST_CHOSEN: OnListChosen(static_cast<int>(lParam)); return 0;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgChatBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_KEYUP) {
        switch (pMsg->wParam) {
        case VK_ESCAPE: ReturnFocus(); return TRUE;
        case VK_UP:
            // With Ctrl held the arrow is still consumed but the history does not move.
            if (!(GetKeyState(VK_CONTROL) & 0x8000)) BrowseHistory(CYCLE_BACK);
            return TRUE;
        case VK_DOWN:
            if (!(GetKeyState(VK_CONTROL) & 0x8000)) BrowseHistory(CYCLE_FORWARD);
            return TRUE;
        default: break;
        }
    } else if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        CKvDialog::PostCmd(19, 268);
    } else if (pMsg && pMsg->message == WM_RBUTTONDOWN && !m_strLinkText.empty()) {
        const POINT pt = platform::gui::PointFromLParam(pMsg->lParam);
        RECT rc{0, 0, 0, 0};
        m_edtInput.GetWindowRect(&rc);
        if (platform::gui::RectContains(rc, pt)) {
            SetInputFocused(TRUE);
            const std::string strLink = m_strLinkText;
            // The link is registered only if its text was accepted, as in InsertItemLink; the
            // message then goes on to the base class.
            if (InsertLinkText(strLink.c_str()))
                GetChatLinkMgr()->AddLink(static_cast<int>(m_copied.dwValueA), static_cast<int>(m_copied.dwValueB),
                                          strLink.c_str(), 0, 1);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
