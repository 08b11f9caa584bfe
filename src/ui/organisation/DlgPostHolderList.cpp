/*
 * Lists the people who hold one post and starts the dismissal of the selected one. Fill takes its
 * rows either from the syndicate's listed members, for the confidant rank, or from the game UI's
 * retainer list, and stores each person's id as the row's item data. A list notification records
 * the selected row in WindowProc, and OnDismiss turns that row back into an id and chooses the
 * route by mode and rank. Requests that go on elsewhere are left in the pending fields, which the
 * getters expose.
 */
#include "ui/organisation/DlgPostHolderList.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "platform/gui/GuiMessages.h"
#include "role/GameUI.h"
#include "social/SyndicateManager.h"

namespace postholders {

constexpr DWORD kTextTitle = 161385, kTextDismissNote = 161386, kTextRow = 300140;
constexpr DWORD kCmdDismissConfidant = 496, kCmdToPostPage = 672, kCmdRankQuestion = 399;
constexpr WORD kDeputy = 990;
constexpr int kRowColourType = 1;

// Needs the hero's syndicate manager to exist, as the pointer is dereferenced directly.
CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }

// Holders of these four ranks are dismissed by way of a member query, see OnDismiss.
bool IsSpecialPost(WORD usRank) { return usRank == 980 || usRank == 880 || usRank == 840 || usRank == 680; }

// A missing title becomes an empty string, because a std::string must not be built from a null
// pointer.
std::string PostTitle(int nRank) {
    const char* pszTitle = QueryRankName(nRank, Syn().GetSynType());
    return pszTitle ? pszTitle : "";
}

}  // namespace postholders

void CDlgPostHolderList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_CAPTION_NAME, m_staCaption[0]);
    DDX_Control(pDX, IDC_CAPTION_LEVEL, m_staCaption[1]);
    DDX_Control(pDX, IDC_CAPTION_POST, m_staCaption[2]);
    DDX_Control(pDX, IDC_LIST, m_lstHolders);
    // Relies on consecutive control ids: icon 0 is 3050 and icon 9 is 3059.
    for (int i = 0; i < ICONS; ++i) DDX_Control(pDX, IDC_ICON_FIRST + i, m_imgIcon[i]);
    DDX_Control(pDX, IDC_DISMISS, m_btnDismiss);
    DDX_Control(pDX, IDC_DISMISS_NOTE, m_staDismissNote);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_RETURN, m_btnReturn);
}

void CDlgPostHolderList::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& img : m_imgIcon) img.SetIconStyle(nullptr, 2, -1, nullptr);
    m_lstHolders.PreSetParam(4, nullptr, nullptr, 0, 1, nullptr);
}

void CDlgPostHolderList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_DISMISS, &CDlgPostHolderList::OnDismiss);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgPostHolderList::OnClose);
    PushMsgMap(WM_COMMAND, IDC_RETURN, &CDlgPostHolderList::OnReturn);
}

BOOL CDlgPostHolderList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    for (CKvStatic& sta : m_staCaption) AddCtrl(&sta);
    AddCtrl(&m_lstHolders);
    m_lstHolders.SetListLine(3);
    m_lstHolders.SetParentCob(this);
    // The columns start under their captions (post, name, level), and a row
    // is as tall as the icon beside it.
    RECT rcList{}, rcPost{}, rcName{}, rcLevel{};
    m_lstHolders.GetWindowRect(&rcList);
    m_staCaption[2].GetWindowRect(&rcPost);
    m_staCaption[0].GetWindowRect(&rcName);
    m_staCaption[1].GetWindowRect(&rcLevel);
    // Column offsets are relative to the list. With the list at x 20 and the post caption at 30,
    // the first column starts at 10.
    m_lstHolders.SetLineInterval(rcPost.left - rcList.left, rcName.left - rcList.left, rcLevel.left - rcList.left, 0);
    RECT rcIcon{};
    m_imgIcon[0].GetWindowRect(&rcIcon);
    // The pitch is what the icon's height exceeds the text by: an icon of 32 with text of 12 gives
    // 20. The lower bound of 0 keeps a negative difference from wrapping to a huge WORD.
    m_lstHolders.m_wLinePitch =
        static_cast<WORD>(std::max(0, static_cast<int>(rcIcon.bottom - rcIcon.top) - m_lstHolders.GetTextHeight()));
    m_lstHolders.SetParameter();
    for (CKvImage& img : m_imgIcon) AddCtrl(&img);
    for (CKvButton* p : {&m_btnDismiss, &m_btnClose, &m_btnReturn}) AddCtrl(p);
    AddCtrl(&m_staDismissNote);
    m_btnReturn.ShowWindow(SW_HIDE);
    Reset();
    return TRUE;
}

// Does nothing until the window exists. The rank and the pending request are left as they are, so
// the getters still return them after the list is emptied.
void CDlgPostHolderList::Reset() {
    if (!GetSafeHwnd()) return;
    m_nSelectedRow = 0;
    m_idSelected = 0;
    m_bConfidantMode = FALSE;
    m_lstHolders.ResetContent();
    m_btnDismiss.ShowWindow(SW_HIDE);
    m_staDismissNote.SetWindowTextA("");
    for (CKvImage& img : m_imgIcon) img.ClearIcon();
}

std::string CDlgPostHolderList::RowText(const std::string& strTitle, const char* pszName, int nValue) {
    // The title is joined before formatting, since its spaces would otherwise spread it over
    // several columns and push the name and value out of place.
    const std::string strColumn = JoinWordsForColumns(strTitle.c_str());
    char szRow[256] = "";
    FormatGameText(szRow, sizeof szRow, GameText(postholders::kTextRow), {strColumn.c_str(), pszName, nValue});
    return szRow;
}

// The old rows and icons go first, and the confidant mode falls back to FALSE, so only the branch
// for rank 603 turns it on.
void CDlgPostHolderList::Fill(int nRank) {
    Reset();
    const std::string strTitle = postholders::PostTitle(nRank);
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(postholders::kTextTitle), {strTitle.c_str()});
    m_staTitle.SetWindowTextA(szText);
    m_nRank = nRank;
    CSyndicateManager& syn = postholders::Syn();
    if (nRank == CONFIDANT_RANK) {
        m_bConfidantMode = TRUE;
        const char* pszAssistant = syn.GetLinkedName();
        for (const CSyndicateManager::CListedMember& entry : syn.GetListedMembers()) {
            // The linked name is left out of the confidants. The comparison is bounded by the
            // field size because the name may fill the field without a terminator.
            if (std::strncmp(entry.szName, pszAssistant, sizeof entry.szName) == 0) continue;
            const std::string strName(entry.szName, strnlen(entry.szName, sizeof entry.szName));
            const int nRow = m_lstHolders.AddString(RowText(strTitle, strName.c_str(), entry.nValue).c_str());
            m_lstHolders.SetItemData(nRow, entry.id);
            m_lstHolders.SetItemColorType(nRow, postholders::kRowColourType);
        }
    } else if (IGameUI* pUI = GetGameUI()) {
        IRoleDataEx* pRoleData = RoleDataQueryEx();
        const int nHolders = pUI->GetRetainerAmount();
        for (int i = 0; i < nHolders; ++i) {
            const RETAINER_INFO* pHolder = pUI->GetRetainerByIndex(i);
            if (!pHolder) continue;
            const std::string strName(pHolder->szName, strnlen(pHolder->szName, sizeof pHolder->szName));
            const int nRow = m_lstHolders.AddString(RowText(strTitle, strName.c_str(), pHolder->nValue1).c_str());
            // The row's only link back to the holder: OnDismiss reads this key and searches the
            // retainers for it.
            m_lstHolders.SetItemData(nRow, pHolder->dwKey);
            m_lstHolders.SetItemColorType(nRow, postholders::kRowColourType);
            // Icons are placed by the row that AddString returned, not by i, as skipped null
            // entries can make the two differ. Rows from 10 on have no icon control, and flag 0
            // means there is nothing to look up.
            if (nRow < 0 || nRow >= ICONS || !pRoleData || pHolder->ucFlag == 0) continue;
            if (const platform::data::CNobilityInfo* pInfo = pRoleData->QueryInfo03(pHolder->ucFlag))
                m_imgIcon[nRow].SetIcon(pInfo->strAni.c_str(), 0, 0, 0, 0);
        }
    }
    if (m_lstHolders.GetCount() > 0) m_staDismissNote.SetWindowTextA(GameText(postholders::kTextDismissNote));
}

LRESULT CDlgPostHolderList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == GUI_MSG_LIST_NOTIFY) {
        const int nKind = static_cast<int>(wParam);
        const int nRow = static_cast<int>(lParam);
        // Row -1 is ignored, so the previous selection and the dismiss button stay. The base class
        // receives the message in either case.
        if ((nKind == 0 || nKind == -1) && nRow != -1) {
            m_btnDismiss.ShowWindow(SW_SHOW);
            m_nSelectedRow = nRow;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgPostHolderList::OnDismiss() {
    // Row 0 is the default selection even for an empty list, so the row is checked against the
    // current count before its data is read.
    if (m_nSelectedRow < 0 || m_nSelectedRow >= m_lstHolders.GetCount()) return;
    m_idSelected = m_lstHolders.GetItemData(m_nSelectedRow);
    if (m_bConfidantMode) {
        PostCmd(postholders::kCmdDismissConfidant, m_idSelected);
        return;
    }
    IGameUI* pUI = GetGameUI();
    const RETAINER_INFO* pHolder = pUI ? pUI->FindRetainer(m_idSelected) : nullptr;
    if (!pHolder) return;
    // Despite its name, this field is used here as the holder's rank.
    const WORD usRank = pHolder->usOwnerId;
    if (postholders::IsSpecialPost(usRank)) {
        // The kind and id are stored before the page command and the query go out, so whoever
        // handles those can already read them through the getters.
        m_nPendingKind = REQUEST_REMOVE;
        m_idPending = m_idSelected;
        PostCmd(postholders::kCmdToPostPage, 2);
        postholders::Syn().SendQuery109(m_idSelected, -1);
    } else if (usRank == postholders::kDeputy) {
        // A deputy is passed on by name instead of id, followed by the page command and the
        // question. A rank that is neither special nor deputy sends nothing.
        m_strPendingName.assign(pHolder->szName, strnlen(pHolder->szName, sizeof pHolder->szName));
        PostCmd(postholders::kCmdToPostPage, 1);
        PostCmd(postholders::kCmdRankQuestion, 1);
    }
}
