#include "ui/main/DlgMain.h"

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "ui/main/DlgMainMembers.h"
#include "ui/main/DlgMainPanelKit.h"
#include "views/PkGame.h"

namespace {

using namespace mainpanel;

CDlgMain* g_pCurrentDlgMain = nullptr;

}  // namespace

const int CDlgMain::s_aMainButtonId[MAIN_BUTTON_AMOUNT] = {1005, 1022, 1007, 1009, 1026, 1008,
                                                           1010, 1027, 1011, 1024, 1012};

CDlgMain& GetDlgMain() {
    if (g_pCurrentDlgMain) return *g_pCurrentDlgMain;
    // Never freed: static objects may reach it while the process ends.
    static CDlgMain* s_pOwnPanel = new CDlgMain;
    return *s_pOwnPanel;
}

void SetCurrentDlgMain(CDlgMain* pPanel) { g_pCurrentDlgMain = pPanel; }

CDlgMain::CDlgMain(CJxBaseWindow* pParent)
    : CKvDialog(IDD, pParent), m_pMembers(std::make_unique<CDlgMainMembers>()) {}

CDlgMain::~CDlgMain() {
    // The holders of the window registry call back into this panel.
    CKvDialog::DropHolders(this);
    if (g_pCurrentDlgMain == this) g_pCurrentDlgMain = nullptr;
}

void CDlgMain::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < MAIN_BUTTON_AMOUNT; ++i) DDX_Control(pDX, s_aMainButtonId[i], m_btnMain[i]);
    DDX_Control(pDX, 1874, m_gridQuick);
    DDX_Control(pDX, 1873, m_gridQuick2);
    DDX_Control(pDX, 1875, m_progressExp);
    DDX_Control(pDX, 1888, m_progressExp2);
    DDX_Control(pDX, 1018, m_imgBar);
    DDX_Control(pDX, 3235, m_btnContribution);
    DDX_Control(pDX, 3236, m_btnViewEquip);
    DDX_Control(pDX, 3237, m_btnPkMode);
    DDX_Control(pDX, 1615, m_btnBattlePower);
    DDX_Control(pDX, 3547, m_staTutorName);
    DDX_Control(pDX, 3548, m_staTutorPower);
    for (int i = 0; i < KEY_LABEL_AMOUNT; ++i) DDX_Control(pDX, KEY_LABEL_FIRST + i, m_staKeyLabel[i]);
    DDX_Control(pDX, 5287, m_staExpLabel);
    DDX_Control(pDX, 5471, m_staExpValue);
}

void CDlgMain::PreSetParam() {
    CKvDialog::PreSetParam();
    // The skill bar: one row of nine cells, each with its cool-down overlay;
    // the item bar: one row of four.
    m_gridQuick.PreSetParam(QUICK_SLOT_AMOUNT, 1, 84);
    m_gridQuick.AddEffectToCells(QUICK_SLOT_AMOUNT, "skilltblq");
    m_gridQuick2.PreSetParam(ITEM_SLOT_AMOUNT, 1, 3);
    m_progressExp.PreSetParam(0, 100, 1, 2, nullptr);
    m_progressExp2.PreSetParam(0, 100, 1, 2, nullptr);
    // The XP gauge shows the stage animations of the hero's XP.
    m_imgBar.SetIconStyle(nullptr, 2, -1, nullptr);
}

void CDlgMain::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1005, &CDlgMain::OnBtnRole);
    PushMsgMap(WM_COMMAND, 1007, &CDlgMain::OnBtnKitbag);
    PushMsgMap(WM_COMMAND, 1008, &CDlgMain::OnBtnSetup);
    PushMsgMap(WM_COMMAND, 1010, &CDlgMain::OnBtnTrade);
    PushMsgMap(WM_COMMAND, 1011, &CDlgMain::OnBtnTeam);
    PushMsgMap(WM_COMMAND, 1022, &CDlgMain::OnBtnSkill);
    PushMsgMap(WM_COMMAND, 1026, &CDlgMain::OnBtnFriend);
    PushMsgMap(WM_COMMAND, 1009, &CDlgMain::OnBtnPet);
    PushMsgMap(WM_COMMAND, 1024, &CDlgMain::OnBtnSyn);
    PushMsgMap(WM_COMMAND, 1027, &CDlgMain::OnBtnTaskLog);
    PushMsgMap(WM_COMMAND, 1012, &CDlgMain::OnBtnBook);
    PushMsgMap(WM_COMMAND, 3236, &CDlgMain::OnBtnHideAll);
    PushMsgMap(WM_COMMAND, 3237, &CDlgMain::OnBtnPkMode);
    PushMsgMap(WM_COMMAND, 1615, &CDlgMain::OnBtnBattlePower);
    PushMsgMap(WM_COMMAND, 1006, &CDlgMain::OnBtnTutor);
}

// --- side panels ---------------------------------------------------------------------

void CDlgMain::HideBoothPanels() {
    HideIfShown(m_pMembers->m_dlgShopOwnership);
    HideIfShown(m_pMembers->m_dlgShopPurchase);
    HideIfShown(m_pMembers->m_dlgTrade);
}

void CDlgMain::ShowSynPage(int nPage, int nSubPage) {
    m_nSynPage = nPage;
    m_nSynSubPage = nSubPage;
    m_pMembers->m_dlgSyndicate.ShowWindow(SW_SHOW);
}

BOOL CDlgMain::IsSynWindowShown() { return m_pMembers->m_dlgSyndicate.IsWindowVisible(); }

void CDlgMain::HideEvolutionPanel() { HideIfShown(m_pMembers->m_dlgBestionEvolve); }

void CDlgMain::ToggleChatLines() {
    CDlgChatBar& bar = m_pMembers->m_dlgChatBar;
    bar.SetCollapsed(!bar.IsCollapsed());
}

void CDlgMain::ToggleChatBar() {
    CDlgChatBar& bar = m_pMembers->m_dlgChatBar;
    bar.ShowWindow(bar.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CDlgMain::OnEnterKey() { m_pMembers->m_dlgChatBar.SendLine(); }

// --- per frame ------------------------------------------------------------------------------

void CDlgMain::ShowChatInfo() {
    CChatMsgManager& chat = GetChatMsgManager();
    chat.SetHoveredLink(nullptr);
    // Alt, or the relation teleport waiting for a name, makes names clickable.
    const CDlgRelationTeleport& teleport = m_pMembers->m_dlgRelationTeleport;
    const BOOL bDetail = (GetKeyState(VK_MENU) & 0x8000) != 0 || (teleport.IsWindowVisible() && !teleport.IsChoosing());
    if (!m_pMembers->m_dlgChatBar.IsCollapsed()) chat.ShowChatInfo(bDetail, 0);
    if (GetPkGame()->GetState() != 0) GetPkGame()->Show(700, 130);
}

void CDlgMain::ProcessFrame() {
    // The count and the seconds left of a timed castle event.
    GetNobilityManager()->ShowBattleNumbers();
}
