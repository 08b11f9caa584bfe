/*
 * Shows revenue and deposit amounts for one of six modes and turns its buttons into commands that
 * carry the mode. Open stores the mode, zeroes the display and requests the figures; SetInfo fills
 * them in when they are known. The mode must be set before a button is used, because ActOrRefuse
 * both checks it and posts it.
 */
#include "ui/trade/DlgInvestDeposit.h"

#include "base/GameTextFormat.h"
#include "platform/ui/MessageBox.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/NobilityManager.h"
#include "ui/trade/AmountEdit.h"
#include "ui/trade/StallSiteText.h"

namespace {

constexpr DWORD kDepositTextTitle = 141700, kDepositTextRevenue = 141701, kDepositTextDeposit = 141702, kDepositTextNotLeader = 141800;
constexpr DWORD kDepositCmdShowText = 1197, kDepositCmdDrawRevenue = 239;

}  // namespace

CDlgInvestDeposit::CDlgInvestDeposit(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgInvestDeposit::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2229, m_staTitle);
    DDX_Control(pDX, 2285, m_staRevenueLabel);
    DDX_Control(pDX, 2282, m_staRevenue);
    DDX_Control(pDX, 2286, m_imgRevenue);
    DDX_Control(pDX, 2287, m_staDepositLabel);
    DDX_Control(pDX, 2283, m_staDeposit);
    DDX_Control(pDX, 2288, m_imgDeposit);
    DDX_Control(pDX, BTN_DRAW_REVENUE, m_btnDrawRevenue);
    DDX_Control(pDX, BTN_ADD_DEPOSIT, m_btnAddDeposit);
    DDX_Control(pDX, BTN_DRAW_DEPOSIT, m_btnDrawDeposit);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1258, m_btnCancel);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgInvestDeposit::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_DRAW_REVENUE, &CDlgInvestDeposit::OnDrawRevenue);
    PushMsgMap(WM_COMMAND, BTN_ADD_DEPOSIT, &CDlgInvestDeposit::OnAddDeposit);
    PushMsgMap(WM_COMMAND, BTN_DRAW_DEPOSIT, &CDlgInvestDeposit::OnDrawDeposit);
    PushMsgMap(WM_COMMAND, 1180, &CDlgInvestDeposit::OnHide);
    PushMsgMap(WM_COMMAND, 1258, &CDlgInvestDeposit::OnHide);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgInvestDeposit::OnHide);
}

BOOL CDlgInvestDeposit::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kDepositTextTitle));
    m_staRevenueLabel.SetWindowTextA(GameText(kDepositTextRevenue));
    m_staDepositLabel.SetWindowTextA(GameText(kDepositTextDeposit));
    m_imgRevenue.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    m_imgDeposit.SetIconStyle("PublicBtnMoney01", 2, 0, nullptr);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staTitle, &m_staRevenueLabel, &m_staRevenue, &m_imgRevenue, &m_staDepositLabel, &m_staDeposit,
             &m_imgDeposit, &m_btnDrawRevenue, &m_btnAddDeposit, &m_btnDrawDeposit, &m_btnClose, &m_btnCancel,
             &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgInvestDeposit::Open(unsigned uMode) {
    // A mode outside 1 to 6 is ignored completely: an open dialog keeps its present mode and
    // amounts.
    if (uMode < 1 || uMode > 6) return;
    ShowWindow(SW_SHOW);
    m_uMode = uMode;
    const int nShow = uMode == 1 || uMode == 2 || uMode == 5 ? SW_SHOW : SW_HIDE;
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staDepositLabel, &m_staDeposit, &m_imgDeposit,
                                                         &m_btnAddDeposit, &m_btnDrawDeposit})
        pCtrl->ShowWindow(nShow);
    // The old amounts are wiped before the request, so figures from an earlier mode do not stay on
    // screen while the new ones are awaited.
    m_staRevenue.SetWindowTextA("0");
    m_staDeposit.SetWindowTextA("0");
    m_u64Revenue = 0;
    // Modes 1 and 4 request with 1, modes 2 and 3 reach the default and request with 0. The castle
    // modes go through the nobility manager instead, 5 with 1 and 6 with 0.
    switch (uMode) {
    case 1:
    case 4: g_objHero.SendInvest9714(1); break;
    case 5: GetNobilityManager()->SendCastleAction11(1); break;
    case 6: GetNobilityManager()->SendCastleAction11(0); break;
    default: g_objHero.SendInvest9714(0); break;
    }
}

void CDlgInvestDeposit::SetInfo(UI64 u64Revenue, UI64 u64Deposit) {
    // Only the revenue is kept as a number, because OnDrawRevenue tests it; the deposit is needed
    // just as text.
    m_u64Revenue = u64Revenue;
    m_staRevenue.SetWindowTextA(GroupedUnsigned(u64Revenue).c_str());
    m_staDeposit.SetWindowTextA(GroupedUnsigned(u64Deposit).c_str());
}

void CDlgInvestDeposit::ActOrRefuse(DWORD dwCmd, DWORD idRefusal) {
    // A refusal leaves the dialog open so that the player can do something else, while a posted
    // command hides it. In modes 2, 3, 5 and 6 leadership is not checked.
    if (IsSyndicateMode() && !stallsite::HeroLeadsSyndicate()) {
        PostCmd(kDepositCmdShowText, idRefusal);
        return;
    }
    PostCmd(dwCmd, m_uMode);
    ShowWindow(SW_HIDE);
}

void CDlgInvestDeposit::OnDrawRevenue() {
    // With no revenue, or before SetInfo has delivered it, the button does nothing and gives no
    // message.
    if (m_u64Revenue == 0) return;
    ActOrRefuse(kDepositCmdDrawRevenue, kDepositTextNotLeader);
}
