/*
 * Turns a click on a service button into a posted command, after checking whether the hero may use
 * that service here. OnService handles the lottery and depot buttons first and looks up the others
 * in kVipServices, where a row states its tests, its NPC and its command. A failed test gives the
 * player a text or does nothing, and the window stays open. TestDraw holds the draw conditions
 * apart from the window, as a static method.
 */
#include "ui/trade/DlgVip.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "social/GuideManager.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kVipTitle = 129210, kVipMapBars = 129357, kVipLowRepair = 129271, kVipLowHatch = 127232;
constexpr DWORD kVipNoVip = 161637, kVipNoDraws = 161638, kVipBagFull = 161627, kVipFewStones = 161628;
constexpr DWORD kVipCmdTextBox = 1197;

// A service button: the map test, the VIP level it needs (with the chat
// text below it), the service NPC (0: none), the command with its data and
// whether the window hides after it.
struct VipService {
    int nButton;
    bool bMapTest;
    DWORD dwMinLevel, idLowText;
    int nNpc;
    DWORD dwCmd, dwData;
    bool bHide;
};

// Rows are found by nButton, so their order is free. Buttons 2409 and 2418 have no row because
// OnService handles them earlier; with the 17 rows here they make up the 19 buttons from IDC_FIRST
// to IDC_LAST.
const VipService kVipServices[] = {
    {2400, true, 0, 0, 1, 1104, 0, true},      {2401, true, 0, 0, 4, 1113, 0, true},
    {2402, true, 0, 0, 5, 1113, 0, true},      {2403, true, 0, 0, 7, 1113, 0, true},
    {2404, false, 0, 0, 2, 1226, 0, true},     {2405, false, 0, 0, 8, 1415, 0, true},
    {2406, true, 0, 0, 6, 1113, 0, true},      {2407, true, 0, 0, 3, 1113, 0, true},
    {2408, false, 4, kVipLowRepair, 0, 28, 20, false},
    {2410, false, 4, kVipLowRepair, 0, 1193, 0, false},
    {2411, false, 0, 0, 0, 519, 0, true},
    {2412, false, 5, kVipLowHatch, 3, 1110, 0, true}, {2413, false, 5, kVipLowHatch, 4, 1110, 0, true},
    {2414, false, 5, kVipLowHatch, 5, 1110, 0, true}, {2415, false, 5, kVipLowHatch, 6, 1110, 0, true},
    {2416, false, 0, 0, 0, 565, 0, false},
    {2417, false, 0, 0, 0, 1495, 0, false},
};
// The advanced creature depot: above this level its NPC, else a message box.
constexpr int kVipDepotButton = 2409, kVipDepotNpc = 10;
constexpr DWORD kVipDepotLevel = 4, kVipDepotCmd = 428, kVipDepotRefusedCmd = 424;
constexpr int kVipLotteryButton = 2418;
constexpr DWORD kVipLotteryCmd = 720;

DWORD VipLevel() { return g_objHero.GetVipInfo().dwLevel; }

bool MapAllowsRemoteService() {
    CGameMap* pMap = GetGameMap();
    // With no map object the services count as allowed.
    return !pMap || !pMap->IsFlag20Set();
}

OBJID ServiceNpc(int nNumber) {
    IRoleDataEx* pData = RoleDataQueryEx();
    // Without role data the result is 0, on which OnService stops and posts nothing.
    return pData ? static_cast<OBJID>(pData->QueryInfo21(nNumber)) : 0;
}

}  // namespace

CDlgVip::CDlgVip(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgVip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, 1116 + i, m_btnHeading[i]);
    for (int i = 0; i < BUTTONS; ++i) DDX_Control(pDX, IDC_FIRST + i, m_btnService[i]);
}

void CDlgVip::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    for (int i = 0; i < BUTTONS; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_FIRST + i), [this, i] { OnService(IDC_FIRST + i); });
}

BOOL CDlgVip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, FALSE);
    AddCtrl(&m_btnHelp);
    AddCtrl(&m_btnClose);
    for (CKvButton& button : m_btnHeading) AddCtrl(&button);
    for (CKvButton& button : m_btnService) AddCtrl(&button);
    m_staTitle.SetWindowTextA(GameText(kVipTitle));
    return TRUE;
}

DWORD CDlgVip::TestDraw() {
    // The order decides which text is given when several tests fail. With a VIP level, a draw left
    // and a free place in the package, 27 magic stones still return kVipFewStones, while 28 return
    // 0.
    if (VipLevel() < 1) return kVipNoVip;
    const CGuideManager* pGuide = GetGuideManager();
    if (!pGuide || pGuide->GetRemainCount() <= 0) return kVipNoDraws;
    if (CHero::GetPackageCapacity(0) - g_objHero.GetPackageAmount(0) < 1) return kVipBagFull;
    if (g_objHero.GetMagicStone() < DRAW_PRICE) return kVipFewStones;
    return 0;
}

void CDlgVip::OnService(int nButton) {
    if (nButton == kVipLotteryButton) {
        if (const DWORD idText = TestDraw()) {
            PostCmd(kVipCmdTextBox, idText);
            return;
        }
        PostCmd(kVipLotteryCmd, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    if (nButton == kVipDepotButton) {
        if (!MapAllowsRemoteService()) {
            PostCmd(kVipCmdTextBox, kVipMapBars);
            return;
        }
        // The constant is the highest level refused, whereas dwMinLevel in the table is the lowest
        // one accepted. Level 4 is turned away here and level 5 goes on, but level 4 passes a row
        // whose dwMinLevel is 4.
        if (VipLevel() <= kVipDepotLevel) {
            PostCmd(kVipDepotRefusedCmd, 0);
            return;
        }
        const OBJID idNpc = ServiceNpc(kVipDepotNpc);
        if (idNpc == 0) return;
        // The role is set before the command is posted, since the command carries no NPC of its
        // own, just the data 0.
        g_objHero.SetInteractRoleId(idNpc, 1);
        PostCmd(kVipDepotCmd, 0);
        ShowWindow(SW_HIDE);
        return;
    }
    for (const VipService& service : kVipServices) {
        if (service.nButton != nButton) continue;
        if (service.bMapTest && !MapAllowsRemoteService()) {
            PostCmd(kVipCmdTextBox, kVipMapBars);
            return;
        }
        if (VipLevel() < service.dwMinLevel) {
            RedLine(service.idLowText);
            return;
        }
        if (service.nNpc != 0) {
            const OBJID idNpc = ServiceNpc(service.nNpc);
            // An unknown NPC ends the click before the interacting role is touched, so no command
            // goes out with an older role.
            if (idNpc == 0) return;
            g_objHero.SetInteractRoleId(idNpc, 1);
        }
        PostCmd(service.dwCmd, service.dwData);
        if (service.bHide) ShowWindow(SW_HIDE);
        return;
    }
}
