/*
 * Shows one page of the candidates kept by the rebirth window in twenty cells, and turns mouse
 * input on them into picks, drags and tips. Refresh asks the main window for the entries of the
 * current mode and page, then brings the pager, sort buttons and item counts in line. A press
 * stores the creature id and posts a command with the panel number; BeginDrag later reads that
 * stored id. The free functions take card, mode and panel as arguments instead of reading the
 * dialog, so the card strip can share them.
 */
#include "ui/creatures/DlgRebornList.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/RebornBestionItem.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "role/Dummy.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/RebornTips.h"

namespace reborn_list {

constexpr DWORD kCmdPickUp = 18;
constexpr DWORD kCmdDrop = 19;
constexpr DWORD kCmdDropOnFilled = 710;
constexpr DWORD kTipBack = 0x80000000;
constexpr const char* kTipPicture = "AttributeM_BtipBG";

}  // namespace reborn_list

namespace rlist = reborn_list;

// reason, mark, score, ring, head, star, name, level, background, change
const RebornCardIds CDlgRebornList::kCellIds[CELLS] = {
    {5119, 5120, 5009, 5008, 5003, 5005, 5007, 5006, 5004, 5190, 0},
    {5121, 5122, 5010, 5011, 5012, 5013, 5014, 5015, 5016, 5191, 0},
    {5123, 5124, 5017, 5018, 5019, 5020, 5021, 5022, 5023, 5192, 0},
    {5125, 5126, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5193, 0},
    {5127, 5128, 5031, 5032, 5033, 5034, 5035, 5036, 5037, 5194, 0},
    {5129, 5130, 5038, 5039, 5040, 5041, 5042, 5043, 5044, 5195, 0},
    {5131, 5132, 5045, 5046, 5047, 5048, 5049, 5050, 5051, 5196, 0},
    {5133, 5134, 5052, 5053, 5054, 5055, 5056, 5057, 5058, 5197, 0},
    {5135, 5136, 5059, 5060, 5061, 5062, 5063, 5064, 5065, 5198, 0},
    {5137, 5138, 5066, 5067, 5068, 5069, 5070, 5071, 5072, 5199, 0},
    {5139, 5140, 5073, 5074, 5075, 5076, 5077, 5078, 5079, 5200, 0},
    {5141, 5142, 5080, 5081, 5082, 5087, 5088, 5089, 5090, 5201, 0},
    {5143, 5144, 5091, 5092, 5093, 5094, 5095, 5096, 5097, 5202, 0},
    {5145, 5146, 5098, 5099, 5100, 5101, 5102, 5103, 5104, 5203, 0},
    {5147, 5148, 5105, 5106, 5107, 5108, 5109, 5110, 5111, 5204, 0},
    {5149, 5150, 5112, 5113, 5114, 5115, 5116, 5117, 5118, 5205, 0},
    {5151, 5152, 5153, 5154, 5155, 5156, 5157, 5158, 5159, 5206, 0},
    {5160, 5161, 5162, 5163, 5164, 5165, 5166, 5167, 5168, 5207, 0},
    {5169, 5170, 5171, 5172, 5173, 5174, 5175, 5176, 5177, 5208, 0},
    {5178, 5179, 5180, 5181, 5182, 5183, 5184, 5185, 5186, 5209, 0},
};

const RebornCardLook CDlgRebornList::kLook = {80800,        80800,   "AttributeM_JudgeBtn", 0, nullptr, nullptr,
                                              {{0, 2}, {3, 5}}, {{1, 2}, {4, 5}}};

// Pressing the button of the sort mode already in force does nothing, which spares the window a
// rebuild.
void OnRebornSortScore() {
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    if (main.GetSortMode() != 0) main.SetSortMode(0);
}

void OnRebornSortType() {
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    if (main.GetSortMode() != 1) main.SetSortMode(1);
}

// Called for each cell on a button press; the first test drops the cells the cursor is not over.
// With a drag under way the card need not be pickable, since it is only the place of the drop:
// item id 0 posts the command for an empty card, another id the one for a filled card.
void PressRebornCard(CRebornCard& card, int nPanel, DWORD& idPendingDrag) {
    if (!card.IsOver() || !g_pShellDlg) return;
    if (g_pShellDlg->GetDragMgr().IsDragging()) {
        CKvDialog::PostCmd(card.GetItemId() != 0 ? rlist::kCmdDropOnFilled : rlist::kCmdDrop, static_cast<DWORD>(nPanel));
    } else if (card.IsHovered() && card.IsPickable()) {
        // The id is stored before the command is posted, because the command carries only the
        // panel number and BeginDrag reads the id from the member.
        idPendingDrag = card.GetItemId();
        CKvDialog::PostCmd(rlist::kCmdPickUp, static_cast<DWORD>(nPanel));
    }
}

// Id 0 means nothing is pending, as after OnDragCancel. The record is looked up here because the
// command arrives later than the press; a creature gone by then starts no drag.
void BeginRebornDrag(int nPanel, DWORD idPending) {
    if (idPending == 0 || !g_pShellDlg) return;
    CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(idPending);
    if (!pRecord) return;
    g_pShellDlg->GetDragFigure().LoadSimpleRole(pRecord->GetKind());
    g_pShellDlg->GetDragMgr().StartDrag(
        1, DragInfo{nPanel, static_cast<int>(idPending), DRAG_KIND_CREATURE, 0, static_cast<int>(pRecord->GetTypeId()), 0});
}

void CancelRebornPanelDrag() {
    if (!g_pShellDlg) return;
    CDragMgr& drag = g_pShellDlg->GetDragMgr();
    const int nSource = drag.GetSourceId();
    if (drag.IsDragging() && (nSource == CDlgRebornEchelon::DRAG_PANEL || nSource == CDlgRebornList::DRAG_PANEL))
        drag.CancelDrag();
}

// TRUE means the cursor is over this card, even if no tip was built, and lets ShowFlyTip stop
// looking. The comparison needs deputy mode, card flags of 0, a candidate with a preview and a
// main that still has a record.
BOOL ShowRebornCardTip(CRebornCard& card, int nMode, CPetTip& petTip, CTipBox& tip, DWORD idSlotText) {
    if (!card.IsOver()) return FALSE;
    CRebornBestionItem* pTable = GetRebornBestionItem();
    CRebornRecord* pRecord = pTable->GetRecord(card.GetItemId());
    if (pRecord && card.Ring().IsWindowVisible() && card.Ring().IsMouseIntersect()) {
        ShowRebornPetTip(petTip, *pRecord, card.Back(), 0);
        return TRUE;
    }
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    const RebornCandidateInfo* pCandidate = main.FindDeputyCandidate(card.GetItemId());
    const DWORD idMain = main.m_dlgMainSlot.GetMainId();
    if (nMode != 1 || card.GetFlags() != 0 || !pCandidate || !pCandidate->pBestionPreview || !pTable->GetRecord(idMain))
        return TRUE;
    // The main with four empty deputy slots gives the result that the candidate's preview is
    // compared with.
    const DWORD alone[5] = {idMain, 0, 0, 0, 0};
    CRebornRecord before;
    pTable->ComputeResult(alone, &before);
    tip.Clear();
    tip.m_strBgTitle = rlist::kTipPicture;
    BuildRebornCompareTip(&before, pCandidate->pBestionPreview.get(), &tip, FALSE, 14, 4, 1, 0, 0, 0);
    // The tallest section, not the sum, sets the top of the added line: sections 120 and 90 high
    // put it at y 120.
    int nHeight = 0;
    for (int i = 0; i < tip.GetSectionAmount(); ++i) {
        int w = 0, h = 0;
        tip.GetSectionSize(i, w, h);
        nHeight = std::max(nHeight, h);
    }
    char szText[256];
    // Names the slot the creature would fill: with 2 deputies set, the text gets 3.
    FormatGameText(szText, sizeof szText, GameText(idSlotText),
                   {static_cast<int>(main.m_dlgDeputySlot.GetDeputyCount()) + 1});
    tip.AddSection(CMyPos{0, nHeight}, rlist::kTipBack, 0, 0, 1);
    tip.AddText(szText, 0xffffff, 0, 16, FALSE);
    RECT rc{};
    card.Back().GetWindowRect(&rc);
    tip.m_nPosX = rc.right;
    tip.m_nPosY = rc.top;
    tip.Layout(FALSE);
    return TRUE;
}

// Does nothing unless the cursor is on the visible label, so ShowFlyTip can call it for both
// labels with one shared tip box.
void ShowRebornCountTip(CTipBox& tip, CJxBaseWindow& label, DWORD idText, int nCount) {
    if (!label.IsWindowVisible() || !label.IsMouseIntersect()) return;
    RECT rc{};
    label.GetWindowRect(&rc);
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(idText), {nCount});
    tip.Clear();
    tip.AddSection(CMyPos{0, 0}, rlist::kTipBack, 200, 0, 1);
    tip.AddRichText(szText, 0xffffff, 0, 14);
    tip.m_nPosX = rc.left;
    tip.m_nPosY = rc.bottom;
    tip.Layout(FALSE);
}

void CDlgRebornList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CAPTION, m_staCaption);
    DDX_Control(pDX, IDC_BACK, m_btnBack);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_BALLS, m_staBalls);
    DDX_Control(pDX, IDC_CRYSTALS, m_staCrystals);
    DDX_Control(pDX, IDC_CLOVER, m_staClover);
    DDX_Control(pDX, IDC_SORT_SCORE, m_btnSortScore);
    DDX_Control(pDX, IDC_SORT_TYPE, m_btnSortType);
    for (int i = 0; i < CELLS; ++i) m_cell[i].Bind(*this, pDX, kCellIds[i]);
}

void CDlgRebornList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BACK, [] { GetDlgBestionRebornMain().SetMode(CDlgBestionRebornMain::MODE_SLOTS); });
    // The page handlers test the range themselves and do not rely on UpdatePager having disabled
    // the buttons. With 3 pages m_nPage runs from 0 to 2, and Next stops at 2 because 2 + 1 < 3
    // fails.
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] {
        if (m_nPage > 0) --m_nPage, Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        if (m_nPage + 1 < GetPageAmount()) ++m_nPage, Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_SORT_SCORE, [] { OnRebornSortScore(); });
    PushMsgMap(WM_COMMAND, IDC_SORT_TYPE, [] { OnRebornSortType(); });
    for (int i = 0; i < CELLS; ++i) {
        // The index is captured by value, since the handler runs after the loop has ended. A click
        // on the mark feeds the creature only while its card reports the level shortcut for the
        // current mode.
        PushMsgMap(WM_COMMAND, kCellIds[i].nMark, [this, i] {
            if (m_cell[i].IsLevelShortcut(m_nMode)) FeedRebornCreature(m_cell[i].GetItemId());
        });
        PushMsgMap(WM_COMMAND, kCellIds[i].nChange, [this, i] { AskRebornRename(m_cell[i].GetItemId()); });
    }
}

BOOL CDlgRebornList::OnInitDialog() {
    if (g_pShellDlg) g_pShellDlg->GetDragMgr().RegisterSource(DRAG_PANEL, this);
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staCaption, &m_btnBack, &m_btnPrev, &m_btnNext, &m_staPage,
                                                       &m_staBalls, &m_staCrystals, &m_staClover, &m_btnSortScore,
                                                       &m_btnSortType})
        AddCtrl(p, 1);
    for (CRebornCard& cell : m_cell) cell.AddTo(*this);
    return TRUE;
}

LRESULT CDlgRebornList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A wParam of 1 means the window is being shown. The cells are cleared before Refresh sets
    // them from the current candidates, and the message still goes on to the base class.
    if (message == WM_SHOWWINDOW && wParam == 1) {
        // The main window may have been made anew since: it learns the source again.
        if (g_pShellDlg) g_pShellDlg->GetDragMgr().RegisterSource(DRAG_PANEL, this);
        for (CRebornCard& cell : m_cell) cell.Clear(m_nMode, kLook);
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Passes mouse messages to the slot that matches the mode, so a carried creature can be dropped
// there although the message came through this window. The cells react to the press only, not to
// the release.
BOOL CDlgRebornList::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || !IsWindowVisible()) return CKvDialog::PreTranslateMessage(pMsg);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP) {
        if (m_nMode == 0)
            main.m_dlgMainSlot.OnPress();
        else
            main.m_dlgDeputySlot.OnPress();
        if (pMsg->message == WM_LBUTTONDOWN)
            for (CRebornCard& cell : m_cell) PressRebornCard(cell, DRAG_PANEL, m_idPendingDrag);
    } else if (pMsg->message == WM_LBUTTONDBLCLK) {
        if (m_nMode == 0)
            main.m_dlgMainSlot.OnDoubleClick();
        else
            main.m_dlgDeputySlot.OnDoubleClick();
        // The first card that accepts the double click ends the search and swallows the message.
        for (CRebornCard& cell : m_cell)
            if (PickRebornCard(cell, m_nMode, DRAG_PANEL)) return TRUE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Refresh uses m_nPage as it stands, so a caller that wants another page calls SetPage first.
void CDlgRebornList::SetMode(int nMode) {
    m_nMode = nMode;
    Refresh();
}

// An empty list still has one page, as the max holds the dividend at 0. 20 entries give 19 / 20 +
// 1 = 1, and 21 give 20 / 20 + 1 = 2.
int CDlgRebornList::GetPageAmount() const {
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    const int nEntries = m_nMode == 0 ? main.GetMainCandidateAmount() : main.GetDeputyCandidateAmount();
    return std::max(nEntries - 1, 0) / CELLS + 1;
}

void CDlgRebornList::Refresh() {
    m_staCaption.SetWindowTextA("");
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    ChgGuiLogic(m_nMode == 0 ? 0 : 3);
    for (int c = 0; c < CELLS; ++c) {
        // Cell 3 on page 2 shows entry 20 * 2 + 3 = 43. Where there is no candidate, the cell is
        // set to id 0 with the empty flags, which replaces what an earlier page left in it.
        const int i = CELLS * m_nPage + c;
        if (m_nMode == 0) {
            const RebornMainCandidate* p = main.GetMainCandidate(i);
            m_cell[c].Set(0, p ? p->idItem : 0, p ? p->dwFlags : static_cast<DWORD>(CRebornCard::EMPTY_FLAGS), kLook);
        } else {
            const RebornCandidateInfo* p = main.GetDeputyCandidate(i);
            m_cell[c].Set(1, p ? p->idItem : 0, p ? p->dwFlags : static_cast<DWORD>(CRebornCard::EMPTY_FLAGS), kLook);
        }
    }
    UpdateSortButtons();
    UpdatePager();
    UpdateCounts();
}

void CDlgRebornList::UpdateSortButtons() {
    const int nSort = GetDlgBestionRebornMain().GetSortMode();
    if (nSort != 0 && nSort != 1) return;
    m_btnSortScore.SetChecked(nSort == 0);
    m_btnSortType.SetChecked(nSort == 1);
}

// Pages count from 0 inside and from 1 on screen: m_nPage 0 of 3 reads 1/3, with Prev off and Next
// on.
void CDlgRebornList::UpdatePager() {
    const int nPages = GetPageAmount();
    m_btnPrev.EnableWindow(m_nPage != 0);
    m_btnNext.EnableWindow(m_nPage + 1 < nPages);
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d/%d", m_nPage + 1, nPages);
    m_staPage.SetWindowTextA(szText);
}

void CDlgRebornList::UpdateCounts() { ShowRebornCounts(m_staBalls, m_staCrystals, m_nBalls, m_nCrystals); }

// The result tells whether the card accepted the click, not whether the creature got a role: with
// no free deputy slot or no record it is still TRUE.
BOOL PickRebornCard(CRebornCard& card, int nMode, int nPanel) {
    if (!card.IsHovered() || !card.IsPickable()) return FALSE;
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    const DWORD idItem = card.GetItemId();
    if (nMode == 0) {
        main.SelectMain(idItem);
    } else {
        const int nSlot = main.m_dlgDeputySlot.FindFreeSlot();
        if (nSlot != -1 && GetRebornBestionItem()->GetRecord(idItem)) main.TryAddDeputy(nSlot, idItem);
    }
    // The first press of a double click may already have started a drag of this creature, so the
    // drop command is posted to let go of it.
    if (g_pShellDlg && g_pShellDlg->GetDragMgr().IsDragging())
        CKvDialog::PostCmd(rlist::kCmdDropOnFilled, static_cast<DWORD>(nPanel));
    return TRUE;
}

// The counts go back through the references because the list keeps them for the hover tips of the
// two labels.
void ShowRebornCounts(CJxCtrl& balls, CJxCtrl& crystals, int& nBalls, int& nCrystals) {
    CountRebornExpItems(nBalls, nCrystals);
    char szText[128];
    FormatGameText(szText, sizeof szText, GameText(170147), {nBalls});
    balls.SetWindowTextA(szText);
    FormatGameText(szText, sizeof szText, GameText(170147), {nCrystals});
    crystals.SetWindowTextA(szText);
}

// The command arrives after the press, and the window may be hidden by then.
void CDlgRebornList::BeginDrag() {
    if (IsWindowVisible()) BeginRebornDrag(DRAG_PANEL, m_idPendingDrag);
}

void CDlgRebornList::CancelRebornDrag() { CancelRebornPanelDrag(); }

// Hover is brought up to date before the base shows the controls, and the veils come last so that
// they lie over them.
BOOL CDlgRebornList::Show() {
    for (CRebornCard& cell : m_cell) cell.UpdateHover(m_nMode, kLook);
    const BOOL bShown = CKvDialog::Show();
    if (IsWindowVisible())
        for (CRebornCard& cell : m_cell) cell.DrawVeil();
    return bShown;
}

void CDlgRebornList::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    for (CRebornCard& cell : m_cell)
        if (ShowRebornCardTip(cell, m_nMode, m_objPetTip, m_objTip, 170148)) return;
    ShowRebornCountTip(m_objTip, m_staBalls, 170149, m_nBalls);
    ShowRebornCountTip(m_objTip, m_staCrystals, 170150, m_nCrystals);
}
