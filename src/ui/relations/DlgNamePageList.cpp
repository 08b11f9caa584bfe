/*
 * Shows the names of one relation list, five to a page, and hands a clicked name to the game UI.
 * ShowType chooses the list; CountOfType and ListedName hide the differences between the hero's,
 * tutor's and syndicate's records, so Refresh can page through them all alike. Refresh also sets
 * m_nLastPage and m_bFullPage, which NextPage relies on, so it has to run before paging. Syndicate
 * members arrive from the server in parts, which is why NextPage treats that type apart.
 */
#include "ui/relations/DlgNamePageList.h"

#include <cstdlib>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "social/FriendInfo.h"
#include "social/RoleListInfo.h"
#include "social/SyndicateManager.h"
#include "social/Tutor.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kCmdTeleportState = 599;
constexpr DWORD kTextNameListTitle = 145946;
constexpr DWORD kTextNameListColor = 145954;
// The syndicate's members come from the server eight at a time.
constexpr int kSynMembersPerAsk = 8;

bool IsHeroName(const char* pszName) { return pszName && std::strcmp(pszName, g_objHero.GetName()) == 0; }

}  // namespace

const int CDlgNamePageList::kNameIds[NAMES] = {1476, 1477, 1478, 1392, 1393};

void CDlgNamePageList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    for (int i = 0; i < NAMES; ++i) DDX_Control(pDX, kNameIds[i], m_staName[i]);
}

void CDlgNamePageList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgNamePageList::PrevPage);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgNamePageList::NextPage);
}

BOOL CDlgNamePageList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddTextCtrl(*this, m_staTitle);
    for (CKvStatic& sta : m_staName) AddCtrl(&sta);
    AddCtrl(&m_btnPrev);
    AddCtrl(&m_btnNext);
    AddTextCtrl(*this, m_staPage);
    // The colour is kept as a game text of hexadecimal digits: a text of ff0000 would be read as
    // 0xff0000.
    m_staTitle.SetFontColor(static_cast<DWORD>(std::strtoul(GameText(kTextNameListColor), nullptr, 16)));
    return TRUE;
}

void CDlgNamePageList::ShowType(unsigned uType) {
    ShowWindow(SW_SHOW);
    m_uType = uType;
    // The titles are found by adding the type to the first text id, so those texts must stand in
    // the order of the type values. The check keeps larger types from picking an unrelated text.
    if (uType <= TYPE_SYNDICATE) m_staTitle.SetWindowTextA(GameText(kTextNameListTitle + uType));
    Refresh();
}

// Counts records, not names that will be shown: offline members and the hero are still included,
// and ListedName filters them out.
int CDlgNamePageList::CountOfType() const {
    CHero& hero = g_objHero;
    switch (m_uType) {
    case TYPE_FRIENDS: return hero.GetFriendAmount(0);
    case TYPE_ENEMIES: return hero.GetMentorRelationAmount();
    case TYPE_TUTOR: return GetTutor()->GetMemberAmount();
    case TYPE_PARTNERS: return hero.GetFriendAmount(1);
    case TYPE_FAMILY: return hero.GetFamilyMemberAmount();
    case TYPE_SYNDICATE: return hero.GetSynMgr()->GetMemberAmount();
    default: return 0;
    }
}

// Null means that the record exists but is not to be listed, or that there is none. The name
// returned belongs to the record, so it is for immediate use.
const char* CDlgNamePageList::ListedName(int i) const {
    CHero& hero = g_objHero;
    switch (m_uType) {
    case TYPE_FRIENDS:
    case TYPE_PARTNERS: {
        const CFriendInfo* pInfo = hero.GetFriendByIndex(i, m_uType == TYPE_PARTNERS ? 1 : 0);
        return pInfo && pInfo->online ? pInfo->name : nullptr;
    }
    case TYPE_ENEMIES: {
        const CMentorInfo* pInfo = hero.GetMentorRelationByIndex(i);
        return pInfo && pInfo->online ? pInfo->name : nullptr;
    }
    case TYPE_TUTOR: {
        const CRoleListInfo* pInfo = GetTutor()->GetMemberByIndex(i);
        return pInfo && pInfo->IsOnline() ? pInfo->szName : nullptr;
    }
    case TYPE_FAMILY: {
        // The family's records carry no online state: every member but the hero.
        const CFamilyMemberInfo* pInfo = hero.GetFamilyMemberByIndex(i);
        return pInfo && !IsHeroName(pInfo->szName) ? pInfo->szName : nullptr;
    }
    case TYPE_SYNDICATE: {
        const CSyndicateManager::SynMemberInfo* pInfo = hero.GetSynMgr()->GetMemberByIndex(i);
        // A record with member id 0 is passed over, as is the hero's own.
        return pInfo && pInfo->idMember != 0 && !IsHeroName(pInfo->szName) ? pInfo->szName : nullptr;
    }
    default: return nullptr;
    }
}

void CDlgNamePageList::Refresh() {
    const int nCount = CountOfType();
    // 10 records give last page 1 and 11 give 2, counted from 0. An empty list has page 0, so the
    // pager still has a page to show.
    m_nLastPage = nCount > 0 ? (nCount - 1) / NAMES : 0;
    // The list may have shrunk since the last drawing, which would leave the page past its end.
    if (m_nPage > m_nLastPage) m_nPage = m_nLastPage;
    int nShown = 0;
    // Records that ListedName refuses take up no line, so the names stand together without gaps.
    for (int i = m_nPage * NAMES; nShown < NAMES && i < nCount; ++i)
        if (const char* pszName = ListedName(i)) m_staName[nShown++].SetWindowTextA(pszName);
    m_bFullPage = nShown == NAMES;
    // The remaining lines are set too, or they would keep the names of the page drawn before.
    for (int k = nShown; k < NAMES; ++k) m_staName[k].SetWindowTextA(nullptr);
    // Pages counted from 1, as the other pagers show them: a single page reads 1/1.
    char szPage[64];
    FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nPage + 1, m_nLastPage + 1});
    m_staPage.SetWindowTextA(szPage);
}

void CDlgNamePageList::PrevPage() {
    if (m_nPage > 0) --m_nPage;
    Refresh();
}

void CDlgNamePageList::NextPage() {
    // A page with free lines has run out of records, so there is nothing to turn to.
    if (!m_bFullPage) return;
    if (m_nPage < m_nLastPage) ++m_nPage;
    // The other lists are read from records already at hand and can be drawn at once.
    if (m_uType != TYPE_SYNDICATE) {
        Refresh();
        return;
    }
    // The syndicate's page is drawn when its members are there; more are asked for first.
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    int n = m_nPage * NAMES / kSynMembersPerAsk;
    if (n + kSynMembersPerAsk < pSyn->GetMemberAmount()) n += kSynMembersPerAsk;
    const int nLoaded = static_cast<int>(pSyn->GetMemberList(0).size());
    if (nLoaded > n) return;
    const CSyndicateManager::SynMemberInfo* pLast = n > 0 ? pSyn->GetMemberByIndex(n - 1) : nullptr;
    pSyn->SendSynText(pSyn->GetSynId(), pLast ? static_cast<int>(pLast->idMember) : 0, 1);
}

// Catches the press on a name before it is dispatched, and only while the window is visible. Lines
// without text are skipped, so the empty end of a short page does not react.
BOOL CDlgNamePageList::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        for (CKvStatic& sta : m_staName) {
            if (!sta.IsMouseIntersect() || sta.GetWindowTextString().empty()) continue;
            // The name is stored before the command is posted, because the command itself does not
            // carry it.
            if (IGameUI* pUI = GetGameUI()) pUI->SetText0(sta.GetWindowTextString().c_str());
            PostCmd(kCmdTeleportState, 1);
            break;
        }
    }
    // The press still goes on to the base class, whether or not it hit a name.
    return CKvDialog::PreTranslateMessage(pMsg);
}
