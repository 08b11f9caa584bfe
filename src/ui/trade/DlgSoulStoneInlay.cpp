#include "ui/trade/DlgSoulStoneInlay.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "ui/trade/CraftHelpers.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kSoulDamaged = 10373;
constexpr DWORD kSoulCmdClosed = 84;
constexpr int kSoulSlotItem = 1, kSoulSlotStone = 2;

}  // namespace

CDlgSoulStoneInlay::CDlgSoulStoneInlay(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSoulStoneInlay::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ITEM, m_imgItem);
    DDX_Control(pDX, IDC_STONE, m_imgStone);
    DDX_Control(pDX, IDC_INLAY, m_btnInlay);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgSoulStoneInlay::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_INLAY, [this] { OnInlay(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { Close(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { Close(); });
}

void CDlgSoulStoneInlay::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgItem.SetIconStyle(nullptr, 20, -1, "SmeltSash");
    SetWindowBgOffset(&m_imgItem, 16, 16);
    m_imgStone.SetIconStyle(nullptr, 20, -1, "SmeltSash");
}

BOOL CDlgSoulStoneInlay::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgItem);
    AddCtrl(&m_imgStone);
    for (CKvButton* pButton : {&m_btnInlay, &m_btnCancel, &m_btnClose}) AddCtrl(pButton);
    m_imgItem.SetKindValue(kSoulSlotItem);
    m_imgStone.SetKindValue(kSoulSlotStone);
    return TRUE;
}

void CDlgSoulStoneInlay::PutItem() {
    if (m_idItem != 0) return;
    const CItem* pItem = craft::BagItem(m_idHeld);
    if (!pItem || !pItem->IsEquipment()) return;
    // Only at full durability.
    if (static_cast<DWORD>(pItem->GetAmount()) != pItem->m_dwAmountLimit) return RedLine(kSoulDamaged);
    m_idItem = pItem->GetID();
    m_imgItem.SetIcon(nullptr, m_idItem, pItem->GetTypeID(), 0, 0);
    m_idHeld = 0;
    craft::LetGo();
}

void CDlgSoulStoneInlay::PutStone() {
    if (m_idStone != 0) return;
    const CItem* pStone = craft::BagItem(m_idHeld);
    if (!pStone || !pStone->IsSoulStone()) return;
    m_idStone = pStone->GetID();
    m_imgStone.SetIcon(nullptr, m_idStone, pStone->GetTypeID(), 0, 0);
    m_idHeld = 0;
    craft::LetGo();
}

void CDlgSoulStoneInlay::Empty(LPARAM nSlot) {
    CKvImage& slot = nSlot == kSoulSlotItem ? m_imgItem : m_imgStone;
    DWORD& idSlot = nSlot == kSoulSlotItem ? m_idItem : m_idStone;
    if (idSlot == 0) return;
    slot.ClearIcon();
    idSlot = 0;
    PostCmd(1003, 0);
}

void CDlgSoulStoneInlay::OnInlay() {
    if (m_idItem == 0 || m_idStone == 0) return;
    g_objHero.InlaySoulStone(m_idItem, m_idStone);
    Close();
}

void CDlgSoulStoneInlay::Close() {
    m_imgItem.ClearIcon();
    m_imgStone.ClearIcon();
    m_idHeld = m_idItem = m_idStone = 0;
    ShowWindow(SW_HIDE);
    PostCmd(kSoulCmdClosed, 0);
}

LRESULT CDlgSoulStoneInlay::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MY_MESSAGE && (lParam == kSoulSlotItem || lParam == kSoulSlotStone)) {
        // A drop on a slot (taken while it is empty); a lift of a slot's
        // icon or a right click on it empties the slot.
        if (wParam == 513 || wParam == 518) {
            if (lParam == kSoulSlotItem) PutItem();
            if (lParam == kSoulSlotStone) PutStone();
            return 1;
        }
        if (wParam == 515 || wParam == 516) {
            Empty(lParam);
            return 1;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
