/*
 * Offers the storage actions of one side as buttons, each of which posts a command carrying the
 * side number. SetSide has to come before the buttons are used, as the side is read at the press;
 * until then it is 0. Refresh decides which buttons can be seen.
 */
#include "ui/trade/DlgStorageMenu.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"

CDlgStorageMenu::CDlgStorageMenu(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgStorageMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3279, m_btnBag);
    DDX_Control(pDX, 3275, m_btnGold);
    DDX_Control(pDX, 3276, m_btnStones);
    DDX_Control(pDX, 3277, m_btnWarehouse);
    DDX_Control(pDX, 3278, m_btnMoneyStorage);
}

void CDlgStorageMenu::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 3279, &CDlgStorageMenu::OnBag);
    PushMsgMap(WM_COMMAND, 3275, &CDlgStorageMenu::OnGold);
    PushMsgMap(WM_COMMAND, 3276, &CDlgStorageMenu::OnStones);
    PushMsgMap(WM_COMMAND, 3277, &CDlgStorageMenu::OnWarehouse);
    PushMsgMap(WM_COMMAND, 3278, &CDlgStorageMenu::OnMoneyStorage);
}

BOOL CDlgStorageMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnBag, &m_btnGold, &m_btnStones, &m_btnWarehouse,
                                                         &m_btnMoneyStorage})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgStorageMenu::Refresh(DWORD dwVipLevel) {
    // Everything is hidden first, so that warehouse buttons from an earlier call do not stay when
    // the VIP level or the map no longer allows them.
    for (CKvButton* pButton : {&m_btnBag, &m_btnGold, &m_btnStones, &m_btnWarehouse, &m_btnMoneyStorage})
        pButton->ShowWindow(SW_HIDE);
    m_btnGold.ShowWindow(SW_SHOW);
    m_btnBag.ShowWindow(SW_SHOW);
    CGameMap* pMap = GetGameMap();
    // No map counts as an unrestricted one; a VIP level of 0 keeps the warehouse parts hidden on
    // any map.
    if ((!pMap || pMap->NotFlag20()) && dwVipLevel != 0) {
        m_btnWarehouse.ShowWindow(SW_SHOW);
        m_btnMoneyStorage.ShowWindow(SW_SHOW);
    }
}

void CDlgStorageMenu::OnBag() { PostCmd(871, static_cast<DWORD>(m_nSide)); }
void CDlgStorageMenu::OnGold() { PostCmd(869, static_cast<DWORD>(m_nSide * 1000)); }
// The side and the part share one number, side * 1000 + part: gold is 0 and stones 1 on side 0,
// 1000 and 1001 on side 1. Command 870 is built the same way.
void CDlgStorageMenu::OnStones() { PostCmd(869, static_cast<DWORD>(m_nSide * 1000 + 1)); }
void CDlgStorageMenu::OnWarehouse() { PostCmd(870, static_cast<DWORD>(m_nSide * 1000)); }
void CDlgStorageMenu::OnMoneyStorage() { PostCmd(870, static_cast<DWORD>(m_nSide * 1000 + 1)); }
