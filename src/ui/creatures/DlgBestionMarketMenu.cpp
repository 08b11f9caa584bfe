/*
 * Turns clicks in a small menu dialog into posted commands. DoDataExchange binds the controls,
 * OnInitDialog registers them with the dialog, and MessageMap ties the clicks to their actions.
 * Three buttons post a fixed command with argument 0, and the close button only hides the dialog.
 */
#include "ui/creatures/DlgBestionMarketMenu.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Messages.h"

namespace market_menu {
constexpr DWORD kCmdPublish = 338, kCmdRequests = 339, kCmdSell = 340, kCmdAuction = 362;
// The role data's entry that names the auction warehouse's keeper.
constexpr int kAuctionKeeperEntry = 9;
}  // namespace market_menu

void CDlgBestionMarketMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PUBLISH, m_btnPublish);
    DDX_Control(pDX, IDC_SELL, m_btnSell);
    DDX_Control(pDX, IDC_REQUESTS, m_btnRequests);
    DDX_Control(pDX, IDC_AUCTION, m_btnAuction);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgBestionMarketMenu::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PUBLISH, [] { PostCmd(market_menu::kCmdPublish, 0); });
    PushMsgMap(WM_COMMAND, IDC_REQUESTS, [] { PostCmd(market_menu::kCmdRequests, 0); });
    PushMsgMap(WM_COMMAND, IDC_SELL, [] { PostCmd(market_menu::kCmdSell, 0); });
    PushMsgMap(WM_COMMAND, IDC_AUCTION, [this] { OnBtnAuction(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgBestionMarketMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton* p : {&m_btnPublish, &m_btnSell, &m_btnRequests, &m_btnAuction, &m_btnClose, &m_btnHelp}) AddCtrl(p, 1);
    return TRUE;
}

// The keeper's role id must be set on the hero before the command is posted, because the command
// itself carries only 0. Without role data, or with an id of 0, nothing is set and nothing is
// posted.
void CDlgBestionMarketMenu::OnBtnAuction() {
    IRoleDataEx* pData = RoleDataQueryEx();
    const int idKeeper = pData ? pData->QueryInfo21(market_menu::kAuctionKeeperEntry) : 0;
    if (idKeeper == 0) return;
    g_objHero.SetInteractRoleId(static_cast<OBJID>(idKeeper), 0);
    PostCmd(market_menu::kCmdAuction, 0);
}
