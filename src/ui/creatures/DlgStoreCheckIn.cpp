/*
 * Shows the hero's store in five cells and gathers bag items to check in. Open asks the hero to
 * open the store. RefreshStore then copies the hero's storage into the cells and sets the count,
 * and DropItem records further ids behind the stored ones until OnBtnOk passes them to the hero.
 * Showing or hiding the window empties the cells, and hiding also clears the hero's storage. A
 * show sets a face and a text too, so what Open chooses lasts only until the next show.
 */
#include "ui/creatures/DlgStoreCheckIn.h"

#include <initializer_list>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace store_check_in {

constexpr int kFaceLeft = 23, kFaceTop = 28, kFaceSize = 90;
constexpr int kOwnFace = 30;
constexpr int kFaceLookKind = 3;
// OpenStore, the storage reads, CheckInItem and ClearStorage all take this value and must keep
// agreeing on it, or the cells would show another store than the one being filled.
constexpr int kOpenStore = -1;

}  // namespace store_check_in

namespace sc = store_check_in;

void CDlgStoreCheckIn::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgStoreCheckIn::PreSetParam() {
    CKvDialog::PreSetParam();
    m_grid.PreSetParam(CELLS, 1, 69);
}

void CDlgStoreCheckIn::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    // Cancel forgets the dropped ids without hiding the window here, while the close button hides
    // it and leaves the emptying to WM_SHOWWINDOW.
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] {
        EmptyCells();
        PostCmd(19, 60);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] {
        PostCmd(19, 60);
        ShowWindow(SW_HIDE);
    });
}

BOOL CDlgStoreCheckIn::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_grid, &m_staText, &m_staTitle, &m_btnOk, &m_btnCancel,
                                                       &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staText.SetFontSize(7, 14);
    m_staText.SetMutiLine(TRUE);
    m_grid.SetGridSpace(11, 1);
    m_grid.SetGridMode(2);
    m_grid.SetShowOptions(0, 50);
    m_staTitle.SetWindowTextA(GameText(61061));
    return TRUE;
}

int CDlgStoreCheckIn::Open(int nKeeper, int nKind) {
    m_nFace = nKind == 40 ? 39 : sc::kOwnFace;
    m_staText.SetWindowTextA(GameText(nKind == 40 ? 10695 : 129212));
    g_objHero.OpenStore(static_cast<OBJID>(nKeeper), nKind, sc::kOpenStore, false);
    return TRUE;
}

void CDlgStoreCheckIn::EmptyCells() {
    m_nCount = 0;
    for (DWORD& id : m_idItem) id = 0;
    m_grid.RemoveItem(0, 0, TRUE);
    m_btnOk.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
}

void CDlgStoreCheckIn::RefreshStore() {
    m_grid.RemoveItem(0, 0, TRUE);
    const int nKind = g_objHero.GetStoreKind();
    // The grid is already cleared at this point, so a store of another kind leaves it empty and
    // the count as it was.
    if (nKind != 40 && nKind != 80) return;
    const int nAmount = g_objHero.GetStorageAmount(sc::kOpenStore);
    // A missing item gets no cell but still counts as a taken place, since the count comes from
    // the amount.
    for (int i = 0; i < nAmount && i < CELLS; ++i) {
        const CItem* pItem = g_objHero.GetStorageItemByIndex(i, sc::kOpenStore);
        if (!pItem) continue;
        const int nCell = m_grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), 0, TRUE);
        if (nCell >= 0) m_grid.SetCellKey(nCell, pItem->GetID());
    }
    // The stored items take their places: only the rest takes drops.
    m_nCount = nAmount;
}

void CDlgStoreCheckIn::DropItem(DWORD idItem) {
    const CItem* pItem = g_objHero.FindItem(idItem, 0);
    // Stored and dropped items share the five places: with three stored, two drops are accepted
    // and the next is ignored.
    if (!pItem || pItem->GetID() != idItem || m_nCount >= CELLS) return;
    // The id goes behind the stored places: with three stored, the first drop lands in slot 3.
    m_idItem[m_nCount++] = idItem;
    const POINT ptCell = m_grid.GetDragPos();
    const int nCell = m_grid.AddItem(ptCell.y, ptCell.x, pItem->GetTypeID(), 0, 0, TRUE);
    if (nCell >= 0) m_grid.SetCellKey(nCell, idItem);
    m_btnOk.ShowWindow(SW_SHOW);
    m_btnCancel.ShowWindow(SW_SHOW);
}

void CDlgStoreCheckIn::OnBtnOk() {
    if (m_nCount < 1 || m_nCount > CELLS) return;
    // Slots of stored items hold 0 and are skipped. Each dropped id is looked up again because the
    // item may have left the bag since the drop.
    for (int i = 0; i < m_nCount; ++i)
        if (m_idItem[i] != 0 && g_objHero.FindItem(m_idItem[i], 0)) g_objHero.CheckInItem(m_idItem[i], sc::kOpenStore);
    m_nCount = 0;
    for (DWORD& id : m_idItem) id = 0;
    m_btnOk.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
}

LRESULT CDlgStoreCheckIn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        EmptyCells();
        if (wParam) {
            const bool bVip = g_objHero.IsVipInteraction() != FALSE;
            SetBackGroundAni(bVip ? "ItemInfoB1-vip" : "PublicBG03");
            m_grid.SetGridMode(bVip ? 4 : 2);
            m_staText.SetWindowTextA(GameText(10695));
            m_nFace = sc::kOwnFace;
            DWORD dwFace = 0;
            // Without a look record of kind 3 the face stays 30.
            if (g_objHero.FindLookRecord(sc::kFaceLookKind, dwFace)) m_nFace = static_cast<int>(dwFace);
        } else {
            g_objHero.ClearStorage(sc::kOpenStore);
        }
    }
    // Commands 1 and 2 are the standard IDOK and IDCANCEL, which dialogs send for Enter and Esc.
    // Enter is swallowed, and Esc acts like the close button.
    if (message == WM_COMMAND && LOWORD(wParam) == 1) return 0;
    if (message == WM_COMMAND && LOWORD(wParam) == 2) {
        PostCmd(19, 60);
        ShowWindow(SW_HIDE);
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgStoreCheckIn::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_RBUTTONDOWN && IsWindowVisible() && g_bHoldingIcon) PostCmd(19, 60);
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgStoreCheckIn::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    IRoleData* pRole = RoleDataQuery();
    platform::data::IDataAni* pFace = pRole ? pRole->QueryAni70(static_cast<DWORD>(m_nFace), 1) : nullptr;
    if (!pFace) return TRUE;
    RECT rc;
    GetWindowRect(&rc);
    // The face is drawn after the base window so that it lies on top, in screen coordinates: a
    // window at 100, 200 puts it at 123, 228.
    pFace->ShowEx(0, rc.left + sc::kFaceLeft, rc.top + sc::kFaceTop, nullptr, sc::kFaceSize, sc::kFaceSize, 255, 0);
    return TRUE;
}
