// The main panel's openers: the main window's commands open most member
// windows through them, so that each panel first closes what its slot holds
// and then records its kind there. A few operations place a window beside
// another or hide groups of side panels.
#include <initializer_list>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/XiuzhenManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/MultiInfoManager.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "social/NobilityManager.h"
#include "ui/main/DlgMain.h"

#include <cstdlib>
#include "ui/main/DlgMainMembers.h"
#include "ui/main/DlgMainPanelKit.h"
#include "views/OnlineTimeReminder.h"
#include "gui/KvImage.h"

namespace {

using namespace mainpanel;

// The constants here are text ids and command numbers that the openers hand to SystemLine or
// PostCmd. None of them is a panel kind; kinds are written as plain numbers beside m_aPanelKind.
constexpr DWORD kTextTargetDead = 10713;
constexpr DWORD kTextTargetBusy = 142249;
// Carries a handle from the multi info manager as its value, not a creature id. Whoever receives
// it has to go through TakeTalentCooldownPlace, which also frees the stored data.
constexpr DWORD kCmdTalentCooldownPlace = 230;
constexpr DWORD kTextNoAuction = 190063;
constexpr DWORD kCmdMessageBox = 1197;
constexpr DWORD kCmdOnlineNotice = 1859;
// The mall's own shop among the NPC shops.
constexpr int kMallShopId = 1207;

// Closes panel slots by number (slot 0 by ClosePanel(0), slot 1 by
// ClosePanel(2), slot 2 by ClosePanel(1)), in the order given.
void CloseSlots(CDlgMain& panel, std::initializer_list<int> slots) {
    // ClosePanel numbers the last two slots the other way round from m_aPanelKind, so {0, 2, 1}
    // here runs ClosePanel(0), ClosePanel(1), ClosePanel(2). Code that calls ClosePanel directly
    // must use the swapped number: ClosePanel(2) belongs with m_aPanelKind[1]. Any number other
    // than 0 or 1 in the list counts as slot 2.
    for (int nSlot : slots) panel.ClosePanel(nSlot == 0 ? 0 : nSlot == 1 ? 2 : 1);
}

// Moves a window's top left corner, its size kept.
void MoveKeepingSize(CJxBaseWindow& wnd, int x, int y) {
    // MoveWindow wants a width and a height while GetWindowRect gives edges, so the size is worked
    // out from the current rectangle. The last argument asks for no immediate repaint.
    RECT rc;
    wnd.GetWindowRect(&rc);
    wnd.MoveWindow(x, y, rc.right - rc.left, rc.bottom - rc.top, FALSE);
}

}  // namespace

// --- the bag and the creature panel the openers bring along ------------------------------

namespace {

// The bag comes along without a slot: no kind is recorded for it here, and a bag that is already
// open stays as it is.
void ShowItemBag(CDlgMainMembers& m) { ShowIfHidden(m.m_dlgItemBag); }

}  // namespace

// --- openers ---------------------------------------------------------------------------------

void CDlgMain::OpenChatContacts() {
    // Works as a toggle. Visibility is read before slot 1 is closed, because closing the slot can
    // hide this very window; read afterwards, a second call would open the contacts again instead
    // of leaving them closed.
    CDlgChatContacts& dlg = m_pMembers->m_dlgChatContacts;
    const BOOL bShown = dlg.IsWindowVisible();
    CloseSlots(*this, {1});
    if (bShown) return;
    m_aPanelKind[1] = 88;
    dlg.ShowWindow(SW_SHOW);
}

// A coat window already on screen ends the call at once, before any slot is touched, since closing
// slot 0 would close the window that is being asked for.
void CDlgMain::OpenChangeCoat() {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgChangeCoat.IsWindowVisible()) return;
    CloseSlots(*this, {0, 2});
    m_aPanelKind[0] = 161;
    ShowItemBag(m);
    m.m_dlgChangeCoat.ShowWindow(SW_SHOW);
    m.m_dlgChangeCoat.Load();
}

// A modal window refuses the shop with a message, an open trade refuses it silently. After that
// the mode decides: only mode 1 opens something, and the shop id picks between the mall window and
// the ordinary sell window.
void CDlgMain::OpenNpcShop(int nMode, int nShopId) {
    CDlgMainMembers& m = *m_pMembers;
    if (IsModalShown()) {
        SystemLine(kTextModalShown);
        return;
    }
    if (m.m_dlgTrade.IsWindowVisible()) return;
    // Runs before the mode is tested, so a call with any mode other than 1 still empties slot 0
    // and then stops. Moving the test up would take that closing effect away.
    ClosePanel(0);
    if (nMode != 1) return;
    if (nShopId == kMallShopId) {
        // The mall takes two slots, 0 and 2, so slot 2 is emptied as well (ClosePanel counts it as
        // 1) and kind 139 is written into both. An ordinary shop leaves slot 2 alone.
        ClosePanel(1);
        m_aPanelKind[0] = 139;
        m_aPanelKind[2] = 139;
        HideIfShown(m.m_dlgBestionEggExchange);
        m.m_dlgItemMall.ShowWindow(SW_SHOW);
        m.m_dlgItemMall.Open(kMallShopId);
    } else {
        m_aPanelKind[0] = 20;
        m.m_dlgSellItems.ShowWindow(SW_SHOW);
        m.m_dlgSellItems.Open(nShopId);
    }
    ShowItemBag(m);
}

void CDlgMain::ShowRebornMain() {
    if (m_pMembers->m_dlgBestionRebornMain.IsWindowVisible()) return;
    m_aPanelKind[0] = 94;
    m_pMembers->m_dlgBestionRebornMain.ShowWindow(SW_SHOW);
}

// Returns the result of Open only when the window is newly opened; hiding it, or asking while it
// is already shown, gives 0. A shown breakdown is therefore not refilled for another nId.
int CDlgMain::ShowBattlePowerDetail(BOOL bShow, int nId) {
    CDlgBattlePowerDetail& dlg = m_pMembers->m_dlgBattlePowerDetail;
    if (!bShow) {
        dlg.ShowWindow(SW_HIDE);
        return 0;
    }
    if (dlg.IsWindowVisible()) return 0;
    // The breakdown and its other sources take turns in the third slot.
    if (m_aPanelKind[2] == 124) m_pMembers->m_dlgBattlePowerOther.ShowWindow(SW_HIDE);
    // Kind 19 is what ShowBattlePowerOther looks for when it decides whether to hide this window.
    // The two functions test each other's numbers, 19 and 124, so a change to one kind must be
    // made in both.
    m_aPanelKind[2] = 19;
    return dlg.Open(nId);
}

void CDlgMain::ShowBattlePowerOther(BOOL bShow, int nId) {
    CDlgBattlePowerOther& dlg = m_pMembers->m_dlgBattlePowerOther;
    if (!bShow) {
        dlg.ShowWindow(SW_HIDE);
        return;
    }
    if (dlg.IsWindowVisible()) return;
    // Hides by the recorded kind: only when slot 2 is marked 19 does the breakdown window give way
    // to this one.
    if (m_aPanelKind[2] == 19) m_pMembers->m_dlgBattlePowerDetail.ShowWindow(SW_HIDE);
    m_aPanelKind[2] = 124;
    dlg.ShowWindow(SW_SHOW);
    dlg.Open(nId);
}

// Opens the first of the two buy request windows, empty (index 0, no text). The second is handled
// by OpenBuyRequestInfo2 under a kind of its own, 134, though both record in slot 2.
void CDlgMain::OpenBuyRequestInfo() {
    CDlgBuyRequestInfo& dlg = m_pMembers->m_dlgBuyRequestInfo[0];
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {0, 2, 1});
    m_aPanelKind[2] = 122;
    dlg.ShowWindow(SW_SHOW);
    dlg.Open(0, "");
}

// Copies the state of the publish window into the second request window, so m_dlgBestionBuyPublish
// must already hold the wanted creature, kind and rows. Shared by the opening and the refreshing
// path, which keeps the two showing the same data.
void CDlgMain::FillBuyRequestInfo2(int nIndex) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBuyRequestInfo& dlg = m.m_dlgBuyRequestInfo[1];
    CDlgBestionBuyPublish& publish = m.m_dlgBestionBuyPublish;
    // An id of 0 leaves the icon as it was instead of clearing it.
    if (const DWORD idCreature = publish.GetCreatureItemId()) dlg.SetCreatureIcon(idCreature);
    dlg.SetKind(publish.GetKindIndex());
    const char* pszText = publish.GetRowText(nIndex);
    // A row without text comes back as null and is turned into an empty string, because building a
    // std::string from a null pointer is undefined. The copy also gives both calls below the same
    // text.
    const std::string strText = pszText ? pszText : "";
    dlg.Open(nIndex, strText.c_str());
    dlg.SetValueText(strText.c_str());
}

// Shows row nIndex whether or not the window is open yet. A window already on screen is only
// refilled.
void CDlgMain::OpenBuyRequestInfo2(int nIndex) {
    CDlgBuyRequestInfo& dlg = m_pMembers->m_dlgBuyRequestInfo[1];
    if (!dlg.IsWindowVisible()) {
        // Slots are closed only while the window is hidden: it lives in slot 2 itself, so closing
        // that slot during a refill would shut the window being refilled.
        CloseSlots(*this, {2, 1});
        dlg.EnableWindow(TRUE);
    }
    m_aPanelKind[2] = 134;
    FillBuyRequestInfo2(nIndex);
}

// Never opens the window. A change in the list reaches the second request window only if the
// player already has it on screen.
void CDlgMain::RefreshBuyRequestInfo(int nIndex) {
    if (!m_pMembers->m_dlgBuyRequestInfo[1].IsWindowVisible()) return;
    m_aPanelKind[2] = 134;
    FillBuyRequestInfo2(nIndex);
}

// Brings the creature panel along for another opener and does nothing when it is already open, in
// which case the companion is not raised either. The companion may be null, as in
// OpenTotemWithPet.
void CDlgMain::OpenCreaturePanel(BOOL bWhenDisabled, CJxBaseWindow* pCompanion) {
    CDlgBestionMain& pets = m_pMembers->m_dlgBestionMain;
    // With bWhenDisabled set, a panel that is visible but disabled counts as closed and goes
    // through OnBtnPet; without it, visibility alone decides. For a visible, disabled panel, TRUE
    // therefore calls OnBtnPet and FALSE returns.
    const BOOL bClosed = bWhenDisabled ? !pets.IsWindowEnabled() || !pets.IsWindowVisible() : !pets.IsWindowVisible();
    if (!bClosed) return;
    OnBtnPet();
    // The bestion window is wide: the window it came with stays above it.
    if (pCompanion) pCompanion->BringWindowToTop();
}

// On a sale window already shown, the call only resets the sale; the slots and the creature panel
// are left as they are.
void CDlgMain::OpenBestionSale() {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionSale& sale = m.m_dlgBestionSale;
    if (!sale.IsWindowVisible()) {
        // The creature panel keeps its own slot 1; the sale window takes slot 2.
        CloseSlots(*this, {0, 2});
        m_aPanelKind[2] = 126;
        sale.ShowWindow(SW_SHOW);
        CDlgBestionMain& pets = m.m_dlgBestionMain;
        if (!pets.IsWindowVisible()) {
            // ClosePanel's number 2 is slot 1, the creature panel's own. It is emptied only when
            // that panel is hidden, otherwise this would close the panel the sale needs beside it.
            ClosePanel(2);
            m_aPanelKind[1] = 63;
            pets.SetSource(0);
            pets.ShowWindow(SW_SHOW);
            pets.EnableWindow(TRUE);
            // Keeps main button 1009 in step with the creature panel; OpenBestionPage unchecks the
            // same button when it hides the panel.
            CheckMainButton(1009, 1);
        }
        // The creature panel may just have been shown after the sale window, so the sale is raised
        // again to end up on top.
        sale.BringWindowToTop();
    }
    sale.ResetSale();
}

// The mode is passed on unchanged as the number of slots of m_dlgBestionBar.
void CDlgMain::SetScreenMode(int nMode) { m_pMembers->m_dlgBestionBar.SetSlotAmount(nMode); }

// Switches the creature panel to a page, or hides it when that page is already showing. With
// source 2 on screen, a call for 2 hides the panel, a call for 3 changes it in place, and a call
// for 2 with bForce shows page 2 again instead of hiding.
void CDlgMain::OpenBestionPage(int nPage, BOOL bForce) {
    CDlgBestionMain& pets = m_pMembers->m_dlgBestionMain;
    const BOOL bShown = pets.IsWindowVisible();
    if (bShown && pets.GetSource() == nPage && !bForce) {
        // -1 marks the slot as empty. It has to go with the hide, or the slot would still name a
        // panel that is gone.
        m_aPanelKind[1] = -1;
        pets.ShowWindow(SW_HIDE);
        CheckMainButton(1009, 0);
        return;
    }
    // A shown creature panel already occupies slot 1, so closing the slot would hide it just
    // before its page is switched.
    if (!bShown) CloseSlots(*this, {1});
    m_aPanelKind[1] = 63;
    pets.SetSource(nPage);
    pets.ShowWindow(SW_SHOW);
    CheckMainButton(1009, 1);
}

void CDlgMain::OpenVipLevel(int nValue) {
    CDlgVipLevel& dlg = m_pMembers->m_dlgVipLevel;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {0, 2});
    m_aPanelKind[2] = 177;
    dlg.ShowWindow(SW_SHOW);
    dlg.SetLevel(nValue);
}

// Opens the register if needed and then places a creature in it. An nId of 0 means open only and
// returns 0; any other id is set, also in a register that was already open, and returns 1.
int CDlgMain::OpenTotemRegister(int nId) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgTotemRegister& dlg = m.m_dlgTotemRegister;
    if (!dlg.IsWindowVisible()) {
        // The creature panel counts as present only if slot 1 is marked with its kind, 63, and its
        // window is visible. If either fails, OnBtnPet is called before the register takes slot 2.
        if (!(m_aPanelKind[1] == 63 && m.m_dlgBestionMain.IsWindowVisible())) OnBtnPet();
        CloseSlots(*this, {2});
        m_aPanelKind[2] = 149;
        dlg.Open();
    }
    if (nId == 0) return 0;
    dlg.SetCreature(static_cast<DWORD>(nId));
    return 1;
}

void CDlgMain::OpenBestionBuyKind() {
    CDlgBestionBuyKind& dlg = m_pMembers->m_dlgBestionBuyKind;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2});
    m_aPanelKind[2] = 135;
    dlg.ShowWindow(SW_SHOW);
    // The page start goes back to 0 before the list is filled, so a fresh opening does not
    // continue from a page left over from last time.
    dlg.SetPageStart(0);
    dlg.Fill();
}

// There is no early return for a shown window: every call opens the store again and resets the
// view, so a new capacity takes effect. The return value is that of the free hatch query sent at
// the end.
int CDlgMain::OpenBatchHatch(int nCapacity) {
    CDlgMainMembers& m = *m_pMembers;
    CHero& hero = g_objHero;
    CDlgBatchHatch& dlg = m.m_dlgBatchHatch;
    // The store is opened for the role the hero is interacting with at this moment, so the
    // interaction has to be set before this opener runs.
    hero.OpenStore(hero.GetInteractRoleId(), CDlgBatchHatch::STORE_KIND, nCapacity, false);
    CloseSlots(*this, {0, 2});
    m_aPanelKind[0] = 144;
    dlg.ShowWindow(SW_SHOW);
    dlg.ResetView();
    dlg.SetCapacity(nCapacity);
    // The hatch window works beside the creature panel. If the panel is hidden, slot 1 is emptied
    // (number 2 for ClosePanel) before OnBtnPet is called; if it is visible, it is left alone.
    if (!m.m_dlgBestionMain.IsWindowVisible()) {
        ClosePanel(2);
        OnBtnPet();
    }
    // OnBtnPet may have put the creature panel in front, so the hatch window is raised last.
    dlg.BringWindowToTop();
    return hero.QueryHatchFreeRight(TRUE);
}

// Despite its name this opens m_dlgBestionBuyList, in slot 2 under kind 131.
void CDlgMain::OpenBetOdds(int nArg) {
    CDlgBestionBuyList& dlg = m_pMembers->m_dlgBestionBuyList;
    if (!dlg.IsWindowVisible()) {
        CloseSlots(*this, {1, 2});
        m_aPanelKind[2] = 131;
        dlg.ShowWindow(SW_SHOW);
    }
    // Every new page of the list comes this way: it shows in the open window too.
    dlg.ReInit(nArg);
}

void CDlgMain::OpenBuyRequestEdit(int nArg) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBuyRequestEdit& dlg = m.m_dlgBuyRequestEdit;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2});
    m_aPanelKind[2] = 132;
    dlg.ShowWindow(SW_SHOW);
    dlg.ReInit(nArg);
    // The mode is read from the buy list after slot 2, which is the list's own slot, has been
    // closed. The list's mode must therefore survive its window being hidden.
    dlg.SetListValue(m.m_dlgBestionBuyList.GetMode());
}

void CDlgMain::OpenBestionBuyPlatform() {
    CDlgBestionBuyPlatform& dlg = m_pMembers->m_dlgBestionBuyPlatform;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {0});
    m_aPanelKind[0] = 127;
    dlg.ShowWindow(SW_SHOW);
    dlg.SetMode(0);
}

// An item id of 0 is ignored. A shown confirmation is no reason to return: slot 2 is closed and
// filled again, so a newly picked item replaces the earlier offer.
void CDlgMain::OpenBestionSellConfirm(DWORD idItem) {
    if (idItem == 0) return;
    CDlgMainMembers& m = *m_pMembers;
    // The store check-in and the batch hatch both sit in slot 0. If either is on screen the slot
    // is spared, so that the confirmation can appear next to the window it was called from.
    if (!m.m_dlgStoreCheckIn.IsWindowVisible() && !m.m_dlgBatchHatch.IsWindowVisible()) ClosePanel(0);
    // The creature panel keeps its slot 1; the confirmation takes slot 2.
    CloseSlots(*this, {2});
    m_aPanelKind[2] = 136;
    CDlgBestionSellConfirm& dlg = m.m_dlgBestionSellConfirm;
    dlg.ShowWindow(SW_SHOW);
    dlg.SetOfferItem(idItem);
    dlg.BringWindowToTop();
}

void CDlgMain::OpenBestionBuyPublish(int nValue) {
    CDlgBestionBuyPublish& dlg = m_pMembers->m_dlgBestionBuyPublish;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {0});
    m_aPanelKind[0] = 133;
    dlg.EnableWindow(TRUE);
    dlg.Open(nValue);
}

// Uses the first of the three queue windows. When it is already shown, the call only hides its row
// buttons and sends nothing.
void CDlgMain::OpenPigeonQueue() {
    CDlgPigeonQueue& dlg = m_pMembers->m_dlgPigeonQueue[0];
    if (dlg.IsWindowVisible()) {
        dlg.HideRowButtons();
        return;
    }
    CloseSlots(*this, {2});
    // Both calls on the hero belong to a real opening only; a repeated call has returned above.
    g_objHero.SendAction9698(1);
    g_objHero.FillBroadcastPage(1, 0);
    m_aPanelKind[2] = 109;
    dlg.ShowWindow(SW_SHOW);
    dlg.SetMode(0);
}

void CDlgMain::OpenAffinityReshape() {
    CDlgBestionAffinityReshape& dlg = m_pMembers->m_dlgBestionAffinityReshape;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {1});
    m_aPanelKind[1] = 107;
    dlg.ShowWindow(SW_SHOW);
    dlg.Refresh();
}

// Attaches the blessing window to the friend panel (1) or the role frame (2); any other value
// hides it. It takes no panel slot, so closing slots does not remove it and a caller has to hide
// it with such a value.
void CDlgMain::ShowTutorBlessing(int nWhere) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgTutorBlessing& dlg = m.m_dlgTutorBlessing;
    CJxBaseWindow* pAnchor = nWhere == 1 ? static_cast<CJxBaseWindow*>(&m.m_dlgFriendPanel)
                             : nWhere == 2 ? static_cast<CJxBaseWindow*>(&m.m_dlgRoleFrame)
                                           : nullptr;
    if (!pAnchor) {
        dlg.ShowWindow(SW_HIDE);
        return;
    }
    RECT rcAnchor, rcDlg;
    pAnchor->GetWindowRect(&rcAnchor);
    dlg.GetWindowRect(&rcDlg);
    const int nWidth = rcDlg.right - rcDlg.left;
    // The window's right edge touches the anchor's left edge. With the anchor at left 600, top 100
    // and a window 200 wide, the corner lands at 400, 100 for the friend panel and at 400, 220 for
    // the role frame, which adds 120 downwards.
    dlg.MoveWindow(rcAnchor.left - nWidth, rcAnchor.top + (nWhere == 2 ? 120 : 0), nWidth, rcDlg.bottom - rcDlg.top,
                   FALSE);
    dlg.ShowWindow(SW_SHOW);
}

// A null pszData gives mode 0 and leaves the creature panel alone. Any other string is read as a
// number, with 0 for text that does not start with one, and brings the creature panel along
// whatever the number is.
void CDlgMain::OpenExpBallUse(const char* pszData, int nArg) {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgExpBallUse.IsWindowVisible()) return;
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    if (pReminder && pReminder->IsEnabled()) {
        static const DWORD kNotice[] = {160884, 160885, 160886};
        const int nState = pReminder->GetPlayTimeLevel();
        // The play time level is the index into the three notices, so it is checked against 0 to 2
        // first; at any other level no notice is posted. The notice does not stop the window from
        // opening.
        if (nState >= 0 && nState <= 2) PostCmd(kCmdOnlineNotice, kNotice[nState]);
    }
    CloseSlots(*this, {0});
    // The data names the mode (1: a bestion); the argument says a direct use.
    m.m_dlgExpBallUse.Open(pszData ? std::atoi(pszData) : 0, nArg);
    ShowItemBag(m);
    if (pszData) OpenCreaturePanel(FALSE, &m.m_dlgExpBallUse);
    m_aPanelKind[0] = 99;
}

void CDlgMain::OpenExpCrystal() {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgExpCrystal.IsWindowVisible()) return;
    CloseSlots(*this, {0, 2});
    m_aPanelKind[0] = 100;
    m.m_dlgExpCrystal.ShowWindow(SW_SHOW);
    ShowItemBag(m);
}

void CDlgMain::OpenDepot(int nArg) {
    CDlgMainMembers& m = *m_pMembers;
    // While this state is on, the manager's own dialog opens in place of the depot.
    // OpenBestionData, ToggleAuctionBid and OpenAuctionDepot make the same substitution, whereas
    // OpenItemAmount simply does nothing.
    if (g_objHero.IsXiuzhenOpen()) {
        GetXiuzhenManager()->OpenDialog();
        return;
    }
    if (m.m_dlgTrade.IsWindowVisible()) return;
    // A shown depot only opens the store again.
    if (!m.m_dlgDepot.IsWindowVisible()) {
        CloseSlots(*this, {1});
        m_aPanelKind[1] = 25;
        ShowItemBag(m);
        m.m_dlgDepot.ShowWindow(SW_SHOW);
    }
    // Reached both for a new and for an already shown depot, so a call with another nArg takes
    // effect without closing the window.
    m.m_dlgDepot.Open(static_cast<DWORD>(nArg), FALSE);
}

// Focus returns to the input and the bar is raised after sending, so the player can type the next
// line straight away.
void CDlgMain::SubmitChatInput() {
    CDlgChatBar& bar = m_pMembers->m_dlgChatBar;
    bar.SendLine();
    bar.SetInputFocused(TRUE);
    bar.BringWindowToTop();
}

void CDlgMain::ShowDiceBet(BOOL bShow) {
    CDlgMainMembers& m = *m_pMembers;
    m.m_dlgDiceBet.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // The casino list goes away in both directions, when the dice window is shown and when it is
    // hidden.
    HideIfShown(m.m_dlgCasinoList);
}

// Three cases: a hidden panel (or any forced call) is opened on nMode, a panel already on nMode is
// hidden, and a panel on another mode is switched in place. The result is not a success flag: it
// is nonzero only for a forced call, and an ordinary opening returns FALSE.
BOOL CDlgMain::ShowBestionMain(int nMode, BOOL bForce) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionMain& pets = m.m_dlgBestionMain;
    if (!pets.IsWindowVisible() || bForce) {
        HideIfShown(m.m_dlgHelpTips);
        AnnouncePanelOpen();
        // Visibility is tested a second time because a forced call can arrive with the panel on
        // screen, and closing slot 1 would then hide it first.
        if (!pets.IsWindowVisible()) CloseSlots(*this, {1});
        m_aPanelKind[1] = 63;
        pets.ShowWindow(SW_SHOW);
        pets.SetSource(nMode);
        pets.m_ucPageFlag = 0;
        pets.SelectBestion(0);
        // Only a forced call goes back to the first list page; otherwise the page the player last
        // used is kept.
        if (bForce) pets.SetPage(0);
        return bForce;
    }
    if (pets.GetSource() == nMode) {
        // Hiding frees slot 1 as well, so the slot does not go on naming a hidden panel.
        m_aPanelKind[1] = -1;
        pets.ShowWindow(SW_HIDE);
        pets.SelectBestion(0);
        return FALSE;
    }
    m_aPanelKind[1] = 63;
    pets.ShowWindow(SW_SHOW);
    pets.SetSource(nMode);
    pets.m_ucPageFlag = 0;
    pets.SelectBestion(0);
    return FALSE;
}

// A shown list is reset rather than closed and reopened. ShowKind runs in both cases, so another
// type can be chosen while the list is on screen.
void CDlgMain::OpenPlayerTaskList(int nType) {
    CDlgPlayerTaskList& dlg = m_pMembers->m_dlgPlayerTaskList;
    if (dlg.IsWindowVisible()) {
        dlg.Reset();
    } else {
        CloseSlots(*this, {1});
        m_aPanelKind[1] = 7;
        dlg.ShowWindow(SW_SHOW);
    }
    dlg.ShowKind(nType);
}

namespace {

// The pattern of the plainest openers: nothing when shown, else the slots
// (by number) closed in order, the kind recorded and the window shown.
bool OpenInSlot(CDlgMain& panel, CJxBaseWindow& dlg, std::initializer_list<int> slots, int nSlot, int nKind) {
    // The result tells a caller whether the window was really opened now. Callers test it before
    // filling in ids or bringing other windows along, so a window already in use keeps its
    // content. The slot numbers follow m_aPanelKind, not ClosePanel.
    if (dlg.IsWindowVisible()) return false;
    CloseSlots(panel, slots);
    panel.SetPanelKind(nSlot, nKind);
    dlg.ShowWindow(SW_SHOW);
    return true;
}

}  // namespace

void CDlgMain::OpenPlayerTaskSet() { OpenInSlot(*this, m_pMembers->m_dlgPlayerTaskSet, {1}, 1, 8); }

void CDlgMain::OpenTaskItemPick(int nValue) {
    // The task id is set only on a real opening: while the picker is shown, a call for another
    // task leaves the current one in place.
    if (OpenInSlot(*this, m_pMembers->m_dlgTaskItemPick, {2}, 2, 62)) m_pMembers->m_dlgTaskItemPick.SetTaskId(static_cast<DWORD>(nValue));
}

void CDlgMain::OpenTutorBoard() { OpenInSlot(*this, m_pMembers->m_dlgTutorBoard, {1}, 1, 57); }
void CDlgMain::OpenTutorBoardPublish() { OpenInSlot(*this, m_pMembers->m_dlgTutorBoardPublish, {1}, 1, 59); }

void CDlgMain::OpenFamilyNotice(int nMode) {
    if (OpenInSlot(*this, m_pMembers->m_dlgFamilyNotice, {0, 2}, 2, 125)) m_pMembers->m_dlgFamilyNotice.Open(nMode);
}

void CDlgMain::OpenTutorBoardMine() { OpenInSlot(*this, m_pMembers->m_dlgTutorBoardMine, {0}, 0, 58); }

void CDlgMain::OpenBestionFace(int nId, int nCode) {
    CDlgMainMembers& m = *m_pMembers;
    // The window opened here is the store check-in, in slot 0, with the creature panel beside it
    // in slot 1.
    if (!OpenInSlot(*this, m.m_dlgStoreCheckIn, {0}, 0, 69)) return;
    m.m_dlgStoreCheckIn.Open(nId, nCode);
    m_aPanelKind[1] = 63;
    OpenCreaturePanel(FALSE, &m.m_dlgStoreCheckIn);
}

// Opens a creature store next to the creature panel. The store is requested only after the
// visibility test, so a repeated call on a shown window sends nothing.
void CDlgMain::OpenBestionData(int nId, BOOL bFlag) {
    CDlgMainMembers& m = *m_pMembers;
    CHero& hero = g_objHero;
    if (hero.IsXiuzhenOpen()) {
        GetXiuzhenManager()->OpenDialog();
        return;
    }
    if (m.m_dlgBestionData.IsWindowVisible()) return;
    ClosePanel(0);
    m_aPanelKind[0] = 70;
    // The flag chooses which kind of store is asked for, 110 when set and 50 otherwise; -1 is
    // passed where OpenBatchHatch passes its capacity.
    hero.OpenStore(static_cast<OBJID>(nId), bFlag ? 110 : 50, -1, false);
    m.m_dlgBestionData.ShowWindow(SW_SHOW);
    m.m_dlgBestionMain.SetDepositMarks(TRUE);
    // A creature panel on screen stays and goes back to its first bestion. A hidden one is opened
    // by OnBtnPet, after slot 1 has been emptied for it.
    if (m.m_dlgBestionMain.IsWindowVisible()) {
        m.m_dlgBestionMain.SelectBestion(0);
    } else {
        ClosePanel(2);
        m_aPanelKind[1] = 63;
        OnBtnPet();
    }
}

// The kind and second value are written on every call, so a shown evolve window can be changed
// over; only the closing of slot 0 depends on the window being hidden.
void CDlgMain::OpenBestionEvolve(int nValue, int nSecond) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionEvolve& dlg = m.m_dlgBestionEvolve;
    if (!dlg.IsWindowVisible()) {
        CloseSlots(*this, {0});
        dlg.ShowWindow(SW_SHOW);
    }
    m_aPanelKind[0] = 73;
    dlg.SetKind(nValue);
    dlg.m_nSecondValue = nSecond;
    OpenCreaturePanel(FALSE, &dlg);
}

void CDlgMain::OpenBestionRebuild(int nArg) {
    if (!OpenInSlot(*this, m_pMembers->m_dlgBestionRebuild, {2}, 2, 80)) return;
    // The npc is stored only after OpenInSlot has succeeded, so an open window keeps the npc it
    // was opened with. OpenBestionCalcine follows the same pattern with kind 81.
    m_pMembers->m_dlgBestionRebuild.m_idNpc = static_cast<DWORD>(nArg);
    OpenCreaturePanel(FALSE, &m_pMembers->m_dlgBestionRebuild);
}

void CDlgMain::OpenBestionCalcine(int nArg) {
    if (!OpenInSlot(*this, m_pMembers->m_dlgBestionCalcine, {2}, 2, 81)) return;
    m_pMembers->m_dlgBestionCalcine.m_idNpc = static_cast<DWORD>(nArg);
    OpenCreaturePanel(FALSE, &m_pMembers->m_dlgBestionCalcine);
}

// Opens the rank query and decorates the creature panel's cells with effects: first one for each
// creature on the current page, then a different one for the chosen creature.
void CDlgMain::OpenBestionRankQuery(int nIndex, int nPackage) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionRankQuery& dlg = m.m_dlgBestionRankQuery;
    if (!OpenInSlot(*this, dlg, {2}, 2, 106)) return;
    dlg.Reset();
    dlg.Fill(nIndex, nPackage);
    // The creature panel's four list cells of its current page.
    CHero& hero = g_objHero;
    CDlgBestionMain& pets = m.m_dlgBestionMain;
    IRoleData* pRoleData = RoleDataQuery();
    // A page holds four items. On page 2 the loop runs over items 8 to 11, which map to cells 0 to
    // 3; if the package holds only 10 items, it stops after 8 and 9.
    const int nFirst = pets.m_nPage * 4;
    const int nAmount = hero.GetItemAmountIn(nPackage);
    for (int i = nFirst; i < nFirst + 4 && i < nAmount; ++i) {
        CItem* pItem = hero.GetItem(i, nPackage);
        const CCreatureRecord* pCreature = pItem ? pItem->GetCreatureRecord() : nullptr;
        if (!pCreature || pCreature->dwState == 0) continue;
        CJxBaseWindow& cell = pets.ListCell(i % 4);
        cell.ShowWindow(SW_SHOW);
        // The first text of this record is used as the name of the cell's effect. Without role
        // data, a record or a text, the cell is shown but its effects are left untouched.
        const platform::data::CTextListInfo* pRecord = pRoleData ? pRoleData->QueryInfo57(pItem->GetTypeID(), 0) : nullptr;
        if (!pRecord || pRecord->vecText.empty()) continue;
        // Old effects are removed first, so that opening the query repeatedly does not pile
        // effects up on one cell.
        DelWindowEffect(&cell, nullptr);
        AddWindowEffect(&cell, pRecord->vecText.front().c_str(), 1, true);
    }
    CItem* pChosen = hero.GetItem(nIndex, nPackage);
    const platform::data::CTextListInfo* pSecond =
        pChosen && pRoleData ? pRoleData->QueryInfo57(pChosen->GetTypeID(), 1) : nullptr;
    // The second text is the one used, so the record needs at least two; otherwise the chosen cell
    // keeps the effect from the loop above.
    if (pSecond && pSecond->vecText.size() >= 2) {
        // The cell follows from the index alone: item 9 always means cell 1, whichever page is
        // showing. The mark is right only if nIndex lies on the creature panel's current page.
        CJxBaseWindow& cell = pets.ListCell(nIndex % 4);
        DelWindowEffect(&cell, nullptr);
        AddWindowEffect(&cell, pSecond->vecText[1].c_str(), 1, true);
    }
}

void CDlgMain::OpenBestionRevive(int nMode) {
    CDlgMainMembers& m = *m_pMembers;
    if (!OpenInSlot(*this, m.m_dlgBestionRevive, {0}, 0, 71)) return;
    m.m_dlgBestionRevive.SetMode(nMode);
    OpenCreaturePanel(FALSE, &m.m_dlgBestionRevive);
    if (!m.m_dlgItemBag.IsWindowVisible()) {
        // The bag is not opened through ShowItemBag here because a visible loot bar has to be
        // disabled first. With the bag already open, the loot bar is left alone.
        if (m.m_dlgTeamInfo.m_dlgLootBar.IsWindowVisible()) m.m_dlgTeamInfo.m_dlgLootBar.EnableWindow(FALSE);
        m.m_dlgItemBag.ShowWindow(SW_SHOW);
    }
}

void CDlgMain::OpenItemAmount(int nValue) {
    CDlgMainMembers& m = *m_pMembers;
    // A target of 0 and the xiuzhen state are both refused without a message, before any slot is
    // closed.
    if (nValue == 0 || g_objHero.IsXiuzhenOpen()) return;
    if (!OpenInSlot(*this, m.m_dlgItemAmount, {2}, 2, 76)) return;
    m.m_dlgItemAmount.SetTarget(static_cast<DWORD>(nValue));
    ShowItemBag(m);
}

// Hiding is checked before everything else, so an open bid window can be closed even with an id of
// 0, in the xiuzhen state or on a map that forbids auctions.
void CDlgMain::ToggleAuctionBid(int nId) {
    CDlgAuctionBid& dlg = m_pMembers->m_dlgAuctionBid;
    if (dlg.IsWindowVisible()) {
        dlg.ShowWindow(SW_HIDE);
        return;
    }
    if (nId == 0) return;
    if (g_objHero.IsXiuzhenOpen()) {
        GetXiuzhenManager()->OpenDialog();
        return;
    }
    CGameMap* pMap = GetGameMap();
    // Without a current map the check is skipped and the auction may open.
    if (pMap && pMap->IsFlag20Set()) {
        PostCmd(kCmdMessageBox, kTextNoAuction);
        return;
    }
    CloseSlots(*this, {2});
    m_aPanelKind[2] = 75;
    dlg.ShowWindow(SW_SHOW);
    dlg.Open(nId);
}

void CDlgMain::OpenAuctionDepot(int nId, int nValue) {
    CDlgMainMembers& m = *m_pMembers;
    if (g_objHero.IsXiuzhenOpen()) {
        GetXiuzhenManager()->OpenDialog();
        return;
    }
    if (!OpenInSlot(*this, m.m_dlgAuctionDepot, {2}, 2, 74)) return;
    m.m_dlgAuctionDepot.Open(nId, nValue);
    ShowItemBag(m);
}

void CDlgMain::OpenItemConfirm(int nMode) {
    CDlgMainMembers& m = *m_pMembers;
    if (!OpenInSlot(*this, m.m_dlgItemConfirm, {0, 2}, 2, 55)) return;
    m.m_dlgItemConfirm.Open(nMode);
    ShowItemBag(m);
}

// The attribute button has three effects: it opens the role frame on page 1, hides the frame if
// page 1 is already showing, and otherwise switches the open frame to page 1.
void CDlgMain::OnBtnAttribute() {
    CDlgRoleFrame& frame = m_pMembers->m_dlgRoleFrame;
    if (!frame.IsWindowVisible()) {
        CloseSlots(*this, {1, 2});
        m_aPanelKind[1] = 4;
        PostCmd(168, 0);
        PostCmd(695, 0);
        SetRoleFramePage(1);
        frame.ShowWindow(SW_SHOW);
    } else if (frame.m_ucPage == 1) {
        frame.ShowWindow(SW_HIDE);
        // The frame was hidden directly and not through ClosePanel, so its slot is marked empty by
        // hand.
        m_aPanelKind[1] = -1;
    } else {
        // Shows page 0 while page 1 is set: the frame's next drawn frame shows page 1 as well.
        frame.HidePage(frame.m_ucPage);
        SetRoleFramePage(1);
        frame.ShowPage(0);
    }
}

void CDlgMain::OpenChangeHair(int idNpc) {
    CDlgChangeHair& dlg = m_pMembers->m_dlgChangeHair;
    if (idNpc == 0 || dlg.IsWindowVisible()) return;
    CloseSlots(*this, {0});
    m_aPanelKind[0] = 87;
    dlg.ShowWindow(SW_SHOW);
    // Filled with the choices for the hero's sex only if Open accepts the npc. The window is
    // already shown by then, so a refusal leaves it on screen without that fill.
    if (dlg.Open(static_cast<DWORD>(idNpc))) dlg.Fill(g_objHero.m_ucSex);
}

void CDlgMain::OpenSpecialRepair(int nArg) {
    if (!OpenInSlot(*this, m_pMembers->m_dlgSpecialRepair, {2}, 2, 92)) return;
    m_pMembers->m_dlgSpecialRepair.SetSmith(static_cast<OBJID>(nArg));
    ShowItemBag(*m_pMembers);
}

void CDlgMain::OpenMarketRepair(int nValue) {
    if (!OpenInSlot(*this, m_pMembers->m_dlgMarketRepair, {2}, 2, 93)) return;
    m_pMembers->m_dlgMarketRepair.SetRepairer(static_cast<OBJID>(nValue));
    ShowItemBag(*m_pMembers);
}

void CDlgMain::OpenBestionStarQuery(int nId) {
    if (!OpenInSlot(*this, m_pMembers->m_dlgBestionStarQuery, {2}, 2, 96)) return;
    m_pMembers->m_dlgBestionStarQuery.SetMode(nId);
    // TRUE makes a creature panel that is visible but disabled count as closed, so it goes through
    // OnBtnPet as well.
    OpenCreaturePanel(TRUE, &m_pMembers->m_dlgBestionStarQuery);
}

void CDlgMain::OpenBestionQuality(const char* pszData) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionQuality& dlg = m.m_dlgBestionQuality;
    if (dlg.IsWindowVisible()) return;
    // With the batch hatch on screen slot 2 is not closed; the quality window then only puts its
    // own kind there.
    if (!m.m_dlgBatchHatch.IsWindowVisible()) CloseSlots(*this, {2});
    m_aPanelKind[2] = 97;
    dlg.ShowWindow(SW_SHOW);
    // The string holds a decimal item id. "1234" leads to SetItem(1234, 3, 0), while a null string
    // or one that is no number gives 0 and falls back to the item in the star query.
    const DWORD idItem = pszData ? static_cast<DWORD>(std::strtoul(pszData, nullptr, 10)) : 0;
    if (idItem != 0) {
        dlg.SetItem(idItem, 3, 0);
    } else {
        const CDlgBestionStarQuery& query = m.m_dlgBestionStarQuery;
        // The star query has its place in slot 2, which may have been closed a few lines above.
        // Its item, kind and index must therefore outlive the hiding of its window.
        dlg.SetItem(query.m_idItem, query.m_nKind, query.m_nIndex);
    }
}

void CDlgMain::ShowBestionMainMode2(DWORD idItem) {
    CDlgBestionMain& pets = m_pMembers->m_dlgBestionMain;
    // The value is the bestion's package index.
    if (pets.IsWindowVisible()) {
        if (idItem == pets.m_dwShownFor)
            pets.ShowWindow(SW_HIDE);
        else
            pets.SelectBestion(static_cast<int>(idItem));
        return;
    }
    CloseSlots(*this, {1});
    // Source, page flag and selection are all set while the panel is still hidden, so it already
    // has them when it is shown. m_dwShownFor remembers the index: opened for 3, another call with
    // 3 hides the panel, and one with 5 selects index 5.
    pets.SetSource(0);
    pets.m_ucPageFlag = 2;
    pets.m_dwShownFor = idItem;
    pets.m_nSelIndex = static_cast<int>(idItem);
    pets.ShowWindow(SW_SHOW);
    m_aPanelKind[1] = 63;
}

void CDlgMain::OpenEcoTimeBuy(int nTrained, int nOffered, int /*nFlag*/) {
    CDlgMainMembers& m = *m_pMembers;
    m.m_dlgEcoTimeBuy.Open(nTrained, nOffered);
    HideIfShown(m.m_dlgVipShop);
}

void CDlgMain::OpenSetupPage() {
    OnBtnSetup();
    m_pMembers->m_dlgSystemMenu.SelectAttachPage();
}

void CDlgMain::OpenSetupChatPage(const char* pszText) {
    OnBtnSetup();
    CDlgSystemMenu& menu = m_pMembers->m_dlgSystemMenu;
    // The name is entered on the chat page of the menu, so that page is selected first.
    menu.SelectChatPage();
    menu.m_dlgSetupChat.EnterBlackName(pszText, 1);
}

void CDlgMain::OpenInvestDeposit(unsigned uType) {
    CDlgInvestDeposit& dlg = m_pMembers->m_dlgInvestDeposit;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2, 1});
    m_aPanelKind[2] = 112;
    dlg.Open(uType);
}

void CDlgMain::OpenDepotPayChoice(unsigned uType) {
    CDlgDepotPayChoice& dlg = m_pMembers->m_dlgDepotPayChoice;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2, 1});
    m_aPanelKind[2] = 113;
    dlg.Open(uType);
}

void CDlgMain::OpenStallInvest() {
    CDlgStallInvest& dlg = m_pMembers->m_dlgStallInvest;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2, 1});
    dlg.Refresh();
    m_aPanelKind[2] = 114;
}

void CDlgMain::OpenNobleDonate() {
    CDlgNobleDonate& dlg = m_pMembers->m_dlgNobleDonate;
    if (dlg.IsWindowVisible()) return;
    // The query goes out only for a real opening, and before the window is shown;
    // OpenNobleDonateList does the same.
    GetNobilityManager()->SendNobilityQuery165();
    CloseSlots(*this, {2, 1});
    m_aPanelKind[2] = 172;
    dlg.ShowWindow(SW_SHOW);
    dlg.RefreshHint();
}

void CDlgMain::OpenBuyFaceHair() { OpenInSlot(*this, m_pMembers->m_dlgBuyFaceHair, {0, 2}, 2, 174); }

void CDlgMain::OpenNobleDonateList() {
    CDlgNobleDonateList& dlg = m_pMembers->m_dlgNobleDonateList;
    if (dlg.IsWindowVisible()) return;
    GetNobilityManager()->SendNobilityQuery165();
    CloseSlots(*this, {2, 1});
    dlg.EnableWindow(TRUE);
    m_aPanelKind[2] = 173;
    dlg.Open();
}

void CDlgMain::OpenStallOccupy() {
    CDlgStallOccupy& dlg = m_pMembers->m_dlgStallOccupy;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2, 1});
    dlg.Refresh();
    m_aPanelKind[2] = 115;
}

void CDlgMain::OpenMagicStoneDeduct(int nValue) {
    CDlgMagicStoneDeduct& dlg = m_pMembers->m_dlgMagicStoneDeduct;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2, 1});
    m_aPanelKind[2] = 116;
    dlg.Open(nValue);
}

void CDlgMain::OpenBestionObjectTip() {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgBestionObjectTip.IsWindowVisible()) return;
    CloseSlots(*this, {0});
    m_aPanelKind[0] = 110;
    m.m_dlgBestionObjectTip.Open();
    ShowItemBag(m);
    OpenCreaturePanel(FALSE, &m.m_dlgBestionObjectTip);
}

void CDlgMain::OpenAwardClaim() {
    if (!OpenInSlot(*this, m_pMembers->m_dlgAwardClaim, {0, 2}, 0, 118)) return;
    OpenCreaturePanel(TRUE, &m_pMembers->m_dlgAwardClaim);
}

// Opens the second queue window or updates it while shown. It holds slot 0 itself, so the slot is
// closed only when the window is hidden.
void CDlgMain::OpenPigeonQueue2(BYTE ucValue, int nTab) {
    CDlgPigeonQueue& dlg = m_pMembers->m_dlgPigeonQueue[1];
    if (!dlg.IsWindowVisible()) CloseSlots(*this, {0});
    m_aPanelKind[0] = 121;
    dlg.EnableWindow(TRUE);
    dlg.SetBoardNumber(ucValue);
    MoveKeepingSize(dlg, 0, 160);
    // Tab numbers and button indexes are crossed: tab 1 is button 1 with the player's own entries,
    // tab 2 is button 0 with the upcoming ones. Any other value keeps the current tab. The handler
    // is called directly after the button is checked, so the list follows the button.
    if (nTab == 1) {
        dlg.m_btnTab[1].SetChecked(1);
        dlg.OnTabMine();
    } else if (nTab == 2) {
        dlg.m_btnTab[0].SetChecked(1);
        dlg.OnTabUpcoming();
    }
}

// Shown only next to the second queue window, and takes no slot of its own.
void CDlgMain::OpenPigeonQueue3() {
    CDlgMainMembers& m = *m_pMembers;
    if (!m.m_dlgPigeonQueue[1].IsWindowVisible()) return;
    m.m_dlgPigeonQueue[2].EnableWindow(TRUE);
    RECT rc;
    m.m_dlgPigeonQueue[1].GetWindowRect(&rc);
    // OpenPigeonQueue2 puts its window at x 0, so that window's width is also the x of its right
    // edge: at a width of 300, this one starts at 300. Both share y 160, and moving one means
    // adjusting the other.
    MoveKeepingSize(m.m_dlgPigeonQueue[2], rc.right - rc.left, 160);
}

void CDlgMain::OpenTalentTable(int nArg) {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgBestionTalentTable.IsWindowVisible()) return;
    HideIfShown(m.m_dlgCorpsFamily);
    m_aPanelKind[2] = 129;
    m.m_dlgBestionTalentTable.ShowWithParam(nArg);
}

// Puts the cooldown effect on the quick slots that hold this creature's skill. Nothing happens
// unless the hero has both the creature and the skill.
void CDlgMain::MarkCooledCreatureSkill(DWORD idCreature, DWORD idMagicType) {
    CHero& hero = g_objHero;
    if (!hero.FindPetId(idCreature) || !hero.GetPetMagic(idMagicType)) return;
    for (const HotkeyInfo& entry : m_vecQuickSlot) {
        if (entry.nType != 5 || entry.idObject != idMagicType) continue;
        // A shortcut made for another creature is skipped only while that creature can still be
        // found. If its owner is gone, the shortcut is marked too, as if it belonged to
        // idCreature.
        if (entry.idOwner != idCreature && hero.FindPetRoleByItemId(entry.idOwner, 0)) continue;
        m_gridQuick.AddFgEffect(entry.nSlot, 0, "cooldowned", TRUE);
    }
}

// The path panel and the booth target list exclude each other: opening one hides the other, and a
// second call hides the panel itself. ToggleBoothTargetList is the mirror of this and must stay in
// step.
void CDlgMain::TogglePathPanel() {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgPathPanel.IsWindowVisible()) {
        m.m_dlgPathPanel.ShowWindow(SW_HIDE);
        return;
    }
    m.m_dlgBoothTargetList.ShowWindow(SW_HIDE);
    m.m_dlgPathPanel.ShowWindow(SW_SHOW);
}

void CDlgMain::ToggleBoothTargetList() {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgBoothTargetList.IsWindowVisible()) {
        m.m_dlgBoothTargetList.ShowWindow(SW_HIDE);
        return;
    }
    m.m_dlgPathPanel.ShowWindow(SW_HIDE);
    m.m_dlgBoothTargetList.ShowWindow(SW_SHOW);
}

void CDlgMain::OpenBoothAdBar() {
    if (IsModalShown()) {
        g_objChatMsgManager.AddRefusalById(161466);
        return;
    }
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->IsRestricted()) {
        PostCmd(1197, 161655);
        // Command 1197 is the message box command, the same number as kCmdMessageBox above.
        return;
    }
    CDlgBoothAdBar& bar = m_pMembers->m_dlgBoothAdBar;
    // The old notice is cleared before new advertisements are requested, so the bar does not start
    // out with the text of an earlier request.
    g_objHero.m_dwNoticeValue = 0;
    g_objHero.m_strNoticeText.clear();
    g_objHero.RequestBoothAds();
    bar.Open(FALSE);
    bar.Fill();
}

// A second call hides the view and returns 0; an opening returns what OpenStore reports.
int CDlgMain::OpenBestionView(int nId, int nCode) {
    CDlgBestionView& dlg = m_pMembers->m_dlgBestionView;
    if (dlg.IsWindowVisible()) {
        dlg.ShowWindow(SW_HIDE);
        return 0;
    }
    CloseSlots(*this, {0, 2});
    m_aPanelKind[0] = 145;
    dlg.ShowWindow(SW_SHOW);
    const int nOpened = dlg.OpenStore(nId, nCode);
    return nOpened;
}

void CDlgMain::OpenBestionSelect(int nArg) {
    CDlgMainMembers& m = *m_pMembers;
    CDlgBestionSelect& dlg = m.m_dlgBestionSelect;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {0, 2});
    // The selection window occupies slots 0 and 2 at once, like the mall in OpenNpcShop, so kind
    // 148 is written into both.
    m_aPanelKind[0] = 148;
    m_aPanelKind[2] = 148;
    HideIfShown(m.m_dlgTextInput);
    HideIfShown(m.m_dlgBestionSale);
    HideIfShown(m.m_dlgBestionDiscard);
    HideIfShown(m.m_dlgStarBestionDiscard[0]);
    dlg.ShowWindow(SW_SHOW);
    dlg.SetMode(nArg);
    dlg.RefreshList();
}

void CDlgMain::OpenOccupyChallenge(int nMode, int nValue) {
    CDlgOccupyChallenge& dlg = m_pMembers->m_dlgOccupyChallenge;
    if (dlg.IsWindowVisible()) return;
    g_objHero.QueryFamilyInfo();
    CloseSlots(*this, {0, 2, 1});
    m_aPanelKind[2] = 150;
    dlg.ShowWindow(SW_SHOW);
    dlg.Open(nMode, nValue);
}

void CDlgMain::OpenOptions() { OpenInSlot(*this, m_pMembers->m_dlgOptions, {2}, 2, 162); }
void CDlgMain::OpenNewsList() { OpenInSlot(*this, m_pMembers->m_dlgNewsList, {2}, 2, 163); }

void CDlgMain::OpenBoothSalesRecord(int nMode) {
    CDlgBoothSalesRecord& dlg = m_pMembers->m_dlgBoothSalesRecord;
    if (dlg.IsWindowVisible()) return;
    CloseSlots(*this, {2});
    m_aPanelKind[2] = 164;
    dlg.Open(nMode);
}

// The creature panel comes first so that OpenTotemRegister can find it in place. The 0 means that
// no creature is put into the register yet.
void CDlgMain::OpenTotemWithPet() {
    OpenCreaturePanel(FALSE, nullptr);
    OpenTotemRegister(0);
}

void CDlgMain::ShowGetMagicStone() { m_pMembers->m_dlgGetMagicStone.ShowWindow(SW_SHOW); }

// Shows no window: slot 2 is only emptied and marked with kind 44.
void CDlgMain::SetShareRankKind() {
    CloseSlots(*this, {2});
    m_aPanelKind[2] = 44;
}

// Has no early return for a shown list, so calling it with another type closes the slot and shows
// the list for that type.
void CDlgMain::OpenNamePageList(unsigned uType) {
    CDlgNamePageList& dlg = m_pMembers->m_dlgNamePageList;
    CloseSlots(*this, {2});
    m_aPanelKind[2] = 180;
    dlg.ShowType(uType);
}

// Takes ownership of pPlace, which must have been created with new; the caller must not use it
// afterwards. The strip is then moved, shown or hidden depending on the creature and row.
void CDlgMain::PlaceTalentCooldown(const TalentCooldownPlace* pPlace) {
    if (!pPlace) return;
    // The values are copied out and the object deleted at once, so none of the return paths below
    // can leak it.
    const TalentCooldownPlace place = *pPlace;
    delete pPlace;
    CDlgMainMembers& m = *m_pMembers;
    CDlgTalentCooldown& dlg = m.m_dlgTalentCooldown;
    auto placeIt = [&]() {
        RECT rcBar;
        m.m_dlgBestionBar.GetWindowRect(&rcBar);
        // Each row is 148 pixels further right, starting at 77: row 0 gives x 77, row 2 gives 373.
        // Vertically the strip sits below the height of the bestion bar plus the guide's top
        // offset.
        MoveKeepingSize(dlg, static_cast<int>(place.nRow) * 148 + 77,
                        (rcBar.bottom - rcBar.top) + GetGuideManager()->GetTopOffset());
    };
    // The strip fills only while shown, and hiding forgets its creature: it
    // is shown first, then filled.
    auto showFor = [&](DWORD idCreature) {
        dlg.ShowWindow(SW_SHOW);
        dlg.SetBestion(idCreature);
    };
    // A creature other than the one shown takes over the strip, which is moved first and then
    // shown for it.
    if (place.idCreature != 0 && place.idCreature != dlg.GetBestion()) {
        placeIt();
        showFor(place.idCreature);
        return;
    }
    // From here on the creature is either the current one or 0. A visible strip is not moved for
    // its own creature, as it is about to be hidden; with id 0 it is always moved.
    if (!dlg.IsWindowVisible() || place.idCreature == 0) placeIt();
    if (place.idCreature != 0) {
        // Asking again for the same creature works as a toggle. With id 0, row 0 hides the strip,
        // and any other row has only moved it above.
        if (dlg.IsWindowVisible())
            dlg.ShowWindow(SW_HIDE);
        else
            showFor(place.idCreature);
    } else if (place.nRow == 0) {
        dlg.ShowWindow(SW_HIDE);
    }
}

// A command carries a single value, so the creature and row are stored in the multi info manager
// and only their handle is posted. TakeTalentCooldownPlace is the counterpart and must use the
// same two keys.
BOOL CDlgMain::PostTalentCooldownPlace(const TalentCooldownPlace& place) {
    CMyData data;
    data["idCreature"].SetInt(static_cast<int>(place.idCreature));
    data["nRow"].SetInt(static_cast<int>(place.nRow));
    CMultiInfoManager* pManager = GetMultiInfoManager();
    const DWORD dwHandle = pManager->AddMyData(data);
    if (dwHandle == CMultiInfoManager::INVALID_ID) return FALSE;
    if (PostCmd(kCmdTalentCooldownPlace, dwHandle)) return TRUE;
    // If the command could not be posted, nobody will ever take the handle, so the stored data is
    // removed here.
    pManager->DelMyData(dwHandle);
    return FALSE;
}

// A handle can be taken only once, because a successful read deletes the data. An unknown handle
// or a null pPlace returns FALSE, and in the latter case the data stays stored.
BOOL CDlgMain::TakeTalentCooldownPlace(DWORD dwHandle, TalentCooldownPlace* pPlace) {
    CMultiInfoManager* pManager = GetMultiInfoManager();
    CMyData* pData = pManager->GetMyData(dwHandle);
    if (!pData || !pPlace) return FALSE;
    pPlace->idCreature = static_cast<DWORD>((*pData)["idCreature"].GetInt());
    pPlace->nRow = static_cast<DWORD>((*pData)["nRow"].GetInt());
    pManager->DelMyData(dwHandle);
    return TRUE;
}

// The checks run from silent to spoken: an unknown player or an open trade simply returns, then a
// busy hero, the common guards and a dead hero are tested, and only then the state of the other
// player.
void CDlgMain::RequestTradeWith(OBJID idRole) {
    CDlgMainMembers& m = *m_pMembers;
    CHero& hero = g_objHero;
    CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (!pRole || m.m_dlgTrade.IsWindowVisible()) return;
    if (hero.TestStatusBit(kStatusBusy)) {
        SystemLine(kTextHeroBusy);
        return;
    }
    if (!PassesToggleGuards()) return;
    if (hero.TestStatusBit(kStatusDead)) {
        SystemLine(kTextHeroDead);
        return;
    }
    // Trades are offered to players only.
    if (idRole >= 1000000 && idRole <= 1999999999) {
        if (pRole->TestStatusBit(kStatusDead)) {
            SystemLine(kTextTargetDead);
            return;
        }
        if (pRole->TestStatusBit(kStatusBusy)) {
            SystemLine(kTextTargetBusy);
            return;
        }
        hero.ApplyTrade(pRole);
    }
    // Reached also when the id lies outside the player range and no trade was requested: the
    // button still flips and the shop and bestion windows below are still put away.
    if (CKvHoverButton* pBtn = GetMainButton(1010)) pBtn->SetChecked(pBtn->GetCheckValue() ? 0 : 1);
    m.m_dlgSellItems.ShowWindow(SW_HIDE);
    m.m_dlgSellItems.Reset();
    m.m_dlgItemMall.ShowWindow(SW_HIDE);
    m.m_dlgBestionBook.Close();
    m.m_dlgBestionAlbum.ShowWindow(SW_HIDE);
}

// Hides the side windows in groups without writing m_aPanelKind itself. Windows with clean-up of
// their own go through Close, the plain ones are just hidden.
void CDlgMain::HideSidePanels() {
    CDlgMainMembers& m = *m_pMembers;
    for (CJxBaseWindow* pWnd : {static_cast<CJxBaseWindow*>(&m.m_dlgInstanceRecord), static_cast<CJxBaseWindow*>(&m.m_dlgOccupyGiftNotice),
                                static_cast<CJxBaseWindow*>(&m.m_dlgOccupyChallenge), static_cast<CJxBaseWindow*>(&m.m_dlgShopPurchase),
                                static_cast<CJxBaseWindow*>(&m.m_dlgBestionData), static_cast<CJxBaseWindow*>(&m.m_dlgBestionEvolve),
                                static_cast<CJxBaseWindow*>(&m.m_dlgBestionRevive), static_cast<CJxBaseWindow*>(&m.m_dlgStoreCheckIn),
                                static_cast<CJxBaseWindow*>(&m.m_dlgBestionRebuild), static_cast<CJxBaseWindow*>(&m.m_dlgBestionCalcine),
                                static_cast<CJxBaseWindow*>(&m.m_dlgBestionFusion)})
        HideIfShown(*pWnd);
    // A close posts the clean-up commands of its window (84 and 40 empty
    // slot 2): only a shown window closes, so that a panel the caller opens
    // next keeps its slot.
    if (m.m_dlgSellItems.IsWindowVisible()) m.m_dlgSellItems.Close();
    if (m.m_dlgDepot.IsWindowVisible()) m.m_dlgDepot.Close();
    if (m.m_dlgSoulStoneInlay.IsWindowVisible()) m.m_dlgSoulStoneInlay.Close();
    HideIfShown(m.m_dlgGemInlay);
    if (m.m_dlgEquipSmelt.IsWindowVisible()) m.m_dlgEquipSmelt.Close();
    // The three craft windows share a base class, and its pointer gives the loop access to Close,
    // which it calls only for those on screen.
    for (CDlgEquipCraftBase* pCraft : {static_cast<CDlgEquipCraftBase*>(&m.m_dlgEquipCompose),
                                       static_cast<CDlgEquipCraftBase*>(&m.m_dlgEquipImprove),
                                       static_cast<CDlgEquipCraftBase*>(&m.m_dlgEquipLevelUp)})
        if (pCraft->IsWindowVisible()) pCraft->Close();
    HideIfShown(m.m_dlgAlchemyRefine);
    // This window is disabled rather than hidden, and without a test for whether it is shown.
    m.m_dlgBuyMaterial.EnableWindow(FALSE);
    for (CJxBaseWindow* pWnd :
         {static_cast<CJxBaseWindow*>(&m.m_dlgSoulFormPreview), static_cast<CJxBaseWindow*>(&m.m_dlgPlayerTaskList),
          static_cast<CJxBaseWindow*>(&m.m_dlgPlayerTaskDetail), static_cast<CJxBaseWindow*>(&m.m_dlgPlayerTaskSet),
          static_cast<CJxBaseWindow*>(&m.m_dlgTutorBoardPublish), static_cast<CJxBaseWindow*>(&m.m_dlgTutorBoardMine),
          static_cast<CJxBaseWindow*>(&m.m_dlgTutorBoard), static_cast<CJxBaseWindow*>(&m.m_dlgChangeHair),
          static_cast<CJxBaseWindow*>(&m.m_dlgChangeFace), static_cast<CJxBaseWindow*>(&m.m_dlgBestionFusion),
          static_cast<CJxBaseWindow*>(&m.m_dlgBestionFusionSuccess), static_cast<CJxBaseWindow*>(&m.m_dlgBestionStarQuery)})
        HideIfShown(*pWnd);
    // The quality window has pages that are hidden separately, so HideIfShown alone would not be
    // enough.
    if (m.m_dlgBestionQuality.IsWindowVisible()) {
        m.m_dlgBestionQuality.ShowWindow(SW_HIDE);
        m.m_dlgBestionQuality.HidePages();
    }
    for (CJxBaseWindow* pWnd :
         {static_cast<CJxBaseWindow*>(&m.m_dlgExpBallUse), static_cast<CJxBaseWindow*>(&m.m_dlgExpCrystal),
          static_cast<CJxBaseWindow*>(&m.m_dlgLuckComposeConfirm), static_cast<CJxBaseWindow*>(&m.m_dlgAwardClaim)})
        HideIfShown(*pWnd);
}

// The copy goes one way, from the panel to the hero. It has to run after m_bOption[0] changes, or
// the hero keeps the earlier setting.
void CDlgMain::ApplyOptionControls() {
    // The first option is the hero's; the panel keeps the other two.
    g_objHero.m_bOptionSetting = m_bOption[0];
}
