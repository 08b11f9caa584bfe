/*
 * Runs a castle page with two halves: a catalogue of facilities to buy, six to a page, and a
 * grouped list of those already placed. Refresh wipes both halves and fills the one the sub-tab
 * names. Filling the list or clicking a row leads to ShowFacility, which stores the selected id
 * and the preview; Show draws that preview after the dialog itself, and the go, move, turn and
 * remove buttons look the facility up by the stored id. Purchases leave as posted commands, while
 * actions on placed facilities go to the castle manager.
 */
#include "ui/organisation/DlgCastleLandscape.h"

#include <cstdio>

#include "base/PostCmd.h"
#include "items/BuildingList.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/ui/Messages.h"
#include "social/CastleManager.h"
#include "ui/organisation/CastleWindowKit.h"

namespace {

constexpr UINT kSlotMessage = 1124;
constexpr DWORD kCmdBuyWithStones = 579, kCmdBuyWithGold = 580, kCmdMouseMode = 591;
constexpr DWORD kPurchaseMouseMode = 16;
constexpr DWORD kCmdHideTip = 12, kCmdMoveTip = 13, kCmdShowTip = 11, kTipKind = 196;
constexpr DWORD kTextCell = 160821;
constexpr int kModeMove = 3, kModeTurn = 4, kArrivalRemove = 2;

using castlewnd::IsOwner;
using castlewnd::IsShownCastle;
using castlewnd::kListRowMessage;
using castlewnd::kTextGroupCount;
using castlewnd::kTextNoWay;

// A placed facility by the names of this page: its kind text is the entry's
// description, its cell the two entry values.
const char* KindText(const BuildingEntry& f) { return f.pszDesc; }
CMyPos Cell(const BuildingEntry& f) { return CMyPos{f.nParam1, f.nParam2}; }

BOOL WalkToFacility(const BuildingEntry& f) { return GetCastleManager()->WalkToCell(0, Cell(f)); }

// Looks of kinds 3 to 5 come from the client data's building looks.
DWORD NpcLookOf(DWORD idType) {
    // Kinds outside 3 to 5, absent client data and a type without a look entry all give 0, which
    // ShowFacility takes as "draw the building animation instead". The table key drops the type's
    // last digit and keeps the three before it: 1234567 / 10 is 123456, and % 1000 leaves 456.
    const int nKind = CCastleManager::GetBuildingKind(idType);
    if (nKind < 3 || nKind > 5) return 0;
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CBuildingLookInfo* pLook = pData ? pData->GetTable21()->Find(idType / 10 % 1000) : nullptr;
    return pLook ? pLook->idLook : 0;
}

}  // namespace

// One index across the three tables is one catalogue slot: slot 0 is picture 2625, stone button
// 2613 and gold button 2614. The picture ids are not consecutive, so they can't be computed from
// the index.
const int CDlgCastleLandscape::s_aSlot[SLOTS] = {2625, 1185, 1186, 1187, 1188, 1189};
const int CDlgCastleLandscape::s_aStoneBuy[SLOTS] = {2613, 2615, 2617, 2619, 2621, 2623};
const int CDlgCastleLandscape::s_aGoldBuy[SLOTS] = {2614, 2616, 2618, 2620, 2622, 2624};

void CDlgCastleLandscape::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TAB_PURCHASE, m_chkPurchase);
    DDX_Control(pDX, IDC_TAB_PLACED, m_chkPlaced);
    DDX_Control(pDX, IDC_COUNT_LABEL, m_staCountLabel);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_KINDS_LABEL, m_staKindsLabel);
    DDX_Control(pDX, IDC_KINDS, m_staKinds);
    DDX_Control(pDX, IDC_SEPARATOR, m_staSeparator);
    for (int i = 0; i < SLOTS; ++i) {
        DDX_Control(pDX, s_aSlot[i], m_imgSlot[i]);
        DDX_Control(pDX, s_aStoneBuy[i], m_btnStoneBuy[i]);
        DDX_Control(pDX, s_aGoldBuy[i], m_btnGoldBuy[i]);
    }
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_LIST, m_lstFacility);
    DDX_Control(pDX, IDC_SLIDER, m_sldList);
    DDX_Control(pDX, IDC_PREVIEW, m_imgPreview);
    DDX_Control(pDX, IDC_NAME_BACK, m_staNameBack);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_KIND_LABEL, m_staKindLabel);
    DDX_Control(pDX, IDC_KIND, m_staKind);
    DDX_Control(pDX, IDC_CELL_LABEL, m_staCellLabel);
    DDX_Control(pDX, IDC_CELL, m_staCell);
    DDX_Control(pDX, IDC_GOTO, m_btnGoTo);
    DDX_Control(pDX, IDC_MOVE, m_btnMove);
    DDX_Control(pDX, IDC_TURN, m_btnTurn);
    DDX_Control(pDX, IDC_REMOVE, m_btnRemove);
}

void CDlgCastleLandscape::PreSetParam() {
    CKvDialog::PreSetParam();
    for (CKvImage& img : m_imgSlot) {
        img.SetIconStyle(nullptr, 24, kTipKind, "alc_itemk");
        img.SetIconParam(1, 64);
    }
    m_imgPreview.SetIconStyle(nullptr, 2, -1, "alc_mapk");
    m_sldList.PreSetParam(100, 1);
    m_lstFacility.PreSetParam(1, nullptr, nullptr, 0, 0, &m_sldList);
    m_lstFacility.SetSkin("alc_but_+-");
}

BOOL CDlgCastleLandscape::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_chkPurchase, &m_chkPlaced, &m_staCountLabel, &m_staCount,
                                                      &m_staKindsLabel, &m_staKinds, &m_staSeparator})
        AddCtrl(p);
    for (int i = 0; i < SLOTS; ++i) {
        AddCtrl(&m_imgSlot[i]);
        AddCtrl(&m_btnStoneBuy[i]);
        AddCtrl(&m_btnGoldBuy[i]);
    }
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{
             &m_btnPrevious, &m_btnNext, &m_staPage, &m_lstFacility, &m_sldList, &m_imgPreview, &m_staNameBack,
             &m_staName, &m_staKindLabel, &m_staKind, &m_staCellLabel, &m_staCell, &m_btnGoTo, &m_btnMove,
             &m_btnTurn, &m_btnRemove})
        AddCtrl(p);
    // Colours and captions are read once here. Refresh clears the value fields but not these
    // captions, so they need no refilling.
    m_dwGroupColor = GameTextHex(160866);
    m_dwCountColor = GameTextHex(160867);
    m_dwRowColor = GameTextHex(160868);
    m_staCountLabel.SetWindowTextA(GameText(160787));
    m_staKindsLabel.SetWindowTextA(GameText(160789));
    m_staKindLabel.SetWindowTextA(GameText(160811));
    m_staCellLabel.SetWindowTextA(GameText(160812));
    return TRUE;
}

void CDlgCastleLandscape::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_PURCHASE, [this] { SelectSubTab(TAB_PURCHASE); });
    PushMsgMap(WM_COMMAND, IDC_TAB_PLACED, [this] { SelectSubTab(TAB_PLACED); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgCastleLandscape::OnNextPage);
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, &CDlgCastleLandscape::OnPreviousPage);
    PushMsgMap(WM_COMMAND, IDC_GOTO, &CDlgCastleLandscape::OnGoTo);
    PushMsgMap(WM_COMMAND, IDC_MOVE, &CDlgCastleLandscape::OnMoveFacility);
    PushMsgMap(WM_COMMAND, IDC_TURN, &CDlgCastleLandscape::OnTurn);
    PushMsgMap(WM_COMMAND, IDC_REMOVE, &CDlgCastleLandscape::OnRemove);
}

// Refresh also returns the catalogue to its first page, so changing tabs does not keep the page.
// The mouse mode goes on with the purchase half and back to 0 with the other.
void CDlgCastleLandscape::SelectSubTab(int nTab) {
    m_nSubTab = nTab;
    Refresh();
    PostCmd(kCmdMouseMode, nTab == TAB_PURCHASE ? kPurchaseMouseMode : 0);
}

// Id 0 means there is nothing to draw; Show tests for it before it touches the preview.
void CDlgCastleLandscape::ClearPreview() {
    m_bPreviewNpc = false;
    m_idPreview = 0;
}

int CDlgCastleLandscape::PurchaseAmount() const { return GetCastleManager()->GetCatalogueAmount(); }

// Showing turns on the whole group, the remove and turn buttons included. ShowPlacedList and
// ShowFacility then hide those two where they don't apply, so they have to act after this call.
void CDlgCastleLandscape::ShowPlacedGroup(BOOL bShow) {
    const int nShow = bShow ? SW_SHOW : SW_HIDE;
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{
             &m_lstFacility, &m_sldList, &m_imgPreview, &m_staNameBack, &m_staName, &m_staKindLabel, &m_staKind,
             &m_staCellLabel, &m_staCell, &m_btnGoTo, &m_btnMove, &m_btnTurn, &m_btnRemove})
        p->ShowWindow(nShow);
}

// Empties and hides everything from both halves before filling one, so nothing of the other tab
// stays on screen. The selected id and row number survive on purpose of the refill: ShowPlacedList
// uses them to select again.
void CDlgCastleLandscape::Refresh() {
    m_nPurchasePage = 0;
    ClearPreview();
    for (CKvStatic* p : {&m_staCount, &m_staKinds, &m_staPage, &m_staName, &m_staKind, &m_staCell})
        p->SetWindowTextA("");
    m_imgPreview.ClearIcon();
    m_lstFacility.ClearGroups();
    m_lstFacility.Refresh();
    ShowPlacedGroup(FALSE);
    for (int i = 0; i < SLOTS; ++i) {
        m_imgSlot[i].ShowWindow(SW_HIDE);
        m_btnStoneBuy[i].ShowWindow(SW_HIDE);
        m_btnGoldBuy[i].ShowWindow(SW_HIDE);
    }
    m_btnPrevious.ShowWindow(SW_HIDE);
    m_btnNext.ShowWindow(SW_HIDE);
    m_staPage.ShowWindow(SW_HIDE);
    CCastleManager* pCastle = GetCastleManager();
    // The two totals are shown on both tabs, and are written after the clearing above, which
    // blanks the same fields.
    m_staCount.SetWindowTextA(castlewnd::Text(castlewnd::kTextPlacedCount, {pCastle->GetObjectAmount()}).c_str());
    m_staKinds.SetWindowTextA(castlewnd::Text(castlewnd::kTextPlacedKinds, {castlewnd::DistinctLandscapeTypes()}).c_str());
    if (m_nSubTab == TAB_PURCHASE)
        ShowPurchasePage();
    else
        ShowPlacedList();
}

void CDlgCastleLandscape::ShowPurchasePage() {
    m_chkPurchase.SetCheck(1);
    m_chkPlaced.SetCheck(0);
    // The last page may fill fewer than six slots. Clearing the icons as well as hiding the
    // controls matters, because the buy clicks and the hover lookup go by HasIcon.
    for (int i = 0; i < SLOTS; ++i) {
        m_imgSlot[i].ShowWindow(SW_HIDE);
        m_btnStoneBuy[i].ShowWindow(SW_HIDE);
        m_btnGoldBuy[i].ShowWindow(SW_HIDE);
        m_imgSlot[i].ClearIcon();
    }
    m_btnPrevious.ShowWindow(SW_SHOW);
    m_btnNext.ShowWindow(SW_SHOW);
    m_staPage.ShowWindow(SW_SHOW);
    CCastleManager* pCastle = GetCastleManager();
    const int n = PurchaseAmount();
    // A page starts at a multiple of SLOTS, so the remainder is the slot: on page 2, entry 13
    // lands in slot 1. The type id is stored in the icon, and the buy clicks and hover lookup read
    // it back from there.
    for (int i = m_nPurchasePage * SLOTS; i < n && i < m_nPurchasePage * SLOTS + SLOTS; ++i) {
        const int nSlot = i % SLOTS;
        m_imgSlot[nSlot].SetIcon("", static_cast<DWORD>(i), pCastle->GetCatalogueAt(i), 1, 0);
        m_imgSlot[nSlot].ShowWindow(SW_SHOW);
        m_btnStoneBuy[nSlot].ShowWindow(SW_SHOW);
        m_btnGoldBuy[nSlot].ShowWindow(SW_SHOW);
    }
    char szPage[32];
    // A partly filled last page counts as a page: 13 entries give 13 / 6 + 1 = 3, while 12 give
    // exactly 2.
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPurchasePage + 1, n / SLOTS + (n % SLOTS != 0 ? 1 : 0));
    m_staPage.SetWindowTextA(szPage);
}

void CDlgCastleLandscape::OnNextPage() {
    // Moves on only if the next page has at least one entry, otherwise wraps to the first. With 13
    // entries, page 1 goes on because 12 < 13, and page 2 wraps because 18 is not.
    m_nPurchasePage = m_nPurchasePage * SLOTS + SLOTS < PurchaseAmount() ? m_nPurchasePage + 1 : 0;
    ShowPurchasePage();
}

void CDlgCastleLandscape::OnPreviousPage() {
    const int n = PurchaseAmount();
    // With nothing to buy there is no last page to wrap to.
    if (n == 0) return;
    // From the first page this wraps to the last: 13 entries give page 13 / 6 = 2, and 12 give 12
    // / 6 - 1 = 1. The subtraction for full pages would yield -1 for an empty catalogue.
    m_nPurchasePage = m_nPurchasePage > 0 ? m_nPurchasePage - 1 : (n % SLOTS != 0 ? n / SLOTS : n / SLOTS - 1);
    ShowPurchasePage();
}

// Groups the facilities by kind text, then adds one group row per kind with its facilities below,
// and finally restores the selection. Rows carry the role id as item data, from which
// FacilityOfRow finds the entry again.
void CDlgCastleLandscape::ShowPlacedList() {
    m_chkPurchase.SetCheck(0);
    m_chkPlaced.SetCheck(1);
    CCastleManager* pCastle = GetCastleManager();
    m_mapGroup.clear();
    for (int i = 0; i < pCastle->GetObjectAmount(); ++i) {
        const BuildingEntry* pFacility = pCastle->GetObjectByIndex(i);
        // A facility with an empty kind text gets no row, though it still counts in the total that
        // Refresh shows.
        if (KindText(*pFacility)[0] != '\0') m_mapGroup[KindText(*pFacility)].push_back(pFacility->idRole);
    }
    ShowPlacedGroup(TRUE);
    if (!IsOwner()) m_btnRemove.ShowWindow(SW_HIDE);
    // nRow follows the list's row numbers, counting group rows as well as facilities. With groups
    // of two and three, the headers are rows 0 and 3, and the first facility of the second group
    // is row 4.
    int nRow = 0, nPendingRow = -1;
    for (const auto& group : m_mapGroup) {
        const std::string strGroup =
            group.first + " " + castlewnd::Text(kTextGroupCount, {static_cast<int>(group.second.size())});
        const int nGroup = m_lstFacility.AddGroup(strGroup.c_str(), TRUE);
        m_lstFacility.SetGroupColor(nGroup, m_dwGroupColor);
        ++nRow;
        for (OBJID idFacility : group.second) {
            const BuildingEntry* pFacility = pCastle->GetObjectByRole(idFacility);
            const int nSub = m_lstFacility.AddSubRow(nGroup, pFacility->pszName, m_dwRowColor, 0, 0, FALSE);
            m_lstFacility.SetSubItemData(nGroup, nSub, idFacility);
            m_lstFacility.SetSubRowIcon(nGroup, nSub, "alc_jiantou");
            if (idFacility == m_idSelected) nPendingRow = nRow;
            ++nRow;
        }
    }
    m_lstFacility.Refresh();
    if (m_mapGroup.empty()) return;
    // A pending selection is turned from an id into a row, since rows shift when the list changes.
    // Id 0 picks row 1, the first facility, because row 0 is a group header. Without a pending
    // selection the old row number is used again, whichever facility now stands there.
    if (m_bPendingSelect) m_nSelectedRow = m_idSelected == 0 ? 1 : (nPendingRow >= 0 ? nPendingRow : nRow);
    m_lstFacility.SetCurSel(m_nSelectedRow);
    if (const BuildingEntry* pFacility = FacilityOfRow(m_nSelectedRow)) ShowFacility(*pFacility);
}

const BuildingEntry* CDlgCastleLandscape::FacilityOfRow(int nRow) {
    int nGroup = 0, nSub = 0;
    // A group row has a negative sub index and no facility, so callers must be ready for null.
    if (!m_lstFacility.RowToItem(nRow, nGroup, nSub) || nSub < 0) return nullptr;
    return GetCastleManager()->GetObjectByRole(m_lstFacility.GetSubItemData(nGroup, nSub));
}

// The entry is looked up by id on each use, so no pointer into the manager's list is kept between
// clicks.
const BuildingEntry* CDlgCastleLandscape::SelectedFacility() const {
    return m_idSelected != 0 ? GetCastleManager()->GetObjectByRole(m_idSelected) : nullptr;
}

// Does not change the sub-tab: while the catalogue is open, the request stays pending until the
// placed list is filled. A row click or a show or hide message drops it before that.
void CDlgCastleLandscape::SelectFacility(OBJID idFacility) {
    m_bPendingSelect = true;
    m_idSelected = idFacility;
    ClearPreview();
    Refresh();
}

// Makes the facility the one the action buttons work on. The turn button appears only if the
// manager has another record for this type.
void CDlgCastleLandscape::ShowFacility(const BuildingEntry& facility) {
    m_idSelected = facility.idRole;
    if (facility.pszName[0] != '\0') m_staName.SetWindowTextA(facility.pszName);
    if (KindText(facility)[0] != '\0') m_staKind.SetWindowTextA(KindText(facility));
    const CMyPos cell = Cell(facility);
    m_staCell.SetWindowTextA(castlewnd::Text(kTextCell, {cell.x, cell.y}).c_str());
    const DWORD idLook = NpcLookOf(facility.idType);
    // The preview id has two meanings, told apart by the flag: an NPC look, or the building type
    // when there is no look. Both have to be set together.
    m_bPreviewNpc = idLook != 0;
    m_idPreview = idLook != 0 ? idLook : facility.idType;
    m_btnTurn.ShowWindow(GetCastleManager()->HasOtherRecord(facility.idType) ? SW_SHOW : SW_HIDE);
}

DWORD CDlgCastleLandscape::GetHoverFacilityType() const {
    for (const CKvImage& img : m_imgSlot)
        if (img.HasIcon() && img.IsMouseIntersect()) return img.GetIconData2();
    return 0;
}

// The base dialog is drawn first so that the preview lies on top of it. Nothing more is drawn
// while the picture control is hidden, as it is on the purchase tab.
BOOL CDlgCastleLandscape::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!IsWindowVisible() || !m_imgPreview.IsWindowVisible() || m_idPreview == 0) return bShown;
    RECT rc;
    m_imgPreview.GetWindowRect(&rc);
    if (m_bPreviewNpc) {
        m_objPreview.SetNpcLook(DSimpleRole{static_cast<int>(m_idPreview), rc.left, rc.top, 0, 0, 0, 1.0f});
    } else if (platform::data::IDataAni* pAni = GetCastleManager()->GetBuildingAni(m_idPreview)) {
        const int nFrames = pAni->GetFrameAmount();
        // The clock picks the frame, one every 100 ms: with five frames, 1250 ms gives 12 % 5 =
        // frame 2. A single frame needs no clock, and an animation without frames is not drawn.
        if (nFrames > 0)
            pAni->Show(nFrames >= 2 ? static_cast<int>(timeGetTime() / 100 % static_cast<DWORD>(nFrames)) : 0,
                       rc.left, rc.top, 255, 0);
    }
    return bShown;
}

// Turns a mouse press on a buy button into a purchase command with the slot's type. The press is
// still handed on to the base dialog afterwards.
BOOL CDlgCastleLandscape::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        for (int i = 0; i < SLOTS; ++i) {
            if (!m_imgSlot[i].HasIcon()) continue;
            const DWORD idType = m_imgSlot[i].GetIconData2();
            // Refresh hides the slots without clearing their icons, so on the placed tab HasIcon
            // can still be true. The visibility test is what stops a press there from buying; the
            // break ends the search after one purchase.
            if (m_btnStoneBuy[i].IsWindowVisible() && m_btnStoneBuy[i].IsMouseIntersect()) {
                PostCmd(kCmdBuyWithStones, idType);
                break;
            }
            if (m_btnGoldBuy[i].IsWindowVisible() && m_btnGoldBuy[i].IsMouseIntersect()) {
                PostCmd(kCmdBuyWithGold, idType);
                break;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Showing or hiding the dialog, and picking a row, both cancel a pending selection, so the next
// refill goes by row number. Every message still reaches the base class.
LRESULT CDlgCastleLandscape::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        m_bPendingSelect = false;
        PostCmd(kCmdMouseMode, wParam ? kPurchaseMouseMode : 0);
    } else if (message == kListRowMessage) {
        m_bPendingSelect = false;
        m_nSelectedRow = static_cast<int>(lParam);
        // Row -1 means no row. A group row is remembered as the selected row, but leaves the
        // facility details and the selected id as they were.
        if (m_nSelectedRow != -1)
            if (const BuildingEntry* pFacility = FacilityOfRow(m_nSelectedRow)) ShowFacility(*pFacility);
    } else if (message == kSlotMessage) {
        // These codes drive the slots' tooltip: 12 hides it, 13 moves it with the position data in
        // lParam, and 15 shows it.
        if (wParam == 12)
            PostCmd(kCmdHideTip, 0);
        else if (wParam == 13)
            PostCmd(kCmdMoveTip, static_cast<DWORD>(lParam));
        else if (wParam == 15)
            PostCmd(kCmdShowTip, kTipKind);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCastleLandscape::OnGoTo() {
    const BuildingEntry* pFacility = SelectedFacility();
    if (!pFacility || !IsShownCastle()) return;
    if (!WalkToFacility(*pFacility)) castlewnd::SystemLine(kTextNoWay);
}

void CDlgCastleLandscape::OnMoveFacility() {
    const BuildingEntry* pFacility = SelectedFacility();
    if (!pFacility || !IsShownCastle()) return;
    // The copy keeps the type, id, key and cell steady through the manager calls below, whatever
    // those do to the entry. The move is handed over together with the current cell before the
    // walk is tried, so a failed walk only adds the system line.
    const BuildingEntry facility = *pFacility;
    const CMyPos cell = Cell(facility);
    GetCastleManager()->PlaceLandscapeAtCell(facility.idType, facility.idRole, kModeMove,
                                             static_cast<DWORD>(facility.nKey), &cell);
    if (!WalkToFacility(facility)) castlewnd::SystemLine(kTextNoWay);
}

void CDlgCastleLandscape::OnTurn() {
    const BuildingEntry* pFacility = SelectedFacility();
    if (!pFacility || !IsShownCastle()) return;
    const BuildingEntry facility = *pFacility;
    const CMyPos cell = Cell(facility);
    // The walk's result is not checked: the turn is handed to the manager whether or not there is
    // a way.
    WalkToFacility(facility);
    GetCastleManager()->PlaceLandscapeAtCell(facility.idType, facility.idRole, kModeTurn,
                                             static_cast<DWORD>(facility.nKey), &cell);
}

void CDlgCastleLandscape::OnRemove() {
    const BuildingEntry* pFacility = SelectedFacility();
    // Removal asks for the owner, where the other actions only ask for a shown castle; it matches
    // the button that ShowPlacedList hides from others.
    if (!pFacility || !IsOwner()) return;
    const BuildingEntry facility = *pFacility;
    // Here the walk comes first and decides: without a way, neither the placement nor the removal
    // request is added to the manager.
    if (!WalkToFacility(facility)) {
        castlewnd::SystemLine(kTextNoWay);
        return;
    }
    const CMyPos cell = Cell(facility);
    CCastleManager* pCastle = GetCastleManager();
    pCastle->AddLandscapePlacement(facility.idType, static_cast<DWORD>(facility.nKey), facility.idRole, cell.x, cell.y);
    pCastle->AddRequest(kArrivalRemove, facility.idRole);
}
