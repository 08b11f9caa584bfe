/*
 * Shows the corps posts page by page, one row per rank record: title, holders against the maximum,
 * share, and buttons whose tooltips explain how the post is obtained. Showing the window returns
 * to the first page, fills it from the records the corps manager already holds, and then asks for
 * fresh ones if the last request is old enough. FillPosts blanks the rows before FillRow writes
 * them, and FillRow depends on that, since it reveals just the buttons that apply. Paging changes
 * m_nPage and fills again without a new request.
 */
#include "ui/organisation/DlgCorpsTotemPost.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellApp.h"
#include "social/CorpsManager.h"
#include "social/SyndicateManager.h"

// Each line holds the control ids of one row by column. The first row is not in numeric order
// (2517 comes before 2515), so ids are looked up here rather than counted up from a base.
const int CDlgCorpsTotemPost::s_aRowId[ROWS][COLS] = {
    {2513, 2514, 2517, 2515, 2518, 2519}, {2520, 2521, 2522, 2523, 2524, 2525}, {2526, 2527, 2528, 2529, 2530, 2531},
    {2532, 2533, 2534, 2535, 2536, 2537}, {2538, 2539, 2540, 2541, 2542, 2543}, {2544, 2545, 2546, 2547, 2548, 2549},
    {2550, 2551, 2552, 2553, 2554, 2555}, {2556, 2557, 2558, 2559, 2560, 2561}, {2562, 2563, 2564, 2565, 2566, 2567},
    {2568, 2569, 2570, 2571, 2572, 2573}};

namespace {

constexpr DWORD kTotemPostTextHeadTitle = 160563, kTotemPostTextHeadHolders = 160564, kTotemPostTextHeadShare = 160565,
                kTotemPostTextHeadNotes = 160566;
constexpr DWORD kTotemPostTextLower = 160567, kTotemPostTextUpper = 160568, kTotemPostTextPostMinimum = 160570,
                kTotemPostTextGuardMinimum = 160571;
constexpr DWORD kTotemPostTextFull = 160572, kTotemPostTextVacant = 160573, kTotemPostTextPostReach = 160574,
                kTotemPostTextGuardReach = 160575;
constexpr DWORD kTotemPostTextKindBase = 160460, kTotemPostTextKindSilver = 161293, kTotemPostTextTablePost = 230000;
constexpr DWORD kTotemPostCmdWebPage = 508;
constexpr DWORD kTotemPostQueryInterval = 30;  // seconds
// A requirement of -1 is not an amount: it is displayed as a word, and IsPostWithinReach rejects
// it instead of comparing with it.
constexpr int kTotemPostNoMinimum = -1;
constexpr int kTotemPostTopLevel = 10, kTotemPostGuardLevel = 4;
constexpr WORD kTotemPostLeader = 1000, kTotemPostElder = 890, kTotemPostGuard = 850, kTotemPostGroup = 690;
// The contribution kinds of the guardian test in order, with the hero's
// counter each is measured by (GetContribution's index).
constexpr int kTotemPostGuardKinds[5][2] = {{2, 0}, {3, 3}, {4, 1}, {5, 2}, {6, 4}};

CSyndicateManager& TotemPostSyn() { return *g_objHero.GetSynMgr(); }

const char* TotemPostTitle(int nRank) {
    const char* psz = QueryRankName(nRank, TotemPostSyn().GetSynType());
    return psz ? psz : "";
}

// A requirement as the tooltips show it: -1 is the word "overflow".
std::string TotemPostRequirement(int nValue) { return nValue == kTotemPostNoMinimum ? "overflow" : std::to_string(nValue); }

// These ranks get the vacancy tooltip, those of the next function a requirement from the client
// data table. FillRow tests 850, 690 and 890 before either, and a rank matching none of them, such
// as 1000, gets no tooltip button.
bool TotemPostIsSpecial(WORD usRank) { return usRank == 680 || usRank == 840 || usRank == 880 || usRank == 980; }
bool TotemPostIsTablePost(WORD usRank) { return usRank == 650 || (usRank >= 590 && usRank <= 597) || (usRank >= 490 && usRank <= 497); }

// Also shows the button, because ResetRows has hidden it; a row button without a tip thus stays
// out of sight, the guard's minimum button excepted.
void TotemPostSetTip(CKvButton& btn, const char* pszText) {
    btn.SetTipShow(pszText, static_cast<DWORD>(-1), nullptr);
    btn.ShowWindow(SW_SHOW);
}

}  // namespace

void CDlgCorpsTotemPost::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    const int kHeads[4] = {IDC_HEAD_TITLE, IDC_HEAD_HOLDERS, IDC_HEAD_SHARE, IDC_HEAD_NOTES};
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kHeads[i], m_staHead[i]);
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < 3; ++c) DDX_Control(pDX, s_aRowId[r][COL_TITLE + c], m_staRow[r][c]);
        for (int c = 0; c < 3; ++c) DDX_Control(pDX, s_aRowId[r][COL_REACH + c], m_btnRow[r][c]);
    }
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_NOTE_LOWER, m_staNoteLower);
    DDX_Control(pDX, IDC_NOTE_UPPER, m_staNoteUpper);
    DDX_Control(pDX, IDC_MORE, m_btnMore);
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgCorpsTotemPost::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_MORE, &CDlgCorpsTotemPost::OnMore);
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgCorpsTotemPost::OnPageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgCorpsTotemPost::OnPageDown);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsTotemPost::OnClose);
}

BOOL CDlgCorpsTotemPost::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic& sta : m_staHead) AddCtrl(&sta);
    for (auto& row : m_staRow)
        for (CKvStatic& sta : row) AddCtrl(&sta);
    for (auto& row : m_btnRow)
        for (CKvButton& btn : row) AddCtrl(&btn);
    for (CKvStatic* p : {&m_staPage, &m_staNoteLower, &m_staNoteUpper}) AddCtrl(p);
    for (CKvButton* p : {&m_btnMore, &m_btnPageUp, &m_btnPageDown, &m_btnClose}) AddCtrl(p);
    ResetRows();
    return TRUE;
}

LRESULT CDlgCorpsTotemPost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Runs on hiding as well as on showing, so the window reopens on the first page.
        m_nPage = 0;
        if (wParam) {
            SetCaptions();
            FillPosts();
            QueryCorps();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCorpsTotemPost::SetCaptions() {
    char szText[512];
    const DWORD kHeads[4] = {kTotemPostTextHeadTitle, kTotemPostTextHeadHolders, kTotemPostTextHeadShare, kTotemPostTextHeadNotes};
    for (int i = 0; i < 4; ++i) {
        SafeStrCopy(szText, sizeof szText, GameText(kHeads[i]));
        // The holders and share heads break into lines by their escapes.
        if (i == 1 || i == 2) FormatText(szText, 0);
        m_staHead[i].SetWindowTextA(szText);
    }
}

void CDlgCorpsTotemPost::QueryCorps() {
    CSyndicateManager& syn = TotemPostSyn();
    CCorpsManager* pCorps = GetCorpsManager();
    const DWORD dwNow = timeGetTime();
    // Whole seconds are compared, so after 30,999 ms the division still gives 30 and the request
    // is held back; 31,000 ms lets it through. The unsigned difference stays right when
    // timeGetTime wraps to zero.
    if (m_dwLastQuery != 0 && (dwNow - m_dwLastQuery) / 1000 <= kTotemPostQueryInterval) return;
    // Without a syndicate the manager names text 100021: nothing to ask for.
    const char* pszName = syn.GetSynName();
    // A return here leaves m_dwLastQuery alone, so the next show may try at once.
    if (!pCorps || syn.GetSynId() == 0 || !pszName || !pszName[0]) return;
    pCorps->SendCorpsQuery(pszName);
    // 0 stands for "never asked".
    m_dwLastQuery = dwNow ? dwNow : 1;
}

void CDlgCorpsTotemPost::ResetRows() {
    if (!GetSafeHwnd()) return;
    m_staNoteLower.SetWindowTextA("");
    for (int r = 0; r < ROWS; ++r) {
        for (CKvStatic& sta : m_staRow[r]) sta.SetWindowTextA("");
        for (CKvButton& btn : m_btnRow[r]) {
            btn.SetTipShow("", static_cast<DWORD>(-1), nullptr);
            btn.ShowWindow(SW_HIDE);
        }
    }
    m_staPage.SetWindowTextA("");
}

int CDlgCorpsTotemPost::PostCount() const {
    CCorpsManager* pCorps = GetCorpsManager();
    return pCorps ? pCorps->GetOwnRankAmount() : 0;
}

void CDlgCorpsTotemPost::FillPosts() {
    CCorpsManager* pCorps = GetCorpsManager();
    if (!GetSafeHwnd() || !pCorps) return;
    ResetRows();
    CSyndicateManager& syn = TotemPostSyn();
    const char* pszWord = TotemPostTitle(9999);
    const int nLevel = syn.GetSynLevel();
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(kTotemPostTextUpper), {pszWord, nLevel, pszWord});
    m_staNoteUpper.SetWindowTextA(szText);
    if (nLevel != kTotemPostTopLevel) {
        FormatGameText(szText, sizeof szText, GameText(kTotemPostTextLower), {pszWord});
        m_staNoteLower.SetWindowTextA(szText);
    }
    const int nTotal = PostCount();
    // Rounds up: 23 posts give 2 + 1 = 3 pages, 20 give exactly 2. An empty list gives 0, and then
    // the test below leaves the page text blank.
    const int nPages = nTotal / ROWS + (nTotal % ROWS != 0 ? 1 : 0);
    if (nPages >= m_nPage + 1) {
        std::snprintf(szText, sizeof szText, "%d/%d", m_nPage + 1, nPages);
        m_staPage.SetWindowTextA(szText);
    }
    const int nEnd = std::min(nTotal, m_nPage * ROWS + ROWS);
    // On page index 2 of 23 posts this runs from 20 to 22, and i % ROWS maps them to rows 0 to 2.
    // A missing record leaves its row blank.
    for (int i = m_nPage * ROWS; i < nEnd; ++i)
        if (const CCorpsManager::CRankRecord* pRecord = pCorps->GetOwnRank(i))
            FillRow(i % ROWS, pRecord->usRank, pRecord->nCurrent, pRecord->nMaximum);
}

void CDlgCorpsTotemPost::FillRow(int nRow, WORD usRank, int nCurrent, int nMaximum) {
    CSyndicateManager& syn = TotemPostSyn();
    const std::string strTitle = TotemPostTitle(usRank);
    char szText[1024] = "";
    m_staRow[nRow][0].SetWindowTextA(strTitle.c_str());
    // A maximum of 0 is shown as N, so 3 holders read 3/N.
    if (nMaximum == 0)
        std::snprintf(szText, sizeof szText, "%d/N", nCurrent);
    else
        std::snprintf(szText, sizeof szText, "%d/%d", nCurrent, nMaximum);
    m_staRow[nRow][1].SetWindowTextA(szText);
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    CPetTotemManager* pTotem = GetPetTotemManager();
    // Widened before the multiplication so a large product does not overflow a 32-bit int. The
    // division truncates: 250 at totem level 3 gives 750 / 100 = 7. If either manager is absent
    // the share reads 0.
    const long long nShare = pRoleData && pTotem ? static_cast<long long>(pRoleData->QueryInfo14(usRank)) *
                                                       pTotem->GetTotemLevel() / 100
                                                 : 0;
    std::snprintf(szText, sizeof szText, "%lld", nShare);
    m_staRow[nRow][2].SetWindowTextA(szText);

    CKvButton& btnReach = m_btnRow[nRow][0];
    CKvButton& btnVacant = m_btnRow[nRow][1];
    CKvButton& btnMinimum = m_btnRow[nRow][2];
    const WORD usHero = static_cast<WORD>(syn.GetRank());
    int nValue = 0;
    if (usRank == kTotemPostGuard) {
        // Appears even below syndicate level 4, but then keeps the empty tip from ResetRows.
        btnMinimum.ShowWindow(SW_SHOW);
        if (syn.GetSynLevel() < kTotemPostGuardLevel) return;
        std::string r[5];
        // If kind 2 has no minimum, all five are shown as overflow; otherwise each kind from 2 to
        // 6 is judged by itself.
        const bool bOverflow = syn.GetPostValueById(2, 0) == kTotemPostNoMinimum;
        for (int k = 0; k < 5; ++k) r[k] = bOverflow ? "overflow" : TotemPostRequirement(syn.GetPostValueById(2 + k, 0));
        FormatGameText(szText, sizeof szText, GameText(kTotemPostTextGuardMinimum),
                       {strTitle.c_str(), r[0].c_str(), r[1].c_str(), r[2].c_str(), r[3].c_str(), r[4].c_str()});
        TotemPostSetTip(btnMinimum, szText);
        if (IsPostWithinReach(usHero, 2, kTotemPostGuard, &nValue)) {
            char szGuard[256];
            SafeStrCopy(szGuard, sizeof szGuard, TotemPostTitle(kTotemPostGuard));
            // For the guard test nValue is the kind that qualified the hero, not an amount. Kind 3
            // gives text 160460 + 3 = 160463; kind 6 has its text outside that run.
            const char* pszKind = GameText(nValue == 6 ? kTotemPostTextKindSilver : kTotemPostTextKindBase + nValue);
            FormatGameText(szText, sizeof szText, GameText(kTotemPostTextGuardReach),
                           {r[0].c_str(), r[1].c_str(), r[2].c_str(), r[3].c_str(), r[4].c_str(), szGuard, pszKind});
            TotemPostSetTip(btnReach, szText);
        }
        return;
    }
    if (usRank == kTotemPostGroup || usRank == kTotemPostElder) {
        const std::string strMin = TotemPostRequirement(syn.GetPostValue(usRank, 0));
        FormatGameText(szText, sizeof szText, GameText(kTotemPostTextPostMinimum), {strTitle.c_str(), strMin.c_str()});
        TotemPostSetTip(btnMinimum, szText);
        if (IsPostWithinReach(usHero, 1, usRank, &nValue)) {
            const std::string strValue = std::to_string(nValue);
            FormatGameText(szText, sizeof szText, GameText(kTotemPostTextPostReach), {strValue.c_str(), strTitle.c_str()});
            TotemPostSetTip(btnReach, szText);
        }
        return;
    }
    if (TotemPostIsSpecial(usRank)) {
        const int nLimit = GetSpecialRankLimit(usRank);
        // Open places are the difference: 2 holders of 5 leave 3. Otherwise the other text is
        // used, which is given no vacancy figure.
        if (nCurrent < nMaximum)
            FormatGameText(szText, sizeof szText, GameText(kTotemPostTextVacant),
                           {TotemPostTitle(9999), nMaximum, strTitle.c_str(), nMaximum - nCurrent, TotemPostTitle(kTotemPostLeader),
                            nLimit});
        else
            FormatGameText(szText, sizeof szText, GameText(kTotemPostTextFull),
                           {TotemPostTitle(9999), nMaximum, strTitle.c_str(), strTitle.c_str(), nLimit});
        TotemPostSetTip(btnVacant, szText);
        return;
    }
    if (TotemPostIsTablePost(usRank)) {
        IClientDataMgr* pData = QueryClientDataMgr();
        platform::data::IClientDataTable50* pTable = pData ? pData->GetTable50() : nullptr;
        const platform::data::CRankRequirementInfo* pInfo = pTable ? pTable->Find(usRank) : nullptr;
        char szDescription[300] = "";
        char szNumber[64] = "";
        // Without the table or an entry for the rank, the tip still appears, with an empty
        // description and a requirement of 0.
        if (pInfo) SafeStrCopy(szDescription, sizeof szDescription, pInfo->strDescription.c_str());
        std::snprintf(szNumber, sizeof szNumber, "%u", pInfo ? static_cast<unsigned>(pInfo->dwRequirement) : 0u);
        FormatThousands(szNumber);
        FormatGameText(szText, sizeof szText, GameText(kTotemPostTextTablePost), {strTitle.c_str(), szDescription, szNumber});
        TotemPostSetTip(btnMinimum, szText);
    }
}

// Tells whether the hero's contributions beat the minimum of a post above the hero's rank. Test 1
// compares the contribution total with one post's minimum and hands back that minimum; test 2
// looks for a contribution kind that qualifies for guard and hands back the kind. A hero with a
// personal post fails both. pValue may be null and is written only on TRUE, so a caller must not
// rely on it after FALSE.
BOOL CDlgCorpsTotemPost::IsPostWithinReach(WORD usHero, int nTest, WORD usPost, int* pValue) {
    CSyndicateManager& syn = TotemPostSyn();
    if (syn.HasPersonalPost()) return FALSE;
    if (nTest == 1) {
        const int nMin = syn.GetPostValue(usPost, 0);
        // The total must exceed the minimum: with 500 required, 500 fails and 501 passes. The -1
        // check is needed because a total of 0 would already beat -1.
        if (nMin == kTotemPostNoMinimum || usHero >= usPost || syn.GetContributionTotal() <= nMin) return FALSE;
        if (pValue) *pValue = nMin;
        return TRUE;
    }
    if (nTest != 2 || usHero >= kTotemPostGuard) return FALSE;
    for (const auto& kind : kTotemPostGuardKinds) {
        const int nMin = syn.GetPostValueById(static_cast<DWORD>(kind[0]), 0);
        // The first kind in table order that is beaten wins, even if later ones are too. Kinds and
        // counters are numbered differently: kind 4 is compared with counter 1.
        if (nMin == kTotemPostNoMinimum || nMin >= syn.GetContribution(kind[1])) continue;
        if (pValue) *pValue = kind[0];
        return TRUE;
    }
    return FALSE;
}

void CDlgCorpsTotemPost::OnMore() { PostCmd(kTotemPostCmdWebPage, 0); }

void CDlgCorpsTotemPost::OnPageUp() {
    if (m_nPage <= 0) return;
    --m_nPage;
    FillPosts();
}

void CDlgCorpsTotemPost::OnPageDown() {
    const int nTotal = PostCount();
    // Index of the last page, counted from 0: 23 posts give 2, 20 give 2 - 1 = 1, and none gives
    // -1, so an empty list cannot be paged forward.
    const int nLast = nTotal / ROWS - (nTotal % ROWS == 0 ? 1 : 0);
    if (m_nPage >= nLast) return;
    ++m_nPage;
    FillPosts();
}
