/*
 * Drives the skill window: a bar of key buttons, the normal skill page's choice of a cell to
 * upgrade, and the tabs that switch between three skill pages. FindUpgradeTarget scans the page
 * and stores a cell number, which the other target methods use until the next scan, so it has to
 * run before them. The tabs keep the current page in m_nCurPage; SwitchTo sets it together with
 * the tab checks and the pages' visibility, and later queries go by it.
 */
#include "ui/character/DlgSkillTabs.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "ui/character/DlgRoleFrame.h"

namespace {

constexpr DWORD kCmdFKey = 825;
constexpr DWORD kCmdTabsHidden = 191, kDataSkillButton = 829;
constexpr WPARAM kSkillIconReport = 1223;

}  // namespace

// --- side bars ------------------------------------------------------------------------------------

void CDlgFKeyBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The buttons' ids must run on without a gap, since WindowProc finds the key by the same sum.
    for (int k = 0; k < KEYS; ++k) DDX_Control(pDX, IDC_FIRST_KEY + k, m_btnKey[k]);
}

BOOL CDlgFKeyBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnKey) AddCtrl(&btn);
    return TRUE;
}

// The command carries the key counted from 1, so the first button posts 1. The bar hides itself
// after a choice, and the message still goes on to the base class.
LRESULT CDlgFKeyBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const int nId = LOWORD(wParam);
        for (int k = 0; k < KEYS; ++k) {
            if (nId != IDC_FIRST_KEY + k) continue;
            PostCmd(kCmdFKey, static_cast<DWORD>(k + 1));
            ShowWindow(SW_HIDE);
            break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// --- the normal page's tutorial questions ---------------------------------------------------------

LRESULT CDlgSkillTreeNormal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing of the page starts afresh, so a click from an earlier visit does not count.
    if (message == WM_SHOWWINDOW && wParam) m_bTargetUpgradeClicked = FALSE;
    return CDlgSkillTreeBase::WindowProc(message, wParam, lParam);
}

void CDlgSkillTreeNormal::OnUpgradeButton(int nCell) {
    // Compared before the base class handles the click, while the stored target is still the one
    // the player saw.
    if (nCell == m_nUpgradeTarget) m_bTargetUpgradeClicked = TRUE;
    CDlgSkillTreeBase::OnUpgradeButton(nCell);
}

// Takes the first visible cell whose next level can be bought. If there is none, it falls back to
// the last cell whose skill the hero knows and that has a next level, with m_bUpgradeAvailable
// left FALSE to tell the cases apart. With neither, the target is -1.
void CDlgSkillTreeNormal::FindUpgradeTarget() {
    m_nUpgradeTarget = -1;
    m_bUpgradeAvailable = FALSE;
    if (!GetLayout()) return;
    int nKnown = -1;
    for (int i = 0; i < CELLS; ++i) {
        // Cells are numbered row by row, four to a row: cell 6 is asked for as 2 and 1.
        CKvImage* pImage = GetCellImage(i % 4, i / 4);
        SkillTreeEntry entry{};
        if (!pImage || !pImage->IsWindowVisible() || !FindEntryOfWindow(pImage, entry)) continue;
        SkillTreeCell* pCell = CDlgSkillTreeBase::GetCell(entry.usColumn, entry.usRow);
        if (!pCell || !pCell->bCanUpgrade) continue;
        const SkillTreeEntry* pNext = QueryNextLevelEntry(entry);
        if (!pNext) continue;
        if (CanBuyLevel(*pNext)) {
            m_bUpgradeAvailable = TRUE;
            m_nUpgradeTarget = i;
            return;
        }
        // Overwritten on each match, so the last known skill in scan order remains.
        if (g_objHero.GetMagic(pCell->idMagicType)) nKnown = i;
    }
    m_nUpgradeTarget = nKnown;
}

// Gives null for the -1 of an unsuccessful scan, which the methods below test before they touch a
// cell.
SkillTreeCell* CDlgSkillTreeNormal::TargetCell() {
    if (m_nUpgradeTarget < 0 || m_nUpgradeTarget >= CELLS) return nullptr;
    return &m_cell[m_nUpgradeTarget];
}

// Without a target the point is left as the caller set it. An image from 100 to 140 gives 120.
void CDlgSkillTreeNormal::GetUpgradeTargetCenter(POINT& pt) {
    SkillTreeCell* pCell = TargetCell();
    if (!pCell) return;
    RECT rc{};
    pCell->pImage->GetWindowRect(&rc);
    pt.x = rc.left + (rc.right - rc.left) / 2;
    pt.y = rc.top + (rc.bottom - rc.top) / 2;
}

void CDlgSkillTreeNormal::AddUpgradeTargetEffect(const char* pszName) {
    SkillTreeCell* pCell = TargetCell();
    // The test keeps repeated calls from adding the same effect to the upgrade button twice.
    if (pCell && pszName && !pCell->pUpgrade->TestFgEffect(pszName)) pCell->pUpgrade->AddFgEffect(pszName, FALSE, TRUE);
}

// Works on the present target only, so an effect has to be removed before FindUpgradeTarget picks
// another cell.
void CDlgSkillTreeNormal::RemoveUpgradeTargetEffect(const char* pszName) {
    SkillTreeCell* pCell = TargetCell();
    if (pCell && pszName && pCell->pUpgrade->TestFgEffect(pszName)) pCell->pUpgrade->DeleteFgEffect(pszName);
}

// Returns 0 both when the page has no cell for the skill and when it is not learned, so 0 must not
// be used as a control id.
int CDlgSkillTreeNormal::GetLearnedSkillCtrlId(DWORD idMagicType) {
    SkillTreeCell* pCell = FindCellOfMagic(idMagicType);
    if (!pCell || !HasLearned(idMagicType, 1)) return 0;
    return pCell->pImage->GetCtrlID();
}

// --- the tabs ---------------------------------------------------------------------------------------

void CDlgSkillTabs::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NORMAL, m_chkNormal);
    DDX_Control(pDX, IDC_SPIRIT, m_chkSpirit);
    DDX_Control(pDX, IDC_STATE, m_chkState);
}

void CDlgSkillTabs::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NORMAL, [this] { OnTab(PAGE_NORMAL); });
    PushMsgMap(WM_COMMAND, IDC_SPIRIT, [this] { OnTab(PAGE_SPIRIT); });
    PushMsgMap(WM_COMMAND, IDC_STATE, [this] { OnTab(PAGE_STATE); });
}

BOOL CDlgSkillTabs::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_chkNormal);
    AddCtrl(&m_chkSpirit);
    AddCtrl(&m_chkState);
    m_nCurPage = PAGE_NORMAL;
    // The other two pages start hidden to match the current page set above.
    m_dlgTreeSpirit.ShowWindow(SW_HIDE);
    m_dlgTreeState.ShowWindow(SW_HIDE);
    GetDlgRoleFrame().SetTitlePicture("RoleInfo_HumanSTitle");
    return TRUE;
}

// All checks and pages are derived from the one number, so at most one page is up. It does not
// compare with the old page, which lets WindowProc use it to restore the first page on opening.
void CDlgSkillTabs::SwitchTo(int nPage) {
    m_nCurPage = nPage;
    m_chkNormal.SetChecked(nPage == PAGE_NORMAL);
    m_chkSpirit.SetChecked(nPage == PAGE_SPIRIT);
    m_chkState.SetChecked(nPage == PAGE_STATE);
    m_dlgTreeNormal.ShowWindow(nPage == PAGE_NORMAL ? SW_SHOW : SW_HIDE);
    m_dlgTreeSpirit.ShowWindow(nPage == PAGE_SPIRIT ? SW_SHOW : SW_HIDE);
    m_dlgTreeState.ShowWindow(nPage == PAGE_STATE ? SW_SHOW : SW_HIDE);
}

void CDlgSkillTabs::OnTab(int nPage) {
    // A click never leaves every tab up: the shown page's tab goes down again.
    if (nPage == m_nCurPage) {
        // Indexed by page number, so the order must follow the PAGE_ values.
        CKvCheck* pTab[] = {&m_chkNormal, &m_chkSpirit, &m_chkState};
        pTab[nPage]->SetChecked(1);
        return;
    }
    SwitchTo(nPage);
}

LRESULT CDlgSkillTabs::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            // Each opening begins on the normal page, whichever was shown last.
            SwitchTo(PAGE_NORMAL);
        } else {
            PostCmd(kCmdTabsHidden, kDataSkillButton);
            // The pages are windows of their own and are hidden here along with the tabs;
            // m_nCurPage keeps its value.
            m_dlgTreeNormal.ShowWindow(SW_HIDE);
            m_dlgTreeSpirit.ShowWindow(SW_HIDE);
            m_dlgTreeState.ShowWindow(SW_HIDE);
        }
        break;
    case WM_MY_MESSAGE:
        // Keeps the skill id from the last icon report; the message then goes on to the base class
        // like the others.
        if (wParam == kSkillIconReport) m_idHoveredSkill = static_cast<DWORD>(lParam);
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

CDlgSkillTreeBase* CDlgSkillTabs::GetCurrentPageDlg() {
    switch (m_nCurPage) {
    case PAGE_NORMAL: return &m_dlgTreeNormal;
    case PAGE_SPIRIT: return &m_dlgTreeSpirit;
    case PAGE_STATE: return &m_dlgTreeState;
    default: return nullptr;
    }
}

// Only the current page is asked, as the other two are hidden.
BOOL CDlgSkillTabs::IsCursorOverSkill() {
    CDlgSkillTreeBase* pPage = GetCurrentPageDlg();
    return pPage && pPage->GetHoveredCell() != nullptr;
}

// The tabs' own visibility is not enough: the role frame around them must be visible too and stand
// on one of its two skill pages.
BOOL CDlgSkillTabs::IsSkillPageOpen() const {
    const CDlgRoleFrame& frame = GetDlgRoleFrame();
    return IsWindowVisible() && frame.IsWindowVisible() &&
           (frame.GetPage() == CDlgRoleFrame::PAGE_SKILL || frame.GetPage() == CDlgRoleFrame::PAGE_SKILL_TABS);
}
