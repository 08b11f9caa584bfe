/*
 * Shows the tutor manager's online and contribution rankings, ten list places a page. One number,
 * m_nView, selects both the ranking and the key: Refresh accepts 2 to 4 for the online ranking and
 * 5 to 10 for the contribution one, and works out the key from it. The tab and page handlers
 * change m_nView or m_nPage and then call Refresh, which rebuilds the list from the tutor's
 * records. Each show message starts again at the first page of the online ranking.
 */
#include "ui/relations/DlgOnlineRank.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"
#include "social/Tutor.h"
#include "ui/relations/RelationCardFields.h"

namespace {

// Layout numbers such as the line spacing are kept as game texts. atoi gives 0 for a text that
// does not start with a number.
int TextNumber(DWORD idText) { return std::atoi(GameText(idText)); }

// Pages of n records, ten a page.
int PagesOf(int nCount) { return nCount / CDlgOnlineRank::ROWS + (nCount % CDlgOnlineRank::ROWS != 0 ? 1 : 0); }

}  // namespace

CDlgOnlineRank::CDlgOnlineRank() : CKvDialog(IDD) {}

void CDlgOnlineRank::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstRows.PreSetParam(2, nullptr, nullptr, 0, 1, nullptr);
}

void CDlgOnlineRank::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_TAB_ONLINE, &m_chkOnline}, {IDC_TAB_CONTRIB, &m_chkContrib}, {IDC_LIST, &m_lstRows},
        {IDC_PREV, &m_btnPrev},         {IDC_NEXT, &m_btnNext},           {IDC_PAGE, &m_staPage},
        {IDC_PREV2, &m_btnPrev2},       {IDC_NEXT2, &m_btnNext2},         {IDC_PAGE2, &m_staPage2},
        {IDC_HEAD_RANK, &m_staHeadRank}, {IDC_HEAD_NAME, &m_staHeadName}, {IDC_HEAD_VALUE, &m_staHeadValue},
        {IDC_NO_DATA, &m_staNoData},    {IDC_TITLE, &m_staTitle},         {IDC_CLOSE, &m_btnClose},
        {IDC_HELP, &m_btnHelp},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
}

void CDlgOnlineRank::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_ONLINE, &CDlgOnlineRank::OnOnlineTab);
    PushMsgMap(WM_COMMAND, IDC_TAB_CONTRIB, &CDlgOnlineRank::OnContributionTab);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgOnlineRank::OnNextPage);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgOnlineRank::OnPrevPage);
    PushMsgMap(WM_COMMAND, IDC_PREV2, &CDlgOnlineRank::OnPrevPage);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgOnlineRank::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_chkOnline, &m_chkContrib, &m_lstRows, &m_btnPrev,
                                                          &m_btnNext, &m_btnPrev2, &m_btnNext2, &m_btnClose,
                                                          &m_btnHelp})
        AddCtrl(pCtrl, TRUE);
    for (CKvStatic* pSta : {&m_staPage, &m_staPage2, &m_staHeadRank, &m_staHeadName, &m_staHeadValue, &m_staNoData,
                            &m_staTitle})
        AddTextCtrl(*this, *pSta);
    m_chkContrib.SetTipShow(GameText(161128));
    m_lstRows.SetListLine(3);
    m_lstRows.SetParentCob(this);
    m_staHeadRank.SetWindowTextA(GameText(161131));
    m_staHeadName.SetWindowTextA(GameText(161132));
    m_staHeadValue.SetWindowTextA(GameText(161134));
    m_staTitle.SetWindowTextA(GameText(340032));
    m_lstRows.SetLineInterval(0, TextNumber(161138), TextNumber(161139), 30);
    m_lstRows.SetShowSize(TextNumber(161206), 0);
    return TRUE;
}

LRESULT CDlgOnlineRank::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // View, tab mark and page are reset together before Refresh, so a page number left over from a
    // longer list is not applied to this one.
    if (message == WM_SHOWWINDOW && wParam != 0) {
        m_nView = VIEW_ONLINE;
        SelectTab(0);
        m_nPage = 0;
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Both marks are cleared before one is set, so just one tab ends up checked. An index other than 0
// and 1 changes nothing, which also keeps the array access in range.
void CDlgOnlineRank::SelectTab(int nTab) {
    if (nTab != 0 && nTab != 1) return;
    for (CKvCheck* pTab : m_pTabs) pTab->SetChecked(0);
    m_pTabs[nTab]->SetChecked(1);
}

void CDlgOnlineRank::OnOnlineTab() {
    SelectTab(0);
    m_nView = VIEW_ONLINE;
    m_nPage = 0;
    Refresh();
}

void CDlgOnlineRank::OnContributionTab() {
    SelectTab(1);
    m_nView = VIEW_CONTRIB;
    m_nPage = 0;
    // Refresh follows at once and draws whatever the lists hold at that moment.
    if (ITutor* pTutor = GetTutor()) pTutor->SendTutorAction103();
    Refresh();
}

void CDlgOnlineRank::OnPrevPage() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

void CDlgOnlineRank::OnNextPage() {
    // Pages round up, so 11 records make two. From page 0 the test 1 >= 2 fails and the page moves
    // on; from page 1 the test 2 >= 2 holds and nothing happens. Without records 1 >= 0 stops it
    // as well.
    if (m_nPage + 1 >= PagesOf(RecordCount(m_nKey))) return;
    ++m_nPage;
    Refresh();
}

// Without a tutor manager the count is 0. Refresh relies on this: it leaves at its check for an
// empty list before it uses the tutor pointer.
int CDlgOnlineRank::RecordCount(int nKey) const {
    const ITutor* pTutor = GetTutor();
    if (!pTutor) return 0;
    return IsContribView() ? pTutor->GetRankList2Amount(nKey) : pTutor->GetRankList1Amount(nKey);
}

void CDlgOnlineRank::Refresh() {
    if (!IsWindowVisible()) return;
    // Views come in groups of three, one for each key: view 2 gives 0 % 3 = 0, view 6 gives 4 % 3
    // = 1 and view 10 gives 8 % 3 = 2.
    if (m_nView >= 2 && m_nView <= 10) m_nKey = (m_nView - 2) % 3;
    // When the chosen contribution key has no records, the first key that has some is taken: with
    // key 0 empty and four records under key 1, the view becomes 6. View and key change together,
    // so the next Refresh works out the same key. When all three are empty the view stays and the
    // no-data text appears.
    if (IsContribView() && RecordCount(m_nKey) <= 0)
        for (int k = 0; k < 3; ++k)
            if (RecordCount(k) > 0) {
                m_nView = VIEW_CONTRIB + k;
                m_nKey = k;
                break;
            }
    // Texts are blanked and controls hidden before the early returns below, so these leave no old
    // heading, page text or page button behind.
    for (CKvStatic* pSta : {&m_staPage, &m_staPage2, &m_staNoData}) pSta->SetWindowTextA(nullptr);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnPrev, &m_btnNext, &m_btnPrev2, &m_btnNext2,
                                                          &m_staHeadRank, &m_staHeadName, &m_staHeadValue})
        pCtrl->ShowWindow(SW_HIDE);
    if (m_nView < 2 || m_nView > 10) return;

    m_lstRows.ResetContent();
    const int nCount = RecordCount(m_nKey);
    if (nCount < 1) {
        m_staNoData.SetWindowTextA(GameText(IsContribView() ? 161149 : 161130));
        m_staNoData.ShowWindow(SW_SHOW);
        return;
    }
    m_staNoData.ShowWindow(SW_HIDE);
    for (CKvStatic* pSta : {&m_staHeadRank, &m_staHeadName, &m_staHeadValue}) pSta->ShowWindow(SW_SHOW);

    ITutor* pTutor = GetTutor();
    // Key 1 does not count invited players but its list holds them: a page
    // is its ten places of the list, so that the last counted ones show too.
    const int nEnd = m_nKey == 1 ? ROWS * m_nPage + ROWS : std::min(nCount, ROWS * m_nPage + ROWS);
    for (int i = ROWS * m_nPage; i < nEnd; ++i) {
        const CTutorRankRecord* pRecord =
            IsContribView() ? pTutor->GetRankList2ByIndex(m_nKey, i) : pTutor->GetRankList1ByIndex(m_nKey, i);
        // For key 1 the end is not cut to the count, so a null record is what ends a short page.
        if (!pRecord) break;
        // A skipped player still uses up a place: one at index 3 leaves number 4 out of the shown
        // ranks.
        if (m_nKey == 1 && pRecord->nKind == CRoleListInfo::KIND_INVITE) continue;
        // The value texts are formats of the record's values.
        char szValue[256] = "";
        if (m_nKey == 0)
            FormatGameText(szValue, sizeof szValue, GameText(161143), {static_cast<double>(pRecord->fTime)});
        else if (m_nKey == 1)
            FormatGameText(szValue, sizeof szValue, GameText(161111), {pRecord->nCount});
        else
            FormatGameText(szValue, sizeof szValue, GameText(161112), {static_cast<double>(pRecord->fValue)});
        char szRow[256];
        std::snprintf(szRow, sizeof szRow, "%-3d%-18s%-16s", i + 1, pRecord->strName.c_str(), szValue);
        const int nRow = m_lstRows.AddString(szRow);
        m_lstRows.SetItemColorType(nRow, pRecord->bOnline ? 1 : -1);
    }
    // The page count comes from the counted records. With 11 of them and m_nPage 1 the text is
    // 2/2, Prev is shown and Next stays hidden.
    const int nPages = PagesOf(nCount);
    m_btnPrev.ShowWindow(m_nPage + 1 > 1 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage + 1 < nPages ? SW_SHOW : SW_HIDE);
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, nPages);
    m_staPage.SetWindowTextA(szPage);
}
