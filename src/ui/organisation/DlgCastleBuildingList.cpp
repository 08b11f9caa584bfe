/*
 * Pages through the buildings the castle manager collects for the castle's level, five rows at a
 * time. Refresh asks the manager for the list anew, keeps the role ids and fills the rows of page
 * m_nPage; OnNext and OnPrevious change the page and call it again. View turns a row back into an
 * id with the same page arithmetic and posts it. The paging and View rely on the ids of the last
 * Refresh.
 */
#include "ui/organisation/DlgCastleBuildingList.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "social/CastleManager.h"

namespace {

constexpr DWORD kCmdOpenBuilding = 585;

}  // namespace

// The button of each row, in row order. The ids are not consecutive, since 2638 to 2642 belong to
// the level texts, so they cannot be computed from a base as the names and levels are.
const int CDlgCastleBuildingList::s_aView[ROWS] = {2637, 2643, 2644, 2645, 2646};

void CDlgCastleBuildingList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_NAME_HEADER, m_staNameHeader);
    DDX_Control(pDX, IDC_LEVEL_HEADER, m_staLevelHeader);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, IDC_NAME + i, m_staName[i]);
        DDX_Control(pDX, IDC_LEVEL + i, m_staLevel[i]);
        DDX_Control(pDX, s_aView[i], m_btnView[i]);
    }
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

BOOL CDlgCastleBuildingList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle);
    AddCtrl(&m_staNameHeader);
    AddCtrl(&m_staLevelHeader);
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staName[i]);
        AddCtrl(&m_staLevel[i]);
        AddCtrl(&m_btnView[i]);
    }
    // The casts give the braced list a single element type; buttons and a static mixed would not
    // compile.
    for (CJxCtrl* p : {static_cast<CJxCtrl*>(&m_btnPrevious), static_cast<CJxCtrl*>(&m_btnNext),
                       static_cast<CJxCtrl*>(&m_staPage), static_cast<CJxCtrl*>(&m_btnClose)})
        AddCtrl(p);
    m_staNameHeader.SetWindowTextA(GameText(160843));
    m_staLevelHeader.SetWindowTextA(GameText(160844));
    return TRUE;
}

void CDlgCastleBuildingList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgCastleBuildingList::OnNext);
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, &CDlgCastleBuildingList::OnPrevious);
    // The row is captured by value, so each button keeps its own number after the loop ends.
    for (int i = 0; i < ROWS; ++i) PushMsgMap(WM_COMMAND, s_aView[i], [this, i] { View(i); });
}

LRESULT CDlgCastleBuildingList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Both showing and hiding go back to the first page. Only the number changes here; the rows
    // follow at the next Refresh.
    if (message == WM_SHOWWINDOW) m_nPage = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCastleBuildingList::Refresh() {
    // Everything is blanked first, so a short last page or an empty list keeps no rows of the page
    // before.
    for (int i = 0; i < ROWS; ++i) {
        m_staName[i].SetWindowTextA("");
        m_staLevel[i].SetWindowTextA("");
        m_btnView[i].ShowWindow(SW_HIDE);
    }
    m_staPage.SetWindowTextA("");
    m_btnPrevious.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    std::vector<CastleBuildingInfo*> vecBuilding;
    GetCastleManager()->CollectBuildingsForLevel(vecBuilding);
    m_vecBuildingId.clear();
    for (const CastleBuildingInfo* p : vecBuilding) m_vecBuildingId.push_back(p->idRole);
    const int nAmount = BuildingAmount();
    if (nAmount == 0) return;
    char szText[32];
    // With 7 buildings, page 1 fills rows 0 and 1 from entries 5 and 6, reads "2/2" and offers
    // only the previous button.
    for (int i = 0; i < ROWS && m_nPage * ROWS + i < nAmount; ++i) {
        const CastleBuildingInfo* pBuilding = vecBuilding[static_cast<size_t>(m_nPage * ROWS + i)];
        m_staName[i].SetWindowTextA(pBuilding->pszText1);
        std::snprintf(szText, sizeof szText, "%d", pBuilding->GetKeyByte());
        m_staLevel[i].SetWindowTextA(szText);
        m_btnView[i].ShowWindow(SW_SHOW);
    }
    // The page count, not the number of buildings, follows the slash.
    std::snprintf(szText, sizeof szText, "%d/%d", m_nPage + 1, (nAmount + ROWS - 1) / ROWS);
    m_staPage.SetWindowTextA(szText);
    if (m_nPage > 0) m_btnPrevious.ShowWindow(SW_SHOW);
    if ((m_nPage + 1) * ROWS < nAmount) m_btnNext.ShowWindow(SW_SHOW);
}

void CDlgCastleBuildingList::OnNext() {
    // With 7 buildings page 0 may advance, as 5 < 7, but page 1 may not, as 10 >= 7.
    if (m_nPage * ROWS + ROWS >= BuildingAmount()) return;
    ++m_nPage;
    Refresh();
}

void CDlgCastleBuildingList::OnPrevious() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

void CDlgCastleBuildingList::View(int nRow) {
    const int nIndex = m_nPage * ROWS + nRow;
    // A row past the end of a short page has no building.
    if (nIndex >= BuildingAmount()) return;
    PostCmd(kCmdOpenBuilding, m_vecBuildingId[static_cast<size_t>(nIndex)]);
}
