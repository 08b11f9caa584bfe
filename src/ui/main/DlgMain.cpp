#include "ui/main/DlgMain.h"

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "ui/main/DlgMainMembers.h"
#include "views/PkGame.h"

namespace {

CDlgMain* g_pCurrentDlgMain = nullptr;

// Shows a hidden window and hides a shown one.
void ToggleWindow(CJxBaseWindow& wnd) { wnd.ShowWindow(wnd.IsWindowVisible() ? SW_HIDE : SW_SHOW); }

void HideIfShown(CJxBaseWindow& wnd) {
    if (wnd.IsWindowVisible()) wnd.ShowWindow(SW_HIDE);
}

// The PK-mode button's pictures for PK modes 0 to 4.
const char* const kPkModePictures[] = {"Inter_FreeBtn", "Inter_SafeBtn", "Inter_RankBtn", "Inter_KillBtn",
                                       "Inter_SynBtn"};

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

CKvHoverButton* CDlgMain::GetMainButton(int nId) {
    for (int i = 0; i < MAIN_BUTTON_AMOUNT; ++i)
        if (s_aMainButtonId[i] == nId) return &m_btnMain[i];
    return nullptr;
}

int CDlgMain::GetPanelKind(int nSlot) const {
    if (nSlot < 0 || nSlot >= PANEL_SLOT_AMOUNT) return -1;
    return m_aPanelKind[nSlot];
}

void CDlgMain::SetPanelKind(int nSlot, int nKind) {
    if (nSlot < 0 || nSlot >= PANEL_SLOT_AMOUNT) return;
    m_aPanelKind[nSlot] = nKind;
}

void CDlgMain::ClosePanel(int nWhich) {
    if (!m_bInitialised) return;
    int nSlot = -1;
    if (nWhich == 0) nSlot = 0;
    else if (nWhich == 2 || nWhich == 10) nSlot = 1;
    else if (nWhich == 1) nSlot = 2;
    if (nSlot >= 0) m_aPanelKind[nSlot] = -1;
}

// --- main-bar buttons ------------------------------------------------------------

void CDlgMain::OnBtnRole() { ToggleWindow(m_pMembers->m_dlgRoleFrame); }
void CDlgMain::OnBtnKitbag() { ToggleWindow(m_pMembers->m_dlgItemBag); }
void CDlgMain::OnBtnSkill() { ToggleWindow(m_pMembers->m_dlgRoleFrame); }
void CDlgMain::OnBtnSetup() { ToggleWindow(m_pMembers->m_dlgSystemMenu); }
void CDlgMain::OnBtnPet() { ToggleWindow(m_pMembers->m_dlgBestionMain); }
void CDlgMain::OnBtnSyn() { ToggleWindow(m_pMembers->m_dlgCorpsFamily); }
void CDlgMain::OnBtnTrade() { ToggleWindow(m_pMembers->m_dlgItemMall); }
void CDlgMain::OnBtnTeam() { ToggleWindow(m_pMembers->m_dlgGroup); }
void CDlgMain::OnBtnFriend() { ToggleWindow(m_pMembers->m_dlgFriendPanel); }
void CDlgMain::OnBtnTaskLog() { ToggleWindow(m_pMembers->m_dlgTaskJournal); }
void CDlgMain::OnBtnBook() { ToggleWindow(m_pMembers->m_dlgBestionBook); }
void CDlgMain::OnBtnHideAll() { ToggleWindow(m_pMembers->m_dlgViewEquip); }
void CDlgMain::OnBtnPkMode() { ToggleWindow(m_pMembers->m_dlgPkMode); }
void CDlgMain::OnBtnBattlePower() { ToggleWindow(m_pMembers->m_dlgBattlePowerDetail); }
void CDlgMain::OnBtnTutor() { ToggleWindow(m_pMembers->m_dlgTutorPanel); }
void CDlgMain::ToggleItemMall() { ToggleWindow(m_pMembers->m_dlgItemMall); }
void CDlgMain::ToggleBagPage() { ToggleWindow(m_pMembers->m_dlgItemBagEx); }

void CDlgMain::UpdatePkModeButton() {
    if (g_nPkMode < 0 || g_nPkMode >= static_cast<int>(sizeof kPkModePictures / sizeof kPkModePictures[0])) return;
    m_btnPkMode.SetBackGroundAni(kPkModePictures[g_nPkMode]);
}

// --- side panels and small openers ---------------------------------------------------

void CDlgMain::HideSidePanels() { HideIfShown(m_pMembers->m_dlgAwardClaim); }

void CDlgMain::HideBoothPanels() {
    HideIfShown(m_pMembers->m_dlgShopOwnership);
    HideIfShown(m_pMembers->m_dlgShopPurchase);
    HideIfShown(m_pMembers->m_dlgTrade);
}

void CDlgMain::ToggleAuctionBid() { ToggleWindow(m_pMembers->m_dlgAuctionBid); }

void CDlgMain::ShowSynPage(int nPage, int nSubPage) {
    m_nSynPage = nPage;
    m_nSynSubPage = nSubPage;
    m_pMembers->m_dlgSyndicate.ShowWindow(SW_SHOW);
}

BOOL CDlgMain::IsSynWindowShown() { return m_pMembers->m_dlgSyndicate.IsWindowVisible(); }

void CDlgMain::HideEvolutionPanel() { HideIfShown(m_pMembers->m_dlgBestionEvolve); }

void CDlgMain::ShowShopPanel(BOOL bOwnership) {
    ClosePanel(0);
    if (bOwnership) {
        m_pMembers->m_dlgShopOwnership.ShowWindow(SW_SHOW);
        SetPanelKind(0, 39);
    } else {
        m_pMembers->m_dlgShopPurchase.ShowWindow(SW_SHOW);
        SetPanelKind(0, 40);
    }
}

void CDlgMain::ToggleChatLines() {
    CDlgChatBar& bar = m_pMembers->m_dlgChatBar;
    bar.SetCollapsed(!bar.IsCollapsed());
}

void CDlgMain::ToggleChatBar() { ToggleWindow(m_pMembers->m_dlgChatBar); }

void CDlgMain::OnEnterKey() { m_pMembers->m_dlgChatBar.SendInput(); }

// --- quick bars -------------------------------------------------------------------------

void CDlgMain::SetMineMark(int nA, int nB) {
    m_nMineMarkA = nA;
    m_nMineMarkB = nB;
}

CQuickSlotEntry* CDlgMain::GetQuickSlotEntry(int nCell) {
    for (CQuickSlotEntry& entry : m_vecQuickSlot)
        if (entry.nCell == nCell) return &entry;
    return nullptr;
}

CQuickSlotEntry* CDlgMain::FindQueuedItem(DWORD dwValue, int) {
    for (CQuickSlotEntry& entry : m_vecQuickSlot)
        if (entry.dwValueB == dwValue) return &entry;
    return nullptr;
}

void CDlgMain::RestoreQuickSlot(int) { m_bRestoreQuickSlot = FALSE; }

void CDlgMain::FinishMineAim(int bCast) {
    const DWORD dwKey = static_cast<DWORD>(m_nMineMarkB);
    const bool bPending = IsMineMarkShown() && m_nMineMarkB > 0;
    m_nMineMarkA = 0;
    m_nMineMarkB = 0;
    if (!g_pShellDlg) return;
    if (bCast && bPending) g_pShellDlg->UseMagic(dwKey, FALSE, FALSE, FALSE, TRUE);
    g_pShellDlg->SetOperateMode(1000);
}

void CDlgMain::HideAllKeyLabels() {
    for (CKvStatic& label : m_staKeyLabel) label.ShowWindow(SW_HIDE);
}

void CDlgMain::ClearQueuedItems() {
    m_vecQuickSlot.clear();
    m_gridQuick.RemoveItem(0, 0, TRUE);
    HideAllKeyLabels();
}

// --- per frame ------------------------------------------------------------------------------

void CDlgMain::ShowChatInfo() {
    CChatMsgManager& chat = GetChatMsgManager();
    chat.SetHoveredLink(nullptr);
    const BOOL bDetail = (GetKeyState(VK_MENU) & 0x8000) != 0;
    if (!m_pMembers->m_dlgChatBar.IsCollapsed()) chat.ShowChatInfo(bDetail, 0);
    if (GetPkGame()->GetState() != 0) GetPkGame()->Show(700, 130);
}

void CDlgMain::ProcessFrame() {
    g_objHero.ProcessHud();
    // The count and the seconds left of a timed castle event.
    GetNobilityManager()->ShowBattleNumbers();
}
