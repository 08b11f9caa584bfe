/*
 * Shows the creatures of the hero's store list 2 in pages of rows, with a list mode and two modes
 * for a single creature, skills and detail. m_nSelIndex counts through the whole store, while
 * m_nSelRow and m_nPage place a row on screen; index = page * ROWS + row links them. The tab
 * handlers set m_nMode and then call ShowBestion, which redraws whatever that mode needs. Mouse
 * input is taken in PreTranslateMessage and mostly ends in a posted command, so picking up,
 * dropping and taking out are carried out elsewhere. Show and ShowFlyTip work out button
 * visibility and hover tips afresh on each call.
 */
#include "ui/creatures/DlgBestionData.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "gui/BestionTip.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgTalentCooldown.h"
#include "views/HeroDepot.h"

namespace bestion_depot {

constexpr DWORD kCmdPickUp = 18;
constexpr DWORD kCmdDrop = 19;
// Its parameter packs WINDOW_ID into the upper 16 bits and the store index into the lower 16.
constexpr DWORD kCmdTakeOut = 21;
constexpr DWORD kCmdHidden = 309;
constexpr DWORD kCmdRemoteRefused = 424;
constexpr DWORD kCmdClose = 754;
constexpr DWORD kCmdShiftClick = 822;
constexpr DWORD kCmdTotemRow = 872;
constexpr DWORD kCmdPlainRow = 873;
// Sent with kCmdDrop in place of WINDOW_ID when the right button is pressed while an icon is held.
constexpr DWORD kDropEnd = 60;
constexpr DWORD kTextListTitle = 61031;
constexpr DWORD kTextDetailTitle = 50100;
constexpr DWORD kTextPage = 160460;
constexpr DWORD kTitleColour = 0xFDE9AA;
constexpr DWORD kValueColour = 0xFF9600;
// The same list number goes to StoreItem's lookup and to the skill and attribute dialogs, so an
// index means the same creature in each of them.
constexpr int kStoreList = 2;
constexpr int kRemoteVipLevel = 5;

// One tip object serves all rows. It is built on the first call, and ShowFlyTip loads it with the
// hovered creature before it asks for the size.
CBestionTip& SharedTip() {
    static CBestionTip tip;
    return tip;
}

}  // namespace bestion_depot

namespace bdep = bestion_depot;

// Control ids by column, then by row. The column order must match the array in the constructor and
// the Column values used as indexes, such as RETRIEVE, TRADE and ROW_BACK; otherwise a control is
// bound to the id of another.
const int CDlgBestionData::kRowId[COLUMNS][ROWS] = {
    {2041, 2042, 2043, 2044, 2045}, {1093, 1094, 1095, 1096, 1097}, {2036, 2037, 2038, 2039, 2040},
    {2047, 2048, 2049, 2050, 2071}, {2053, 2054, 2055, 2056, 2070}, {2057, 2058, 2059, 2060, 2069},
    {2051, 2052, 2061, 2062, 2063}, {1562, 1563, 1564, 1565, 1566}, {2064, 2065, 2066, 2067, 2068},
    {1950, 1951, 1952, 1953, 1954}, {2338, 2339, 2340, 2341, 2342}, {3233, 3234, 3235, 3236, 3237},
    {1986, 1987, 1988, 1989, 1990}, {5247, 5248, 5249, 5250, 5251}, {5252, 5253, 5254, 5255, 5257}};

// Builds the table of row controls by column, so that later loops can bind, add and hide them
// without naming each member. DoDataExchange and OnInitDialog go through m_pRow and need it
// filled.
CDlgBestionData::CDlgBestionData() : CKvDialog(IDD) {
    for (int r = 0; r < ROWS; ++r) {
        CJxCtrl* const row[COLUMNS] = {&m_imgHead[r],    &m_staName[r],     &m_imgRowBack[r], &m_staIdentity[r],
                                       &m_staLevel[r],   &m_staQuality[r],  &m_imgMood[r],    &m_staRebirth[r],
                                       &m_imgRebirth[r], &m_imgCrown[r],    &m_btnRetrieve[r], &m_btnCounsellor[r],
                                       &m_btnTrade[r],   &m_imgHover[r],    &m_imgSelect[r]};
        for (int c = 0; c < COLUMNS; ++c) m_pRow[c][r] = row[c];
    }
}

// nIndex counts through the whole store, not the page. Callers here test the result for null.
CItem* CDlgBestionData::StoreItem(int nIndex) { return g_objHero.GetItem(nIndex, bdep::kStoreList); }

// Stores of a kind other than 50 and 110 count as empty, which makes IsRowValid refuse each row
// and leaves the list blank.
int CDlgBestionData::StoredCount() const {
    const int nKind = g_objHero.GetStoreKind();
    if (nKind != 50 && nKind != 110) return 0;
    return g_objHero.GetItemAmountIn(bdep::kStoreList);
}

// On page 1 with five rows, row 2 stands for index 7 and is valid only if at least 8 items are
// stored.
BOOL CDlgBestionData::IsRowValid(int nRow) const {
    return nRow >= 0 && nRow < ROWS && m_nPage * ROWS + nRow < StoredCount();
}

// Rounds up, so a store value of 12 with five rows gives 3 pages, and zero gives none. The value
// comes from dwStoreValue and not from StoredCount, so the pages can reach beyond the last
// creature.
int CDlgBestionData::GetPageCount() const {
    const int nSize = static_cast<int>(g_objHero.GetItemValues().dwStoreValue);
    return nSize > 0 ? (nSize + ROWS - 1) / ROWS : 0;
}

void CDlgBestionData::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int c = 0; c < COLUMNS; ++c)
        for (int r = 0; r < ROWS; ++r) DDX_Control(pDX, kRowId[c][r], *m_pRow[c][r]);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_TALENTS, m_gridTalent);
    DDX_Control(pDX, IDC_TAB_LIST, m_chkList);
    DDX_Control(pDX, IDC_TAB_SKILLS, m_chkSkills);
    DDX_Control(pDX, IDC_TAB_DETAIL, m_chkDetail);
    DDX_Control(pDX, IDC_TAKE_OUT, m_btnTakeOut);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_BACKGROUND2, m_imgBackground2);
}

void CDlgBestionData::PreSetParam() {
    CKvDialog::PreSetParam();
    for (int r = 0; r < ROWS; ++r) {
        m_imgHead[r].SetIconStyle(nullptr, 18, -1, nullptr);
        m_imgRowBack[r].SetIconStyle("PetDepotBG", 2, -1, nullptr);
        m_imgMood[r].SetIconStyle("Mood", 2, -1, nullptr);
        m_imgRebirth[r].SetIconStyle("PetDatum07", 2, -1, nullptr);
        m_imgCrown[r].SetIconStyle(nullptr, 2, -1, nullptr);
        m_imgHover[r].SetIconStyle(nullptr, 2, -1, nullptr);
        m_imgSelect[r].SetIconStyle(nullptr, 2, -1, nullptr);
        m_btnCounsellor[r].SetBackGroundAni("counsellor-but-b");
    }
    m_gridTalent.PreSetParam(talent_strip::POSITIONS, 1, 130);
    m_imgBackground2.SetIconStyle("PetMainBG2", 2, -1, nullptr);
}

void CDlgBestionData::MessageMap() {
    CKvDialog::MessageMap();
    for (int r = 0; r < ROWS; ++r) {
        // The lambda keeps r by value but reads m_nPage when the click comes, so the same button
        // serves whichever page is open.
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kRowId[RETRIEVE][r]), [this, r] { TakeOutBestion(m_nPage * ROWS + r); });
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kRowId[TRADE][r]), [this, r] { OnTradeRow(r); });
    }
    PushMsgMap(WM_COMMAND, IDC_TAKE_OUT, [this] { TakeOutBestion(m_nSelIndex); });
    PushMsgMap(WM_COMMAND, IDC_TAB_LIST, &CDlgBestionData::OnBtnList);
    PushMsgMap(WM_COMMAND, IDC_TAB_SKILLS, &CDlgBestionData::OnBtnSkill);
    PushMsgMap(WM_COMMAND, IDC_TAB_DETAIL, &CDlgBestionData::OnBtnDetail);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgBestionData::OnBtnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgBestionData::OnBtnNext);
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgBestionData::OnBtnPageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgBestionData::OnBtnPageDown);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgBestionData::OnBtnClose);
}

BOOL CDlgBestionData::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The row frames lie under the row's values: they are added first.
    AddCtrl(&m_imgBackground2, 1);
    for (Column eFrame : {ROW_BACK, HOVER, SELECT})
        for (int r = 0; r < ROWS; ++r) AddCtrl(m_pRow[eFrame][r], 1);
    // The frame columns were added above and are skipped here, so no control is added twice.
    for (int c = 0; c < COLUMNS; ++c)
        if (c != ROW_BACK && c != HOVER && c != SELECT)
            for (int r = 0; r < ROWS; ++r) AddCtrl(m_pRow[c][r], 1);
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staPage, &m_btnPageUp,
                                                       &m_btnPageDown, &m_btnPrev, &m_btnNext, &m_gridTalent,
                                                       &m_chkList, &m_chkSkills, &m_chkDetail, &m_btnTakeOut,
                                                       &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    // The dialog starts in list mode, where these controls are not needed; Show later switches the
    // step buttons and the talent strip by mode.
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgBackground2, &m_chkSkills, &m_gridTalent,
                                                                   &m_btnPrev, &m_btnNext})
        p->ShowWindow(SW_HIDE);
    m_gridTalent.SetGridMode(1);
    for (int r = 0; r < ROWS; ++r) {
        m_btnCounsellor[r].ShowWindow(SW_HIDE);
        for (CKvStatic* p : {&m_staLevel[r], &m_staIdentity[r], &m_staQuality[r], &m_staRebirth[r]})
            p->SetFontColor(bdep::kValueColour);
    }
    m_staTitle.SetFontColor(bdep::kTitleColour);
    m_staTitle.SetWindowTextA(GameText(bdep::kTextListTitle));
    return TRUE;
}

// Showing opens the first page with the list tab ticked. Hiding puts mode, selection, page and
// remote flag back to their starting values, so nothing carries over to the next opening.
LRESULT CDlgBestionData::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            MarkRow(m_nSelRow);
            m_dlgAttrib.ShowWindow(SW_HIDE);
            m_chkDetail.SetCheck(0);
            m_chkList.SetCheck(1);
            m_nPage = 0;
            ShowBestion(m_nSelIndex);
        } else {
            m_nMode = MODE_LIST;
            m_dlgSkill.ShowWindow(SW_HIDE);
            m_dlgAttrib.ShowWindow(SW_HIDE);
            // Unmark finds its row through m_nSelRow, so it must run before the reset on the next
            // line.
            Unmark();
            m_nSelIndex = m_nPage = m_nSelRow = 0;
            m_idPickItem = 0;
            m_bRemote = 0;
            PostCmd(bdep::kCmdHidden, 0);
        }
    } else if (message == WM_COMMAND && wParam == IDOK) {
        // Enter arrives as IDOK and is swallowed, so the base class does not get to act on it.
        return 0;
    } else if (message == WM_COMMAND && wParam == IDCANCEL) {
        // Escape takes the same way as the close button, so the main creature dialog is hidden as
        // well.
        OnBtnClose();
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Removes the mark from the row in m_nSelRow. Call it before that member changes, or the old row
// stays marked.
void CDlgBestionData::Unmark() {
    if (m_nSelRow < 0 || m_nSelRow >= ROWS) return;
    m_imgHead[m_nSelRow].DeleteFgEffect("PetSelect");
    m_imgSelect[m_nSelRow].ClearIcon();
}

// Draws the mark without recording it; the caller has to store nRow in m_nSelRow so that Unmark
// can find it later.
void CDlgBestionData::MarkRow(int nRow) {
    if (nRow < 0 || nRow >= ROWS) return;
    m_imgHead[nRow].AddFgEffect("PetSelect", 1, 0);
    m_imgSelect[nRow].SetIcon("Pet_SelectPic", 0, 0, 0, 0);
}

// Heads and retrieve buttons get the opposite state of the text columns. RefreshList uses this to
// start with them hidden and then brings them back for the rows that hold an item.
void CDlgBestionData::ShowListColumns(BOOL bShow) {
    const int nShow = bShow ? SW_SHOW : SW_HIDE;
    for (int r = 0; r < ROWS; ++r) {
        // The name is a text column too: the detail page hides it with the rest.
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staName[r], &m_staIdentity[r], &m_staQuality[r],
                                                                       &m_staLevel[r], &m_imgMood[r], &m_staRebirth[r]})
            p->ShowWindow(nShow);
        m_imgHead[r].ShowWindow(bShow ? SW_HIDE : SW_SHOW);
        m_btnRetrieve[r].ShowWindow(bShow ? SW_HIDE : SW_SHOW);
    }
}

// Hides all columns first and then sets the four frame columns. With FALSE the whole row area is
// empty; with TRUE the value columns stay hidden until RefreshList shows them.
void CDlgBestionData::ShowRowFrames(BOOL bShow) {
    const int nShow = bShow ? SW_SHOW : SW_HIDE;
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) m_pRow[c][r]->ShowWindow(SW_HIDE);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_imgRowBack[r], &m_imgHead[r], &m_imgHover[r],
                                                                       &m_imgSelect[r]})
            p->ShowWindow(nShow);
    }
}

// Blanks each row before filling the page, because the filling loop leaves out rows without an
// item and skips most columns of an egg. Without the blanking, values from the page shown before
// would remain.
void CDlgBestionData::RefreshList() {
    // Listing the creatures may bring the day's advice to guard valuable ones.
    g_objHero.ShowSecurityAdvice(3);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnTakeOut, &m_chkList, &m_chkDetail})
        p->ShowWindow(SW_SHOW);
    for (int r = 0; r < ROWS; ++r) {
        for (CKvStatic* p : {&m_staName[r], &m_staIdentity[r], &m_staLevel[r], &m_staQuality[r], &m_staRebirth[r]}) {
            p->SetWindowTextA("");
            p->SetFontColor(bdep::kValueColour);
        }
        m_staRebirth[r].ShowWindow(SW_HIDE);
        m_imgRebirth[r].ShowWindow(SW_HIDE);
        m_imgHead[r].ShowWindow(SW_SHOW);
        m_btnRetrieve[r].ShowWindow(SW_HIDE);
        m_imgMood[r].ClearIcon();
        m_imgHead[r].ClearIcon();
        m_imgRowBack[r].SetIcon("PetDepotBG", 0, 0, 0, 0);
        m_btnTrade[r].ShowWindow(SW_HIDE);
        for (CKvImage* p : {&m_imgHover[r], &m_imgSelect[r]}) {
            p->ShowWindow(SW_SHOW);
            p->ClearIcon();
        }
    }
    // This hides the heads again, so it must come before the filling loop, which shows them for
    // occupied rows.
    ShowListColumns(TRUE);
    char szText[128] = "";
    // Pages count from 0 inside and from 1 on screen.
    FormatGameText(szText, sizeof szText, GameText(bdep::kTextPage), {m_nPage + 1, GetPageCount()});
    m_staPage.SetWindowTextA(szText);
    const int nCount = StoredCount();
    for (int nIndex = m_nPage * ROWS; nIndex < nCount && nIndex < m_nPage * ROWS + ROWS; ++nIndex) {
        const CItem* pItem = StoreItem(nIndex);
        if (!pItem) continue;
        // A page starts at a multiple of ROWS, so the remainder is the row: with five rows, index
        // 11 on page 2 lands in row 1.
        const int r = nIndex % ROWS;
        m_staName[r].SetWindowTextA(pItem->GetName());
        m_imgHead[r].ShowWindow(SW_SHOW);
        // Use class 2 is an egg, as IsAllEggs treats it. It gets a name and a head, while level,
        // quality, mood and the retrieve button stay blank or hidden.
        if (pItem->GetUseClass() == 2) {
            m_imgHead[r].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 3, 0);
            continue;
        }
        m_imgHead[r].SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), bestion::State(*pItem) ? 0 : 1, 0);
        m_btnRetrieve[r].ShowWindow(SW_SHOW);
        std::snprintf(szText, sizeof szText, "%d", bestion::Level(*pItem));
        m_staLevel[r].SetWindowTextA(szText);
        const int nRebirths = bestion::Rebirths(*pItem);
        // A creature without rebirths keeps the empty text and hidden picture from the blanking
        // above.
        if (nRebirths > 0) {
            FormatGameText(szText, sizeof szText, GameText(140047), {nRebirths});
            m_staRebirth[r].SetWindowTextA(szText);
            m_staRebirth[r].ShowWindow(SW_SHOW);
            m_imgRebirth[r].SetIcon("PetDatum07", 0, 0, 0, 0);
            m_imgRebirth[r].ShowWindow(SW_SHOW);
        }
        m_staQuality[r].SetWindowTextA(pItem->GetStarText());
        m_imgMood[r].SetIcon("Mood", 0, 0, 0, 0);
        // The moods are frames of one picture, and the intimacy value picks the frame.
        m_imgMood[r].SetFrame(bestion::MoodFrame(bestion::Intimacy(*pItem)));
        bestion::IdentityText(*pItem, szText, sizeof szText);
        m_staIdentity[r].SetWindowTextA(szText);
    }
}

// Grid mode 3 needs both a mode other than the list and a quality of at least 1000; 999 still
// gives mode 1.
void CDlgBestionData::SetStripMode(DWORD dwQuality) {
    m_gridTalent.SetGridMode(m_nMode != MODE_LIST && dwQuality >= 1000 ? 3 : 1);
}

// Empties the strip before looking up the creature, so a missing item leaves no talents of the one
// shown before.
void CDlgBestionData::FillStrip() {
    m_gridTalent.RemoveItem(0, 0, TRUE);
    m_gridTalent.ClearCellEffects();
    const CItem* pItem = StoreItem(m_nSelIndex);
    if (!pItem) return;
    BYTE aucTalent[talent_strip::POSITIONS];
    talent_strip::GetTalents(*pItem, aucTalent);
    int nAdded = 0;
    for (BYTE ucTalent : aucTalent)
        if (talent_strip::IsTalent(ucTalent)) {
            m_gridTalent.AddItem(0, 0, ucTalent, ucTalent, talent_strip::KIND_TALENT, TRUE);
            ++nAdded;
        }
    // Positions without a talent are skipped, so this count can be smaller than POSITIONS.
    m_gridTalent.SetUserData(nAdded);
}

// The central redraw, called after a change of mode or creature. It does nothing while the dialog
// is hidden. An index without an item falls back to the first one in the store, and the old mark
// is removed before the selected row is reset.
void CDlgBestionData::ShowBestion(int nIndex) {
    if (!IsWindowVisible()) return;
    const CItem* pItem = StoreItem(nIndex);
    if (pItem) {
        m_nSelIndex = nIndex;
    } else {
        Unmark();
        m_nSelRow = m_nSelIndex = 0;
        pItem = StoreItem(0);
    }
    const DWORD dwQuality = pItem ? static_cast<DWORD>(bestion::StarScore(*pItem)) : 0;
    if (m_nMode == MODE_LIST) {
        // Must come before RefreshList, since it hides the value columns that RefreshList then
        // shows again.
        ShowRowFrames(TRUE);
        SetStripMode(dwQuality);
        m_dlgSkill.ShowWindow(SW_HIDE);
        m_dlgAttrib.ShowWindow(SW_HIDE);
        RefreshList();
    } else {
        ShowRowFrames(FALSE);
        SetStripMode(dwQuality);
        FillStrip();
        if (m_nMode == MODE_SKILLS) {
            m_dlgSkill.ShowWindow(SW_SHOW);
            m_dlgSkill.SetBestion(m_nSelIndex, bdep::kStoreList);
        } else {
            m_dlgSkill.ShowWindow(SW_HIDE);
            if (!pItem || pItem->GetUseClass() == 2) {
                // An egg or an empty place has no detail page. OnBtnList sets list mode and calls
                // this method again; the list branch does not come back here, so the recursion
                // ends after one step, and the return leaves the marking to that inner call.
                OnBtnList();
                return;
            }
            m_dlgAttrib.SetBestion(m_nSelIndex, bdep::kStoreList);
        }
    }
    UpdateSelection();
}

// Marks the selected creature only while its page is open: with five rows, index 7 belongs to page
// 1 and marks row 2. It removes no mark, so callers that move the selection use Unmark themselves.
void CDlgBestionData::UpdateSelection() {
    if (StoredCount() == 0 || m_nSelIndex / ROWS != m_nPage) return;
    const int r = m_nSelIndex % ROWS;
    m_imgHead[r].AddFgEffect("PetSelect", 1, 0);
    m_imgSelect[r].SetIcon("Pet_SelectPic", 0, 0, 0, 0);
}

void CDlgBestionData::SelectRow(int nRow) {
    // With an icon in hand the click means a drop into this window, so the selection is left
    // alone.
    if (g_bHoldingIcon) {
        PostCmd(bdep::kCmdDrop, WINDOW_ID);
        return;
    }
    if (!IsRowValid(nRow) || !StoreItem(m_nPage * ROWS + nRow)) return;
    Unmark();
    MarkRow(nRow);
    m_nSelRow = nRow;
    // The picked index and item id are in place before the pick-up command is posted.
    m_nPickIndex = m_nSelIndex = m_nPage * ROWS + nRow;
    m_idPickItem = m_imgHead[nRow].GetIconData();
    PostCmd(bdep::kCmdPickUp, WINDOW_ID);
}

void CDlgBestionData::TakeOutBestion(int nIndex) {
    if (!StoreItem(nIndex)) return;
    // For index 7 the parameter is WINDOW_ID * 65536 + 7. The mask keeps the index from spilling
    // into the window half.
    PostCmd(bdep::kCmdTakeOut, WINDOW_ID * 65536 + (static_cast<DWORD>(nIndex) & 0xFFFF));
    // Returns to the list from whichever mode the request came, so the page of the creature being
    // taken out does not stay open.
    OnBtnList();
}

// The totem value decides the command: non-zero posts kCmdTotemRow, zero posts kCmdPlainRow, both
// with the item id.
void CDlgBestionData::OnTradeRow(int nRow) {
    if (!IsRowValid(nRow)) return;
    const CItem* pItem = StoreItem(m_nPage * ROWS + nRow);
    if (!pItem) return;
    PostCmd(pItem->GetTotemValue() != 0 ? bdep::kCmdTotemRow : bdep::kCmdPlainRow, pItem->GetID());
}

void CDlgBestionData::OnBtnList() {
    m_chkDetail.SetCheck(0);
    m_chkList.SetCheck(1);
    // ShowBestion chooses what to draw by m_nMode, so the mode is set before the call.
    m_nMode = MODE_LIST;
    ShowBestion(m_nSelIndex);
    m_staTitle.SetWindowTextA(GameText(bdep::kTextListTitle));
}

void CDlgBestionData::OnBtnSkill() {
    const CItem* pItem = StoreItem(m_nSelIndex);
    if (!pItem || pItem->GetUseClass() == 2) {
        // The tab is refused for an egg or an empty place, so its tick is taken back.
        m_chkSkills.SetCheck(0);
        return;
    }
    m_chkList.SetCheck(0);
    m_chkDetail.SetCheck(0);
    m_chkSkills.SetCheck(1);
    ShowListColumns(FALSE);
    if (!m_dlgSkill.IsWindowVisible()) {
        m_dlgSkill.ShowWindow(SW_SHOW);
        m_dlgSkill.SetBestion(m_nSelIndex, bdep::kStoreList);
    }
    m_nMode = MODE_SKILLS;
    ShowBestion(m_nSelIndex);
}

void CDlgBestionData::OnBtnDetail() {
    const CItem* pItem = StoreItem(m_nSelIndex);
    if (!pItem || pItem->GetUseClass() == 2) {
        m_chkDetail.SetCheck(0);
    } else {
        m_chkList.SetCheck(0);
        m_chkDetail.SetCheck(1);
        ShowListColumns(FALSE);
        m_nMode = MODE_DETAIL;
        ShowBestion(m_nSelIndex);
    }
    m_staTitle.SetWindowTextA(GameText(bdep::kTextDetailTitle));
}

// Places without an item are passed over, so an empty store also gives TRUE. StepCreature depends
// on the answer to know that its search can end.
BOOL CDlgBestionData::IsAllEggs() const {
    const int nCount = StoredCount();
    for (int i = 0; i < nCount; ++i)
        if (const CItem* pItem = StoreItem(i); pItem && pItem->GetUseClass() != 2) return FALSE;
    return TRUE;
}

// Moves to the next or previous creature, wrapping at both ends and leaving out eggs. With 7
// stored, stepping back from index 0 gives 6, and stepping on from 6 gives 0. The IsAllEggs test
// above the loop matters: with nothing but eggs the loop would not end. A single creature among
// eggs leads back to itself.
void CDlgBestionData::StepCreature(int nStep) {
    const int nCount = StoredCount();
    if (nCount == 0 || IsAllEggs()) return;
    int nIndex = m_nSelIndex;
    do {
        nIndex = nStep < 0 ? (nIndex == 0 ? nCount - 1 : nIndex - 1) : (nIndex + 1) % nCount;
    } while (StoreItem(nIndex) && StoreItem(nIndex)->GetUseClass() == 2);
    // The page has to follow the index first, because UpdateSelection ignores a selection that
    // lies on another page.
    m_nPage = nIndex / ROWS;
    ShowBestion(nIndex);
    // ShowBestion has already marked the new row. If it has the same row number as the old one,
    // Unmark takes that mark away too, so UpdateSelection is called again to restore it.
    Unmark();
    m_nSelRow = nIndex % ROWS;
    UpdateSelection();
}

// Turning the page keeps m_nSelIndex. The mark is removed with the old page and drawn again only
// if the selected creature is on the new one.
void CDlgBestionData::OnBtnPageUp() {
    if (m_nPage <= 0) return;
    Unmark();
    --m_nPage;
    RefreshList();
    UpdateSelection();
}

void CDlgBestionData::OnBtnPageDown() {
    // With no pages at all, 1 >= 0 holds and the page stays at 0.
    if (m_nPage + 1 >= GetPageCount()) return;
    Unmark();
    ++m_nPage;
    RefreshList();
    UpdateSelection();
}

// Closes the main creature dialog along with this one; hiding this window also runs the reset in
// WindowProc.
void CDlgBestionData::OnBtnClose() {
    PostCmd(bdep::kCmdClose, 1000);
    ShowWindow(SW_HIDE);
    GetDlgBestionMain().ShowWindow(SW_HIDE);
}

// Applies only when m_bRemote is 1: VIP level 4 is refused and level 5 is accepted.
BOOL CDlgBestionData::RemoteDropRefused() const {
    return m_bRemote == 1 && g_objHero.GetVipInfo().dwLevel < static_cast<DWORD>(bdep::kRemoteVipLevel);
}

// Takes clicks on the row pictures, which have no entries in MessageMap. The message is handed to
// the base class afterwards in each case, so buttons and other controls still get it.
BOOL CDlgBestionData::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        if (pMsg->message == WM_LBUTTONDOWN && m_nMode == MODE_LIST) {
            bool bStop = false;
            if (g_bHoldingIcon) {
                if (RemoteDropRefused()) {
                    PostCmd(bdep::kCmdRemoteRefused, 0);
                    // A refused remote drop also blocks the two row loops below, so the click
                    // neither selects nor picks up a creature.
                    bStop = true;
                } else {
                    PostCmd(bdep::kCmdDrop, WINDOW_ID);
                }
            }
            POINT pt{};
            GetCursorPos(&pt);
            for (int r = 0; r < ROWS && !bStop; ++r) {
                if (!IsRowValid(r)) continue;
                RECT rc;
                m_imgRowBack[r].GetWindowRect(&rc);
                // The hit area is the row frame moved down by 15 pixels: a frame from y 100 to 160
                // takes clicks from 115 to 174. The right and lower edges are outside.
                if (pt.x < rc.left || pt.x >= rc.right || pt.y < rc.top + 15 || pt.y >= rc.bottom + 15) continue;
                Unmark();
                MarkRow(r);
                m_nSelRow = r;
                m_nSelIndex = m_nPage * ROWS + r;
                // GetKeyState is negative while the key is held down.
                if (GetKeyState(VK_SHIFT) < 0)
                    if (const CItem* pItem = StoreItem(m_nSelIndex)) PostCmd(bdep::kCmdShiftClick, pItem->GetID());
                break;
            }
            // The heads are images: their clicks are taken here.
            for (int r = 0; r < ROWS && !bStop; ++r)
                if (m_imgHead[r].IsWindowVisible() && IsCursorInWindow(&m_imgHead[r])) {
                    SelectRow(r);
                    break;
                }
        } else if (pMsg->message == WM_LBUTTONDBLCLK) {
            // The hit row just shows that the click fell on an occupied row; OnBtnDetail works on
            // m_nSelIndex.
            for (int r = 0; r < ROWS; ++r)
                if (IsRowValid(r) && (IsCursorInWindow(&m_imgHead[r]) || IsCursorInWindow(&m_imgRowBack[r]))) {
                    OnBtnDetail();
                    break;
                }
        } else if (pMsg->message == WM_RBUTTONDOWN) {
            if (g_bHoldingIcon) {
                PostCmd(bdep::kCmdDrop, bdep::kDropEnd);
            } else {
                // Posts the same packed parameter as TakeOutBestion but stays in the current mode.
                for (int r = 0; r < ROWS; ++r)
                    if (IsRowValid(r) && (IsCursorInWindow(&m_imgHead[r]) || IsCursorInWindow(&m_imgRowBack[r])))
                        PostCmd(bdep::kCmdTakeOut, WINDOW_ID * 65536 + static_cast<DWORD>(m_nPage * ROWS + r));
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Sets visibility from the mode on each call, so handlers that change m_nMode need not touch the
// page and step buttons. It does so before the base class Show runs.
BOOL CDlgBestionData::Show() {
    if (IsWindowVisible()) {
        const BOOL bList = m_nMode == MODE_LIST;
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPageUp, &m_btnPageDown, &m_staPage})
            p->ShowWindow(bList ? SW_SHOW : SW_HIDE);
        for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_btnPrev, &m_btnNext, &m_gridTalent})
            p->ShowWindow(bList ? SW_HIDE : SW_SHOW);
        if (bList) {
            const BOOL bDepotFlag = GetHeroDepot()->GetFlag() != 0;
            for (int r = 0; r < ROWS; ++r) {
                const CItem* pItem = IsRowValid(r) ? StoreItem(m_nPage * ROWS + r) : nullptr;
                // Eggs and empty rows get neither the counsellor nor the trade button.
                const bool bCreature = pItem && pItem->GetUseClass() != 2;
                m_btnCounsellor[r].ShowWindow(
                    bCreature && GetCounsellorManager()->FindCounsellorByItem(pItem->GetID()) ? SW_SHOW : SW_HIDE);
                m_btnTrade[r].ShowWindow(bCreature && bDepotFlag ? SW_SHOW : SW_HIDE);
            }
        } else if (const CItem* pItem = StoreItem(m_nSelIndex)) {
            CHero& hero = g_objHero;
            const CPet* pRole = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(pItem->GetID(), 1));
            // The talent cells are shaded only when the hero has a role for this item; without one
            // the strip stays as FillStrip left it.
            if (pRole) {
                // Counts as live with state 0 and life above zero, or when the hero's pets include
                // the item id.
                const BOOL bLive = (bestion::State(*pItem) == 0 && bestion::Life(*pItem) > 0) || hero.FindPetId(pItem->GetID());
                talent_strip::ShadeCells(m_gridTalent, *pItem, pRole, bLive, TRUE);
            }
        }
    }
    return CKvDialog::Show();
}

// Draws the star text, an equals sign and the score on one line, with the digits from the
// thousands upwards larger and raised. The pieces are drawn separately, so their widths are worked
// out by hand to place the next one.
void CDlgBestionData::ShowQualityTip(const CItem& item, const RECT& rc) {
    char szLabel[96] = "";
    std::snprintf(szLabel, sizeof szLabel, "%s = ", item.GetStarText());
    int nLabel = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(szLabel); *p; ++p) {
        // Bytes 129 to 253 start a two-byte character of 14 pixels; other bytes count 4. Three
        // such characters and " = " give 42 + 12 = 54.
        if (*p < 129 || *p > 253) {
            nLabel += 4;
        } else {
            nLabel += 14;
            // Skips the second byte, unless the text was cut off in mid-character; stepping on
            // then would jump over the terminator.
            if (p[1]) ++p;
        }
    }
    char szDigits[16] = "";
    std::snprintf(szDigits, sizeof szDigits, "%d", bestion::StarScore(item));
    const size_t nLength = std::strlen(szDigits);
    // A score of 1234 splits into "1" and "234"; 950 leaves the high part empty and is drawn in
    // the small size.
    const std::string strHigh(szDigits, nLength > 3 ? nLength - 3 : 0);
    const char* pszLow = szDigits + (nLength > 3 ? nLength - 3 : 0);
    const int nHigh = 12 * static_cast<int>(strHigh.size());
    // The box goes first so that the text lies on top of it. With a label of 54 pixels and score
    // 1234 its width is 54 + 12 + 21 + 8 = 95.
    IGameDataSet* pData = GameDataSetQuery();
    if (platform::data::IDataAni* pBox = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr)
        pBox->ShowEx(0, rc.left - 5, rc.top - 5, nullptr, nLabel + nHigh + 7 * static_cast<int>(std::strlen(pszLow)) + 8,
                     24, 0, 0);
    CMyBitmap::ShowString(rc.left, rc.top, 0xFFFFFFFF, szLabel);
    CMyBitmap::ShowString(rc.left + nLabel, rc.top - 8, 0xFFFF8A00, strHigh.c_str(), nullptr, 24);
    CMyBitmap::ShowString(rc.left + nLabel + nHigh, rc.top, 0xFFFFFFFF, pszLow);
}

// Draws the tip for whatever the cursor is over, in list mode only. Several row tests can match in
// one pass, since a control may lie within its row frame.
void CDlgBestionData::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (!IsWindowVisible() || m_nMode != MODE_LIST) return;
    for (int r = 0; r < ROWS; ++r) {
        CItem* pItem = IsRowValid(r) ? StoreItem(m_nPage * ROWS + r) : nullptr;
        // Cleared ahead of the egg test, so a highlight is removed from a row that no longer
        // qualifies.
        m_imgHover[r].ClearIcon();
        if (!pItem || pItem->GetUseClass() == 2) continue;
        RECT rc;
        if (IsCursorInWindow(&m_imgMood[r])) {
            m_imgMood[r].GetWindowRect(&rc);
            char szText[16] = "";
            std::snprintf(szText, sizeof szText, "%d", bestion::Intimacy(*pItem));
            CMyBitmap::ShowString(rc.left + 4, rc.top - 14, 0xFFFFFFFF, szText);
        }
        if (IsCursorInWindow(&m_staQuality[r]) && pItem->IsStarBestion()) {
            m_staQuality[r].GetWindowRect(&rc);
            ShowQualityTip(*pItem, rc);
        }
        if (m_btnCounsellor[r].IsWindowVisible() && IsCursorInWindow(&m_btnCounsellor[r])) {
            CCounsellorManager* pCounsellors = GetCounsellorManager();
            if (const CCounsellorRecord* pRecord = pCounsellors->FindCounsellorByItem(pItem->GetID())) {
                char szText[256] = "";
                FormatGameText(szText, sizeof szText, GameText(127424),
                               {pCounsellors->GetRankText(static_cast<int>(pRecord->nPosCode / 10)),
                                pCounsellors->FormatValue(pRecord)});
                m_btnCounsellor[r].GetWindowRect(&rc);
                ShowNormalMsgBox(szText, rc.left, rc.top, 23, 0xFFFFFF, 0);
            }
        }
        if (IsCursorInWindow(&m_imgHead[r])) {
            CBestionTip& tip = bdep::SharedTip();
            tip.SetBestion(pItem, FALSE, 0, 0);
            const CMySize size = tip.GetSize();
            m_imgHead[r].GetWindowRect(&rc);
            // The tip goes to the left of the head. With the head at x 400 and a tip 250 wide it
            // starts at 120; with the head at 200 the result is -80, so it starts at 230 instead.
            int x = rc.left - size.iWidth - 30;
            if (x < 0) x = rc.left + 30;
            int y = rc.top;
            // A tip that would pass the lower edge is moved up: height 300 at y 600 on a 768
            // screen goes to 418. A tip too tall for that starts at 0.
            if (y + size.iHeight > CMyBitmap::GetScreenHeight()) {
                y = CMyBitmap::GetScreenHeight() - size.iHeight - 50;
                if (y < 0) y = 0;
            }
            tip.Show(x, y);
        }
        if (IsCursorInWindow(&m_imgRowBack[r])) m_imgHover[r].SetIcon("Pet_AcrossRimBG", 0, 0, 0, 0);
    }
    const int nPages = GetPageCount();
    RECT rc;
    if (IsCursorInWindow(&m_btnPageUp)) {
        m_btnPageUp.GetWindowRect(&rc);
        // On the first page this button shows a different text, as does the page-down button on
        // the last page.
        ShowNormalMsgBox(GameText(m_nPage == 0 ? 160362 : 160363), rc.left, rc.top, 14, 0xFFFFFF, 0);
    } else if (IsCursorInWindow(&m_btnPageDown)) {
        m_btnPageDown.GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(m_nPage + 1 >= nPages ? 160364 : 160365), rc.left, rc.top, 14, 0xFFFFFF, 0);
    }
}
