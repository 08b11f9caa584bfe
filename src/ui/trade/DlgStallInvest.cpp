/*
 * Shows who holds the hero's stall site with its two amounts, and turns each choice into a command
 * for the main window. Refresh reads g_objHero.m_stallSite on every call and keeps no copy, so the
 * record has to be filled before it runs. The title and the last two lines are written once in
 * OnInitDialog, the first three by Refresh. The four choice buttons end in PostAndHide; giving the
 * site up first passes a check of the owner flag.
 */
#include "ui/trade/DlgStallInvest.h"

#include "base/GameTextFormat.h"
#include "platform/ui/MessageBox.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "ui/trade/AmountEdit.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr DWORD kInvestTextTitle = 141759, kInvestTextNotOwner = 141805;
constexpr DWORD kInvestTextSyndicateOwner = 141752, kInvestTextOwner = 141753, kInvestTextFourth = 141754, kInvestTextTakeover = 141755;
constexpr DWORD kInvestTextFixed[2] = {141756, 141757};
constexpr int kInvestLineIds[5] = {2283, 2284, 2285, 2286, 2287};

}  // namespace

CDlgStallInvest::CDlgStallInvest(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgStallInvest::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 2229, m_staTitle);
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, kInvestLineIds[i], m_staLine[i]);
    DDX_Control(pDX, BTN_ABANDON, m_btnAbandon);
    DDX_Control(pDX, BTN_PERSONAL, m_btnPersonal);
    DDX_Control(pDX, BTN_SYNDICATE, m_btnSyndicate);
    DDX_Control(pDX, BTN_MERGER, m_btnMerger);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgStallInvest::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, BTN_ABANDON, &CDlgStallInvest::OnAbandon);
    PushMsgMap(WM_COMMAND, BTN_PERSONAL, &CDlgStallInvest::OnPersonal);
    PushMsgMap(WM_COMMAND, BTN_SYNDICATE, &CDlgStallInvest::OnSyndicate);
    PushMsgMap(WM_COMMAND, BTN_MERGER, &CDlgStallInvest::OnMerger);
    PushMsgMap(WM_COMMAND, 1180, &CDlgStallInvest::OnHide);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgStallInvest::OnHide);
    // Enter (IDOK) is swallowed: no handler.
}

BOOL CDlgStallInvest::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kInvestTextTitle));
    m_staLine[3].SetWindowTextA(GameText(kInvestTextFixed[0]));
    m_staLine[4].SetWindowTextA(GameText(kInvestTextFixed[1]));
    AddCtrl(&m_staTitle);
    for (CKvStatic& line : m_staLine) AddCtrl(&line);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_btnAbandon, &m_btnPersonal, &m_btnSyndicate, &m_btnMerger,
                                                         &m_btnClose, &m_btnHelp})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgStallInvest::Refresh() {
    ShowWindow(SW_SHOW);
    const CStallSiteRecord& site = g_objHero.m_stallSite;
    // Types 0 to 4 are written out; from 5 up the dialog is already shown and keeps whatever its
    // first three lines held.
    if (site.usSiteType >= 5) return;
    char szLine[256] = "";
    // Types 2 and 3 take the syndicate wording for the owner; 0, 1 and 4 take the other one.
    const BOOL bSyndicate = site.usSiteType == 2 || site.usSiteType == 3;
    FormatGameText(szLine, sizeof szLine, GameText(bSyndicate ? kInvestTextSyndicateOwner : kInvestTextOwner), {site.szOwnerName});
    m_staLine[0].SetWindowTextA(szLine);
    // The string from GroupedUnsigned lives until the end of this statement, so its c_str() is
    // good for this call but must not be stored.
    FormatGameText(szLine, sizeof szLine, GameText(kInvestTextFourth), {GroupedUnsigned(site.u64Fourth).c_str()});
    m_staLine[1].SetWindowTextA(szLine);
    FormatGameText(szLine, sizeof szLine, GameText(kInvestTextTakeover), {GroupedUnsigned(site.u64Takeover).c_str()});
    m_staLine[2].SetWindowTextA(szLine);
}

void CDlgStallInvest::OnAbandon() {
    // Without the owner flag nothing is posted and the dialog stays open.
    if (g_objHero.m_stallSite.dwOwnerFlag == 0) {
        RedLine(kInvestTextNotOwner);
        return;
    }
    PostAndHide(244, 0);
}

// Command 250 serves two buttons that differ only in the data: 2 for personal, 1 for the
// syndicate.
void CDlgStallInvest::PostAndHide(DWORD dwCmd, DWORD dwData) {
    PostCmd(dwCmd, dwData);
    ShowWindow(SW_HIDE);
}
