/*
 * Lists a corps's members ten to a page and offers the actions that the hero's post allows on the
 * chosen one. FillList reads either the paged member table or the ready rank list, depending on
 * m_wRankFilter, and keeps each member's id as the row's item data; later lookups go through that
 * id. Choosing a row in the unfiltered list of the own corps refreshes the buttons, and their
 * handlers send requests or post commands to the main window. Requests that wait for an answer
 * leave their kind and member in the m_nPendingKind and m_idPendingMember fields. Showing the
 * window returns to the first page, hiding it drops the filter.
 */
#include "ui/organisation/DlgCorpsPost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "social/CorpsManager.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"

// The ids are not consecutive (3060 is followed by 3062), so they cannot be counted up from a
// first id as the captions are.
const int CDlgCorpsPost::kMarkerIds[CDlgCorpsPost::ROWS] = {3053, 3054, 3055, 3056, 3057, 3058, 3059, 3060, 3062, 3063};

namespace {

// These numbers are compared by size as well as for equality, so their order matters:
// UpdatePostButtons and OnExpel use limits such as "at least 920".
constexpr WORD kPostLeader = 1000, kPostDeputy = 990, kPostSecondLeaderSpecial = 980, kPostManager = 920;
constexpr WORD kPostElder = 890, kPostElderSpecial = 880, kPostGuard = 850, kPostGuardSpecial = 840;
constexpr WORD kPostGroupSpecial = 680, kPostGroup = 690, kPostConfidant = 602, kPostOrdinary = 100;
// Two filter values are not posts: 0 lists everybody and 200 the ordinary members. Any other value
// is taken as a post number and switches FillList and OnNext to the rank list.
constexpr WORD kFilterAll = 0, kFilterOrdinary = 200;
constexpr DWORD kPostCmdHideConfirm = 406, kPostCmdAppointWindow = 435, kPostCmdLocked = 3204, kPostCmdMsgText = 1197;
constexpr DWORD kPostCmdAbdicate = 2003, kPostCmdExpel = 55, kPostCmdRemove = 399, kPostCmdConfidants = 505;
constexpr DWORD kPostCmdReturn = 548, kPostCmdChatTarget = 335, kChatTargetData = 189;
constexpr DWORD kPostTextAll = 160673, kPostTextRank = 160674, kPostTextCaption = 160675;
constexpr DWORD kPostTextInterval = 160669, kPostTextBlinkPeriod = 160157, kPostTextVisitedTip = 160701;
constexpr DWORD kPostTextOffline = 110109, kPostTextAssistant = 110110;
constexpr DWORD kPostColourOnline = 230348, kPostColourOnlineOfficer = 230347, kPostColourOffline = 230349;
constexpr DWORD kSoundAppoint = 10039, kSoundAbdicate = 10026;
constexpr int kChatChannel = 2005;
constexpr unsigned kChatColour = 0xFF0000;

CSyndicateManager& PostSyn() { return *g_objHero.GetSynMgr(); }
WORD HeroPost() { return static_cast<WORD>(PostSyn().GetRank()); }

// Extending or removing one of these posts starts with a query for the member, while a deputy is
// removed by a direct command.
bool IsSpecialPost(WORD usRank) {
    return usRank == kPostSecondLeaderSpecial || usRank == kPostElderSpecial || usRank == kPostGuardSpecial ||
           usRank == kPostGroupSpecial;
}
// 510, 511, 610, 611: the tens digit is 1.
bool IsAssistantPost(WORD usRank) { return usRank / 10 % 10 == 1; }
// The leader's 1000 is deliberately not matched: callers handle the leader in a branch of its own.
bool IsOfficerPost(WORD usRank) {
    for (WORD w : {kPostDeputy, kPostSecondLeaderSpecial, kPostManager, kPostElder, kPostElderSpecial, kPostGuard,
                   kPostGuardSpecial})
        if (usRank == w) return true;
    return false;
}

int ConfidantCount() {
    int nLimit = 0, nHolders = 0;
    // The quota call fills both numbers; only the count of holders is of use here.
    PostSyn().GetRankQuota(kPostConfidant, nLimit, nHolders);
    return nHolders;
}

// Id 0 stands for "no row chosen" and gives null, so callers can pass SelectedMemberId() straight
// in and test only the result.
const CSyndicateManager::SynMemberInfo* KnownMember(DWORD idMember) {
    return idMember ? PostSyn().GetMember(idMember) : nullptr;
}

// A client-data colour text read as a hexadecimal number.
DWORD ClientColour(DWORD idText) {
    // strtoul returns 0 for a text that does not begin with a hexadecimal number, so a bad entry
    // yields colour 0.
    return static_cast<DWORD>(std::strtoul(GetGuideManager()->GetClientString(idText), nullptr, 16));
}

// The top bit of the key state is set while the key is down; the low bit is only its toggle.
bool AltHeld() { return (GetKeyState(VK_MENU) & 0x8000) != 0; }

void PlaySoundOf(DWORD idSound) {
    if (g_pShellDlg) g_pShellDlg->PlayUISound(idSound);
}

}  // namespace

void CDlgCorpsPost::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    // The three captions must keep consecutive ids, starting with IDC_CAPTION_NAME.
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, IDC_CAPTION_NAME + i, m_staCaption[i]);
    DDX_Control(pDX, IDC_LIST, m_lstMembers);
    for (int i = 0; i < ROWS; ++i) DDX_Control(pDX, kMarkerIds[i], m_imgMarker[i]);
    DDX_Control(pDX, IDC_ABDICATE, m_btnAbdicate);
    DDX_Control(pDX, IDC_EXPEL, m_btnExpel);
    DDX_Control(pDX, IDC_APPOINT, m_btnAppoint);
    DDX_Control(pDX, IDC_REMOVE_POST, m_btnRemovePost);
    DDX_Control(pDX, IDC_EXTEND, m_btnExtend);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_RETURN, m_btnReturn);
}

void CDlgCorpsPost::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& img : m_imgMarker) img.SetIconStyle("AutoAttach", 0, -1, nullptr);
}

void CDlgCorpsPost::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ABDICATE, &CDlgCorpsPost::OnAbdicate);
    PushMsgMap(WM_COMMAND, IDC_EXPEL, &CDlgCorpsPost::OnExpel);
    PushMsgMap(WM_COMMAND, IDC_APPOINT, &CDlgCorpsPost::OnAppoint);
    PushMsgMap(WM_COMMAND, IDC_REMOVE_POST, &CDlgCorpsPost::OnRemovePost);
    PushMsgMap(WM_COMMAND, IDC_EXTEND, &CDlgCorpsPost::OnExtend);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgCorpsPost::OnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgCorpsPost::OnNext);
    PushMsgMap(WM_COMMAND, IDC_RETURN, &CDlgCorpsPost::OnReturn);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsPost::OnClose);
}

BOOL CDlgCorpsPost::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    for (CKvStatic& sta : m_staCaption) AddCtrl(&sta);
    AddCtrl(&m_lstMembers);
    m_lstMembers.SetListLine(3);
    // The first three intervals are numbers kept in texts 160669 to 160671, so they follow the
    // text data.
    m_lstMembers.SetLineInterval(GameTextNumber(kPostTextInterval), GameTextNumber(kPostTextInterval + 1),
                                 GameTextNumber(kPostTextInterval + 2), 30);
    for (CKvButton* p : {&m_btnAbdicate, &m_btnExpel, &m_btnAppoint, &m_btnRemovePost, &m_btnExtend, &m_btnPrev,
                         &m_btnNext, &m_btnClose, &m_btnReturn})
        AddCtrl(p);
    AddCtrl(&m_staPage);
    AddChildDlg(&m_dlgPlayerCard);
    for (CKvImage& img : m_imgMarker) AddCtrl(&img);
    ResetList();
    // Nothing in this window shows them again.
    m_btnClose.ShowWindow(SW_HIDE);
    m_btnReturn.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgCorpsPost::HideActionButtons() {
    for (CKvButton* p : {&m_btnAbdicate, &m_btnExpel, &m_btnAppoint, &m_btnRemovePost, &m_btnExtend})
        p->ShowWindow(SW_HIDE);
}

void CDlgCorpsPost::ResetList() {
    // Without a window there are no controls to clear, and the selection is left alone as well.
    if (!GetSafeHwnd()) return;
    m_lstMembers.ResetContent();
    m_btnPrev.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    HideActionButtons();
    m_staPage.SetWindowTextA("");
    m_staTitle.SetWindowTextA("");
    // A row number means nothing once its row is gone, so the choice is dropped with the list.
    m_nSelected = -1;
    for (CKvImage& img : m_imgMarker) img.ShowWindow(SW_HIDE);
}

int CDlgCorpsPost::RankTypeOfKind() const {
    return m_nKind == 1 ? PostSyn().GetViewedSynType() : PostSyn().GetSynType();
}

// FillList and OnNext both take their total from here, so the next button and the step it triggers
// agree. The ordinary filter uses the same counter for the own and the visited corps.
int CDlgCorpsPost::MemberTotal() const {
    const CSyndicateManager& syn = PostSyn();
    if (m_wRankFilter == kFilterOrdinary) return syn.m_nOrdinaryCount;
    return m_nKind == 1 ? syn.GetCorpsMemberCount() : syn.GetMemberAmount();
}

// Rebuilds the whole page from m_nPageStart and the filter, so paging only has to move the start
// and call this again. The selection is lost each time, because ResetList runs first.
void CDlgCorpsPost::FillList(int nKind) {
    ResetList();
    // Any kind other than 1 is treated as the own corps.
    m_nKind = nKind == 1 ? 1 : 0;
    const CSyndicateManager& syn = PostSyn();
    const int nType = RankTypeOfKind();
    char szTitle[256] = "";
    if (m_wRankFilter == kFilterAll) {
        SafeStrCopy(szTitle, sizeof szTitle, GameText(kPostTextAll));
    } else {
        // The filter value 200 is not a post, so the title is looked up under 100 instead.
        const char* pszRank = QueryRankName(m_wRankFilter == kFilterOrdinary ? kPostOrdinary : m_wRankFilter, nType);
        FormatGameText(szTitle, sizeof szTitle, GameText(kPostTextRank), {pszRank ? pszRank : ""});
    }
    m_staTitle.SetWindowTextA(szTitle);
    for (int i = 0; i < 3; ++i) m_staCaption[i].SetWindowTextA(GameText(kPostTextCaption + static_cast<DWORD>(i)));

    int nTotal = 0;
    // The rank list is held in full, so its size is the total and its entries can be indexed
    // directly; no page of it has to be requested.
    if (m_wRankFilter != kFilterAll && m_wRankFilter != kFilterOrdinary) {
        const CSyndicateManager::MemberList& ranks = syn.GetMemberList(1);
        nTotal = static_cast<int>(ranks.size());
        m_btnPrev.ShowWindow(m_nPageStart > 0 ? SW_SHOW : SW_HIDE);
        // With 25 entries, a start of 10 shows the button (20 < 25) and a start of 20 hides it (30
        // is past the end).
        m_btnNext.ShowWindow(m_nPageStart + ROWS < nTotal ? SW_SHOW : SW_HIDE);
        for (int i = m_nPageStart; i < std::min(m_nPageStart + ROWS, nTotal); ++i) {
            const CSyndicateManager::SynMemberInfo& member = *ranks[static_cast<size_t>(i)];
            const char* pszPost = QueryRankName(member.usRank, nType);
            char szRow[128];
            std::snprintf(szRow, sizeof szRow, "%-16s%-16d%-16s", member.szName, member.nLevel,
                          pszPost ? pszPost : "unknow");
            const int nRow = m_lstMembers.AddString(szRow);
            // The id ties the row to its member; the columns in the text are only for display.
            m_lstMembers.SetItemData(nRow, member.idMember);
            m_lstMembers.SetItemColorType(nRow, member.nStatus ? 1 : -1);
        }
    } else {
        nTotal = MemberTotal();
        m_btnPrev.ShowWindow(m_nPageStart > 0 ? SW_SHOW : SW_HIDE);
        m_btnNext.ShowWindow(m_nPageStart + ROWS < nTotal ? SW_SHOW : SW_HIDE);
        // From the last row to the first: online members go on top, the others below.
        for (int i = std::min(m_nPageStart + ROWS, nTotal) - 1; i >= m_nPageStart; --i) {
            const CSyndicateManager::SynMemberInfo* pMember = syn.GetMemberByIndex(i);
            // The total can be larger than what has been received, so a page may come out shorter
            // than ten rows.
            if (!pMember) continue;
            const char* pszPost = QueryRankName(pMember->usRank, nType);
            char szRow[128];
            std::snprintf(szRow, sizeof szRow, "%-16s%-16d%-16s", pMember->szName, pMember->nLevel,
                          pszPost ? pszPost : "unknow");
            const bool bOnline = pMember->nStatus != 0;
            // For A online, B offline, C online and D offline the loop runs D, C, B, A and gives
            // A, C, D, B: online members keep their order, offline ones end up reversed. The row
            // number returned must be used at once, as a later insert at 0 moves the row.
            const int nRow = bOnline ? m_lstMembers.InsertString(0, szRow) : m_lstMembers.AddString(szRow);
            m_lstMembers.SetItemData(nRow, pMember->idMember);
            // Online members up to rank 100 get the plain colour and higher ranks the officer's;
            // offline members share one colour whatever their rank.
            const DWORD idColour =
                !bOnline ? kPostColourOffline : pMember->usRank < 101 ? kPostColourOnline : kPostColourOnlineOfficer;
            m_lstMembers.SetItemColor(nRow, ClientColour(idColour));
        }
    }
    // Has to come after the rows are in place, since it reads the member ids back from them.
    UpdateMarkers();
    if (m_nPageStart >= nTotal) m_nPageStart = std::max(0, m_nPageStart - ROWS);
    char szPage[32];
    // The page count is rounded up: 25 entries give 3 pages, 20 give 2. An empty list reads "1/0".
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPageStart / ROWS + 1, nTotal / ROWS + (nTotal % ROWS ? 1 : 0));
    m_staPage.SetWindowTextA(szPage);
    // ResetList has cleared the selection, so at this point only the button for giving up a post
    // can appear; the others need a chosen member.
    if (m_wRankFilter == kFilterAll && m_nKind == 0) UpdateButtons();
}

void CDlgCorpsPost::UpdateMarkers() {
    IRoleDataEx* pData = RoleDataQueryEx();
    // The markers are shown only while this setting is 1; without role data they stay hidden.
    if (!pData || pData->QueryInfo37("10004") != 1) return;
    // Marker i belongs to row i, so the loop stops at whichever of the two runs out first. It only
    // shows markers and relies on ResetList having hidden them all.
    for (int i = 0; i < std::min<int>(ROWS, m_lstMembers.GetCount()); ++i) {
        const CSyndicateManager::SynMemberInfo* pMember = KnownMember(m_lstMembers.GetItemData(i));
        if (pMember && GetGuideManager()->HasName(pMember->szName)) m_imgMarker[i].ShowWindow(SW_SHOW);
    }
}

DWORD CDlgCorpsPost::SelectedMemberId() const {
    // Also covers a selection that lies beyond the end of the list. The 0 returned is what
    // KnownMember and the handlers take as "nobody".
    if (m_nSelected < 0 || m_nSelected >= m_lstMembers.GetCount()) return 0;
    return m_lstMembers.GetItemData(m_nSelected);
}

// Each output may be null and is then skipped. A name buffer must be as large as the member's
// szName field, a post buffer 32 bytes. On FALSE nothing has been written.
BOOL CDlgCorpsPost::GetRowFields(int nRow, char* pszName, int* pnLevel, char* pszPost) const {
    if (nRow < 0 || nRow >= m_lstMembers.GetCount()) return FALSE;
    const CSyndicateManager::SynMemberInfo* pMember = KnownMember(m_lstMembers.GetItemData(nRow));
    if (!pMember) {
        // A rank-list row is not in the member table.
        for (const auto& p : PostSyn().GetMemberList(1))
            if (p->idMember == m_lstMembers.GetItemData(nRow)) pMember = p.get();
    }
    if (!pMember) return FALSE;
    if (pszName) SafeStrCopy(pszName, sizeof pMember->szName, pMember->szName);
    if (pnLevel) *pnLevel = pMember->nLevel;
    if (pszPost) {
        const char* pszTitle = QueryRankName(pMember->usRank, RankTypeOfKind());
        SafeStrCopy(pszPost, 32, pszTitle ? pszTitle : "unknow");
    }
    return TRUE;
}

std::string CDlgCorpsPost::GetSelectedName() const {
    char szName[16] = "";
    return GetRowFields(m_nSelected, szName, nullptr, nullptr) ? std::string(szName) : std::string();
}

void CDlgCorpsPost::UpdateButtons() {
    // Everything is hidden first because UpdatePostButtons returns without touching a button when
    // no member is chosen.
    HideActionButtons();
    UpdatePostButtons();
    UpdateRemovePostButton();
}

// Works out the buttons from the hero's post H and the chosen member's post M. The branches are
// tested in order, and the first that matches H decides alone.
void CDlgCorpsPost::UpdatePostButtons() {
    const CSyndicateManager::SynMemberInfo* pMember = KnownMember(SelectedMemberId());
    if (!pMember) return;
    const WORD H = HeroPost(), M = pMember->usRank;
    bool bAppoint = false, bExpel = false, bAbdicate = false, bExtend = false;
    if (H == kPostLeader) {
        bAppoint = M < kPostLeader;
        bExpel = M != kPostLeader;
        // The leader cannot hand the leadership to himself.
        bAbdicate = pMember->idMember != g_objHero.GetID();
        bExtend = IsSpecialPost(M);
    } else if (H == kPostDeputy || H == kPostManager) {
        // For a deputy or manager, a member at 602 can be appointed and expelled, one at 680 only
        // expelled, and one at 850 neither.
        bAppoint = M < 610;
        bExpel = M <= kPostGroup;
    } else if (H == kPostSecondLeaderSpecial) {
        // This post is above 920 too, but being caught here it never reaches the last branch and
        // so gets no expel button.
        bAppoint = M < 610;
    } else if (H == kPostElder || H == kPostElderSpecial || H == kPostGuard || H == kPostGuardSpecial) {
        bAppoint = M < 510;
    } else if (H >= kPostManager) {
        // Reached only by posts above 920 that no earlier branch names.
        bExpel = M <= kPostGroup;
    }
    m_btnAppoint.ShowWindow(bAppoint ? SW_SHOW : SW_HIDE);
    m_btnExpel.ShowWindow(bExpel ? SW_SHOW : SW_HIDE);
    m_btnAbdicate.ShowWindow(bAbdicate ? SW_SHOW : SW_HIDE);
    m_btnExtend.ShowWindow(bExtend ? SW_SHOW : SW_HIDE);
}

// One button serves several purposes: its picture shows which one applies. m_nRemovePostMode
// matters for the leader alone, where 0 removes the chosen member's post and 1 leads to the
// confidants; OnRemovePost reads it back.
void CDlgCorpsPost::UpdateRemovePostButton() {
    const WORD H = HeroPost();
    m_btnRemovePost.ShowWindow(SW_HIDE);
    if (H == kPostLeader) {
        const CSyndicateManager::SynMemberInfo* pMember = KnownMember(SelectedMemberId());
        const WORD M = pMember ? pMember->usRank : 0;
        if (pMember && (M == kPostDeputy || IsSpecialPost(M))) {
            m_btnRemovePost.SetBackGroundAni("New_RavelTaskBtn");
            m_nRemovePostMode = 0;
            m_btnRemovePost.ShowWindow(SW_SHOW);
        } else if (pMember && M == kPostConfidant) {
            m_btnRemovePost.SetBackGroundAni("Nsyretirelet");
            m_nRemovePostMode = 1;
            m_btnRemovePost.ShowWindow(SW_SHOW);
        } else if (ConfidantCount() > 0) {
            m_nRemovePostMode = 1;
        }
    } else if (IsAssistantPost(H) || IsCountedRank(H)) {
        // These holders give up their own post, so the button appears even with no row chosen.
        m_btnRemovePost.SetBackGroundAni("Nsydemission");
        m_btnRemovePost.ShowWindow(SW_SHOW);
    } else if (IsOfficerPost(H) && PostSyn().GetLinkedName()[0]) {
        // Offered only while a linked name is set. OnRemovePost additionally needs a chosen row
        // before it posts anything.
        m_btnRemovePost.SetBackGroundAni("Nsyretireass");
        m_btnRemovePost.ShowWindow(SW_SHOW);
    }
}

// The leader goes through the appointment window, while other posts send the appointment straight
// away.
void CDlgCorpsPost::OnAppoint() {
    const DWORD idMember = SelectedMemberId();
    if (idMember == 0) return;
    CSyndicateManager& syn = PostSyn();
    if (HeroPost() == kPostLeader) {
        // The member is noted and the corps data and quotas are requested before the window is
        // asked for, so the requests are already on their way when it opens.
        m_idPendingMember = idMember;
        syn.QuerySynInfo();
        syn.QueryRankQuotas();
        PostCmd(kPostCmdAppointWindow, idMember);
        return;
    }
    syn.AppointMember(idMember, 0);
    PlaySoundOf(kSoundAppoint);
}

void CDlgCorpsPost::OnExtend() {
    if (HeroPost() != kPostLeader) return;
    const CSyndicateManager::SynMemberInfo* pMember = KnownMember(SelectedMemberId());
    if (!pMember) return;
    // One pair of pending fields serves extending, removing and the player card, so a new request
    // replaces one that is still waiting. Both must be set before the query is sent.
    m_idPendingMember = pMember->idMember;
    m_nPendingKind = REQUEST_EXTEND;
    // The answer's command is the pending request's, read by the main window.
    PostSyn().SendQuery109(pMember->idMember, -1);
}

void CDlgCorpsPost::OnAbdicate() {
    const DWORD idMember = SelectedMemberId();
    // The lock is tested before the post. With no row chosen, a locked account gets no notice
    // either.
    if (g_objHero.IsAccountLocked()) {
        if (idMember) PostCmd(kPostCmdLocked, 1);
        return;
    }
    if (HeroPost() != kPostLeader || idMember == 0) return;
    // Played before the member is examined, so it is also heard when the handover is refused
    // below.
    PlaySoundOf(kSoundAbdicate);
    const CSyndicateManager::SynMemberInfo* pMember = KnownMember(idMember);
    if (!pMember) return;
    // The leadership can go only to a member who is online; otherwise a message is posted instead
    // of the command.
    if (pMember->nStatus == 0) {
        PostCmd(kPostCmdMsgText, kPostTextOffline);
    } else if (IsAssistantPost(pMember->usRank)) {
        // An assistant cannot take over the leadership. The refusal appears as a chat line with
        // the member's name, and is dropped if the text cannot be formatted.
        char szLine[255] = "";
        if (FormatGameText(szLine, sizeof szLine, GameText(kPostTextAssistant), {pMember->szName}))
            g_objChatMsgManager.AddMsg(szLine, kChatChannel, kChatColour, 0, 0, 0);
    } else {
        PostCmd(kPostCmdAbdicate, pMember->idMember);
    }
}

void CDlgCorpsPost::OnExpel() {
    const DWORD idMember = SelectedMemberId();
    if (g_objHero.IsAccountLocked()) {
        if (idMember) PostCmd(kPostCmdLocked, 1);
        return;
    }
    // Unlike the command for abdication, this one carries no member id; the choice stays in
    // m_nSelected.
    if (HeroPost() >= kPostManager && idMember) PostCmd(kPostCmdExpel, 0);
}

// Command 399 tells the cases apart by its data: 1 for a deputy removed by the leader, 2 for an
// officer acting on the chosen member, 3 for an assistant and 4 for a counted rank giving up their
// own post.
void CDlgCorpsPost::OnRemovePost() {
    CSyndicateManager& syn = PostSyn();
    const WORD H = HeroPost();
    if (H == kPostLeader) {
        if (m_nRemovePostMode == 0) {
            const CSyndicateManager::SynMemberInfo* pMember = KnownMember(SelectedMemberId());
            if (!pMember) return;
            if (pMember->usRank == kPostDeputy) {
                // Data 1 carries no id, so the name is stored before the command is posted.
                m_strMemberName = pMember->szName;
                PostCmd(kPostCmdRemove, 1);
            } else if (IsSpecialPost(pMember->usRank)) {
                m_idPendingMember = pMember->idMember;
                m_nPendingKind = REQUEST_REMOVE;
                // A special post is not removed here: the query goes out first, with
                // REQUEST_REMOVE marking what its answer is for.
                syn.SendQuery109(pMember->idMember, -1);
            }
        } else if (m_nRemovePostMode == 1 && ConfidantCount() > 0) {
            // The member list is requested anew before the confidants command is posted.
            syn.QuerySynMembers();
            PostCmd(kPostCmdConfidants, 0);
        }
    } else if (IsOfficerPost(H)) {
        const DWORD idMember = SelectedMemberId();
        if (idMember == 0) return;
        // Kept apart from m_idPendingMember, which belongs to the requests waiting for an answer.
        m_idSecondMember = idMember;
        PostCmd(kPostCmdRemove, 2);
    } else if (IsAssistantPost(H)) {
        PostCmd(kPostCmdRemove, 3);
    } else if (IsCountedRank(H)) {
        PostCmd(kPostCmdRemove, 4);
    }
}

// The rank list can be turned at once, whereas the member table may first have to fetch the next
// rows.
void CDlgCorpsPost::OnNext() {
    if (m_wRankFilter != kFilterAll && m_wRankFilter != kFilterOrdinary) {
        if (m_nPageStart + ROWS < static_cast<int>(PostSyn().GetMemberList(1).size())) {
            m_nPageStart += ROWS;
            FillList(m_nKind);
        }
        return;
    }
    if (m_nPageStart + ROWS >= MemberTotal()) return;
    // The start moves on before the rows are there, so that a refill after the answer shows the
    // new page. Until then the old rows stay visible.
    m_nPageStart += ROWS;
    CSyndicateManager& syn = PostSyn();
    // With 10 rows loaded, a start of 10 has to ask for more; with 11 or more loaded the page is
    // filled right away.
    if (m_nPageStart >= static_cast<int>(syn.GetMemberList(0).size())) {
        // The rows of that page have not come yet: ask for them, the answer refills.
        const CSyndicateManager::SynMemberInfo* pLast = syn.GetMemberByIndex(m_nPageStart - 1);
        // The request carries the status of the last row before the new page, or 0 if that row is
        // unknown, and a 1 only for the unfiltered list.
        syn.SendSynText(m_nKind == 1 ? syn.GetViewId() : syn.GetSynId(), pLast ? pLast->nStatus : 0,
                        m_wRankFilter == kFilterAll ? 1 : 0);
        return;
    }
    FillList(m_nKind);
}

void CDlgCorpsPost::OnPrev() {
    // Going back sends no request, and the start cannot fall below 0.
    m_nPageStart = std::max(0, m_nPageStart - ROWS);
    FillList(m_nKind);
}

void CDlgCorpsPost::OnReturn() {
    // The own corps is left through a command to the main window; for a visited one the corps is
    // queried again by the name kept in the second data slot.
    if (m_nKind == 0)
        PostCmd(kPostCmdReturn, 0);
    else
        GetCorpsManager()->SendCorpsQuery2(PostSyn().m_synData[1].szName);
}

void CDlgCorpsPost::OnClose() { ShowWindow(SW_HIDE); }

void CDlgCorpsPost::FillMemberCard() {
    int nMode = -1;
    // The pending kind decides which card is shown. After an extend or remove request no card type
    // fits, and the card is left untouched.
    if (m_nPendingKind == REQUEST_CARD) nMode = CDlgPlayerCard::TYPE_SYNDICATE;
    else if (m_nPendingKind == REQUEST_CORPS_CARD) nMode = CDlgPlayerCard::TYPE_OTHER_SYNDICATE;
    if (nMode < 0) return;
    const std::string strName = GetSelectedName();
    m_dlgPlayerCard.SetCard(strName.c_str(), nMode);
}

void CDlgCorpsPost::SelectRow(int nRow) {
    m_nSelected = nRow;
    // The action buttons belong only to the unfiltered list of the own corps; elsewhere a click
    // changes nothing but the selection.
    if (m_wRankFilter == kFilterAll && m_nKind == 0) UpdateButtons();
}

void CDlgCorpsPost::DrawAltHighlight() {
    // A negative setting is raised to 0, which keeps the divisor nPeriod + 1 at 1 or more.
    const int nPeriod = std::max(0, GameTextNumber(kPostTextBlinkPeriod));
    // Lies outside any row, so nothing is highlighted when there is no manager to supply the
    // cursor.
    POINT ptCursor{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&ptCursor);
    const bool bAlt = AltHeld();
    for (int n = m_lstMembers.GetTopIndex(); n < m_lstMembers.GetCount(); ++n) {
        RECT rc{0, 0, 0, 0};
        if (!m_lstMembers.GetItemRect(n, &rc) || rc.bottom <= rc.top) continue;
        // Counts rows, not frames: with ten visible rows the counter moves on by ten in each Show,
        // so the blinking speeds up with the length of the list. It also runs while Alt is up.
        ++m_nBlink;
        if (!bAlt || ptCursor.x < rc.left || ptCursor.x >= rc.right || ptCursor.y < rc.top || ptCursor.y >= rc.bottom)
            continue;
        // With a period of 20 the counter runs from 0 to 20: 0 to 10 give the second colour, 11 to
        // 20 the first.
        const DWORD dwColour = m_nBlink % (nPeriod + 1) > nPeriod / 2 ? 0xFF0000FF : 0xFFFFFF00;
        CMyBitmap::ShowRect(rc.left, rc.top - 2, rc.right, rc.bottom - 2, dwColour);
    }
}

BOOL CDlgCorpsPost::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    // Follows the base class's drawing so that the highlight lies over the rows.
    DrawAltHighlight();
    return TRUE;
}

void CDlgCorpsPost::ShowFlyTip() {
    // The tip is for a visited corps only.
    if (!IsWindowVisible() || m_nKind != 1) return;
    POINT pt{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&pt);
    for (int n = m_lstMembers.GetTopIndex(); n < m_lstMembers.GetCount(); ++n) {
        RECT rc{0, 0, 0, 0};
        if (!m_lstMembers.GetItemRect(n, &rc)) continue;
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) {
            ShowNormalMsgBox(GameText(kPostTextVisitedTip), pt.x, pt.y, 12, 0xFFFFFF, 0);
            return;
        }
    }
}

LRESULT CDlgCorpsPost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            // Only the page and the selection start afresh on showing. The filter is kept, so it
            // can be set before the window is opened; hiding resets it.
            m_nPageStart = 0;
            m_nSelected = -1;
        } else {
            m_wRankFilter = kFilterAll;
            if (m_dlgPlayerCard.IsWindowVisible()) m_dlgPlayerCard.ShowWindow(SW_HIDE);
        }
        break;
    case GUI_MSG_LIST_NOTIFY: {
        PostCmd(kPostCmdHideConfirm, 0);
        const int nKind = static_cast<int>(wParam);
        const int nRow = static_cast<int>(lParam);
        // Kinds 0 and -1 choose a row, 1 asks for the member's card and 2 only closes it. All four
        // hide the card that is open.
        if (nKind == 0) {
            SelectRow(nRow);
            m_dlgPlayerCard.ShowWindow(SW_HIDE);
        } else if (nKind == -1) {
            m_dlgPlayerCard.ShowWindow(SW_HIDE);
            // Row -1 means no row was hit, so the previous choice stands.
            if (nRow != -1) SelectRow(nRow);
        } else if (nKind == 1) {
            m_dlgPlayerCard.ShowWindow(SW_HIDE);
            m_nSelected = nRow;
            char szName[16] = "";
            if (GetRowFields(nRow, szName, nullptr, nullptr)) {
                CSyndicateManager& syn = PostSyn();
                if (m_nKind == 0) {
                    // Set before the queries go out, because FillMemberCard picks the card type
                    // from it. The own corps needs query 109 as well as the member record, a
                    // visited corps only the record.
                    m_nPendingKind = REQUEST_CARD;
                    m_idPendingMember = SelectedMemberId();
                    syn.SendQuery109(m_idPendingMember, -1);
                } else {
                    m_nPendingKind = REQUEST_CORPS_CARD;
                }
                syn.QueryMemberRecord(szName);
            }
        } else if (nKind == 2) {
            m_dlgPlayerCard.ShowWindow(SW_HIDE);
        }
        break;
    }
    case WM_LBUTTONDOWN:
        if (AltHeld()) {
            // The base class gets the press only afterwards, so this is the row chosen up to now.
            // The field is shared with OnRemovePost, and the name is empty when no row is chosen.
            m_strMemberName = GetSelectedName();
            PostCmd(kPostCmdChatTarget, kChatTargetData);
        }
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
