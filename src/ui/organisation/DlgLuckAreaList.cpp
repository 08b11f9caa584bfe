/*
 * Lists the luck areas of one kind in pages of fixed rows. Open picks the kind, Refresh has the
 * manager rebuild the id list and returns to the first page, ShowPage assigns ids to rows and
 * FillRow draws each of them. Rows hold only an id and a kind, and the area is looked up again for
 * every draw and for the apply button, so no area pointer outlives a call. Showing the window also
 * sends two requests through the manager.
 */
#include "ui/organisation/DlgLuckAreaList.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"
#include "ui/organisation/LuckAreaWindows.h"
#include "views/LuckAreaManager.h"

namespace {

constexpr DWORD kListTextBonus = 240333, kListTextDays = 240334, kListTextChallenged = 240335, kListTextPlace = 240338;

}  // namespace

void CDlgLuckAreaList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // Each column's control ids must run on consecutively from its base id, because row i is found
    // at base plus i.
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, IDC_NAME + i, m_staName[i]);
        DDX_Control(pDX, IDC_BONUS + i, m_staBonus[i]);
        DDX_Control(pDX, IDC_THIRD + i, m_staThird[i]);
        DDX_Control(pDX, IDC_CHALLENGED + i, m_staChallenged[i]);
        DDX_Control(pDX, IDC_ENTER + i, m_btnEnter[i]);
        DDX_Control(pDX, IDC_APPLY + i, m_btnApply[i]);
    }
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_SUBTITLE, m_staSubtitle);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
}

BOOL CDlgLuckAreaList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i)
        for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_staName[i]), static_cast<CJxCtrl*>(&m_staBonus[i]),
                           static_cast<CJxCtrl*>(&m_staThird[i]), static_cast<CJxCtrl*>(&m_staChallenged[i]),
                           static_cast<CJxCtrl*>(&m_btnEnter[i]), static_cast<CJxCtrl*>(&m_btnApply[i])})
            AddCtrl(p);
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_staPage), static_cast<CJxCtrl*>(&m_staTitle),
                       static_cast<CJxCtrl*>(&m_staSubtitle), static_cast<CJxCtrl*>(&m_btnPrevious),
                       static_cast<CJxCtrl*>(&m_btnNext), static_cast<CJxCtrl*>(&m_btnHelp),
                       static_cast<CJxCtrl*>(&m_btnClose), static_cast<CJxCtrl*>(&m_btnClose2)})
        AddCtrl(p);
    return TRUE;
}

void CDlgLuckAreaList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, &CDlgLuckAreaList::OnPrevious);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgLuckAreaList::OnNext);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
    for (int i = 0; i < ROWS; ++i) {
        // The lambdas capture the row number by value but read m_aRow at the press, so this one
        // registration stays right while pages change. Rows without an area have both buttons
        // hidden.
        PushMsgMap(WM_COMMAND, IDC_ENTER + i, [this, i] { GetLuckAreaManager()->SendLuckAreaQuery(m_aRow[i].idArea); });
        PushMsgMap(WM_COMMAND, IDC_APPLY + i, [this, i] {
            luckarea::ApplyToUse(GetLuckAreaManager()->FindAreaByKey(m_aRow[i].idArea, m_aRow[i].nKind));
        });
    }
}

void CDlgLuckAreaList::Open(int nKind) {
    // An unknown kind is refused before the window is shown or the current list is changed.
    if (nKind < 0 || nKind >= KINDS) return;
    ShowWindow(SW_SHOW);
    BringWindowToTop();
    m_nKind = nKind;
    ChgGuiLogic(nKind);
    if (nKind == 0) luckarea::QueryUseData();
    // Works only because the window was shown first: Refresh returns at once for a hidden one.
    Refresh();
}

void CDlgLuckAreaList::Refresh() {
    if (!IsWindowVisible()) return;
    GetLuckAreaManager()->BuildAreaList(&m_vecArea, m_nKind);
    // Rounds up to whole pages: ROWS areas give one page and ROWS + 1 give two. An empty list
    // would give zero, so it is raised to one and the page reads "1/1".
    m_nPages = std::max(1, static_cast<int>((m_vecArea.size() + ROWS - 1) / ROWS));
    m_nPage = 0;
    ShowPage();
}

void CDlgLuckAreaList::ShowPage() {
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, m_nPages);
    m_staPage.SetWindowTextA(szPage);
    for (int i = 0; i < ROWS; ++i) {
        // Rows past the end of the list get id 0, for which FillRow should find no area and so
        // blanks the row. With page 1 and row 2 the index is ROWS + 2.
        const size_t nIndex = static_cast<size_t>(m_nPage * ROWS + i);
        m_aRow[i].idArea = nIndex < m_vecArea.size() ? m_vecArea[nIndex] : 0;
        m_aRow[i].nKind = m_nKind;
        FillRow(i);
    }
}

void CDlgLuckAreaList::FillRow(int nRow) {
    CLuckAreaManager* pAreas = GetLuckAreaManager();
    const Row& row = m_aRow[nRow];
    const CLuckArea* pArea = pAreas->FindAreaByKey(row.idArea, row.nKind);
    // Clears everything a former page left in the row. This also covers an area that has gone
    // since the list was built.
    if (!pArea) {
        for (CKvStatic* p : {&m_staName[nRow], &m_staBonus[nRow], &m_staThird[nRow], &m_staChallenged[nRow]})
            p->SetWindowTextA("");
        m_btnEnter[nRow].ShowWindow(SW_HIDE);
        m_btnApply[nRow].ShowWindow(SW_HIDE);
        return;
    }
    char szText[256] = "";
    char szPlace[64] = "";
    FormatGameText(szPlace, sizeof szPlace, GameText(kListTextPlace), {pArea->strMapName.c_str(), pArea->nPosX, pArea->nPosY});
    m_staName[nRow].SetWindowTextA(szPlace);
    FormatGameText(szText, sizeof szText, GameText(kListTextBonus), {pArea->nBonus});
    m_staBonus[nRow].SetWindowTextA(szText);
    // The third column depends on the kind: the owner's name for kind 0, the days held for the
    // others.
    if (row.nKind == 0) {
        m_staThird[nRow].SetWindowTextA(pArea->strOwner.c_str());
    } else {
        FormatGameText(szText, sizeof szText, GameText(kListTextDays), {pArea->nDays});
        m_staThird[nRow].SetWindowTextA(szText);
    }
    const bool bBattle = luckarea::InBattlePhase();
    // The mark is left out during battle, even for an area that is challenged.
    m_staChallenged[nRow].SetWindowTextA(!bBattle && luckarea::IsChallenged(*pArea) ? GameText(kListTextChallenged) : "");
    // Only the two sides may enter, so the hero must hold this area or be challenging it, and the
    // battle must be on.
    const bool bSides = pAreas->GetOccupiedArea() == row.idArea || pAreas->GetChallengedArea() == row.idArea;
    m_btnEnter[nRow].ShowWindow(bBattle && bSides ? SW_SHOW : SW_HIDE);
    // Applying is offered only in the kind 0 list, to a hero with no area applied for yet, on an
    // area that is not the hero's own and allows use.
    const bool bApply = row.nKind == 0 && !luckarea::AppliedArea() && pAreas->GetOccupiedArea() != row.idArea &&
                        luckarea::UseAllowed(*pArea);
    m_btnApply[nRow].ShowWindow(bApply ? SW_SHOW : SW_HIDE);
}

// Wraps around: with three pages, going back from 1/3 leads to 3/3. Paging reuses the ids from the
// last Refresh, while FillRow reads the areas afresh.
void CDlgLuckAreaList::OnPrevious() {
    if (m_nPages <= 1) return;
    m_nPage = m_nPage > 0 ? m_nPage - 1 : m_nPages - 1;
    ShowPage();
}

void CDlgLuckAreaList::OnNext() {
    if (m_nPages <= 1) return;
    m_nPage = m_nPage + 1 < m_nPages ? m_nPage + 1 : 0;
    ShowPage();
}

LRESULT CDlgLuckAreaList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Both requests go out when the window is being shown, not when it is hidden.
    if (message == WM_SHOWWINDOW && wParam) {
        CLuckAreaManager* pAreas = GetLuckAreaManager();
        pAreas->SendLuckAreaAction2();
        pAreas->SendLuckAreaAction();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
