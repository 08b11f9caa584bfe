/*
 * Lets a player put a bag equipment into a slot, fill its open sockets with gems or pick a set gem
 * to remove, and sends the matching request to the hero object. PreTranslateMessage catches mouse
 * presses and routes them to ClickItem or ClickGem, which turn the held item id into slot state.
 * OnInlay sends its request at once, while OnTakeOut only asks for a confirmation and
 * RemoveGemRequest sends later. Between those two the dialog is hidden but its ids must survive,
 * so Close clears icons only and the full Reset waits until the window is next shown.
 */
#include "ui/trade/DlgGemInlay.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/RoleData.h"
#include "platform/ui/MessageBox.h"
#include "shell/MyShellDlg.h"
#include "ui/trade/CraftHelpers.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kGemTitle = 120173, kGemHint1 = 127026, kGemHint2 = 127027;
constexpr DWORD kGemNotEquipment = 120156, kGemNoSockets = 120155, kGemNoItem = 120158, kGemSameGem = 120172, kGemGemLocked = 127304,
                kGemWrongSort = 117194, kGemNotGem = 120159, kGemNoOpenSocket = 120157, kGemInlayNoItem = 120150,
                kGemItemGone = 100031, kGemNoSocketOpen = 120151, kGemNoGemPlaced = 120152, kGemItemLocked = 127305,
                kGemNoSetGem = 120153, kGemNoChoice = 120154;
constexpr DWORD kGemCmdShortMoney = 218, kGemCmdUnlock = 3204, kGemCmdClosed = 40;
constexpr int kGemSoundNoSockets = 10103, kGemSoundChoose = 10104, kGemSoundNoSetGem = 10102;
// A socket byte has three readings: 0 is no socket, 255 is an open socket, and any other value is
// the code of the gem set there.
constexpr BYTE kGemOpen = 255;
constexpr DWORD kGemGemTypeBase = 1037990, kGemGemTypeGroup = 1038;
constexpr const char* kGemChosenEffect = "Sbackout";
constexpr int kGemSetGemSize = 50;

// The bit of a gem's sort mask that lets it into equipment of a sort; 0 when
// the sort needs none.
BYTE GemSortBit(int nSort) {
    // The result is tested against the gem's first attribute byte. For sort 103 the bit is 0x08,
    // so a gem mask of 0x0A passes and 0x05 does not.
    switch (nSort) {
    case 101: return 0x01;
    case 102: return 0x02;
    case 103: return 0x08;
    case 104: return 0x20;
    case 108: return 0x10;
    case 109: return 0x04;
    case 111: return 0x40;
    case 112: return 0x80;
    default: return 0;
    }
}

bool IsSetGem(BYTE ucSocket) { return ucSocket != 0 && ucSocket != kGemOpen; }

void PlayGemSound(int nSound) {
    // The shell dialog pointer may be null, in which case the sound is skipped.
    if (g_pShellDlg) g_pShellDlg->PlayUISound(nSound);
}

// A red line of a text that takes the item's name (as often as it asks).
void NamedGemLine(DWORD idText, const CItem& item) {
    char szText[512];
    // The name is passed twice so that a text with two name places finds an argument for both.
    FormatGameText(szText, sizeof szText, GameText(idText), {item.GetName(), item.GetName()});
    craft::RedText(szText);
}

}  // namespace

CDlgGemInlay::CDlgGemInlay(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgGemInlay::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ITEM, m_imgItem);
    DDX_Control(pDX, IDC_GEM1, m_imgGem[0]);
    DDX_Control(pDX, IDC_GEM2, m_imgGem[1]);
    DDX_Control(pDX, IDC_FRAME1, m_imgFrame[0]);
    DDX_Control(pDX, IDC_FRAME2, m_imgFrame[1]);
    DDX_Control(pDX, IDC_INLAY, m_btnInlay);
    DDX_Control(pDX, IDC_TAKE_OUT, m_btnTakeOut);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HINT1, m_staHint1);
    DDX_Control(pDX, IDC_HINT2, m_staHint2);
}

void CDlgGemInlay::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_INLAY, [this] { OnInlay(); });
    PushMsgMap(WM_COMMAND, IDC_TAKE_OUT, [this] { OnTakeOut(); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { Close(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { Close(); });
}

void CDlgGemInlay::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgItem.SetIconStyle(nullptr, 20, -1, "SmeltSash");
    for (int i = 0; i < 2; ++i) {
        m_imgGem[i].SetIconStyle(nullptr, 1, -1, nullptr);
        m_imgFrame[i].SetIconStyle(nullptr, 0, -1, "SmeltSash");
    }
}

BOOL CDlgGemInlay::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The frames lie under the gem slots and take no clicks.
    for (CKvImage& frame : m_imgFrame) AddCtrl(&frame, FALSE);
    AddCtrl(&m_imgItem);
    for (CKvImage& gem : m_imgGem) AddCtrl(&gem);
    for (CKvButton* pButton : {&m_btnInlay, &m_btnTakeOut, &m_btnCancel, &m_btnClose, &m_btnHelp}) AddCtrl(pButton);
    for (CKvStatic* pText : {&m_staTitle, &m_staHint1, &m_staHint2}) AddCtrl(pText, FALSE);
    m_staTitle.SetWindowTextA(GameText(kGemTitle));
    m_staHint1.SetWindowTextA(GameText(kGemHint1));
    m_staHint2.SetWindowTextA(GameText(kGemHint2));
    // The item image carries the panel's own kind, the same value WindowProc posts with the
    // tooltip command; the gem images carry their slot number counted from 1.
    m_imgItem.SetKindValue(PANEL_KIND);
    m_imgGem[0].SetKindValue(1);
    m_imgGem[1].SetKindValue(2);
    for (CKvImage& frame : m_imgFrame) frame.ShowWindow(SW_HIDE);
    return TRUE;
}

CItem* CDlgGemInlay::Item() const { return craft::BagItem(m_idItem); }

// Image and frame change together. A hidden gem image also stops taking clicks, because
// PreTranslateMessage tests its visibility before calling ClickGem.
void CDlgGemInlay::ShowGemSlot(int nSlot, BOOL bShow) {
    m_imgGem[nSlot].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_imgFrame[nSlot].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// --- slots ---------------------------------------------------------------------------------

void CDlgGemInlay::ClickItem() {
    // An item is accepted only while the slot is empty, so a second equipment cannot replace the
    // first until the dialog is shown again and Reset has run.
    if (!g_bHoldingIcon || m_idHeld == 0 || m_imgItem.HasIcon()) return;
    const CItem* pItem = craft::BagItem(m_idHeld);
    if (!pItem) return;
    if (!pItem->IsEquipment()) return RedLine(kGemNotEquipment);
    // The first socket byte alone decides whether the equipment has sockets at all.
    if (pItem->m_ucAttr[0] == 0) {
        PlayGemSound(kGemSoundNoSockets);
        return RedLine(kGemNoSockets);
    }
    // Socket bytes 12 and 255 show both slots, with codes 12 and 0. Bytes 255 and 0 show only the
    // first slot, with code 0. A nonzero code therefore always means a gem already set, never an
    // open socket.
    for (int i = 0; i < 2; ++i) {
        const BYTE ucSocket = pItem->m_ucAttr[i];
        if (ucSocket == 0) continue;
        ShowGemSlot(i, TRUE);
        m_usCode[i] = ucSocket == kGemOpen ? 0 : ucSocket;
    }
    m_idItem = pItem->GetID();
    m_imgItem.SetIcon(nullptr, m_idItem, pItem->GetTypeID(), 0, 0);
    // The held id is dropped together with the mouse icon; a stale id would otherwise still count
    // as the held item at the next pick-up until SetHeldItem replaced it.
    m_idHeld = 0;
    craft::LetGo();
}

void CDlgGemInlay::ClickGem(int nSlot) {
    if (!m_imgItem.HasIcon()) return RedLine(kGemNoItem);
    const bool bHolding = g_bHoldingIcon && m_idHeld != 0;
    // One gem cannot fill both sockets: 1 - nSlot is the other slot, and its id is compared before
    // anything is placed.
    if (bHolding && m_idHeld == m_idGem[1 - nSlot]) return RedLine(kGemSameGem);
    // A slot is occupied either by a gem placed in this session, which has an icon, or by one
    // already set in the equipment, which has only a code. Both cases end here, so an occupied
    // slot is never overwritten.
    if (m_imgGem[nSlot].HasIcon() || m_usCode[nSlot] != 0) {
        // Only chosen for taking out.
        m_nChosen = nSlot + 1;
        // The effect is removed from both slots before it is added to one, so a repeated click
        // does not stack it and only the latest choice is marked.
        DelWindowEffect(&m_imgGem[1 - nSlot], kGemChosenEffect);
        DelWindowEffect(&m_imgGem[nSlot], kGemChosenEffect);
        AddWindowEffect(&m_imgGem[nSlot], kGemChosenEffect, 0, false);
        PlayGemSound(kGemSoundChoose);
        return;
    }
    if (!bHolding) return;
    const CItem* pGem = craft::BagItem(m_idHeld);
    // A gem with property bit 0x40 is refused and released from the mouse, whereas the plain
    // refusals by RedLine leave the held item where it is.
    if (pGem && pGem->TestProperty(0x40)) {
        PostCmd(1197, kGemGemLocked);
        m_idHeld = 0;
        craft::LetGo();
        return;
    }
    const CItem* pItem = Item();
    if (pItem && pItem->IsEquipment() && pGem) {
        const BYTE ucBit = GemSortBit(pItem->GetSort());
        // A bit of 0 means that this sort of equipment puts no demand on the gem, so the mask is
        // not tested.
        if (ucBit != 0 && (pGem->m_ucAttr[0] & ucBit) == 0) {
            NamedGemLine(kGemWrongSort, *pItem);
            m_idHeld = 0;
            craft::LetGo();
            return;
        }
    }
    // Integer division keeps the leading digits: types 1038000 to 1038999 all give 1038 and count
    // as gems.
    if (!pGem || pGem->GetTypeID() / 1000 != kGemGemTypeGroup) return RedLine(kGemNotGem);
    m_idGem[nSlot] = pGem->GetID();
    m_imgGem[nSlot].SetIcon(nullptr, m_idGem[nSlot], pGem->GetTypeID(), 0, 0);
    m_idHeld = 0;
    craft::LetGo();
}

// --- the two requests ----------------------------------------------------------------------

void CDlgGemInlay::OnInlay() {
    if (!m_imgItem.HasIcon()) return RedLine(kGemInlayNoItem);
    // The equipment is looked up again by id, since it may have left the bag after it was placed
    // in the slot.
    const CItem* pItem = Item();
    if (!pItem) return RedLine(kGemItemGone);
    // Open sockets are read from the item as it is now, not from the codes stored by ClickItem,
    // where 0 covers both an open socket and none.
    const bool bOpen[2] = {pItem->m_ucAttr[0] == kGemOpen, pItem->m_ucAttr[1] == kGemOpen};
    const bool bFilled[2] = {m_imgGem[0].HasIcon() != FALSE, m_imgGem[1].HasIcon() != FALSE};
    if (!bOpen[1] && !bOpen[0]) return NamedGemLine(kGemNoSocketOpen, *pItem);
    // With only the first socket open, the first slot must hold a gem. Once the second socket is
    // open, a gem in either slot is enough, so two open sockets may be filled one at a time.
    if ((!bOpen[1] && bOpen[0] && !bFilled[0]) || (bOpen[1] && !bFilled[0] && !bFilled[1]))
        return NamedGemLine(kGemNoGemPlaced, *pItem);
    DWORD idGem[2] = {};
    DWORD dwCount = 0;
    for (int i = 0; i < 2; ++i) {
        // A socket that holds a gem already gets nothing.
        if (bOpen[i] && bFilled[i]) {
            idGem[i] = m_idGem[i];
            ++dwCount;
        }
    }
    // The fee is charged per gem that will really be set: two gems need 200000, and having exactly
    // that sum passes. Data 0 on this command reports the shortage; OnTakeOut posts the same
    // command with 1.
    if (dwCount * FEE > g_objHero.GetMoneyAmount()) {
        PostCmd(kGemCmdShortMoney, 0);
        Close();
        return;
    }
    // An id of 0 tells the request that the socket in that position receives nothing.
    g_objHero.InlayGems(m_idItem, idGem[0], idGem[1]);
    Close();
}

void CDlgGemInlay::OnTakeOut() {
    if (!m_imgItem.HasIcon()) return;
    const CItem* pItem = Item();
    if (!pItem) return RedLine(kGemItemGone);
    // The checks run from item lock to account lock, then to whether a set gem exists, and last to
    // whether a socket was chosen, so the player sees only the first reason that applies.
    if (pItem->TestProperty(0x40)) {
        PostCmd(1197, kGemItemLocked);
        return;
    }
    if (g_objHero.IsAccountLocked()) {
        PostCmd(kGemCmdUnlock, 0);
        return;
    }
    if (!IsSetGem(pItem->m_ucAttr[0]) && !IsSetGem(pItem->m_ucAttr[1])) {
        PlayGemSound(kGemSoundNoSetGem);
        return NamedGemLine(kGemNoSetGem, *pItem);
    }
    if (m_nChosen == 0) return RedLine(kGemNoChoice);
    // The confirm box asks about the fee; the ids stay for its answer.
    PostCmd(kGemCmdShortMoney, 1);
    Close();
}

void CDlgGemInlay::RemoveGemRequest() {
    // Without an item id there is nothing to act on, for example after Reset.
    if (m_idItem == 0) return;
    // The code of the socket that was not chosen is zeroed, so the request names one gem. With
    // codes 12 and 7, choice 1 sends 12 and 0, and choice 2 sends 0 and 7.
    if (m_nChosen == 1)
        m_usCode[1] = 0;
    else
        m_usCode[0] = 0;
    g_objHero.RemoveGem(m_idItem, m_usCode[0], m_usCode[1]);
}

// --- showing, hiding, drawing --------------------------------------------------------------

void CDlgGemInlay::Reset() {
    // Everything a session leaves behind is cleared here, including the choice and its effect;
    // both gem slots stay hidden until ClickItem finds sockets.
    m_idItem = m_idHeld = 0;
    m_idGem[0] = m_idGem[1] = 0;
    m_usCode[0] = m_usCode[1] = 0;
    m_nChosen = 0;
    m_imgItem.ClearIcon();
    for (int i = 0; i < 2; ++i) {
        ShowGemSlot(i, FALSE);
        m_imgGem[i].ClearIcon();
        DelWindowEffect(&m_imgGem[i], kGemChosenEffect);
    }
}

void CDlgGemInlay::Close() {
    // Only the icons go. The item id, the codes and the chosen socket are kept for
    // RemoveGemRequest.
    m_imgItem.ClearIcon();
    for (CKvImage& gem : m_imgGem) gem.ClearIcon();
    PostCmd(kGemCmdClosed, 0);
    ShowWindow(SW_HIDE);
}

DWORD CDlgGemInlay::GetHoverItem() const {
    if (IsCursorInWindow(const_cast<CKvImage*>(&m_imgItem))) return m_idItem;
    if (IsCursorInWindow(const_cast<CKvImage*>(&m_imgGem[0]))) return m_idGem[0];
    return m_idGem[1];
}

BOOL CDlgGemInlay::PreTranslateMessage(MSG* pMsg) {
    // Presses are taken before normal dispatch, and only while the window is visible. Returning
    // TRUE for a slot ends the handling of that press.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        // A click on a slot is the slot's own; the image does not lift its icon.
        if (IsCursorInWindow(&m_imgItem)) {
            ClickItem();
            return TRUE;
        }
        for (int i = 0; i < 2; ++i) {
            if (m_imgGem[i].IsWindowVisible() && IsCursorInWindow(&m_imgGem[i])) {
                ClickGem(i);
                return TRUE;
            }
        }
        // Elsewhere in the window an item of sort 1 goes to the first open socket.
        const CItem* pHeld = g_bHoldingIcon && m_imgItem.HasIcon() ? craft::BagItem(m_idHeld) : nullptr;
        const CItem* pItem = Item();
        // This shortcut needs equipment in the slot and a held item of sort 1 with smelt level 0.
        // ClickGem still applies its own checks, and the message then continues to the base class.
        if (pHeld && pItem && pHeld->GetSort() == 1 && pHeld->GetSmeltLevel() == 0) {
            if (pItem->m_ucAttr[0] == kGemOpen)
                ClickGem(0);
            else if (pItem->m_ucAttr[1] == kGemOpen)
                ClickGem(1);
            else
                NamedGemLine(kGemNoOpenSocket, *pItem);
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgGemInlay::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Resetting on show rather than on hide is what lets a pending removal outlive the closed
    // window.
    if (message == WM_SHOWWINDOW && wParam) Reset();
    if (message == WM_MY_MESSAGE) {
        // The images' hover notices become the main shell's tooltip commands.
        switch (wParam) {
        case 15: return PostCmd(11, PANEL_KIND);
        case 12: return PostCmd(12, 0);
        case 13: return PostCmd(13, static_cast<DWORD>(lParam));
        default: break;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgGemInlay::ShowSetGem(int nSlot) const {
    // Gems placed in this session have code 0 and are drawn by their image's icon, so only gems
    // already set in the equipment are painted here.
    if (m_usCode[nSlot] == 0) return;
    IRoleData* pRole = RoleDataQuery();
    // Code 1 gives 1037990 + 10 = 1038000 and code 12 gives 1038110. Without role data or an
    // animation nothing is drawn.
    platform::data::IDataAni* pAni = pRole ? pRole->QueryAni68(kGemGemTypeBase + 10u * m_usCode[nSlot], 0) : nullptr;
    if (!pAni) return;
    RECT rc{};
    m_imgGem[nSlot].GetWindowRect(&rc);
    pAni->ShowEx(0, rc.left, rc.top, nullptr, kGemSetGemSize, kGemSetGemSize, 0, 0);
}

BOOL CDlgGemInlay::Show() {
    if (!IsWindowVisible()) return FALSE;
    // The frames are matched to the gem slots before the base class draws. Set gems are painted
    // after it, so that they land on top of the slot images.
    for (int i = 0; i < 2; ++i) m_imgFrame[i].ShowWindow(m_imgGem[i].IsWindowVisible() ? SW_SHOW : SW_HIDE);
    CKvDialog::Show();
    for (int i = 0; i < 2; ++i)
        if (m_imgGem[i].IsWindowVisible()) ShowSetGem(i);
    return TRUE;
}
