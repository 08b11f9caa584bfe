/*
 * Runs the smelting window from the drop on a slot to the request sent through the hero. The
 * opener sets the mode before showing, because the title, the drop rules and the request all
 * depend on it. WindowProc turns slot messages into putting in or taking out, using the held
 * item's id, and each slot's id goes along with a mark on that item in the bag. The action button
 * and Submit share one path, OnAction. In soul mode that path starts an effect, and Show, while
 * drawing, notices its end and empties the slots.
 */
#include "ui/trade/DlgEquipSmelt.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/CraftHelpers.h"
#include "ui/trade/DlgShopGuide.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kSmeltNotEquipment = 141416, kSmeltDamaged = 10373, kSmeltBound = 140808, kSmeltCoat = 141400,
                kSmeltSoulFull = 141423, kSmeltLowLevel = 141422, kSmeltByteLow = 141417, kSmeltByteHigh = 141418,
                kSmeltStoneFull = 141425, kSmeltNotStone = 120101, kSmeltNoGem = 120104, kSmeltPutHeart = 160041,
                kSmeltPutStone = 141404, kSmeltPutItem = 120103;
constexpr DWORD kSmeltTitles[] = {10906, 10907};
constexpr DWORD kSmeltSoulTips[] = {141419, 141420, 141424};
constexpr DWORD kSmeltGemTip = 141421;
// The level and both byte bounds are inclusive: level 85 passes and 84 does not, and the byte may
// be 9, 10 or 11.
constexpr int kSmeltCoatSort = 110, kSmeltSoulLevel = 85, kSmeltByteLowest = 9, kSmeltByteHighest = 11;
constexpr int kSmeltGemGroup = 38;
constexpr const char* kSmeltForging = "Forging03";

}  // namespace

CDlgEquipSmelt::CDlgEquipSmelt(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgEquipSmelt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ITEM, m_imgItem);
    DDX_Control(pDX, IDC_GEM, m_imgGem);
    DDX_Control(pDX, IDC_EFFECT, m_imgEffect);
    DDX_Control(pDX, IDC_ACTION, m_btnAction);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
}

void CDlgEquipSmelt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ACTION, [this] { OnAction(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { Close(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { Close(); });
}

void CDlgEquipSmelt::PreSetParam() {
    CKvDialog::PreSetParam();
    // Kind 20 makes the two slots take dropped items; the effect layer has kind 0 and no picture,
    // since AddWindowEffect supplies what it shows.
    m_imgItem.SetIconStyle("SmeltSash", 20, -1, nullptr);
    m_imgGem.SetIconStyle("SmeltSash128", 20, -1, nullptr);
    m_imgEffect.SetIconStyle(nullptr, 0, -1, nullptr);
}

BOOL CDlgEquipSmelt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgItem);
    AddCtrl(&m_imgGem);
    // The effect layer lies over the slots and takes no clicks.
    AddCtrl(&m_imgEffect, FALSE);
    for (CKvButton* pButton : {&m_btnAction, &m_btnCancel, &m_btnClose, &m_btnHelp}) AddCtrl(pButton);
    AddCtrl(&m_staTitle, FALSE);
    // These values come back as lParam in WindowProc, where 1 means the item slot and 2 the gem
    // slot, so both places must change together.
    m_imgItem.SetKindValue(1);
    m_imgGem.SetKindValue(2);
    m_imgEffect.SetKindValue(2);
    return TRUE;
}

// Sends the guide the current mode as its page number; both slots do this after a successful drop.
void CDlgEquipSmelt::TellShopGuide() const {
    GetDlgShopGuide().PostMessageA(CDlgShopGuide::MSG_PAGE, static_cast<WPARAM>(m_nMode), 0);
}

// --- slots ---------------------------------------------------------------------------------

void CDlgEquipSmelt::PutItem() {
    // The checks run from general to soul-only, and the first that fails gives its red line and
    // leaves the held id untouched. Nothing is changed before all of them have passed.
    const CItem* pItem = craft::BagItem(m_idHeld);
    // A refusal leaves the slot as it was: its id, picture and bag mark agree.
    if (!pItem || !pItem->IsEquipment()) return RedLine(kSmeltNotEquipment);
    // Only an item whose amount equals its limit is accepted, so 99 of 100 is refused.
    if (static_cast<DWORD>(pItem->GetAmount()) != pItem->m_dwAmountLimit) return RedLine(kSmeltDamaged);
    if (pItem->TestProperty(1)) return RedLine(kSmeltBound);
    if (pItem->GetSort() == kSmeltCoatSort) return RedLine(kSmeltCoat);
    if (IsSoul()) {
        // Soul mode never swaps: the old item must be taken out first. Gem mode skips this block
        // and replaces the item below.
        if (m_idItem != 0) return RedLine(kSmeltSoulFull);
        if (pItem->GetInfo().ucReqLevel < kSmeltSoulLevel) return RedLine(kSmeltLowLevel);
        if (pItem->m_ucAttr[4] < kSmeltByteLowest) return RedLine(kSmeltByteLow);
        if (pItem->m_ucAttr[4] > kSmeltByteHighest) return RedLine(kSmeltByteHigh);
    }
    // The replaced item must lose its bag mark before its id is overwritten, or it would stay
    // marked.
    if (m_idItem != 0) craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_idItem = pItem->GetID();
    m_idItemType = pItem->GetTypeID();
    m_imgItem.SetIcon(nullptr, m_idItem, m_idItemType, 0, 0);
    m_idHeld = 0;
    craft::LetGo();
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, TRUE);
    TellShopGuide();
}

void CDlgEquipSmelt::PutGem() {
    const CItem* pGem = craft::BagItem(m_idHeld);
    if (!pGem) return;
    // The division drops the last three digits, so smelt levels 38000 to 38999 count as gems. Soul
    // mode instead requires an empty slot and a soul stone, and it does name the reason for a
    // refusal.
    if (!IsSoul()) {
        // Anything but a gem is ignored without a word.
        if (ItemTypeSmeltLevel(pGem->GetTypeID()) / 1000 != kSmeltGemGroup) return;
    } else {
        if (m_idGem != 0) return RedLine(kSmeltStoneFull);
        if (!pGem->IsSoulStone()) return RedLine(kSmeltNotStone);
    }
    if (m_idGem != 0) craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idGem, FALSE);
    m_idGem = pGem->GetID();
    m_idGemType = pGem->GetTypeID();
    m_imgGem.SetIcon(nullptr, m_idGem, m_idGemType, 0, 0);
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idGem, TRUE);
    // Show draws the gem's picture while this is set or an effect is pending.
    m_bGemPlaced = TRUE;
    m_idHeld = 0;
    craft::LetGo();
    TellShopGuide();
}

// Does nothing on an empty slot or while an item is held; WindowProc clears the held id before
// calling. The mark is taken off first because it needs the id that is zeroed afterwards.
void CDlgEquipSmelt::RemoveItem() {
    if (m_idItem == 0 || m_idHeld != 0) return;
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_imgItem.ClearIcon();
    m_idItem = m_idItemType = 0;
    PostCmd(1003, 0);
}

void CDlgEquipSmelt::RemoveGem() {
    if (m_idGem == 0 || m_idHeld != 0) return;
    m_imgGem.ClearIcon();
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idGem, FALSE);
    m_idGem = m_idGemType = 0;
    m_bGemPlaced = FALSE;
    PostCmd(1003, 0);
}

// Only the gem slot gives a tooltip item. The gem is looked up in the bag by id on each call, so
// no pointer to it is kept.
CItem* CDlgEquipSmelt::GetHoverItem() const {
    if (!IsWindowVisible() || !IsCursorInWindow(const_cast<CKvImage*>(&m_imgGem))) return nullptr;
    return craft::BagItem(m_idGem);
}

// --- the request ---------------------------------------------------------------------------

void CDlgEquipSmelt::Submit(int nFlag) {
    // Any flag but 1 is dropped, as is an answer that comes when the window is hidden.
    if (nFlag == 1 && IsWindowVisible()) OnAction();
}

void CDlgEquipSmelt::OnAction() {
    // Blocks a second request while the forging effect of a soul request is still pending.
    if (m_bEffectPending) return;
    if (m_idItem != 0 && m_idGem != 0) {
        // The gem may have left the bag since it was dropped here, so it is looked up again before
        // anything is sent.
        if (!craft::BagItem(m_idGem)) return;
        if (IsSoul()) {
            g_objHero.SmeltSoul(m_idItem, m_idGem);
            AddWindowEffect(&m_imgEffect, kSmeltForging, 0, true);
            m_dwEffectStart = timeGetTime();
            m_bEffectPending = TRUE;
            // The picture stays on screen all the same, because the pending effect also lets Show
            // draw it.
            m_bGemPlaced = FALSE;
            craft::PlaySmithWork("SoulR+v_r_arm", "SoulL+v_l_arm", 2000);
        } else {
            g_objHero.SmeltGem(m_idItem, m_idGem);
            // The body effect is added only if the smith work really started.
            if (craft::PlaySmithWork("GemR+v_r_arm", "GemL+v_l_arm", 4000)) g_objHero.GetBodyEffect().Add("HeroGem");
        }
        // Both modes release the bag marks as soon as the request is sent, without waiting for an
        // answer. The ids stay in the slots; in soul mode Show clears them after the effect.
        craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
        craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idGem, FALSE);
        return;
    }
    // With only the gem slot filled, the hint depends on the kind of gem; one no longer found in
    // the bag gets the general text.
    if (m_idItem == 0 && m_idGem != 0) {
        const CItem* pGem = craft::BagItem(m_idGem);
        if (pGem && pGem->IsMagicSoulHeart()) return RedLine(kSmeltPutHeart);
        if (pGem && pGem->IsSoulStone()) return RedLine(kSmeltPutStone);
        return RedLine(kSmeltPutItem);
    }
    // With both slots empty the button stays silent.
    if (m_idItem != 0) RedLine(IsSoul() ? kSmeltNotStone : kSmeltNoGem);
}

// --- showing, hiding, drawing --------------------------------------------------------------

void CDlgEquipSmelt::Reset() {
    // The ids are zeroed last because the two mark commands need them. The held id and the pending
    // flag are not touched here.
    m_imgItem.ClearIcon();
    m_imgGem.ClearIcon();
    m_bGemPlaced = FALSE;
    craft::PostBagMark(craft::CMD_MARK_MATERIAL, m_idGem, FALSE);
    craft::PostBagMark(craft::CMD_MARK_ITEM, m_idItem, FALSE);
    m_idItem = m_idItemType = m_idGem = m_idGemType = 0;
}

void CDlgEquipSmelt::HideAll() {
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgItem, &m_imgGem, &m_imgEffect, &m_btnAction,
                                                         &m_btnCancel, &m_btnClose, &m_btnHelp, &m_staTitle})
        pCtrl->ShowWindow(SW_HIDE);
}

// Reset comes first so that the bag marks are released before the window goes away.
void CDlgEquipSmelt::Close() {
    Reset();
    PostCmd(40, 0);
    ShowWindow(SW_HIDE);
    GetDlgShopGuide().EnableWindow(FALSE);
}

LRESULT CDlgEquipSmelt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Showing and hiding both begin with hidden controls, empty slots and no pending effect, so
    // nothing carries over from the last use.
    case WM_SHOWWINDOW:
        HideAll();
        Reset();
        m_bEffectPending = FALSE;
        if (wParam) {
            for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_imgItem, &m_imgGem, &m_imgEffect, &m_btnAction,
                                                                 &m_btnCancel, &m_btnClose, &m_btnHelp, &m_staTitle})
                pCtrl->ShowWindow(SW_SHOW);
            m_staTitle.SetWindowTextA(GameText(kSmeltTitles[IsSoul() ? 1 : 0]));
        } else {
            DelWindowEffect(&m_imgEffect, nullptr);
            GetDlgShopGuide().EnableWindow(FALSE);
        }
        break;
    case WM_COMMAND:
        // Enter arrives as IDOK and is swallowed here, so the base class never sees it; Escape
        // arrives as IDCANCEL and takes the same way as the close button.
        if (LOWORD(wParam) == IDOK) return 1;
        if (LOWORD(wParam) == IDCANCEL) {
            Close();
            return 1;
        }
        break;
    case WM_MY_MESSAGE:
        // A drop on a slot (513 empty, 518 filled) or a press with nothing
        // held (515, or a right click: 516): the slot's kind value says which.
        if (wParam == 513 || wParam == 518 || wParam == 515 || wParam == 516) {
            const bool bHolding = (wParam == 513 || wParam == 518) && m_idHeld != 0;
            // Without this the remove methods would return early. A right click (516) on slot 1
            // with item 7 still held first forgets the 7, then empties the slot.
            if (!bHolding) m_idHeld = 0;
            if (lParam == 1) bHolding ? PutItem() : RemoveItem();
            if (lParam == 2) bHolding ? PutGem() : RemoveGem();
            return 1;
        }
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgEquipSmelt::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    RECT rcItem{}, rcGem{};
    m_imgItem.GetWindowRect(&rcItem);
    m_imgGem.GetWindowRect(&rcGem);
    // The three tip lines stand 18 pixels apart, at 5, 23 and 41 below the slot's top.
    if (IsSoul() && m_idItem == 0)
        for (int i = 0; i < 3; ++i)
            CMyBitmap::ShowString(rcItem.left - 4, rcItem.top + 5 + 18 * i, 0xFFFFFFFF, GameText(kSmeltSoulTips[i]));
    // For a slot from 100 to 140 the text starts at 100 + 20 - 6 = 114.
    if (IsSoul() && m_idGem == 0)
        CMyBitmap::ShowString(rcGem.left - 4, rcGem.top + (rcGem.bottom - rcGem.top) / 2 - 6, 0xFFFFFFFF,
                              GameText(kSmeltGemTip));
    // The elapsed time is an unsigned difference, so it stays right when the timer wraps to zero.
    // The slots are emptied only once neither the forging effect nor the item picture's own effect
    // is left.
    if (m_bEffectPending) {
        // The stand-in loops window effects: the forging effect ends after one run.
        if (timeGetTime() - m_dwEffectStart >= craft::EffectLength(kSmeltForging))
            DelWindowEffect(&m_imgEffect, kSmeltForging);
        if (!HasWindowEffect(&m_imgEffect, kSmeltForging) && !HasWindowEffect(&m_imgItem, "equipup_succeed")) {
            Reset();
            m_bEffectPending = FALSE;
        }
    }
    if (m_idGemType != 0 && (m_bGemPlaced || m_bEffectPending)) {
        IRoleData* pRole = RoleDataQuery();
        platform::data::IDataAni* pAni = pRole ? pRole->QueryAni68(m_idGemType, 0) : nullptr;
        int w = 0, h = 0;
        if (pAni && pAni->GetSize(0, w, h)) {
            // One percentage serves both sides, so the picture keeps its proportions and fits the
            // slot's width: 128 wide in a slot of 64 gives 50, and a height of 128 also becomes
            // 64. A width of 0 would divide by zero, hence the fallback of 100.
            const int nScale = w > 0 ? (rcGem.right - rcGem.left) * 100 / w : 100;
            pAni->ShowEx(0, rcGem.left, rcGem.top, nullptr, w * nScale / 100, h * nScale / 100, 0, 0);
        }
    }
    // Command 11 goes out on every draw while the cursor is over the gem slot; m_bHover makes
    // command 12 go out just once after it leaves.
    const bool bHover = IsCursorInWindow(&m_imgGem);
    if (bHover) {
        m_bHover = TRUE;
        PostCmd(11, PANEL_KIND);
    } else if (m_bHover) {
        m_bHover = FALSE;
        PostCmd(12, 0);
    }
    return TRUE;
}
