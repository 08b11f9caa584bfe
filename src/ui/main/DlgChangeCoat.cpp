/*
 * Takes a coat exchange from the mall's offer to the request sent to the server. Load fills
 * m_vecCoat with item types and ShowPage puts one page of them on the grid; SelectNewCoat and
 * SetOldCoat then fill the two images. Those images are the record of the choice: NewCoat and
 * OldCoat look the items up from them on every call, so the dialog keeps no item pointer that
 * could go stale. OnConfirm freezes the choice through m_bEnabled and asks for the confirmation,
 * after which Exchange sends the request. Clear lifts the freeze, and so does Show when the old
 * coat is gone.
 */
#include "ui/main/DlgChangeCoat.h"

#include <algorithm>
#include <strings.h>

#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kCoatShop = CShopData::ID_MALL;
constexpr DWORD kCoatTextPrice = 129400, kCoatTextCost = 129401, kCoatTextHint = 129402, kCoatTextConfirm = 129403;
constexpr DWORD kCoatTextNoOldCoat = 129404, kCoatTextNoMoney = 129405, kCoatTextNoNewCoat = 129416;
constexpr DWORD kCoatTextNotExchangeable = 127306, kCoatTextLockedCoat = 161476;
constexpr DWORD kCoatCmdMessageBox = 1197, kCoatCmdUnlock = 3204, kCoatCmdRestricted = 3003, kCoatCmdDropHeld = 1003;
constexpr DWORD kCoatCmdConfirm = 453, kCoatCmdOldCoatGone = 484;
// The mall's category of the goods that may be offered.
constexpr const char* kCoatCategory = "equipment";
// The new coat's name in the question is cut to 64 bytes.
constexpr int kCoatConfirmNameSize = 65;

DWORD CoatPrice(const CItem& item) { return item.GetInfo().dwPrice; }

void SetCoatPriceText(CKvStatic& text, DWORD idFormat, DWORD dwPrice) {
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(idFormat), {dwPrice});
    text.SetWindowTextA(szText);
}

}  // namespace

void CDlgChangeCoat::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
    DDX_Control(pDX, IDC_NEW_COAT, m_imgNew);
    DDX_Control(pDX, IDC_OLD_COAT, m_imgOld);
    DDX_Control(pDX, IDC_NEW_NAME, m_staNewName);
    DDX_Control(pDX, IDC_NEW_PRICE, m_staNewPrice);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_OLD_NAME, m_staOldName);
    DDX_Control(pDX, IDC_OLD_PRICE, m_staOldPrice);
    DDX_Control(pDX, IDC_COST, m_staCost);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_CONFIRM, m_btnConfirm);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_SPARE, m_btnSpare);
}

void CDlgChangeCoat::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { OnPrevPage(); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { OnNextPage(); });
    PushMsgMap(WM_COMMAND, IDC_CONFIRM, [this] { OnConfirm(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

void CDlgChangeCoat::PreSetParam() {
    CKvDialog::PreSetParam();
    m_grid.PreSetParam(COLUMNS, ROWS, GRID_CODE);
    m_imgNew.SetIconKind(11);
    m_imgOld.SetIconKind(14);
    m_imgOld.SetKindValue(-1);
}

BOOL CDlgChangeCoat::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_grid);
    AddCtrl(&m_imgNew);
    AddCtrl(&m_imgOld);
    for (CKvStatic* pText :
         {&m_staNewName, &m_staNewPrice, &m_staHint, &m_staOldName, &m_staOldPrice, &m_staCost, &m_staPage}) {
        AddCtrl(pText, FALSE);
        pText->SetFontFormat(0);
    }
    for (CKvButton* pButton : {&m_btnPrev, &m_btnNext, &m_btnConfirm, &m_btnClose, &m_btnSpare}) AddCtrl(pButton);
    m_grid.SetGridSpace(15, 22);
    m_imgNew.SetKindValue(GRID_CODE);
    m_imgOld.SetKindValue(GRID_CODE);
    m_staHint.SetWindowTextA(GameText(kCoatTextHint));
    // The grid is registered under the same code it was given in PreSetParam and that both images
    // carry as their kind value, so the three must change together.
    if (g_pShellDlg) g_pShellDlg->SetGridOfCode(GRID_CODE, &m_grid);
    return TRUE;
}

// Also lifts the freeze of a pending confirmation. The page number and the held item stay, so Load
// resets those itself; the hint keeps its text, which is set once in OnInitDialog.
void CDlgChangeCoat::Clear() {
    m_bEnabled = TRUE;
    m_vecCoat.clear();
    m_imgNew.ClearIcon();
    m_imgOld.ClearIcon();
    m_grid.RemoveItem(0, 0, TRUE);
    for (CKvStatic* pText : {&m_staCost, &m_staOldPrice, &m_staOldName, &m_staNewPrice, &m_staNewName})
        pText->SetWindowTextA("");
}

void CDlgChangeCoat::Load() {
    Clear();
    m_nPage = 0;
    m_idHeld = 0;
    // A shop that does not open leaves an empty offer on page 0, with nothing held.
    if (!g_objShopList.Open(kCoatShop)) return;
    const CShopData& shop = GetShopData();
    std::vector<const CItem*> vecOffered;
    // The index pairs a shop list item with its mall record, so both lists must keep the same
    // order. A gap in either one skips the entry.
    for (int i = 0; i < g_objShopList.GetAmount(); ++i) {
        const CItem* pItem = g_objShopList.GetItem(i);
        const MallItemRecord* pRecord = shop.GetMallRecord(i);
        if (!pItem || !pRecord || strcasecmp(pRecord->szCategory, kCoatCategory) != 0 || pItem->GetSort() != COAT_SORT)
            continue;
        vecOffered.push_back(pItem);
    }
    // Stable, so coats of equal price keep the shop's order: prices 50, 90, 50 become 90 and then
    // the two 50s as they stood.
    std::stable_sort(vecOffered.begin(), vecOffered.end(),
                     [](const CItem* a, const CItem* b) { return CoatPrice(*a) > CoatPrice(*b); });
    for (const CItem* pItem : vecOffered) m_vecCoat.push_back(pItem->GetTypeID());
    ShowPage();
}

void CDlgChangeCoat::ShowPage() {
    // Only adds cells, so the grid must be emptied first, as Clear and both page handlers do. With
    // 30 coats, page 2 starts at index 24 and stops after 29.
    const int nFirst = m_nPage * PAGE_CELLS;
    for (int i = nFirst; i < nFirst + PAGE_CELLS && i < GetCoatAmount(); ++i)
        m_grid.AddItem(0, 0, m_vecCoat[static_cast<size_t>(i)], static_cast<DWORD>(i), 5, TRUE);
}

void CDlgChangeCoat::OnPrevPage() {
    if (m_nPage <= 0) return;
    --m_nPage;
    m_grid.RemoveItem(0, 0, TRUE);
    ShowPage();
}

void CDlgChangeCoat::OnNextPage() {
    // Stops when the current page reaches the end of the list: with 24 coats page 1 gives 12 + 12
    // >= 24 and stays, while a 25th coat opens page 2.
    if (m_nPage * PAGE_CELLS + PAGE_CELLS >= GetCoatAmount()) return;
    ++m_nPage;
    m_grid.RemoveItem(0, 0, TRUE);
    ShowPage();
}

void CDlgChangeCoat::SelectNewCoat(DWORD idType) {
    if (!m_bEnabled || idType == 0) return;
    if (std::find(m_vecCoat.begin(), m_vecCoat.end(), idType) == m_vecCoat.end()) return;
    const CItem* pCoat = g_objShopList.GetItemByType(idType);
    if (!pCoat) return;
    m_staNewName.SetWindowTextA(pCoat->GetName());
    SetCoatPriceText(m_staNewPrice, kCoatTextPrice, CoatPrice(*pCoat));
    // The image keeps the item id and the type. NewCoat reads the type back, while OldCoat reads
    // the id, because the old coat is one particular item of the hero.
    m_imgNew.SetIcon(nullptr, pCoat->GetID(), pCoat->GetTypeID(), 1, 0);
}

void CDlgChangeCoat::SetOldCoat(DWORD idItem) {
    if (!m_bEnabled || idItem == 0) return;
    CItem* pItem = g_objHero.FindItem(idItem, true);
    if (!pItem || pItem->GetSort() != COAT_SORT) return;
    // The first check that matches decides the message, and a refused item leaves the old side as
    // it was.
    if (pItem->TestProperty(64)) {
        PostCmd(kCoatCmdMessageBox, kCoatTextNotExchangeable);
    } else if (pItem->QueryLock(2) || pItem->QueryLock(4)) {
        PostCmd(kCoatCmdMessageBox, kCoatTextLockedCoat);
    } else if (g_objHero.IsAccountLocked()) {
        PostCmd(kCoatCmdUnlock, 0);
    } else if (pItem->GetRestrictionValue() != 0) {
        PostCmd(kCoatCmdRestricted, pItem->GetID());
    } else {
        m_imgOld.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
        SetCoatPriceText(m_staOldPrice, kCoatTextPrice, CoatPrice(*pItem));
        m_staOldName.SetWindowTextA(pItem->GetName());
    }
}

CItem* CDlgChangeCoat::NewCoat() const {
    if (!m_imgNew.HasIcon()) return nullptr;
    const DWORD idType = m_imgNew.GetIconData2();
    if (std::find(m_vecCoat.begin(), m_vecCoat.end(), idType) == m_vecCoat.end()) return nullptr;
    return g_objShopList.GetItemByType(idType);
}

CItem* CDlgChangeCoat::OldCoat() const {
    return m_imgOld.HasIcon() ? g_objHero.FindItem(m_imgOld.GetIconData(), true) : nullptr;
}

// The old coat counts for 70 percent, rounded down. New 1000 and old 500 give 1000 - 350 = 650; an
// old price of 1500 gives a share of 1050 and a cost of 0, where a plain unsigned subtraction
// would wrap.
DWORD CDlgChangeCoat::GetCost() const {
    const CItem* pNew = NewCoat();
    const CItem* pOld = OldCoat();
    if (!pNew || !pOld) return 0;
    // The old coat's share in 64 bits: a dear coat's price times 70 would wrap.
    const unsigned long long ullShare = static_cast<unsigned long long>(CoatPrice(*pOld)) * 70 / 100;
    const unsigned long long ullNew = CoatPrice(*pNew);
    return ullNew > ullShare ? static_cast<DWORD>(ullNew - ullShare) : 0;
}

void CDlgChangeCoat::ClearOldSide() {
    m_imgOld.ClearIcon();
    for (CKvStatic* pText : {&m_staCost, &m_staOldPrice, &m_staOldName}) pText->SetWindowTextA("");
}

BOOL CDlgChangeCoat::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    // The items are looked up on each call, since the old coat can leave the hero's items while
    // the dialog is open.
    const CItem* pNew = m_imgNew.HasIcon() ? NewCoat() : nullptr;
    const CItem* pOld = OldCoat();
    const bool bBoth = m_imgNew.HasIcon() && m_imgOld.HasIcon();
    if (bBoth && pNew && pOld) {
        SetCoatPriceText(m_staCost, kCoatTextCost, GetCost());
        m_staCost.ShowWindow(SW_SHOW);
    } else if (!bBoth) {
        m_staCost.ShowWindow(SW_HIDE);
    }
    m_staHint.ShowWindow(m_imgNew.HasIcon() && !m_imgOld.HasIcon() ? SW_SHOW : SW_HIDE);
    // Clearing the icon also keeps this from running again on the next call. Enabling the dialog
    // lets another old coat be dropped in, even if a confirmation was pending.
    if (m_imgOld.HasIcon() && !pOld) {
        // The old coat was sold or moved away.
        ClearOldSide();
        m_bEnabled = TRUE;
        PostCmd(kCoatCmdOldCoatGone, 0);
    }
    char szPage[32];
    // Rounds up to whole pages: 25 coats give (25 + 11) / 12 = 3 and 24 give 2. An empty offer
    // gives 0, raised to 1 so that the text reads 1/1.
    FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nPage + 1, std::max(1, (GetCoatAmount() + PAGE_CELLS - 1) / PAGE_CELLS)});
    m_staPage.SetWindowTextA(szPage);
    return TRUE;
}

LRESULT CDlgChangeCoat::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MY_MESSAGE && (wParam == 518 || wParam == 513) && g_bHoldingIcon && m_idHeld != 0) {
        // The held id and the global flag are cleared even if SetOldCoat refuses the item, so a
        // refused item must be picked up again. The message still goes on to the base class.
        SetOldCoat(m_idHeld);
        m_idHeld = 0;
        g_bHoldingIcon = 0;
        PostCmd(kCoatCmdDropHeld, 0);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgChangeCoat::OnConfirm() {
    if (!m_bEnabled) return;
    if (!m_imgNew.HasIcon()) {
        GetChatMsgManager().AddRefusalById(kCoatTextNoNewCoat);
        return;
    }
    if (!m_imgOld.HasIcon()) {
        GetChatMsgManager().AddRefusalById(kCoatTextNoOldCoat);
        return;
    }
    const CItem* pNew = NewCoat();
    const CItem* pOld = OldCoat();
    if (!pNew || !pOld) return;
    char szNewName[kCoatConfirmNameSize] = {};
    // The zeroed buffer is one byte longer than the copy limit, which leaves room for the
    // terminator.
    CopyDBCSString(szNewName, pNew->GetName(), kCoatConfirmNameSize - 1);
    char szText[512];
    FormatGameText(szText, sizeof szText, GameText(kCoatTextConfirm), {pOld->GetName(), GetCost(), szNewName});
    m_strConfirm = szText;
    // From here SelectNewCoat, SetOldCoat and a second OnConfirm do nothing, so the coats stay the
    // ones named in the question.
    m_bEnabled = FALSE;
    PostCmd(kCoatCmdConfirm, 0);
}

// Items and cost are worked out afresh, as either may have changed since the question. With a coat
// missing the cost is 0, so the money check cannot catch that case and the null check must. The
// request carries the old item's id and the new coat's type, not the cost.
void CDlgChangeCoat::Exchange() {
    const CItem* pNew = NewCoat();
    const CItem* pOld = OldCoat();
    if (g_objHero.GetMoneyAmount() < GetCost()) {
        GetChatMsgManager().AddRefusalById(kCoatTextNoMoney);
    } else if (pNew && pOld) {
        g_objHero.RequestCoatChange(pOld->GetID(), pNew->GetTypeID());
    }
    ShowWindow(SW_HIDE);
}
