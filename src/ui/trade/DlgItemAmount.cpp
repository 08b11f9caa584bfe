/*
 * Takes one carried item and an amount, checks both and sends them to a target role. Showing the
 * window clears all state, so the target and the carried item have to be set after that. PlaceItem
 * puts the item into the image once it passes the placing checks, OnAmountChanged keeps the number
 * in step with the edit text, and OnOk sends the two. An icon in the image is the sign that the
 * item was accepted.
 */
#include "ui/trade/DlgItemAmount.h"
#include "ui/trade/GoodsHelpers.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr int kImage = 1609;
constexpr int kMaxDigits = 9;

// The first check that refuses the item, as the command or line it gives;
// TRUE when the item may be placed.
BOOL PassesPlacingChecks(CItem& item) {
    // The chain stops at the first match, so one refusal gives one command or line even when
    // several apply. A new check's place in the chain decides which reason the player sees.
    CHero& hero = g_objHero;
    DWORD idText = 0;
    CCounsellorManager* pCounsellors = GetCounsellorManager();
    const CCounsellorRecord* pRecord = pCounsellors->FindCounsellorByItem(item.GetID());
    // The item id is looked up among counsellors first and then among creatures; a record from
    // either search refuses the item.
    if (!pRecord) pRecord = pCounsellors->FindCreature(item.GetID());
    if (pRecord) {
        PostCmd(645, pRecord->nPosCode / 10);
    } else if (hero.IsAccountLocked()) {
        PostCmd(3204, 0);
    } else if (item.m_dwBound != 0) {
        PostCmd(3002, item.GetID());
    } else if (!item.CheckAllowed(&idText)) {
        PostCmd(1197, idText);
    } else if (hero.IsPetItemInUse(&item)) {
        PostCmd(1197, 127315);
    } else if (item.TestMonopoly(1)) {
        RedLine(10672);
    } else if (item.GetTypeFlagByte() & 8) {
        PostCmd(370, 0);
    } else if (item.GetTypeRestriction() > 0) {
        PostCmd(1197, 143202);
    } else if (item.TestProperty(64)) {
        PostCmd(1197, 127246);
    } else if (item.IsEquipment() && (item.QueryLock(2) || item.QueryLock(4))) {
        PostCmd(1197, 161432);
    } else if (GetGameUI()->IsItemLocked(item.GetID())) {
        PostCmd(1197, 127637);
    } else {
        return TRUE;
    }
    return FALSE;
}

}  // namespace

CDlgItemAmount::CDlgItemAmount(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgItemAmount::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kImage, m_imgItem);
    DDX_Control(pDX, 1093, m_edtAmount);
    DDX_Control(pDX, 1956, m_staLabel);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 1610, m_btnOk);
    DDX_Control(pDX, 1611, m_btnCancel);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgItemAmount::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1610, &CDlgItemAmount::OnOk);
    PushMsgMap(WM_COMMAND, 1611, &CDlgItemAmount::OnCancel);
    PushMsgMap(WM_COMMAND, 1180, &CDlgItemAmount::OnCancel);
    // The notification code sits in the high word above the control id, so this entry answers only
    // to changes of the amount text.
    PushMsgMap(WM_COMMAND, (JXN_CHANGE << 16) | 1093, &CDlgItemAmount::OnAmountChanged);
    PushMsgMap(WM_LBUTTONDOWN, kImage, &CDlgItemAmount::OnImagePressed);
}

BOOL CDlgItemAmount::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_imgItem.SetIconStyle(nullptr, 1, 0, "PublicSash96");
    m_imgItem.SetKindValue(TIP_KIND);
    m_edtAmount.Setup(12);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staLabel, &m_imgItem, &m_edtAmount, &m_btnOk,
                                                         &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

BOOL CDlgItemAmount::IsEditFocused() { return IsWindowVisible() && m_edtAmount.IsFocus(); }

LRESULT CDlgItemAmount::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // State is cleared on showing, before the base class handles the message.
    if (message == WM_SHOWWINDOW && wParam) OnShown();
    // Command ids 1 and 2 are the standard OK and Cancel ids, which dialogs commonly receive for
    // Enter and Escape. Both are handled here and do not reach the base class.
    if (message == WM_COMMAND && wParam == 1) {
        OnOk();
        return 0;
    }
    if (message == WM_COMMAND && wParam == 2) {
        ShowWindow(SW_HIDE);
        return 0;
    }
    if (message == WM_MY_MESSAGE) {
        switch (wParam) {
        case 12: PostCmd(12, 0); break;
        case 13: PostCmd(13, static_cast<DWORD>(lParam)); break;
        case 15: PostCmd(11, TIP_KIND); break;
        case 515:
            // The notice counts only when it carries this image's kind; then item and amount are
            // dropped together.
            if (lParam == TIP_KIND) {
                m_edtAmount.SetWindowTextA("0");
                m_idItem = 0;
            }
            break;
        default: break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgItemAmount::OnShown() {
    m_bWarned = FALSE;
    m_idTarget = 0;
    m_idItem = 0;
    m_dwAmount = 0;
    m_edtAmount.SetWindowTextA("0");
    m_staLabel.SetWindowTextA(GameText(61100));
    m_staTitle.SetWindowTextA(GameText(61101));
    m_edtAmount.SetFocus();
    m_imgItem.ClearIcon();
}

void CDlgItemAmount::OnImagePressed() {
    // A press places an item only when the mouse carries one, its id is known and the image is
    // still empty.
    if (g_bHoldingIcon && m_idItem && !m_imgItem.HasIcon()) PlaceItem();
}

void CDlgItemAmount::PlaceItem() {
    CItem* pItem = g_objHero.FindItem(m_idItem, true);
    if (!pItem) {
        // An id that no longer finds an item is forgotten, so later presses on the image do
        // nothing.
        m_idItem = 0;
        return;
    }
    if (PassesPlacingChecks(*pItem)) {
        m_imgItem.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 0, 0);
        m_edtAmount.SetFocus();
    }
    // Both commands are posted whether the item was accepted or refused.
    PostCmd(19, 60);
    PostCmd(1003, 0);
}

void CDlgItemAmount::OnAmountChanged() {
    const std::string strText = m_edtAmount.GetWindowTextString();
    // A lone zero is emptied so that the next digit typed does not follow it.
    if (strText == "0") {
        m_edtAmount.SetWindowTextA("");
        m_dwAmount = 0;
        return;
    }
    std::string strDigits = AmountDigits(strText);
    // One or two characters need no grouping, so the text is left alone and only the number is
    // updated.
    if (strText.size() < 3) {
        m_dwAmount = static_cast<DWORD>(AmountOfDigits(strDigits));
        return;
    }
    // Nine digits give at most 999999999, which fits a DWORD; ten might not. Typing 1234567890
    // therefore keeps 123456789.
    if (strDigits.size() > kMaxDigits) strDigits.resize(kMaxDigits);
    m_dwAmount = static_cast<DWORD>(AmountOfDigits(strDigits));
    m_edtAmount.SetWindowTextA(GroupedAmount(m_dwAmount).c_str());
    // The text was just replaced, so the caret is put back behind it for further typing.
    m_edtAmount.SetSel(12, 12);
}

void CDlgItemAmount::OnOk() {
    // Without a target or an accepted item, OK does nothing and the prompt stays open.
    if (!m_idTarget || !m_imgItem.HasIcon()) return;
    if (m_dwAmount < LEAST_AMOUNT) {
        RedLine(10689);
        return;
    }
    CHero& hero = g_objHero;
    if (CItem* pItem = hero.FindItem(m_idItem, true)) {
        IRoleDataEx* pRoleData = RoleDataQueryEx();
        const unsigned long long u64Price = pRoleData ? pRoleData->GoldToWorth(m_dwAmount) : m_dwAmount;
        // A price far below the item's worth stops the first OK and posts a warning. The flag then
        // lets the next OK through, and it stays set until the prompt is shown again. Without role
        // data the bare amount serves as the price.
        if (!m_bWarned && IsFarBelowWorth(pItem->GetRoleDataInfo(), u64Price)) {
            m_bWarned = TRUE;
            PostCmd(412, 0);
            return;
        }
        if (pItem->GetTypeFlagByte() & 8) {
            PostCmd(370, 0);
            ShowWindow(SW_HIDE);
            return;
        }
    }
    hero.SendItem2043(m_idTarget, m_idItem, m_dwAmount);
    ShowWindow(SW_HIDE);
}
