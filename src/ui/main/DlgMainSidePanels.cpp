// The large panels beside the item bag: crafting, the two shop panels, the
// two-sided depot view of a linked partner and the three equipment-binding
// lists. Each opener claims its panel slot before it shows its panel.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"
#include "ui/main/DlgMainPanelKit.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "views/HeroDepot.h"

namespace {

using namespace mainpanel;

// The commands the depot view's close posts, in this order.
constexpr DWORD kLinkedDepotCloseCmds[] = {1003, 1015, 4214, 4213, 4215, 4216, 4218};
// Pixels between two neighbouring lists; LayoutBindingLists uses it for the centring and for each
// step to the right.
constexpr int kBindingListGap = 10;

// Places a window by a numbered text "x y width height"; a text without all
// four numbers leaves it where it is.
void PlaceByText(CJxBaseWindow& wnd, DWORD idText) {
    int x = 0, y = 0, nWidth = 0, nHeight = 0;
    // sscanf returns how many numbers it converted, so an empty or partial text gives fewer than 4
    // and the window is not moved to half-read values.
    if (std::sscanf(GameText(idText), "%d %d %d %d", &x, &y, &nWidth, &nHeight) != 4) return;
    wnd.MoveWindow(x, y, nWidth, nHeight, FALSE);
}

DWORD HeroVipLevel() { return g_objHero.GetVipInfo().dwLevel; }

// The creature depots and the VIP parts of the storage menus need a VIP hero
// on a map that allows them.
bool PassesVipTest() {
    // Having no map counts as allowed; only a map with the flag set forbids.
    CGameMap* pMap = GetGameMap();
    const bool bMapAllows = !pMap || !pMap->IsFlag20Set();
    return HeroVipLevel() != 0 && bMapAllows;
}

}  // namespace

// --- crafting -----------------------------------------------------------------------------

void CDlgMain::OpenAlchemyRefine() {
    CDlgMainMembers& m = *m_pMembers;
    // OpenXiuzhen is asked first, so it runs even when the panel is already open; a true result
    // ends the call before any slot is touched.
    if (g_objHero.OpenXiuzhen() || m.m_dlgAlchemyRefine.IsWindowVisible()) return;
    ClosePanel(0);
    ClosePanel(1);
    // Slot 2 is marked after the other two slots are closed and before the window appears. The
    // number is the kind under which this panel holds the slot.
    m_aPanelKind[2] = 242;
    m.m_dlgAlchemyRefine.ShowWindow(SW_SHOW);
    ShowIfHidden(m.m_dlgItemBag);
}

// Types 0, 1 and 2 each have a panel and a slot kind of their own. Any other type falls through to
// the smelting panel, which receives the type as its mode.
void CDlgMain::OpenEquipCraft(int nType) {
    CDlgMainMembers& m = *m_pMembers;
    if (g_objHero.OpenXiuzhen()) return;
    ClosePanel(0);
    ClosePanel(1);
    CKvDialog* pPanel = nullptr;
    switch (nType) {
    case 0:
        m_aPanelKind[2] = 246;
        pPanel = &m.m_dlgEquipImprove;
        break;
    case 1:
        m_aPanelKind[2] = 247;
        pPanel = &m.m_dlgEquipCompose;
        break;
    case 2:
        m_aPanelKind[2] = 248;
        pPanel = &m.m_dlgEquipLevelUp;
        break;
    default: break;
    }
    if (pPanel) {
        // Slots 0 and 1 are already closed and slot 2 is marked at this point; a visible panel is
        // just not shown again, and the bag is left as it is.
        if (pPanel->IsWindowVisible()) return;
        pPanel->ShowWindow(SW_SHOW);
        ShowIfHidden(m.m_dlgItemBag);
        return;
    }
    if (!m.m_dlgEquipSmelt.IsWindowVisible()) {
        ClosePanel(0);
        ClosePanel(1);
        m_aPanelKind[2] = 30;
        // Set before the window is shown. While the panel is already visible its mode stays
        // unchanged, whatever type was asked for.
        m.m_dlgEquipSmelt.m_nMode = nType;
        m.m_dlgEquipSmelt.ShowWindow(SW_SHOW);
    }
    ShowIfHidden(m.m_dlgItemBag);
}

// Closes slot 1 only and leaves the bag alone, unlike OpenGemInlay, which also brings up the bag.
// Slot 2 is marked after the window is shown.
void CDlgMain::OpenInlayChoice() {
    CDlgSoulStoneInlay& dlg = m_pMembers->m_dlgSoulStoneInlay;
    if (dlg.IsWindowVisible()) return;
    ClosePanel(1);
    dlg.ShowWindow(SW_SHOW);
    m_aPanelKind[2] = 32;
}

// Does nothing when already visible, so a repeated call neither closes slot 1 nor reopens a bag
// the player has shut.
void CDlgMain::OpenGemInlay() {
    CDlgMainMembers& m = *m_pMembers;
    if (m.m_dlgGemInlay.IsWindowVisible()) return;
    ClosePanel(1);
    m.m_dlgGemInlay.ShowWindow(SW_SHOW);
    m_aPanelKind[2] = 105;
    ShowIfHidden(m.m_dlgItemBag);
}

// --- shop panels -------------------------------------------------------------------------

void CDlgMain::ShowShopPanel(BOOL bOwnership) {
    CDlgMainMembers& m = *m_pMembers;
    // The purchase panel takes slot 0 as kind 40 without further conditions; the ownership panel
    // below takes the same slot as kind 39, so the two replace each other.
    if (!bOwnership) {
        ClosePanel(0);
        m.m_dlgShopPurchase.ShowPlain();
        CDlgBestionMain& pets = m.m_dlgBestionMain;
        // A creature window showing a source other than 0 is turned back to its first page.
        if (pets.IsWindowVisible() && pets.GetSource() != 0) {
            pets.SetPage(0);
        }
        m_aPanelKind[0] = 40;
        return;
    }
    // Has to be read before ClosePanel(0) runs. An open purchase panel may be replaced; otherwise
    // an ownership panel or a trade that is already open makes the call do nothing.
    const bool bPurchaseShown = m.m_dlgShopPurchase.IsWindowVisible() != FALSE;
    if (!bPurchaseShown && (m.m_dlgShopOwnership.IsWindowVisible() || m.m_dlgTrade.IsWindowVisible())) return;
    ClosePanel(0);
    m.m_dlgShopOwnership.ShowPlain();
    m_aPanelKind[0] = 39;
    ShowIfHidden(m.m_dlgItemBag);
    HideIfShown(m.m_dlgStarProgressReward);
    m.m_dlgXpBar.SetBoothMode(1);
}

// --- the linked depot view ------------------------------------------------------------------

void CDlgMain::OpenLinkedDepot() {
    // Builds the view in a fixed order: slots closed, bag and creature window, then the panels of
    // side 0, then those of side 1. Side 0 works on the hero's own windows, side 1 on the linked
    // partner's.
    CDlgMainMembers& m = *m_pMembers;
    ClosePanel(0);
    ClosePanel(1);
    ClosePanel(2);
    ShowIfHidden(m.m_dlgItemBag);
    m.m_dlgBestionMain.SetSource(0);
    m.m_dlgBestionMain.ShowWindow(SW_SHOW);
    m.m_dlgBestionMain.SelectBestion(0);
    // The creature window is wider than the room beside the bag: the bag
    // stays in front of it, so that its cells are not hidden.
    m.m_dlgItemBag.BringWindowToTop();
    const DWORD dwVip = HeroVipLevel();
    // Decides only about the creature depots. The storage menus appear in either case and get the
    // VIP level through Refresh.
    if (PassesVipTest()) {
        m.m_dlgBestionDepot[0].SetMode(0);
        m.m_dlgBestionDepot[0].ShowWindow(SW_SHOW);
        PlaceByText(m.m_dlgBestionDepot[0], 300046);
    }
    // The side is set before the menu is shown and refreshed, so that it works for the right one
    // of the two.
    m.m_dlgStorageMenu[0].SetSide(0);
    m.m_dlgStorageMenu[0].ShowWindow(SW_SHOW);
    PlaceByText(m.m_dlgStorageMenu[0], 300048);
    m.m_dlgStorageMenu[0].Refresh(dwVip);
    // Brings up the partner's item list and creature list with the same methods that later lead
    // back from an opened depot.
    ShowLinkedItemSide(1);
    ShowBag(1);
    if (PassesVipTest()) {
        m.m_dlgBestionDepot[1].SetMode(1);
        m.m_dlgBestionDepot[1].ShowWindow(SW_SHOW);
        PlaceByText(m.m_dlgBestionDepot[1], 300047);
    }
    m.m_dlgStorageMenu[1].SetSide(1);
    m.m_dlgStorageMenu[1].ShowWindow(SW_SHOW);
    PlaceByText(m.m_dlgStorageMenu[1], 300049);
    m.m_dlgStorageMenu[1].Refresh(dwVip);
}

// Returns one side from its depot to its item list: side 0 to the bag, side 1 to the partner's
// list after the linked package is closed. It is the way back from OpenLinkedItemSide; other side
// values do nothing.
void CDlgMain::ShowLinkedItemSide(int nSide) {
    CDlgMainMembers& m = *m_pMembers;
    if (nSide == 0) {
        HideIfShown(m.m_dlgDepot);
        ShowIfHidden(m.m_dlgItemBag);
    } else if (nSide == 1) {
        HideIfShown(m.m_dlgDepotMoney);
        CHeroDepot& depot = g_objHero.GetDepot();
        depot.CloseLinkedPackage(50);
        m.m_dlgItemBagEx.ShowWindow(SW_SHOW);
    }
}

// The creature counterpart of ShowLinkedItemSide and the way back from OpenDepot: side 0 returns
// to the creature window, side 1 to the partner's list. For side 1 both linked packages are closed
// before the list is shown.
void CDlgMain::ShowBag(int nSide) {
    CDlgMainMembers& m = *m_pMembers;
    if (nSide == 0) {
        HideIfShown(m.m_dlgBestionData);
        m.m_dlgBestionMain.SetSource(0);
        m.m_dlgBestionMain.ShowWindow(SW_SHOW);
        m.m_dlgBestionMain.SelectBestion(0);
    } else if (nSide == 1) {
        HideIfShown(m.m_dlgBestionEggDetail);
        CHeroDepot& depot = g_objHero.GetDepot();
        depot.CloseEggPackage();
        depot.CloseLinkedPackage(52);
        m.m_dlgBestionEggList.ShowWindow(SW_SHOW);
        // Set only for side 1, when the partner's list stands beside the hero's creature window.
        m.m_dlgBestionMain.SetTradeSelfMarks(TRUE);
    }
}

void CDlgMain::OpenDepot(int nSide, int nKind) {
    // Indexed by kind; entry 0 only fills the place, since kinds start at 1. Kind 1 looks up code
    // 4, kind 5 code 3 and kind 6 code 10.
    static const DWORD kCodeOfKind[] = {0, 4, 5, 6, 7, 3, 10};
    // Must stay ahead of the table access below, which has entries up to index 6 only.
    if (nKind < 1 || nKind > 6) return;
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    const DWORD dwValue = pRoleData ? pRoleData->QueryInfo21(kCodeOfKind[nKind]) : 0;
    // Kind 6 alone uses type 110; kinds 1 to 5 use 50.
    const int nType = nKind == 6 ? 110 : 50;
    CDlgMainMembers& m = *m_pMembers;
    if (nSide == 0) {
        g_objHero.OpenStore(dwValue, nType, -1, true);
        // The id is stored in the window because GetOpenDepotId later reads it back from there.
        m.m_dlgBestionData.SetDepotId(dwValue);
        m.m_dlgBestionData.ShowWindow(SW_SHOW);
        PlaceByText(m.m_dlgBestionData, 300050);
        // Hiding the creature window is also what makes GetOpenDepotId report this depot: it
        // answers 0 as long as that window is visible.
        HideIfShown(m.m_dlgBestionMain);
    } else if (nSide == 1) {
        g_objHero.GetDepot().OpenCreaturePackage(dwValue, static_cast<DWORD>(nType), -1);
        m.m_dlgBestionEggDetail.SetDepotId(dwValue);
        m.m_dlgBestionEggDetail.ShowWindow(SW_SHOW);
        PlaceByText(m.m_dlgBestionEggDetail, 300051);
        HideIfShown(m.m_dlgBestionEggList);
    }
}

void CDlgMain::OpenLinkedItemSide(int nSide, int nPage) {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    const DWORD dwValue = pRoleData ? pRoleData->QueryInfo21(1) : 0;
    CDlgMainMembers& m = *m_pMembers;
    if (nSide == 0) {
        m.m_dlgDepot.ShowWindow(SW_SHOW);
        PlaceByText(m.m_dlgDepot, 300045);
        // With an id of 0 the window is shown and placed, but no depot is opened in it and no page
        // is chosen.
        if (dwValue != 0) {
            HideIfShown(m.m_dlgItemBag);
            m.m_dlgDepot.Open(dwValue, TRUE);
            if (nPage == 0)
                m.m_dlgDepot.ShowItemsPage();
            else if (nPage == 1)
                m.m_dlgDepot.ShowMoneyPage();
        }
        HideIfShown(m.m_dlgItemBag);
    } else if (nSide == 1) {
        g_objHero.GetDepot().OpenItemPackage(dwValue, 10, -1);
        m.m_dlgDepotMoney.ShowWindow(SW_SHOW);
        PlaceByText(m.m_dlgDepotMoney, 300044);
        // Page 0 is items and page 1 money, as on side 0; any other number keeps the current page.
        if (nPage == 0)
            m.m_dlgDepotMoney.SetPage(CDlgDepotMoney::PAGE_ITEMS);
        else if (nPage == 1)
            m.m_dlgDepotMoney.SetPage(CDlgDepotMoney::PAGE_MONEY);
        HideIfShown(m.m_dlgItemBagEx);
    }
}

// Gives the id of the creature depot open on one side. The overview window of that side takes
// precedence, so 0 comes back while it is visible, when no depot is shown and for an unknown side.
int CDlgMain::GetOpenDepotId(int nSide) {
    CDlgMainMembers& m = *m_pMembers;
    if (nSide == 0) {
        if (m.m_dlgBestionMain.IsWindowVisible()) return 0;
        return m.m_dlgBestionData.IsWindowVisible() ? static_cast<int>(m.m_dlgBestionData.GetDepotId()) : 0;
    }
    if (nSide == 1) {
        if (m.m_dlgBestionEggList.IsWindowVisible()) return 0;
        return m.m_dlgBestionEggDetail.IsWindowVisible() ? static_cast<int>(m.m_dlgBestionEggDetail.GetDepotId()) : 0;
    }
    return 0;
}

void CDlgMain::CloseLinkedDepotIfIdle() {
    CDlgMainMembers& m = *m_pMembers;
    // The four windows of the partner's side; one still visible keeps the whole view open. This
    // lets a switch between list and depot pass without ending the link.
    if (m.m_dlgItemBagEx.IsWindowVisible() || m.m_dlgBestionEggList.IsWindowVisible() ||
        m.m_dlgBestionEggDetail.IsWindowVisible() || m.m_dlgDepotMoney.IsWindowVisible())
        return;
    HideLinkedDepotPanels();
}

void CDlgMain::HideLinkedDepotPanels() {
    CDlgMainMembers& m = *m_pMembers;
    CHeroDepot& depot = g_objHero.GetDepot();
    // The partner is notified first, then the link is cleared. With the flag not set both steps
    // are skipped, so panels can be hidden without a link.
    if (depot.GetFlag()) {
        CMProcessManager::Instance()->NotifyPartner(0, 1);
        depot.SetPartner(0, "", 0, 1);
    }
    HideIfShown(m.m_dlgStorageMenu[0]);
    HideIfShown(m.m_dlgBestionDepot[0]);
    // The hatching panel keeps the creature window open beside it.
    if (!m.m_dlgBatchHatch.IsWindowVisible()) HideIfShown(m.m_dlgBestionMain);
    // The casts give the list one common pointer type, which a braced list in a range loop needs
    // to be deduced.
    for (CJxBaseWindow* pWnd :
         {static_cast<CJxBaseWindow*>(&m.m_dlgItemBag), static_cast<CJxBaseWindow*>(&m.m_dlgDepot),
          static_cast<CJxBaseWindow*>(&m.m_dlgBestionData), static_cast<CJxBaseWindow*>(&m.m_dlgBestionDepot[1]),
          static_cast<CJxBaseWindow*>(&m.m_dlgStorageMenu[1]), static_cast<CJxBaseWindow*>(&m.m_dlgItemBagEx),
          static_cast<CJxBaseWindow*>(&m.m_dlgBestionEggList), static_cast<CJxBaseWindow*>(&m.m_dlgDepotMoney),
          static_cast<CJxBaseWindow*>(&m.m_dlgBestionEggDetail), static_cast<CJxBaseWindow*>(&m.m_dlgTradeMoney),
          static_cast<CJxBaseWindow*>(&m.m_dlgStorageMenu[0]), static_cast<CJxBaseWindow*>(&m.m_dlgStorageMenu[1])})
        HideIfShown(*pWnd);
}

void CDlgMain::CloseLinkedDepot() {
    // While a link exists the panels are not hidden here; only the commands below are posted.
    // Without one they go at once, and the commands are posted all the same.
    if (!g_objHero.GetDepot().GetFlag()) HideLinkedDepotPanels();
    for (DWORD dwCmd : kLinkedDepotCloseCmds) PostCmd(dwCmd, 0);
}

// --- the binding lists ------------------------------------------------------------------------

void CDlgMain::OpenBindingLists() {
    CDlgMainMembers& m = *m_pMembers;
    CEquipBindManager* pBind = GetEquipBindManager();
    // The position ties three things together: the window here, its reminder flag below and the
    // branch in openList. A change of order has to be made in all three.
    CKvDialog* const apList[3] = {&m.m_dlgBindableEquipList, &m.m_dlgUnbindingEquipList, &m.m_dlgProbationPartnerList};
    const int anFlag[3] = {1, 2, 4};
    // Calls Open on the concrete windows, since the array holds them only as their common base.
    auto openList = [&](int i) {
        if (i == 0) m.m_dlgBindableEquipList.Open();
        else if (i == 1) m.m_dlgUnbindingEquipList.Open();
        else m.m_dlgProbationPartnerList.Open();
    };
    const bool bAllShown = apList[0]->IsWindowVisible() && apList[1]->IsWindowVisible() && apList[2]->IsWindowVisible();
    // With all three lists on screen nothing is closed: lists with a reminder are opened anew in
    // place and the row is laid out again. If even one is missing, the full path below runs.
    if (bAllShown) {
        for (int i = 0; i < 3; ++i)
            if (pBind && pBind->TestReminder(anFlag[i])) openList(i);
        LayoutBindingLists();
        return;
    }
    // Clears the room first: side panels, the two NPC windows and the three slots, before slot 2
    // is claimed as kind 224.
    HideSidePanels();
    if (GetDlgNpcTalk().IsWindowVisible()) GetDlgNpcTalk().ShowWindow(SW_HIDE);
    if (GetDlgNpcScriptDialog().IsWindowVisible()) GetDlgNpcScriptDialog().ShowWindow(SW_HIDE);
    ClosePanel(0);
    ClosePanel(2);
    ClosePanel(1);
    m_aPanelKind[2] = 224;
    for (int i = 0; i < 3; ++i) {
        // Only lists whose reminder is set appear; without a manager none does.
        if (!pBind || !pBind->TestReminder(anFlag[i])) continue;
        apList[i]->ShowWindow(SW_SHOW);
        openList(i);
    }
    // Has to follow the loop, because the layout measures the lists that are visible.
    LayoutBindingLists();
}

void CDlgMain::LayoutBindingLists() {
    CDlgMainMembers& m = *m_pMembers;
    // The order on screen from left to right, which differs from the order in OpenBindingLists.
    CKvDialog* const apList[3] = {&m.m_dlgProbationPartnerList, &m.m_dlgBindableEquipList, &m.m_dlgUnbindingEquipList};
    int nShown = 0, nWidth = 0;
    for (CKvDialog* pList : apList) {
        if (!pList->IsWindowVisible()) continue;
        RECT rc;
        pList->GetWindowRect(&rc);
        ++nShown;
        nWidth += rc.right - rc.left;
    }
    // A single list goes to its default place; the row below is only for two or three.
    if (nShown < 2) {
        for (CKvDialog* pList : apList)
            if (pList->IsWindowVisible()) pList->DefaultMove();
        return;
    }
    RECT rcFirst;
    // The top edge of this list serves the whole row, whether or not the list itself is visible.
    m.m_dlgProbationPartnerList.GetWindowRect(&rcFirst);
    const int y = rcFirst.top;
    // Centres the row. A row of n lists has n - 1 gaps, so one gap is added back. With a screen
    // width of 1024 and two lists of 300 this is (1024 - 20 - 600 + 10) / 2 = 207; the lists start
    // at 207 and 517 and end at 817, leaving 207 on the right.
    int x = (CMyBitmap::GetScreenWidth() - kBindingListGap * nShown - nWidth + kBindingListGap) / 2;
    for (CKvDialog* pList : apList) {
        if (!pList->IsWindowVisible()) continue;
        RECT rc;
        pList->GetWindowRect(&rc);
        const int nListWidth = rc.right - rc.left;
        // Keeps the size of each list and changes only its position, so the widths summed above
        // remain valid.
        pList->MoveWindow(x, y, nListWidth, rc.bottom - rc.top, FALSE);
        x += nListWidth + kBindingListGap;
    }
}
