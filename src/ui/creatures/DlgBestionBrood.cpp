/*
 * Fills two six-cell grids, one from the hero's brooding store and one from egg package 2, and
 * draws the hints around them. Showing the window reopens the store and refills the egg grid,
 * while RefreshBrood rebuilds the other grid from the store's contents. Both refreshes key the
 * cells by item id, and that key is how a new egg is found and marked. SetNewEgg,
 * UpdateNewEggMarks, OnTimer and DrawCountdown share the new egg's id and its flags; Show drives
 * the marks, the countdown, the button's blinking and the tip.
 */
#include "ui/creatures/DlgBestionBrood.h"

#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/ui/Messages.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace bestion_brood {
// Two rows of three cells; the cells draw the plain small-cell frame.
constexpr int kRows = 2, kColumns = 3, kEggCell = 61, kBroodCell = 64, kSpacing = 2, kCellFrames = 1;
constexpr int kHatchLevel = 20;

RECT Rect(const CJxBaseWindow& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc;
}

// The named effect on every cell whose key is the id, off every other; the
// cells that got it.
int MarkCells(CKvGrid& grid, DWORD idItem, const char* pszEffect) {
    int nMarked = 0;
    for (int i = 0; i < CDlgBestionBrood::CELLS; ++i) {
        // Cells are numbered along the rows: cell 4 is column 4 % 3 = 1, row 4 / 3 = 1.
        const int nColumn = i % kColumns, nRow = i / kColumns;
        // An id of 0 matches no cell, so a call with 0 just takes the effect off the whole grid.
        if (idItem != 0 && grid.IsGridUsed(i) && grid.GetCellKey(i) == idItem) {
            grid.AddFgEffect(nColumn, nRow, pszEffect);
            ++nMarked;
        } else {
            grid.DeleteFgEffect(nColumn, nRow, pszEffect);
        }
    }
    return nMarked;
}

}  // namespace bestion_brood

namespace brood_panel = bestion_brood;

void CDlgBestionBrood::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BROOD_TITLE, m_staBroodTitle);
    DDX_Control(pDX, IDC_BROOD, m_gridBrood);
    DDX_Control(pDX, IDC_HATCH, m_btnHatch);
    DDX_Control(pDX, IDC_EGG_TITLE, m_staEggTitle);
    DDX_Control(pDX, IDC_EGGS, m_gridEggs);
}

void CDlgBestionBrood::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_HATCH, [this] { OnBtnHatch(); });
}

void CDlgBestionBrood::PreSetParam() {
    CKvDialog::PreSetParam();
    // Columns times rows must stay equal to CELLS, because the loops over cell indexes run to
    // CELLS.
    m_gridEggs.PreSetParam(brood_panel::kColumns, brood_panel::kRows, brood_panel::kEggCell);
    m_gridBrood.PreSetParam(brood_panel::kColumns, brood_panel::kRows, brood_panel::kBroodCell);
}

BOOL CDlgBestionBrood::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p :
         std::initializer_list<CJxCtrl*>{&m_staBroodTitle, &m_gridBrood, &m_btnHatch, &m_staEggTitle, &m_gridEggs})
        AddCtrl(p, 1);
    m_gridBrood.SetGridSpace(brood_panel::kSpacing, brood_panel::kSpacing);
    m_gridEggs.SetGridSpace(brood_panel::kSpacing, brood_panel::kSpacing);
    m_gridBrood.SetGridMode(brood_panel::kCellFrames);
    m_gridEggs.SetGridMode(brood_panel::kCellFrames);
    return TRUE;
}

void CDlgBestionBrood::ShowGrids(int nMode) {
    m_nSource = nMode;
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_gridBrood, &m_gridEggs, &m_btnHatch})
        p->ShowWindow(nMode == 0 ? SW_SHOW : SW_HIDE);
}

LRESULT CDlgBestionBrood::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown. The old store contents are cleared before
    // the store is opened again, and the message still goes on to the base class.
    if (message == WM_SHOWWINDOW && wParam) {
        CHero& hero = g_objHero;
        hero.ClearOwnStore();
        hero.OpenOwnStore(hero.GetID(), CHero::kOwnStoreKind);
        RefreshEggs();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionBrood::OnTimer(UINT_PTR id) {
    if (id == NEW_EGG_TIMER) {
        // Setting the id to 0 also sets the dirty flag, so the next UpdateNewEggMarks makes one
        // more pass and removes the effect from both grids. Clearing m_bTimerOn lets a later egg
        // start its own countdown.
        SetNewEgg(0);
        m_bCountdown = FALSE;
        KillTimer(NEW_EGG_TIMER);
        m_bTimerOn = FALSE;
    }
    CKvDialog::OnTimer(id);
}

void CDlgBestionBrood::OnBtnHatch() {
    if (g_objHero.GetLevel() >= brood_panel::kHatchLevel) PostCmd(557, 0);
    else PostCmd(1197, 340003);
}

void CDlgBestionBrood::RefreshBrood() {
    m_gridBrood.RemoveItem(0, 0, TRUE);
    CHero& hero = g_objHero;
    const int n = hero.GetStorage2Amount();
    // Resetting the count here makes the next egg to arrive count as growth in the comparison at
    // the end.
    if (n == 0) {
        m_nBroodShown = 0;
        return;
    }
    for (int i = 0; i < n; ++i) {
        CItem* pItem = hero.GetStore2ItemByIndex(i);
        if (!pItem) continue;
        const int nCell = m_gridBrood.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), 11, TRUE);
        // A negative cell means the egg was not placed, so there is no cell to key or enable.
        if (nCell < 0) continue;
        m_gridBrood.SetCellKey(nCell, pItem->GetID());
        m_gridBrood.SetGridEnable(nCell, TRUE);
        GetBeginnerTaskManager().OnEvent(1011, 0);
    }
    // Command 1246 goes out on growth alone: from 2 eggs to 3 it is posted, from 3 to 2 just the
    // count is stored.
    if (n > m_nBroodShown) PostCmd(1246, 0);
    m_nBroodShown = n;
}

void CDlgBestionBrood::RefreshEggs() {
    m_gridEggs.RemoveItem(0, 0, TRUE);
    CHero& hero = g_objHero;
    const int nCapacity = hero.GetOwnStoreLimit();
    m_gridBrood.SetOpenCount(nCapacity - 1);
    for (int i = 0; i < hero.GetPackageAmount(2); ++i) {
        CItem* pItem = hero.GetPackageItem(i, 2);
        if (!pItem) continue;
        const int nCell = m_gridEggs.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), 11, TRUE);
        if (nCell >= 0) m_gridEggs.SetCellKey(nCell, pItem->GetID());
    }
    // With a capacity of 4, cells 0 to 3 are enabled and 4 and 5 disabled. FindFreeBroodCell and
    // SetGuideEffect pass over disabled cells.
    for (int i = 0; i < CELLS; ++i) m_gridBrood.SetGridEnable(i, i < nCapacity);
    UpdateNewEggMarks();
}

void CDlgBestionBrood::NotifyEggDrag(DWORD idItem) {
    if (g_objHero.FindItem(idItem, true)) GetBeginnerTaskManager().OnEvent(1210, 0);
}

int CDlgBestionBrood::FindFreeBroodCell(int* pRow, int* pColumn, int nStep) {
    if (nStep == 1) {
        if (pRow) *pRow = 1;
        if (pColumn) *pColumn = 1;
        return nStep;
    }
    if (nStep != 0) return nStep - 1;
    // Cell 4 answers row 2, column 2. If no enabled cell is empty, both outputs keep their old
    // values and the result is still 0, so the caller must preset them to notice.
    for (int i = 0; i < CELLS; ++i)
        if (m_gridBrood.GetGridEnable(i) && !m_gridBrood.IsGridUsed(i)) {
            if (pRow) *pRow = i / brood_panel::kColumns + 1;
            if (pColumn) *pColumn = i % brood_panel::kColumns + 1;
            break;
        }
    return nStep;
}

void CDlgBestionBrood::SetGuideEffect(BOOL bOn, int /*nUnused*/, const char* pszEffect, int nCtrlId) {
    if (!pszEffect) return;
    if (nCtrlId == IDC_EGGS) {
        if (bOn && m_gridEggs.IsGridUsed(0)) m_gridEggs.AddFgEffect(0, 0, pszEffect);
        else if (!bOn) m_gridEggs.DeleteFgEffect(0, 0, pszEffect);
        return;
    }
    if (nCtrlId != IDC_BROOD) return;
    // Switching on marks the first enabled empty cell and records it for Show. Switching off
    // sweeps the enabled cells, used or not, since an egg may have filled the marked cell in the
    // meantime.
    for (int i = 0; i < CELLS; ++i) {
        if (!m_gridBrood.GetGridEnable(i)) continue;
        const int nRow = i / brood_panel::kColumns, nColumn = i % brood_panel::kColumns;
        if (bOn) {
            if (m_gridBrood.IsGridUsed(i)) continue;
            m_gridBrood.AddFgEffect(nColumn, nRow, pszEffect);
            m_nGuideRow = nRow;
            m_nGuideColumn = nColumn;
            m_bGuideCell = TRUE;
            return;
        }
        m_nGuideRow = m_nGuideColumn = -1;
        m_bGuideCell = FALSE;
        m_gridBrood.DeleteFgEffect(nColumn, nRow, pszEffect);
    }
}

void CDlgBestionBrood::UpdateNewEggMarks() {
    // While an id is set the pass repeats on each call, which puts the marks back after a refresh
    // has emptied a grid. With id 0 it runs once, for the dirty flag.
    if (m_idNewEgg == 0 && !m_bNewEggDirty) return;
    m_bNewEggDirty = FALSE;
    brood_panel::MarkCells(m_gridEggs, m_idNewEgg, NEW_EGG_EFFECT);
    // The timer starts when the egg is found in the brooding grid, not in the egg grid. m_bTimerOn
    // keeps repeated calls from restarting the five seconds; if SetTimer fails it stays FALSE and
    // the next call tries again.
    if (brood_panel::MarkCells(m_gridBrood, m_idNewEgg, NEW_EGG_EFFECT) > 0 && !m_bTimerOn) {
        m_bCountdown = TRUE;
        m_bTimerOn = SetTimer(NEW_EGG_TIMER, NEW_EGG_MS) != 0;
    }
}

void CDlgBestionBrood::DrawCountdown() {
    if (m_idNewEgg == 0 || !m_bCountdown) return;
    const CItem* pEgg = g_objHero.GetOwnStoreItem(m_idNewEgg);
    const int s = pEgg ? pEgg->GetSecondsLeft() : 0;
    // A missing egg counts as 0 seconds and leaves here, so pEgg is not null below.
    if (s <= 0) return;
    char szText[256] = "";
    // 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds.
    FormatGameText(szText, sizeof szText, GameText(240249), {pEgg->GetName(), s / 3600, s % 3600 / 60, s % 60});
    const RECT rc = brood_panel::Rect(m_gridBrood);
    ShowNormalMsgBox(szText, rc.left, rc.top, 16, 0xFFFFFFFF, 0);
}

void CDlgBestionBrood::ShowHatchTip() {
    char szTip[512] = "";
    SafeStrCopy(szTip, sizeof szTip, GameText(127240));
    const int nVip = static_cast<int>(g_objHero.GetVipInfo().dwLevel);
    char szVip[256] = "";
    // Level 1 adds a fixed text, level 2 and up a text with the level and its table limit, or 0
    // when the table can't be had. Lower levels add nothing.
    if (nVip == 1) {
        SafeStrCopy(szVip, sizeof szVip, GameText(310257));
    } else if (nVip >= 2) {
        IClientDataMgr* pClient = QueryClientDataMgr();
        platform::data::IClientDataTable82* pTable = pClient ? pClient->GetTable82() : nullptr;
        FormatGameText(szVip, sizeof szVip, GameText(310256), {nVip, pTable ? pTable->GetVipLimit(nVip) : 0});
    }
    const size_t nLen = std::strlen(szTip);
    // The second text starts on the first one's terminator and gets just the room left: after 100
    // characters, 412 of the 512 bytes.
    SafeStrCopy(szTip + nLen, static_cast<int>(sizeof szTip - nLen), szVip);
    const RECT rc = brood_panel::Rect(m_btnHatch);
    ShowNormalMsgBox(szTip, rc.left, rc.top, 16, 0xFFFFFF, 0);
}

BOOL CDlgBestionBrood::Show() {
    CKvDialog::Show();
    if (m_btnHatch.IsWindowVisible()) {
        // The frame changes every 200 ms between 0 and 1, so a full blink takes 400 ms.
        if (g_objHero.GetHatchNotice()) m_btnHatch.SetCurFrame(static_cast<int>(timeGetTime() / 200 % 2));
        if (IsCursorInWindow(&m_btnHatch)) ShowHatchTip();
    }
    // The marks come before the countdown because they may set m_bCountdown, which DrawCountdown
    // tests in this same call.
    UpdateNewEggMarks();
    DrawCountdown();
    if (m_bGuideCell) m_gridBrood.ShowCellEffect(m_nGuideColumn, m_nGuideRow);
    return TRUE;
}
