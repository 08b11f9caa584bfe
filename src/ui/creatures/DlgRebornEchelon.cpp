/*
 * Shows the rebirth window's candidates five at a time and hands the player's picks and drags back
 * to it. The candidate lists and the sort mode belong to the rebirth window; this dialog keeps the
 * mode, the page and the id of a pending drag. Changing mode, paging and showing the window all
 * end in Rebuild, which reads the lists afresh, so a changed list appears on the cards only after
 * such a call. A drag starts with a press noted in PreTranslateMessage, is begun by BeginDrag and
 * is forgotten in OnDragCancel.
 */
#include "ui/creatures/DlgRebornEchelon.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "creatures/RebornBestionItem.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"

namespace reborn_echelon {
constexpr int kCheckedTab = 1;
}  // namespace reborn_echelon

namespace rech = reborn_echelon;

// These numbers also occur in the deputy slot dialog; control ids need to be unique only within
// their own dialog.
const int CDlgRebornEchelon::kTabIds[TABS] = {4994, 4995, 4996, 4997};

// reason, info mark, score, ring (the info mark), head, star, name, level,
// background, change, title; the badge is the card's mark.
const RebornCardIds CDlgRebornEchelon::kCardIds[CARDS] = {
    {5029, 5051, 5050, 5087, 5023, 5027, 5024, 5026, 5022, 5074, 5028},
    {5030, 5052, 5053, 5088, 5032, 5033, 5034, 5035, 5036, 5075, 5031},
    {5037, 5054, 5055, 5089, 5039, 5040, 5041, 5042, 5043, 5076, 5038},
    {5044, 5056, 5057, 5090, 5046, 5047, 5058, 5059, 5060, 5077, 5045},
    {5061, 5062, 5064, 5091, 5065, 5066, 5067, 5068, 5069, 5078, 5063},
};

// The same look goes to Clear, Set and UpdateHover, so a card keeps one style through all three.
const RebornCardLook CDlgRebornEchelon::kLook = {80901,
                                                 80900,
                                                 "AttributeM_NOJudgePic",
                                                 170218,
                                                 "AttributeM_PetTwoBG",
                                                 "AttributeM_LverlPetOneBG",
                                                 {{2, 4}, {5, 7}},
                                                 {{3, 4}, {6, 4}}};

void CDlgRebornEchelon::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < TABS; ++i) DDX_Control(pDX, kTabIds[i], m_btnTab[i]);
    DDX_Control(pDX, IDC_ALL, m_btnAll);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_SORT_SCORE, m_btnSortScore);
    DDX_Control(pDX, IDC_SORT_TYPE, m_btnSortType);
    DDX_Control(pDX, IDC_BALLS, m_staBalls);
    DDX_Control(pDX, IDC_CRYSTALS, m_staCrystals);
    DDX_Control(pDX, IDC_CLOVER, m_staClover);
    DDX_Control(pDX, IDC_COUNT_FRAME, m_staCountFrame);
    // Each card binds its own controls from its row of ids, so the row order in kCardIds is the
    // card order.
    for (int i = 0; i < CARDS; ++i) m_card[i].Bind(*this, pDX, kCardIds[i]);
}

void CDlgRebornEchelon::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SORT_SCORE, [] { OnRebornSortScore(); });
    PushMsgMap(WM_COMMAND, IDC_SORT_TYPE, [] { OnRebornSortType(); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] {
        // Stops at the first page; the rebuild runs even when the page did not move.
        if (m_nPage > 0) --m_nPage;
        Rebuild();
    });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        // With six candidates there are two pages, so page 0 moves to 1 and stays there.
        if (m_nPage + 1 < GetPageAmount()) ++m_nPage;
        Rebuild();
    });
    PushMsgMap(WM_COMMAND, IDC_ALL, [] { GetDlgBestionRebornMain().SetMode(CDlgBestionRebornMain::MODE_LIST); });
    for (int i = 0; i < TABS; ++i) PushMsgMap(WM_COMMAND, kTabIds[i], [this, i] { SetMode(m_nMode, i); });
    for (int i = 0; i < CARDS; ++i) {
        // The index is captured by value because the handler outlives the loop. The item id is
        // read at click time, so it is that of the creature the card shows then, not the one at
        // registration.
        PushMsgMap(WM_COMMAND, kCardIds[i].nMark, [this, i] {
            if (m_card[i].IsLevelShortcut(m_nMode)) FeedRebornCreature(m_card[i].GetItemId());
        });
        PushMsgMap(WM_COMMAND, kCardIds[i].nChange, [this, i] { AskRebornRename(m_card[i].GetItemId()); });
    }
}

BOOL CDlgRebornEchelon::OnInitDialog() {
    if (g_pShellDlg) g_pShellDlg->GetDragMgr().RegisterSource(DRAG_PANEL, this);
    CKvDialog::OnInitDialog();
    for (CKvButton& tab : m_btnTab) AddCtrl(&tab, 1);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staCountFrame, &m_btnAll, &m_btnPrev, &m_btnNext, &m_staPage,
                                                       &m_btnSortScore, &m_btnSortType, &m_staBalls, &m_staCrystals,
                                                       &m_staClover})
        AddCtrl(p, 1);
    for (CRebornCard& card : m_card) card.AddTo(*this);
    return TRUE;
}

LRESULT CDlgRebornEchelon::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam == 1) {
        // Registers again on each showing, under the source id that the deputy slots compare with
        // when a creature is dropped.
        if (g_pShellDlg) g_pShellDlg->GetDragMgr().RegisterSource(DRAG_PANEL, this);
        // Empties the cards before Rebuild fills them from the current lists.
        for (CRebornCard& card : m_card) card.Clear(m_nMode, kLook);
        Rebuild();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgRebornEchelon::PreTranslateMessage(MSG* pMsg) {
    // A press only notes a possible drag and still travels on to the base dialog, so buttons keep
    // working. A double click that picks a card returns TRUE and ends the message there.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible())
        for (CRebornCard& card : m_card) PressRebornCard(card, DRAG_PANEL, m_idPendingDrag);
    if (pMsg && pMsg->message == WM_LBUTTONDBLCLK && IsWindowVisible()) {
        for (CRebornCard& card : m_card)
            if (PickRebornCard(card, m_nMode, DRAG_PANEL)) return TRUE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgRebornEchelon::SetMode(int nMode, int) {
    m_nMode = nMode;
    // The two modes page through different lists, so an old page number could lie past the end of
    // the new one.
    m_nPage = 0;
    Rebuild();
}

int CDlgRebornEchelon::GetPageAmount() const {
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    const int nEntries = m_nMode == 0 ? main.GetMainCandidateAmount() : main.GetDeputyCandidateAmount();
    // Rounds up and never falls below one page: 0 and 5 entries give 1, 6 entries give 2. An empty
    // list therefore reads "1/1".
    return std::max(nEntries - 1, 0) / CARDS + 1;
}

void CDlgRebornEchelon::Rebuild() {
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    ChgGuiLogic(m_nMode == 0 ? 2 : 5);
    // The main candidates come sorted by the rebirth window's sort mode.
    for (int c = 0; c < CARDS; ++c) {
        // Card 3 on page 2 shows entry 13, both counted from zero.
        const int i = CARDS * m_nPage + c;
        // These defaults stand when the list has no entry at that index, so leftover cards on the
        // last page are set as empty.
        DWORD idItem = 0, dwFlags = CRebornCard::EMPTY_FLAGS;
        if (m_nMode == 0) {
            if (const RebornMainCandidate* p = main.GetMainCandidate(i)) idItem = p->idItem, dwFlags = p->dwFlags;
        } else if (const RebornCandidateInfo* p = main.GetDeputyCandidate(i)) {
            idItem = p->idItem, dwFlags = p->dwFlags;
        }
        m_card[c].Set(m_nMode, idItem, dwFlags, kLook);
    }
    UpdateTabs();
    const int nSort = main.GetSortMode();
    // Another sort mode leaves both buttons as they were.
    if (nSort == 0 || nSort == 1) {
        m_btnSortScore.SetChecked(nSort == 0);
        m_btnSortType.SetChecked(nSort == 1);
    }
    UpdatePager();
    // ShowFlyTip uses the same two count members for its tips.
    ShowRebornCounts(m_staBalls, m_staCrystals, m_nBalls, m_nCrystals);
}

void CDlgRebornEchelon::UpdateTabs() {
    for (int i = 0; i < TABS; ++i) {
        // The tabs belong to the main candidates and are hidden while deputies are listed.
        m_btnTab[i].ShowWindow(m_nMode == 1 ? SW_HIDE : SW_SHOW);
        if (m_nMode != 1) m_btnTab[i].SetChecked(i == rech::kCheckedTab);
    }
}

void CDlgRebornEchelon::UpdatePager() {
    const int nPages = GetPageAmount();
    m_btnPrev.ShowWindow(SW_SHOW);
    m_btnNext.ShowWindow(SW_SHOW);
    // At either end the button stays visible but disabled. Page 0 of 3 reads "1/3" with only the
    // next button enabled.
    m_btnPrev.EnableWindow(m_nPage > 0);
    m_btnNext.EnableWindow(m_nPage + 1 < nPages);
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d/%d", m_nPage + 1, nPages);
    m_staPage.SetWindowTextA(szText);
}

// Searches the cards of the current page only, so a creature on another page gives FALSE. A card
// that shows the creature but is not pickable is passed over too.
BOOL CDlgRebornEchelon::SelectCard(DWORD idItem) {
    for (const CRebornCard& card : m_card) {
        if (card.GetItemId() != idItem || !card.IsPickable()) continue;
        GetDlgBestionRebornMain().SelectMain(idItem);
        return TRUE;
    }
    return FALSE;
}

void CDlgRebornEchelon::BeginDrag() {
    if (IsWindowVisible()) BeginRebornDrag(DRAG_PANEL, m_idPendingDrag);
}

void CDlgRebornEchelon::CancelRebornDrag() { CancelRebornPanelDrag(); }

BOOL CDlgRebornEchelon::Show() {
    // Hover state is updated before the dialog draws, so it counts in the same pass; the veils
    // follow the drawing to lie over the cards.
    for (CRebornCard& card : m_card) card.UpdateHover(m_nMode, kLook);
    const BOOL bShown = CKvDialog::Show();
    if (IsWindowVisible())
        for (CRebornCard& card : m_card) card.DrawVeil();
    return bShown;
}

void CDlgRebornEchelon::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    // The first card that shows a tip ends the search, so the count tips appear only when no card
    // has one.
    for (CRebornCard& card : m_card)
        if (ShowRebornCardTip(card, m_nMode, m_objPetTip, m_objTip, 170168)) return;
    ShowRebornCountTip(m_objTip, m_staBalls, 170149, m_nBalls);
    ShowRebornCountTip(m_objTip, m_staCrystals, 170150, m_nCrystals);
}
