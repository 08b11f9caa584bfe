/*
 * Shows a strip of tabs, one for the bag and the rest for depots, and turns a click into a posted
 * command. SetMode should be called before the window is shown, because OnShow reads the mode to
 * pick the skin and its offset. OnShow also decides which depot tabs appear and returns to the bag
 * tab. Show then paints the skin from the values OnShow stored.
 */
#include "ui/creatures/DlgBestionDepot.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"

namespace bestion_depot_tabs {

constexpr DWORD kCmdBag = 874;
constexpr DWORD kCmdDepot = 875;
constexpr DWORD kVipAllTabs = 5;

}  // namespace bestion_depot_tabs

namespace bdt = bestion_depot_tabs;

void CDlgBestionDepot::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BAG, m_chkTab[0]);
    // Depot ids run on from IDC_DEPOT1, so tabs 1 to 6 bind to controls 3276 to 3281.
    for (int k = 0; k < TABS - 1; ++k) DDX_Control(pDX, IDC_DEPOT1 + k, m_chkTab[k + 1]);
    DDX_Control(pDX, IDC_ICON, m_imgIcon);
}

void CDlgBestionDepot::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgIcon.SetIconStyle("vipbstdepot", 2, -1, nullptr);
}

void CDlgBestionDepot::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BAG, [this] { OnBtnTab(0); });
    for (int k = 0; k < TABS - 1; ++k)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(IDC_DEPOT1 + k), [this, k] { OnBtnTab(k + 1); });
}

BOOL CDlgBestionDepot::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < TABS; ++i) {
        m_pTab[i] = &m_chkTab[i];
        AddCtrl(m_pTab[i], 1);
    }
    AddCtrl(&m_imgIcon, 1);
    m_strSkin = "PetDepotBG2";
    return TRUE;
}

LRESULT CDlgBestionDepot::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Runs before the base class handles the message, so skin and tabs are already set up by then.
    if (message == WM_SHOWWINDOW && wParam) OnShow();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgBestionDepot::OnShow() {
    if (m_nMode == 0 || m_nMode == 1) {
        m_strSkin = m_nMode == 0 ? "PetDepotBG2" : "PetDepotBG4";
        int x = 0, y = 0;
        // The offset comes from a game text holding two numbers; if both cannot be read, the
        // previous offset stays.
        if (std::sscanf(GameText(m_nMode == 0 ? 300022 : 300023), "%d %d", &x, &y) == 2) m_ptSkin = POINT{x, y};
    }
    for (int k = 1; k < TABS; ++k) m_chkTab[k].ShowWindow(SW_HIDE);
    const DWORD dwVip = g_objHero.GetVipInfo().dwLevel;
    // VIP level 0 shows no depot tab, levels 1 to 4 show five, and level 5 or more shows all six.
    const int nShown = dwVip >= bdt::kVipAllTabs ? TABS - 1 : dwVip >= 1 ? TABS - 2 : 0;
    for (int k = 1; k <= nShown; ++k) m_chkTab[k].ShowWindow(SW_SHOW);
    m_nTab = 0;
    SelectTab(0);
}

// Changes only the check marks, not m_nTab, and posts nothing. An index out of range leaves the
// marks alone.
void CDlgBestionDepot::SelectTab(int nTab) {
    if (nTab < 0 || nTab >= TABS) return;
    for (int i = 0; i < TABS; ++i) m_chkTab[i].SetCheck(i == nTab ? 1 : 0);
}

void CDlgBestionDepot::OnBtnTab(int nTab) {
    m_nTab = nTab;
    SelectTab(nTab);
    // The depot command packs mode and tab into one number: tab 3 in mode 1 sends 1003, in mode 0
    // just 3.
    if (nTab == 0)
        PostCmd(bdt::kCmdBag, static_cast<DWORD>(m_nMode));
    else
        PostCmd(bdt::kCmdDepot, static_cast<DWORD>(m_nMode * 1000 + nTab));
}

BOOL CDlgBestionDepot::Show() {
    if (IsWindowVisible()) {
        RECT rc;
        GetWindowRect(&rc);
        IGameDataSet* pData = GameDataSetQuery();
        // Painted ahead of the base class Show, so whatever that draws lies on top of the skin.
        if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, m_strSkin.c_str(), 1, 30000)
                                                   : nullptr)
            pAni->Show(0, rc.left + m_ptSkin.x, rc.top + m_ptSkin.y, 0, 0);
    }
    return CKvDialog::Show();
}
