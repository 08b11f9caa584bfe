/*
 * Takes one held item into a slot, prices it and asks the hero object to repair it. A click on the
 * empty slot leads through PreTranslateMessage to PutItem, which checks the item named by m_nHeld,
 * shows its icon and price and sets m_bReady. OnBtnOk acts only on a ready slot and looks the item
 * and the money up again before sending the request. Showing the window resets the repairer, the
 * held id and the slot, so the repairer has to be set after ShowWindow.
 */
#include "ui/activities/DlgMarketRepair.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace market_repair {

constexpr DWORD kTextTitle = 160008, kTextBroken = 160009, kTextFull = 160010, kTextNotEquipment = 160011,
                kTextShortMoney = 160012;
constexpr DWORD kCmdDropHeld = 19, kDropHeldData = 60, kCmdShowMsgText = 1197, kCmdClosed = 190;

void RedLine(DWORD idText) { g_objChatMsgManager.AddMsgById(static_cast<int>(idText), 2005, 0xff0000); }

}  // namespace market_repair

namespace mr = market_repair;

// Multiplying by 3ULL before halving keeps the sum in 64 bits and loses at most half a coin: a
// cost of 101 gives 303 / 2 = 151.
unsigned long long CDlgMarketRepair::GetPrice(const CItem& item) { return item.GetRepairCost() * 3ULL / 2; }

void CDlgMarketRepair::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_ITEM, m_imgItem);
    DDX_Control(pDX, IDC_ITEM_BACK, m_imgItemBack);
    DDX_Control(pDX, IDC_MONEY_PICTURE, m_imgMoney);
    DDX_Control(pDX, IDC_MONEY, m_edtMoney);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgMarketRepair::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { OnBtnCancel(); });
    // Closing runs the cancel path too, so the held item is dropped and the slot emptied.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { OnBtnCancel(); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [this] { OnBtnHelp(); });
}

void CDlgMarketRepair::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgItem.SetIconStyle(nullptr, 20, -1, nullptr);
    m_imgItemBack.SetIconStyle("SmeltSash", 0, -1, nullptr);
    m_imgMoney.SetIconStyle("PublicBtnMoney01", 2, -1, nullptr);
}

BOOL CDlgMarketRepair::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // In drawing order: the slot's background, the slot over it, the buttons,
    // the money picture, the title.
    AddCtrl(&m_imgItemBack, FALSE);
    AddCtrl(&m_imgItem);
    for (CKvButton* pButton : {&m_btnOk, &m_btnCancel, &m_btnHelp, &m_btnClose}) AddCtrl(pButton);
    AddCtrl(&m_imgMoney, FALSE);
    AddCtrl(&m_staTitle, FALSE);
    AddCtrl(&m_edtMoney, FALSE);
    for (CKvImage* pImg : {&m_imgItem, &m_imgItemBack, &m_imgMoney}) pImg->SetWindowTextA("");
    m_imgItemBack.SetIcon("SmeltSash", 0, 0, 1, 0);
    m_imgMoney.SetIcon("PublicBtnMoney01", 0, 0, 1, 0);
    m_edtMoney.SetWindowTextA("");
    return TRUE;
}

// Icon, price and ready flag are cleared together; m_nHeld is left to the caller.
void CDlgMarketRepair::EmptySlot() {
    m_imgItem.ClearIcon();
    m_edtMoney.SetWindowTextA("");
    m_bReady = FALSE;
}

// Fills an empty slot from the held item. A wrong kind of item or too little money also drops it
// from the mouse, while a broken or full item stays held.
void CDlgMarketRepair::PutItem() {
    if (m_imgItem.HasIcon() || !g_bHoldingIcon || m_nHeld <= 0) return;
    // Any change of the slot makes it unready until the item passed every check.
    m_bReady = FALSE;
    CItem* pItem = g_objHero.FindItem(static_cast<DWORD>(m_nHeld), false);
    if (!pItem || !pItem->IsEquipment()) {
        m_nHeld = -1;
        mr::RedLine(mr::kTextNotEquipment);
        PostCmd(mr::kCmdDropHeld, mr::kDropHeldData);
        return;
    }
    if (pItem->GetAmount() == 0) return mr::RedLine(mr::kTextBroken);
    // Only a partly worn item passes: 50 of 100 goes on, 100 of 100 is refused.
    if (static_cast<DWORD>(pItem->GetAmount()) >= pItem->m_dwAmountLimit) return mr::RedLine(mr::kTextFull);
    if (GetPrice(*pItem) > g_objHero.GetMoneyAmount()) {
        m_nHeld = -1;
        PostCmd(mr::kCmdDropHeld, mr::kDropHeldData);
        PostCmd(mr::kCmdShowMsgText, mr::kTextShortMoney);
        return;
    }
    // m_nHeld keeps its id on this path, because OnBtnOk finds the item through it.
    m_imgItem.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
    // The price shows in the money box.
    m_edtMoney.SetWindowTextA(std::to_string(GetPrice(*pItem)).c_str());
    PostCmd(mr::kCmdDropHeld, mr::kDropHeldData);
    m_bReady = TRUE;
}

void CDlgMarketRepair::OnBtnHelp() {
    // The held item's picture alone; the slot stays unready.
    CItem* pItem = m_nHeld > 0 ? g_objHero.FindItem(static_cast<DWORD>(m_nHeld), false) : nullptr;
    if (!pItem) return;
    // With the flag off, OnBtnOk ignores this icon, which has not been through PutItem's checks.
    m_bReady = FALSE;
    m_imgItem.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
}

void CDlgMarketRepair::OnBtnOk() {
    if (!m_imgItem.HasIcon() || !m_bReady) return;
    CItem* pItem = g_objHero.FindItem(static_cast<DWORD>(m_nHeld), false);
    // The item may have left the hero since it was put in the slot.
    if (!pItem) return;
    // The money is checked again because it can change after PutItem; on a shortage the slot stays
    // filled and the window open.
    if (GetPrice(*pItem) > g_objHero.GetMoneyAmount()) return mr::RedLine(mr::kTextShortMoney);
    g_objHero.RepairItem(pItem->GetID(), 2, m_idRepairer);
    EmptySlot();
    ShowWindow(SW_HIDE);
}

// Drops the held item and forgets its id before the slot is emptied. The window is not hidden
// here; kCmdClosed reports the closing.
void CDlgMarketRepair::OnBtnCancel() {
    PostCmd(mr::kCmdDropHeld, mr::kDropHeldData);
    m_nHeld = -1;
    EmptySlot();
    PostCmd(mr::kCmdClosed, 0);
}

// Catches the click before normal dispatch; TRUE marks it as handled. With a filled slot or
// nothing held, the click goes on to the base class.
BOOL CDlgMarketRepair::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && IsCursorInWindow(&m_imgItem) &&
        !m_imgItem.HasIcon() && g_bHoldingIcon) {
        PutItem();
        return TRUE;
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgMarketRepair::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown; hiding leaves the state alone.
    if (message == WM_SHOWWINDOW && wParam) {
        m_idRepairer = 0;
        m_nHeld = -1;
        m_staTitle.SetWindowTextA(GameText(mr::kTextTitle));
        EmptySlot();
    }
    if (message == WM_MY_MESSAGE) {
        // The slot's hover notices become the main window's tooltip commands.
        switch (wParam) {
        case 12: return PostCmd(12, 0);
        case 13: return PostCmd(13, static_cast<DWORD>(lParam));
        case 15: return PostCmd(11, TIP_KIND);
        default: break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
