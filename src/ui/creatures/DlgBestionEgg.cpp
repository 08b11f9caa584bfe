/*
 * Drives two egg windows over one shared base: the base holds the mode, page, row and index of the
 * selection, and the derived classes supply the eggs through GetEggCount and EggAt. Showing the
 * window starts list mode on page 0; ShowMode hides the controls of the other modes and fills the
 * one asked for. Row clicks arrive in WindowProc as commands, move the selection through SelectRow
 * and leave again through PostCmd. The selection must stand before a detail or skills page is
 * shown, because those pages read m_nEggIndex and the talent grid also checks m_idEgg.
 */
#include "ui/creatures/DlgBestionEgg.h"

#include <cstdio>
#include <initializer_list>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "items/Item.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgTalentCooldown.h"
#include "views/HeroDepot.h"

namespace bestion_egg {

constexpr DWORD kCmdPickUp = 18;
constexpr DWORD kCmdDrop = 19;
constexpr DWORD kCmdTotemEgg = 751;
constexpr DWORD kCmdPlainEgg = 752;
constexpr DWORD kCmdCloseDepot = 753;
constexpr DWORD kCmdCloseTimer = 754;
constexpr DWORD kCloseDelay = 2000;
constexpr DWORD kCmdShowText = 1197;
constexpr BYTE kNoTalent = 255;
// The pages sit under the tab row.
constexpr int kPageLeft = 4;
constexpr int kPageTop = 54;

constexpr DWORD kTextTitle = 140000;
constexpr DWORD kTextTitleFont = 50000;
constexpr int kTitleSize = 18;
constexpr DWORD kTitleColour = 0xFFFFFF;
constexpr DWORD kTitleShadow = 0xFF000000;

}  // namespace bestion_egg

namespace begg = bestion_egg;

// pRows points at the derived window's own row array, which is not constructed yet while this
// constructor runs. The pointer may be stored here but the rows must not be touched before
// OnInitDialog.
CDlgBestionEggPages::CDlgBestionEggPages(const Layout& layout, CDlgBestionTagStrip* pRows)
    : CKvDialog(layout.nTemplate), m_nEggSource(layout.nSource), m_layout(layout), m_nRows(layout.nRows),
      m_pRow(pRows) {}

BOOL CDlgBestionEggPages::IsDetailAvailable(const CItem& egg) {
    return egg.GetTypeID() % 10 != 0 || bestion::Rebirths(egg) > 0;
}

void CDlgBestionEggPages::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB_LIST, m_chkList);
    DDX_Control(pDX, IDC_TAB_DETAIL, m_chkDetail);
    DDX_Control(pDX, IDC_TAB_SKILLS, m_chkSkills);
    DDX_Control(pDX, IDC_TALENTS, m_gridTalent);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    // The page label has a different control id in the two windows, so it comes from the layout
    // and not from the shared enum.
    DDX_Control(pDX, m_layout.idPageText, m_staPage);
    DDX_Control(pDX, IDC_BACKGROUND, m_imgBackground);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionEggPages::PreSetParam() {
    CKvDialog::PreSetParam();
    m_gridTalent.PreSetParam(talent_strip::POSITIONS, 1, m_layout.nTalentOption);
    m_imgBackground.SetIconStyle("PetMainBG2", 2, -1, nullptr);
}

void CDlgBestionEggPages::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_LIST, &CDlgBestionEggPages::OnBtnList);
    PushMsgMap(WM_COMMAND, IDC_TAB_DETAIL, &CDlgBestionEggPages::OnBtnDetail);
    PushMsgMap(WM_COMMAND, IDC_TAB_SKILLS, &CDlgBestionEggPages::OnBtnSkill);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgBestionEggPages::OnBtnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBestionEggPages::OnBtnNext);
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgBestionEggPages::OnBtnPageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgBestionEggPages::OnBtnPageDown);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBestionEggPages::OnBtnClose);
}

BOOL CDlgBestionEggPages::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The background lies under everything else: it is added first.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgBackground, &m_chkList, &m_chkDetail, &m_chkSkills,
                                                       &m_gridTalent, &m_btnPrev, &m_btnNext, &m_btnPageUp,
                                                       &m_btnPageDown, &m_staPage, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    // The index given here is the number a row reports back with its commands, so it must equal
    // the row's place in m_pRow. Rows stay hidden until ShowMode has placed them.
    for (int r = 0; r < m_nRows; ++r) {
        m_pRow[r].SetIndex(r);
        m_pRow[r].SetSource(m_nEggSource);
        m_pRow[r].ShowWindow(SW_HIDE);
    }
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_dlgSkill, &m_dlgDetail, &m_dlgBrief})
        p->ShowWindow(SW_HIDE);
    m_staPage.SetWindowTextA("");
    return TRUE;
}

// Showing resets the window to the first page of the list: ShowMode refreshes the page last used,
// then RefreshPage(0) moves to the start. Row messages carry the command in wParam and the row
// number in lParam. Messages handled here still go on to the base class.
LRESULT CDlgBestionEggPages::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            ShowMode(MODE_LIST);
            RefreshPage(0);
        } else {
            // Clearing the flag makes the next opening read the row place text again.
            m_bRowsPlaced = FALSE;
            OnHidden();
        }
    } else if (message == WM_MY_MESSAGE) {
        OnRowCommand(static_cast<DWORD>(wParam), static_cast<int>(lParam));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The text gives left, top, width and row height, and the rows are stacked without gaps. With "10
// 60 200 40", row 2 lands at y = 60 + 2 * 40 = 140.
void CDlgBestionEggPages::PlaceRows() {
    int x = 0, y = 0, nWidth = 0, nHeight = 0;
    const char* pszPlace = GameText(m_layout.idRowPlace);
    if (std::sscanf(pszPlace, "%d %d %d %d", &x, &y, &nWidth, &nHeight) != 4) {
        LogMsgLimited("egg rows", static_cast<long>(m_layout.idRowPlace), "egg window %d: no row place in text %u",
                      m_layout.nTemplate, m_layout.idRowPlace);
    } else {
        for (int r = 0; r < m_nRows; ++r) m_pRow[r].MoveWindow(x, y + r * nHeight, nWidth, nHeight);
    }
    // The flag is set after a bad text too, so switching back to the list does not parse and log
    // it again until the window has been hidden.
    m_bRowsPlaced = TRUE;
}

void CDlgBestionEggPages::PlacePage(CJxBaseWindow& page) { page.SetWindowPos(begg::kPageLeft, begg::kPageTop); }

// Hides what belongs to the three modes first and then shows the parts of the new one, so no
// caller has to know which mode was active. It is also called with the current mode to redraw a
// page after the selected egg has changed. An unknown mode leaves the window as it is.
void CDlgBestionEggPages::ShowMode(int nMode) {
    if (nMode < MODE_LIST || nMode > MODE_SKILLS) return;
    m_nEggMode = nMode;
    for (int r = 0; r < m_nRows; ++r) m_pRow[r].ShowWindow(SW_HIDE);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staPage, &m_btnPageUp, &m_btnPageDown,
                                                                   &m_dlgDetail, &m_dlgBrief, &m_dlgSkill, &m_btnPrev,
                                                                   &m_btnNext, &m_gridTalent, &m_imgBackground})
        p->ShowWindow(SW_HIDE);
    ShowListExtras(FALSE);
    m_chkList.SetCheck(nMode == MODE_LIST);
    m_chkDetail.SetCheck(nMode == MODE_DETAIL);
    m_chkSkills.SetCheck(nMode == MODE_SKILLS);
    if (nMode == MODE_LIST) {
        if (!m_bRowsPlaced) PlaceRows();
        for (int r = 0; r < m_nRows; ++r) m_pRow[r].ShowWindow(SW_SHOW);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staPage, &m_btnPageUp, &m_btnPageDown})
            p->ShowWindow(SW_SHOW);
        ShowListExtras(TRUE);
        // -1 keeps the page, so coming back from a detail page shows the list where the selected
        // egg stands.
        RefreshPage(-1);
        return;
    }
    m_imgBackground.ShowWindow(SW_SHOW);
    if (nMode == MODE_DETAIL) {
        const CItem* pEgg = GetEgg(m_nEggIndex);
        if (pEgg && IsDetailAvailable(*pEgg)) {
            PlacePage(m_dlgDetail);
            m_dlgDetail.ShowWindow(SW_SHOW);
            // Despite its name, m_idBestion receives the egg's index in the window's list, not an
            // item id. It is set before Refresh, which gets the list's source number.
            m_dlgDetail.m_idBestion = static_cast<DWORD>(m_nEggIndex);
            m_dlgDetail.Refresh(m_nEggSource);
        } else {
            PlacePage(m_dlgBrief);
            m_dlgBrief.ShowWindow(SW_SHOW);
            m_dlgBrief.m_idBestion = static_cast<DWORD>(m_nEggIndex);
            m_dlgBrief.Refresh(m_nEggSource);
        }
    } else {
        m_dlgSkill.ShowWindow(SW_SHOW);
        m_dlgSkill.SetBestion(m_nEggIndex, m_nEggSource);
    }
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_gridTalent, &m_btnPrev, &m_btnNext})
        p->ShowWindow(SW_SHOW);
    FillTalents();
}

// Fills the rows for one page and repairs the selection. Pages count from 0: nine eggs at four a
// page give (9 - 1) / 4 = 2 as the last page. An empty list gives -1 / 4, which C++ rounds to 0,
// so page 0 remains valid. A layout with a fixed last page ignores the egg count.
void CDlgBestionEggPages::RefreshPage(int nPage) {
    const int nCount = GetEggCount();
    m_nEggMaxPage = m_layout.nFixedMaxPage >= 0 ? m_layout.nFixedMaxPage : (nCount - 1) / m_nRows;
    if (nPage >= 0) m_nEggPage = nPage;
    // A page the eggs no longer reach shows the last one.
    if (m_nEggPage > m_nEggMaxPage) m_nEggPage = m_nEggMaxPage;
    if (m_nEggPage < 0) m_nEggPage = 0;
    const CItem* pSelected = GetEgg(m_nEggIndex);
    m_idEgg = pSelected ? pSelected->GetID() : 0;
    const int nFirst = m_nEggPage * m_nRows;
    // GetEgg returns null past the end of the list, so the rows after the last egg are handed null
    // and do not keep an egg from the page before.
    for (int r = 0; r < m_nRows; ++r) m_pRow[r].SetBestion(GetEgg(nFirst + r));
    // The row number is kept across a page change when the new page has an egg there; otherwise
    // the selection falls back to the first row.
    if (!GetEgg(nFirst + m_nEggRow)) {
        m_nEggRow = 0;
        m_nEggIndex = nFirst;
    }
    SelectRow(m_nEggRow);
}

// Keeps row and index in step: with four rows a page, row 1 of page 2 is index 2 * 4 + 1 = 9.
// Other code that moves the selection has to hold to the same formula.
void CDlgBestionEggPages::SelectRow(int nRow) {
    if (nRow < 0 || nRow >= m_nRows) return;
    const int nIndex = m_nEggPage * m_nRows + nRow;
    if (const CItem* pEgg = GetEgg(nIndex)) m_idEgg = pEgg->GetID();
    for (int r = 0; r < m_nRows; ++r) m_pRow[r].SetSelected(r == nRow);
    m_nEggRow = nRow;
    m_nEggIndex = nIndex;
}

// Both windows post the same pick-up and drop commands; the window id sent as data tells them
// apart.
void CDlgBestionEggPages::PostWindowCommand(DWORD dwCmd) { PostCmd(dwCmd, m_layout.dwWindowId); }

void CDlgBestionEggPages::OnRowCommand(DWORD dwCmd, int nRow) {
    // Only the window's own rows report.
    if (nRow < 0 || nRow >= m_nRows) return;
    switch (dwCmd) {
    case ROW_PICK_UP:
        // The command carries the window id and not the egg, so the clicked row has to become the
        // selection before it is posted.
        SelectRow(nRow);
        PostWindowCommand(begg::kCmdPickUp);
        break;
    case ROW_DROP:
        SelectRow(nRow);
        PostWindowCommand(begg::kCmdDrop);
        break;
    case ROW_SELECT: SelectRow(nRow); break;
    case ROW_TRADE:
        // A trade acts on the clicked row's egg directly and leaves the selection where it was. An
        // empty row does nothing.
        if (const CItem* pEgg = GetEgg(m_nEggPage * m_nRows + nRow)) OnTradeRow(*pEgg);
        break;
    case ROW_DETAIL:
        // The detail page is built from m_nEggIndex, so the row is selected before the mode
        // changes.
        SelectRow(nRow);
        OnBtnDetail();
        break;
    default: break;
    }
}

// Rebuilds the talent grid for the selected egg. m_nTalents counts the open places as well as the
// real talents: for A, 0, 255, B, with A and B real, the grid gets A, B, 255 and then blanks, and
// the count is 3.
void CDlgBestionEggPages::FillTalents() {
    m_gridTalent.RemoveItem(0, 0, TRUE);
    m_nTalents = 0;
    const CItem* pEgg = m_idEgg != 0 ? GetEgg(m_nEggIndex) : nullptr;
    // The index may point at another egg once the list has changed. Comparing the id as well
    // leaves the grid empty in that case and avoids showing a different egg's talents.
    if (!pEgg || pEgg->GetID() != m_idEgg) {
        m_gridTalent.SetUserData(0);
        return;
    }
    BYTE aucTalent[talent_strip::POSITIONS];
    talent_strip::GetTalents(*pEgg, aucTalent);
    // Real talents first, then the open places (255); 0 is no place at all.
    for (bool bOpenPlaces : {false, true})
        for (BYTE ucTalent : aucTalent)
            if (bOpenPlaces ? ucTalent == begg::kNoTalent : talent_strip::IsTalent(ucTalent)) {
                m_gridTalent.AddItem(0, 0, ucTalent, ucTalent, talent_strip::KIND_TALENT, TRUE);
                ++m_nTalents;
            }
    m_gridTalent.SetUserData(m_nTalents);
    // Blank cells fill the strip up to its full number of positions.
    for (int i = m_nTalents; i < talent_strip::POSITIONS; ++i)
        m_gridTalent.AddItem(0, 0, 0, 0, talent_strip::KIND_TALENT, TRUE);
}

// Moves to the neighbouring egg on the detail and skills pages, stopping at both ends without
// wrapping. Page and row follow the index, so with four rows a step from 7 to 8 gives page 2, row
// 0, and the list later opens on that page.
void CDlgBestionEggPages::StepEgg(int nStep) {
    if (m_nEggMode == MODE_LIST) return;
    const int nIndex = m_nEggIndex + nStep;
    if (nIndex < 0 || nIndex >= GetEggCount()) return;
    m_nEggIndex = nIndex;
    m_nEggPage = nIndex / m_nRows;
    m_nEggRow = nIndex % m_nRows;
    const CItem* pEgg = GetEgg(nIndex);
    m_idEgg = pEgg ? pEgg->GetID() : 0;
    ShowMode(m_nEggMode);
}

void CDlgBestionEggPages::OnBtnPageUp() {
    if (m_nEggMode != MODE_LIST || m_nEggPage <= 0) return;
    RefreshPage(m_nEggPage - 1);
}

// m_nEggMaxPage is the value from the last RefreshPage, which also limits the new page again if
// eggs have gone since.
void CDlgBestionEggPages::OnBtnPageDown() {
    if (m_nEggMode != MODE_LIST || m_nEggPage >= m_nEggMaxPage) return;
    RefreshPage(m_nEggPage + 1);
}

void CDlgBestionEggPages::OnBtnClose() {
    PostCmd(begg::kCmdCloseDepot, 0);
    PostCmd(begg::kCmdCloseTimer, begg::kCloseDelay);
    ShowWindow(SW_HIDE);
}

// The page label is written here at each draw, so RefreshPage need not touch it. Pages count from
// 0 inside and from 1 on screen: page 0 with last page 2 reads "1/3".
BOOL CDlgBestionEggPages::Show() {
    if (!IsWindowVisible()) return TRUE;
    if (m_nEggMode == MODE_LIST) {
        if (m_staPage.IsWindowVisible()) {
            char szPage[32] = "";
            std::snprintf(szPage, sizeof szPage, "%d/%d", m_nEggPage + 1, m_nEggMaxPage + 1);
            m_staPage.SetWindowTextA(szPage);
        }
        for (int r = 0; r < m_nRows; ++r)
            if (m_pRow[r].IsWindowVisible()) m_pRow[r].ShowTips();
    }
    return CKvDialog::Show();
}

// --- the egg bag -------------------------------------------------------------

namespace {

// The values are matched to the Layout fields by position, and most are plain integers, so a
// changed field order would still compile. The final -1 lets the page count follow the number of
// eggs.
const CDlgBestionEggPages::Layout kEggListLayout{CDlgBestionEggList::IDD, CDlgBestionEggList::ROWS,
                                                 CDlgBestionEggList::SOURCE, CDlgBestionEggList::WINDOW_ID, 300026,
                                                 CDlgBestionEggList::IDC_PAGE, 252, -1};
// The last page is fixed at 1, so this window has two pages of five rows, ten places in all,
// however many eggs it holds.
const CDlgBestionEggPages::Layout kEggDetailLayout{CDlgBestionEggDetail::IDD, CDlgBestionEggDetail::ROWS,
                                                   CDlgBestionEggDetail::SOURCE, CDlgBestionEggDetail::WINDOW_ID,
                                                   127969, CDlgBestionEggDetail::IDC_PAGE, 255,
                                                   CDlgBestionEggDetail::MAX_PAGE};

}  // namespace

CDlgBestionEggList::CDlgBestionEggList() : CDlgBestionEggPages(kEggListLayout, m_dlgRow) {}

int CDlgBestionEggList::GetEggCount() const { return GetHeroDepot()->GetPackageBAmount(); }

// The index is passed on unchecked here; callers go through GetEgg, which tests the range first.
CItem* CDlgBestionEggList::EggAt(int nIndex) const { return GetHeroDepot()->GetPackageBItem(nIndex); }

void CDlgBestionEggList::DoDataExchange(CDataExchange* pDX) {
    CDlgBestionEggPages::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EGGS, m_gridEggs);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

void CDlgBestionEggList::PreSetParam() {
    CDlgBestionEggPages::PreSetParam();
    m_gridEggs.PreSetParam(3, 2, 253);
}

BOOL CDlgBestionEggList::OnInitDialog() {
    CDlgBestionEggPages::OnInitDialog();
    AddCtrl(&m_gridEggs, 1);
    AddCtrl(&m_staTitle, 1);
    m_staTitle.SetWindowTextA("");
    // The title area is only where the title is written: no box of its own.
    m_staTitle.m_nBgShowMode = 6;
    GetTalentGrid().SetGridSpace(2, 2);
    return TRUE;
}

// The grid is refilled whenever the list mode is shown, so it picks up changes made while another
// page was open.
void CDlgBestionEggList::ShowListExtras(BOOL bShow) {
    m_gridEggs.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_staTitle.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (bShow) FillEggGrid();
}

void CDlgBestionEggList::FillEggGrid() {
    m_gridEggs.RemoveItem(0, 0, TRUE);
    const CHeroDepot& depot = *GetHeroDepot();
    const int nAmount = depot.GetPackageCAmount();
    for (int i = 0; i < nAmount; ++i) {
        const CItem* pEgg = depot.GetPackageCItem(i);
        if (!pEgg) continue;
        // The list index is stored with the type and is not the cell number: the two drift apart
        // once a null entry has been skipped.
        const int nCell = m_gridEggs.AddItem(0, 0, pEgg->GetTypeID(), static_cast<DWORD>(i), 0, TRUE);
        // A negative result means there is no cell to give a key to, so filling ends. The item id
        // serves as the key because two eggs may share a type.
        if (nCell < 0) break;
        m_gridEggs.SetCellKey(nCell, pEgg->GetID());
    }
}

// When GetBindTextId returns false the trade is refused and the text it names is shown instead.
// Otherwise the totem value picks one of two commands, and both carry the egg's id.
void CDlgBestionEggList::OnTradeRow(const CItem& egg) {
    DWORD idText = 0;
    if (!egg.GetBindTextId(idText)) {
        PostCmd(bestion_egg::kCmdShowText, idText);
        return;
    }
    PostCmd(egg.GetTotemValue() != 0 ? bestion_egg::kCmdTotemEgg : bestion_egg::kCmdPlainEgg, egg.GetID());
}

// The base window is drawn first, or it would cover the title. The title control itself holds an
// empty text and supplies the position.
BOOL CDlgBestionEggList::Show() {
    const BOOL bShown = CDlgBestionEggPages::Show();
    // The title is written over the drawn window, top to bottom.
    if (IsWindowVisible() && m_nEggMode == MODE_LIST && m_staTitle.IsWindowVisible()) {
        RECT rc{};
        m_staTitle.GetWindowRect(&rc);
        CMyBitmap::ShowTString(rc.left, rc.top, bestion_egg::kTitleColour, GameText(bestion_egg::kTextTitle),
                               GameText(bestion_egg::kTextTitleFont), bestion_egg::kTitleSize, 0, _TEXT_STYLE_SHADOW,
                               bestion_egg::kTitleShadow);
    }
    return bShown;
}

// --- the egg depot -------------------------------------------------------------

CDlgBestionEggDetail::CDlgBestionEggDetail() : CDlgBestionEggPages(kEggDetailLayout, m_dlgRow) {}

int CDlgBestionEggDetail::GetEggCount() const { return GetHeroDepot()->GetListAmount(); }

CItem* CDlgBestionEggDetail::EggAt(int nIndex) const { return GetHeroDepot()->GetItemByIndex(nIndex); }

BOOL CDlgBestionEggDetail::OnInitDialog() {
    CDlgBestionEggPages::OnInitDialog();
    // The base class has already added this tab, so the depot hides it afterwards. ShowMode
    // changes its check mark but does not show it again.
    m_chkSkills.ShowWindow(SW_HIDE);
    return TRUE;
}

// Unlike the egg bag, the depot posts the trade without asking for a bind text first.
void CDlgBestionEggDetail::OnTradeRow(const CItem& egg) {
    PostCmd(egg.GetTotemValue() != 0 ? bestion_egg::kCmdTotemEgg : bestion_egg::kCmdPlainEgg, egg.GetID());
}
