/*
 * Lists the hero's creatures eight to a page and turns mouse presses into posted commands for
 * signing, releasing or re-signing a soul pact. RefreshList rebuilds the sorted list and fills the
 * slots of the current page. PreTranslateMessage walks that same page range and hands each entry
 * to OnEntryPress, which checks the pact state, stores the selection and posts the command. Mode,
 * page, selection and list are shared by all of this, so a change of mode or page shows only after
 * RefreshList, and that call also drops the selection.
 */
#include "ui/creatures/DlgBestionSelect.h"

#include <algorithm>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"

namespace soul_pact_select {

// The sign command is posted with 0, so its receiver has to read the choice through GetSelected.
// Release and resign carry the item id themselves.
constexpr DWORD kCmdSign = 366;
constexpr DWORD kCmdRelease = 403;
constexpr DWORD kCmdResign = 616;
constexpr int kTile = 512;
constexpr const char* kSelectMark = "Bst_GC_Select";

// Counts by the same test RefreshList uses to accept an item: present and of use class 1. Change
// both together, or the page count drifts from the list.
int ListAmount() {
    CHero& hero = g_objHero;
    int n = 0;
    for (int i = 0; i < hero.GetPackageAmount(1); ++i)
        if (const CItem* pItem = hero.GetPackageItem(i, 1); pItem && pItem->GetUseClass() == 1) ++n;
    return n;
}

}  // namespace soul_pact_select

namespace sps = soul_pact_select;

// Index e in these six tables belongs to one entry on screen. The ids do not run in sequence (the
// names go 2488, 2334, 2335, 2491), so an id can't be computed from e and has to be looked up
// here.
const int CDlgBestionSelect::kNameId[ENTRIES] = {2488, 2334, 2335, 2491, 2492, 2493, 2494, 2495};
const int CDlgBestionSelect::kHeadId[ENTRIES] = {2489, 2496, 2497, 2498, 2499, 2500, 2501, 2502};
const int CDlgBestionSelect::kStarId[ENTRIES] = {2504, 2505, 2506, 2507, 2508, 2509, 2510, 2511};
const int CDlgBestionSelect::kSignId[ENTRIES] = {2490, 2512, 2513, 2514, 2515, 2516, 2517, 2518};
const int CDlgBestionSelect::kReleaseId[ENTRIES] = {2503, 2519, 2520, 2521, 2522, 2523, 2524, 2525};
const int CDlgBestionSelect::kResignId[ENTRIES] = {2526, 2527, 2528, 2529, 2530, 2531, 2532, 2533};

void CDlgBestionSelect::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int e = 0; e < ENTRIES; ++e) {
        DDX_Control(pDX, kNameId[e], m_staName[e]);
        DDX_Control(pDX, kHeadId[e], m_imgHead[e]);
        DDX_Control(pDX, kStarId[e], m_staStar[e]);
        DDX_Control(pDX, kSignId[e], m_btnSign[e]);
        DDX_Control(pDX, kReleaseId[e], m_btnRelease[e]);
        DDX_Control(pDX, kResignId[e], m_btnResign[e]);
    }
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_CLOSE2, m_btnClose2);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_ANCHOR, m_staAnchor);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
}

void CDlgBestionSelect::PreSetParam() {
    CKvDialog::PreSetParam();
    // A null name leaves the heads without an animation here; RefreshList sets the picture per
    // item.
    for (CKvImage& head : m_imgHead) head.SetIconStyle(nullptr, 9, -1, nullptr);
}

void CDlgBestionSelect::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgBestionSelect::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgBestionSelect::OnBtnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBestionSelect::OnBtnNext);
}

BOOL CDlgBestionSelect::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int e = 0; e < ENTRIES; ++e)
        for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staName[e], &m_imgHead[e], &m_staStar[e], &m_btnSign[e],
                                                           &m_btnRelease[e], &m_btnResign[e]})
            AddCtrl(p, 1);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_btnOk, &m_btnClose, &m_btnClose2, &m_btnHelp, &m_btnPrev,
                                                       &m_btnNext})
        AddCtrl(p, 1);
    // Starts with every entry hidden, since no list has been built yet.
    ClearList();
    return TRUE;
}

LRESULT CDlgBestionSelect::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_SHOWWINDOW with a zero wParam means the window is being hidden. Mode and page fall back
    // here, so release mode has to be set again for each opening, after the previous hide.
    if (message == WM_SHOWWINDOW && !wParam) {
        m_nMode = MODE_SIGN;
        m_nPage = 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Empties the slots as well as the list and the selection. RefreshList relies on this: it shows
// only what it fills, so a slot it skips stays hidden.
void CDlgBestionSelect::ClearList() {
    for (int e = 0; e < ENTRIES; ++e) {
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staName[e], &m_imgHead[e], &m_staStar[e],
                                                                       &m_btnSign[e], &m_btnRelease[e], &m_btnResign[e]})
            p->ShowWindow(SW_HIDE);
        m_imgHead[e].ClearIcon();
        m_imgHead[e].DeleteFgEffect(nullptr);
    }
    m_vecEntry.clear();
    m_idSelected = 0;
}

// Zero-based index of the last page. 17 creatures give 16 / 8 = 2, so pages 0 to 2; 16 give 15 / 8
// = 1. With none, -1 / 8 truncates to 0, which still names a valid page.
int CDlgBestionSelect::LastPage() const { return (sps::ListAmount() - 1) / ENTRIES; }

void CDlgBestionSelect::RefreshList() {
    // A hidden window keeps its old list, so the window has to be shown before this is called.
    if (!IsWindowVisible()) return;
    ClearList();
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPackageAmount(1); ++i) {
        const CItem* pItem = hero.GetPackageItem(i, 1);
        if (!pItem || pItem->GetUseClass() != 1) continue;
        // Release mode lists only creatures that already have a pact; sign mode lists them all and
        // marks the signed ones through their button.
        if (m_nMode == MODE_RELEASE && !bestion::HasSoulPact(*pItem)) continue;
        m_vecEntry.emplace_back(pItem->GetID(), bestion::StarScore(*pItem));
    }
    // Highest score first. The sort is stable, so equal scores keep their package order and
    // entries don't swap places between refreshes: 900, 1200, 900 becomes 1200, first 900, second
    // 900.
    std::stable_sort(m_vecEntry.begin(), m_vecEntry.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // Page 2 starts at list index 16 and fills slots 0 to 7 from indices 16 to 23, or fewer when
    // the list ends earlier.
    const size_t nFirst = static_cast<size_t>(m_nPage) * ENTRIES;
    for (size_t n = nFirst; n < m_vecEntry.size() && n < nFirst + ENTRIES; ++n) {
        const int e = static_cast<int>(n - nFirst);
        const CItem* pItem = hero.FindItem(m_vecEntry[n].first, 1);
        if (!pItem) continue;
        char szText[64] = "";
        SafeStrCopy(szText, sizeof szText, pItem->GetName());
        m_staName[e].SetWindowTextA(szText);
        // The score serves only for sorting; the control under the head shows the type
        // description.
        SafeStrCopy(szText, sizeof szText, pItem->GetTypeDesc());
        m_staStar[e].SetWindowTextA(szText);
        m_imgHead[e].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 1, 0);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staName[e], &m_imgHead[e], &m_staStar[e]})
            p->ShowWindow(SW_SHOW);
        const BOOL bPact = bestion::HasSoulPact(*pItem), bReleasing = bestion::IsPactReleasing(*pItem);
        // In sign mode the sign button's picture tells whether a pact exists. The release picture
        // and the resign button join it only while that pact is being released; a press on release
        // does nothing in this mode.
        if (m_nMode == MODE_SIGN) {
            m_btnSign[e].SetBackGroundAni(bPact ? "PetAnimasubscriber" : "PetAnimasign");
            if (bPact && bReleasing) {
                m_btnRelease[e].SetBackGroundAni("PetTrerel");
                m_btnRelease[e].ShowWindow(SW_SHOW);
                m_btnResign[e].ShowWindow(SW_SHOW);
            }
            m_btnSign[e].ShowWindow(SW_SHOW);
        } else {
            // In release mode the sign button is only a label, as OnEntryPress ignores it here.
            // The release picture differs once a release is under way.
            m_btnSign[e].SetBackGroundAni("PetAnimasubscriber");
            m_btnRelease[e].SetBackGroundAni(bReleasing ? "PetTrerel" : "PetReli");
            m_btnSign[e].ShowWindow(SW_SHOW);
            m_btnRelease[e].ShowWindow(SW_SHOW);
        }
    }
    m_btnPrev.ShowWindow(m_nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nPage == LastPage() ? SW_HIDE : SW_SHOW);
}

// Clears the effects of all heads before marking one, so at most one entry carries the mark.
void CDlgBestionSelect::HighlightEntry(int nEntry) {
    if (nEntry < 0 || nEntry >= ENTRIES) return;
    for (CKvImage& head : m_imgHead) head.DeleteFgEffect(nullptr);
    if (!m_imgHead[nEntry].TestFgEffect(sps::kSelectMark)) m_imgHead[nEntry].AddFgEffect(sps::kSelectMark);
}

// Handles presses before normal dispatch, then still passes the message to the base class. The
// index arithmetic must match RefreshList, or a press would act on a different creature from the
// one drawn in that slot.
BOOL CDlgBestionSelect::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK) && IsWindowVisible()) {
        const size_t nFirst = static_cast<size_t>(m_nPage) * ENTRIES;
        for (size_t n = nFirst; n < m_vecEntry.size() && n < nFirst + ENTRIES; ++n) {
            const CItem* pItem = g_objHero.FindItem(m_vecEntry[n].first, 1);
            if (!pItem) continue;
            OnEntryPress(static_cast<int>(n - nFirst), *pItem, pMsg->pt, pMsg->message == WM_LBUTTONDBLCLK);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Each branch checks mode and pact state before select(), so a refused press leaves the earlier
// selection alone. The selection is stored before the command is posted, which the sign command
// needs because it carries no id.
void CDlgBestionSelect::OnEntryPress(int e, const CItem& item, POINT pt, BOOL bDouble) {
    auto hovered = [pt](const CJxBaseWindow& w) { return w.IsWindowVisible() && IsPointInWindow(w, pt); };
    const BOOL bPact = bestion::HasSoulPact(item), bReleasing = bestion::IsPactReleasing(item);
    auto select = [&] {
        m_idSelected = item.GetID();
        HighlightEntry(e);
    };
    if (hovered(m_imgHead[e])) {
        // A creature with a standing pact can't be chosen for signing; one whose pact is being
        // released can.
        if (m_nMode == MODE_SIGN && bPact && !bReleasing) return;
        select();
        // A single press on the head only selects; a double click also posts the command of the
        // current mode.
        if (bDouble) PostCmd(m_nMode == MODE_SIGN ? sps::kCmdSign : sps::kCmdRelease, m_nMode == MODE_SIGN ? 0 : m_idSelected);
    } else if (hovered(m_btnSign[e])) {
        if (m_nMode != MODE_SIGN || bPact) return;
        select();
        PostCmd(sps::kCmdSign, 0);
    } else if (hovered(m_btnRelease[e])) {
        if (m_nMode != MODE_RELEASE || bReleasing) return;
        select();
        PostCmd(sps::kCmdRelease, m_idSelected);
    } else if (hovered(m_btnResign[e])) {
        if (m_nMode != MODE_SIGN || !bPact || !bReleasing) return;
        select();
        PostCmd(sps::kCmdResign, m_idSelected);
    }
}

// Does nothing until an entry is selected, and a refresh or page turn clears that selection.
void CDlgBestionSelect::OnBtnOk() {
    if (!m_idSelected) return;
    if (m_nMode == MODE_SIGN)
        PostCmd(sps::kCmdSign, 0);
    else
        PostCmd(sps::kCmdRelease, m_idSelected);
}

void CDlgBestionSelect::OnBtnPrev() {
    if (m_nPage <= 0) return;
    --m_nPage;
    RefreshList();
}

void CDlgBestionSelect::OnBtnNext() {
    if (m_nPage >= LastPage()) return;
    ++m_nPage;
    RefreshList();
}

// Draws the background before the controls so that they lie on top of it. The base call goes to
// CJxDialog::Show, not to CKvDialog::Show.
BOOL CDlgBestionSelect::Show() {
    if (!IsWindowVisible()) return TRUE;
    RECT rc;
    GetWindowRect(&rc);
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszBack = m_nMode == MODE_SIGN ? "PetAnimaSignOpt" : "PetReliChoo";
    // The background is four frames in a two by two grid of 512 pixel tiles: frame 1 lies at (512,
    // 0), frame 2 at (0, 512) and frame 3 at (512, 512) from the window's corner.
    if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, pszBack, 1, 30000) : nullptr)
        for (int f = 0; f < 4; ++f) pAni->Show(f, rc.left + f % 2 * sps::kTile, rc.top + f / 2 * sps::kTile, 0, 0);
    CJxDialog::Show();
    ShowFlyTip();
    return TRUE;
}

// A hidden arrow still has a rectangle, so visibility is tested before the cursor position.
void CDlgBestionSelect::ShowFlyTip() {
    RECT rc;
    if (m_btnPrev.IsWindowVisible() && IsCursorInWindow(&m_btnPrev)) {
        m_btnPrev.GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(127219), rc.left, rc.top, 3, 0xFFFFFF, 0);
    } else if (m_btnNext.IsWindowVisible() && IsCursorInWindow(&m_btnNext)) {
        m_btnNext.GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(127218), rc.left, rc.top, 3, 0xFFFFFF, 0);
    }
}
