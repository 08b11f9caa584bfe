/*
 * Runs the shops in which the hero buys a new face or hair style. A shared listing opens an NPC's
 * shop, counts and pages the goods that suit a kind, and keeps in each slot's icon the item's
 * index in g_objShopList, from which selection, drawing and buying find the item again. The face
 * shop opens and fills its list whenever it is shown and sells the selected slot's item. The hair
 * shop lists base styles, adds a choice of colour and previews the result on a turning figure.
 */
#include "ui/character/DlgChangeLook.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "ui/character/PreviewTurn.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr DWORD kTextFacePrice = 61071;
constexpr DWORD kTextHairPrice = 61070;
constexpr DWORD kTextNoSilver = 10024;
constexpr DWORD kCmdFaceClosed = 41;
constexpr DWORD kPriceColour = 0xC69608;
// Degrees a held turn button turns the preview per millisecond.

void ShowPrice(CKvStatic& sta, DWORD idText, const CItem& entry) {
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(idText), {static_cast<unsigned>(entry.GetInfo().dwPrice)});
    sta.SetWindowTextA(szText);
}

}  // namespace

// --- the listing both shops share -------------------------------------------------------

CDlgLookShop::CDlgLookShop(int nTemplateId, int nPageSize, CJxBaseWindow* pParent)
    : CKvDialog(nTemplateId, pParent), m_nPageSize(nPageSize) {}

// Fill and FillPage read the goods from g_objShopList, so a caller should go on to them only when
// this returns TRUE. On failure the stored NPC and the title stay as they were.
BOOL CDlgLookShop::Open(DWORD idNpc) {
    if (!g_objShopList.Open(idNpc)) return FALSE;
    m_idShopNpc = idNpc;
    NameStatic().SetWindowTextA(g_objShopList.GetName());
    return TRUE;
}

// The item's required sex serves as its kind: 0 is listed for everyone, another value only for an
// equal kind.
bool CDlgLookShop::IsListed(const CItem& item, int nKind) const {
    const int nItemKind = item.GetInfo().ucReqSex;
    return nItemKind == 0 || nItemKind == nKind;
}

void CDlgLookShop::ClearSlots() {
    for (int i = 0; i < m_nPageSize; ++i) Slot(i).ClearIcon();
}

void CDlgLookShop::FillPage() {
    ClearSlots();
    int nListed = 0, nSlot = 0;
    for (int i = 0; i < g_objShopList.GetAmount() && nSlot < m_nPageSize; ++i) {
        const CItem* pItem = g_objShopList.GetItem(i);
        if (!pItem || !IsListed(*pItem, m_nKind)) continue;
        // Passes over the listed goods of earlier pages. With six slots and a start of 6, the
        // seventh listed item lands in the first slot.
        if (nListed++ < m_nPageStart) continue;
        // The slot stores the index in the whole shop list, not the place among the listed goods,
        // because GetSlotEntry fetches the item by it.
        Slot(nSlot++).SetIcon(nullptr, static_cast<DWORD>(i), pItem->GetTypeID(), 1, 0);
    }
}

// Starts over on the first page for a kind. The whole list is counted before the page is filled,
// because NextPage needs the total to know where to stop. A kind other than 1 or 2 leaves both
// counts at 0 and the page empty.
void CDlgLookShop::Fill(int nKind) {
    m_nCountKind1 = m_nCountKind2 = 0;
    m_nPageStart = 0;
    ClearSelection();
    ClearSlots();
    m_nKind = nKind;
    if (nKind != 1 && nKind != 2) return;
    int& nCount = nKind == 1 ? m_nCountKind1 : m_nCountKind2;
    for (int i = 0; i < g_objShopList.GetAmount(); ++i) {
        const CItem* pItem = g_objShopList.GetItem(i);
        if (pItem && IsListed(*pItem, nKind)) ++nCount;
    }
    FillPage();
}

void CDlgLookShop::PrevPage() {
    if (m_nPageStart <= 0) return;
    m_nPageStart = m_nPageStart > m_nPageSize ? m_nPageStart - m_nPageSize : 0;
    FillPage();
    // The selection is a slot number on the page, so if kept over a page turn it would point at a
    // different item.
    ClearSelection();
}

void CDlgLookShop::NextPage() {
    // Stops on the last page: with six slots and 12 goods, a start of 6 reaches 12 and goes no
    // further, so no empty page comes up.
    if (m_nPageStart + m_nPageSize >= GetListedCount()) return;
    m_nPageStart += m_nPageSize;
    FillPage();
    ClearSelection();
}

// Slot numbers start at 1 here but at 0 in Slot. Zero, a number past the page and an empty slot
// all give null, so callers can pass the selection without testing it.
CItem* CDlgLookShop::GetSlotEntry(int nSlot) const {
    if (nSlot < 1 || nSlot > m_nPageSize) return nullptr;
    CKvImage& slot = const_cast<CDlgLookShop*>(this)->Slot(nSlot - 1);
    return slot.HasIcon() ? g_objShopList.GetItem(static_cast<int>(slot.GetIconData())) : nullptr;
}

void CDlgLookShop::Buy(const CItem& entry, const char* pszEffect) {
    CHero& hero = g_objHero;
    // A price equal to the hero's money passes. A higher one is refused before the effect or the
    // purchase starts.
    if (entry.GetInfo().dwPrice > hero.GetMoneyAmount()) {
        GetChatMsgManager().AddRefusalById(kTextNoSilver);
        return;
    }
    hero.GetBodyEffect().Add(pszEffect);
    hero.BuyItem(entry.GetTypeID());
}

// Draws the items over their slots, so each Show calls it after the base class has drawn, and only
// while the dialog is shown.
void CDlgLookShop::ShowSlotIcons() {
    for (int i = 0; i < m_nPageSize; ++i) {
        const CItem* pItem = GetSlotEntry(i + 1);
        if (!pItem) continue;
        RECT rc{};
        Slot(i).GetWindowRect(&rc);
        pItem->ShowIcon(rc.left, rc.top, FALSE, rc.right - rc.left, rc.bottom - rc.top);
        if (i + 1 == m_nSelSlot) Slot(i).SetTeamMask();
    }
}

// --- the face shop -----------------------------------------------------------------------

const int CDlgChangeFace::kSlotIds[CDlgChangeFace::SLOTS] = {1213, 1207, 1208, 1209, 1211, 1212};

CDlgChangeFace::CDlgChangeFace(CJxBaseWindow* pParent) : CDlgLookShop(IDD, SLOTS, pParent) {}

void CDlgChangeFace::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SLOTS; ++i) DDX_Control(pDX, kSlotIds[i], m_imgSlot[i]);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_PRICE, m_staPrice);
}

void CDlgChangeFace::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < SLOTS; ++i)
        PushMsgMap(WM_LBUTTONUP, static_cast<UINT>(kSlotIds[i]), [this, i] { SelectSlot(i + 1); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { PrevPage(); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { NextPage(); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        ShowWindow(SW_HIDE);
        // Only this button posts the command; hiding the window in another way does not.
        PostCmd(kCmdFaceClosed, 0);
    });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgChangeFace::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvImage& img : m_imgSlot) AddCtrl(&img, TRUE);
    for (CKvButton* pBtn : {&m_btnPrev, &m_btnNext, &m_btnOk, &m_btnClose, &m_btnHelp}) AddCtrl(pBtn, TRUE);
    AddCtrl(&m_staName, TRUE);
    AddCtrl(&m_staPrice, TRUE);
    return TRUE;
}

void CDlgChangeFace::ClearSelection() {
    CDlgLookShop::ClearSelection();
    m_staPrice.SetWindowTextA("");
}

LRESULT CDlgChangeFace::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        // The slots are emptied first, so that a failed Open does not leave the goods of an
        // earlier visit on the page. The hero's sex becomes the kind that IsListed compares.
        ClearSlots();
        if (Open(g_objHero.GetInteractRoleId())) Fill(g_objHero.m_ucSex);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgChangeFace::SelectSlot(int nSlot) {
    const CItem* pEntry = GetSlotEntry(nSlot);
    if (!pEntry) return;
    m_nSelSlot = nSlot;
    ShowPrice(m_staPrice, kTextFacePrice, *pEntry);
}

void CDlgChangeFace::OnBtnOk() {
    if (const CItem* pEntry = GetSlotEntry(m_nSelSlot)) Buy(*pEntry, "ChangeFace");
}

BOOL CDlgChangeFace::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (bShown) ShowSlotIcons();
    return bShown;
}

// --- the hair shop -----------------------------------------------------------------------

CDlgChangeHair::CDlgChangeHair(CJxBaseWindow* pParent) : CDlgLookShop(IDD, SLOTS, pParent) {}

// Accepts only type ids ending in 0, so a style and its colours share one slot: 1230 passes, 1231
// does not.
bool CDlgChangeHair::IsListed(const CItem& item, int nKind) const {
    // The colour variants follow their base style in the list.
    return item.GetTypeID() % 10 == 0 && CDlgLookShop::IsListed(item, nKind);
}

void CDlgChangeHair::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < SLOTS; ++i) DDX_Control(pDX, IDC_FIRST_SLOT + i, m_imgSlot[i]);
    for (int i = 0; i < COLOURS; ++i) DDX_Control(pDX, IDC_FIRST_COLOUR + i, m_chkColour[i]);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_LEFT, m_btnLeft);
    DDX_Control(pDX, IDC_RIGHT, m_btnRight);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_PREVIEW, m_imgPreview);
    DDX_Control(pDX, IDC_NAME, m_staName);
    DDX_Control(pDX, IDC_PRICE, m_staPrice);
    DDX_Control(pDX, IDC_NOTE, m_staNote);
}

void CDlgChangeHair::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < SLOTS; ++i)
        PushMsgMap(WM_LBUTTONUP, static_cast<UINT>(IDC_FIRST_SLOT + i), [this, i] { SelectSlot(i + 1); });
    for (int i = 0; i < COLOURS; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_FIRST_COLOUR + i), [this, i] { SelectColour(i + 1); });
    PushMsgMap(WM_COMMAND, IDC_UP, [this] { PrevPage(); });
    PushMsgMap(WM_COMMAND, IDC_DOWN, [this] { NextPage(); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
}

BOOL CDlgChangeHair::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgPreview, TRUE);
    for (CKvImage& img : m_imgSlot) AddCtrl(&img, TRUE);
    for (CKvCheck& chk : m_chkColour) {
        AddCtrl(&chk, TRUE);
        chk.SetAdjustStatus(TRUE);
    }
    for (CKvButton* pBtn : {&m_btnUp, &m_btnDown, &m_btnOk, &m_btnLeft, &m_btnRight, &m_btnClose, &m_btnHelp})
        AddCtrl(pBtn, TRUE);
    for (CKvStatic* pSta : {&m_staName, &m_staPrice, &m_staNote}) AddCtrl(pSta, TRUE);
    m_staPrice.SetFontColor(kPriceColour);
    return TRUE;
}

// Showing resets only the preview's figure and angle; unlike the face shop, this does not open or
// fill the list.
LRESULT CDlgChangeHair::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_fAngle = 0.0F;
        m_dwLastTick = 0;
        m_dummy.CopyPlayer(0, FALSE, 0, 0);
    } else if (message == WM_COMMAND && (wParam == static_cast<WPARAM>(IDOK) || wParam == static_cast<WPARAM>(IDCANCEL))) {
        // Enter and Esc reach a dialog as IDOK and IDCANCEL; answering them here keeps them from
        // the base class.
        return TRUE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgChangeHair::SelectSlot(int nSlot) {
    if (!GetSlotEntry(nSlot)) return;
    m_nSelSlot = nSlot;
    // The first style chosen takes the first colour, so a price and preview can appear at once. A
    // colour picked earlier is kept.
    if (m_nColour == 0) {
        m_chkColour[0].SetChecked(1);
        m_nColour = 1;
    }
    UpdateHairPreview();
}

void CDlgChangeHair::SelectColour(int nColour) {
    if (nColour < 1 || nColour > COLOURS) return;
    // Checks one box and clears the others. A colour may be picked before a style; it is then
    // kept, and UpdateHairPreview just blanks the price.
    for (int i = 0; i < COLOURS; ++i) m_chkColour[i].SetChecked(i + 1 == nColour ? 1 : 0);
    m_nColour = nColour;
    UpdateHairPreview();
}

// Finds the colour variant by position: the base style's index in the shop list plus the colour
// less one. With 1230 at index 14, colour 3 gives entry 16, whose type id must lie within 1230 to
// 1239. This relies on the shop listing a style's variants right behind it, in colour order.
CItem* CDlgChangeHair::GetChosenEntry() const {
    const CItem* pStyle = GetSlotEntry(m_nSelSlot);
    if (!pStyle || m_nColour < 1) return nullptr;
    const int nIndex = static_cast<int>(const_cast<CDlgChangeHair*>(this)->m_imgSlot[m_nSelSlot - 1].GetIconData());
    CItem* pEntry = g_objShopList.GetItem(nIndex + m_nColour - 1);
    // A colour past the style's variants would name the next style.
    if (!pEntry || pEntry->GetTypeID() / 10 != pStyle->GetTypeID() / 10) return nullptr;
    return pEntry;
}

void CDlgChangeHair::UpdateHairPreview() {
    const CItem* pEntry = GetChosenEntry();
    if (!pEntry) {
        m_staPrice.SetWindowTextA("");
        return;
    }
    ShowPrice(m_staPrice, kTextHairPrice, *pEntry);
    m_dummy.CopyPlayer(g_objHero.GetID(), static_cast<BYTE>(pEntry->GetTypeID()), 0, 0);
}

void CDlgChangeHair::OnBtnOk() {
    if (const CItem* pEntry = GetChosenEntry()) Buy(*pEntry, "ChangeHair");
}

void CDlgChangeHair::TurnPreview() {
    // The angle is kept as a float so that parts of a degree add up over the frames; Show cuts it
    // to whole degrees only for drawing.
    m_fAngle += PreviewTurnStep(m_dwLastTick, m_btnLeft.m_bMouseOver, m_btnRight.m_bMouseOver);
}

BOOL CDlgChangeHair::Show() {
    const BOOL bShown = CKvDialog::Show();
    if (!bShown) return bShown;
    ShowSlotIcons();
    // Looked up on every draw, so the OK button and the price go away once a colour the style
    // lacks leaves nothing to buy.
    const BOOL bSelected = GetChosenEntry() != nullptr;
    m_btnOk.ShowWindow(bSelected ? SW_SHOW : SW_HIDE);
    m_staPrice.ShowWindow(bSelected ? SW_SHOW : SW_HIDE);
    TurnPreview();
    // The figure stands at the foot of the preview background.
    RECT rc{};
    m_imgPreview.GetWindowRect(&rc);
    m_dummy.Show((rc.left + rc.right) / 2, rc.bottom - 20, 130, -35, static_cast<int>(m_fAngle), TRUE);
    return bShown;
}
