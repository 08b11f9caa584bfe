/*
 * Shows five fixed text pairs and three tabs that behave like radio buttons. Refresh fills the
 * texts and checks the revenue tab again, so it has to run before the page has anything to read.
 * The tab handlers reach the other pages only through posted commands.
 */
#include "ui/organisation/DlgMapOccupyInfo.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/BaseFunc.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellApp.h"

namespace {

// The index ties the tables together: entry i takes heading id i, description id i and the i-th
// text of both text ranges, so the order here must follow the texts.
constexpr int kHeadingIds[CDlgMapOccupyInfo::ENTRIES] = {2466, 2473, 2483, 2498, 2515};
constexpr int kDescriptionIds[CDlgMapOccupyInfo::ENTRIES] = {2471, 2474, 2475, 2476, 2477};
constexpr DWORD kTextRevenueTitle = 160447;
constexpr DWORD kTextHeading = 160437;      // to 160441
constexpr DWORD kTextDescription = 160442;  // to 160446
constexpr DWORD kRevenueCmdFirstPage = 448;
constexpr DWORD kRevenueCmdHowTo = 446;
constexpr int kTabOccupation = 0, kTabRevenue = 1, kTabHowTo = 2;

}  // namespace

void CDlgMapOccupyInfo::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    for (int i = 0; i < ENTRIES; ++i) {
        DDX_Control(pDX, kHeadingIds[i], m_staHeading[i]);
        DDX_Control(pDX, kDescriptionIds[i], m_staDescription[i]);
    }
    // The tabs take the consecutive ids 2501 to 2503; 2504 already belongs to m_btnIdle, so a
    // fourth tab would need another range.
    for (int t = 0; t < TABS; ++t) DDX_Control(pDX, IDC_TAB + t, m_chkTab[t]);
    DDX_Control(pDX, 1113, m_btnHelp);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, 2504, m_btnIdle);
}

void CDlgMapOccupyInfo::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB + kTabOccupation, [this] {
        PostCmd(kRevenueCmdFirstPage, 0);
        ShowWindow(SW_HIDE);
    });
    PushMsgMap(WM_COMMAND, IDC_TAB + kTabRevenue, [this] { CheckTab(kTabRevenue); });
    // Unlike the occupation tab, this one leaves the page open, and its check mark stays until
    // another tab is checked or Refresh runs.
    PushMsgMap(WM_COMMAND, IDC_TAB + kTabHowTo, [this] {
        CheckTab(kTabHowTo);
        PostCmd(kRevenueCmdHowTo, 0);
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgMapOccupyInfo::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kTextRevenueTitle));
    AddCtrl(&m_staTitle);
    for (int i = 0; i < ENTRIES; ++i) {
        AddCtrl(&m_staHeading[i]);
        AddCtrl(&m_staDescription[i]);
    }
    for (CKvCheck& chk : m_chkTab) AddCtrl(&chk);
    for (CKvButton* p : {&m_btnHelp, &m_btnClose, &m_btnIdle}) AddCtrl(p);
    return TRUE;
}

// Checking one tab unchecks the others; an index outside 0 to 2 would leave none checked, which
// GetCheckedTab reports as -1.
void CDlgMapOccupyInfo::CheckTab(int nTab) {
    for (int t = 0; t < TABS; ++t) m_chkTab[t].SetChecked(t == nTab ? 1 : 0);
}

int CDlgMapOccupyInfo::GetCheckedTab() const {
    for (int t = 0; t < TABS; ++t)
        if (m_chkTab[t].GetCheckValue()) return t;
    return -1;
}

void CDlgMapOccupyInfo::Refresh() {
    if (IsWindowVisible()) {
        for (int i = 0; i < ENTRIES; ++i) {
            m_staHeading[i].SetWindowTextA("");
            m_staDescription[i].SetWindowTextA("");
        }
    }
    CheckTab(kTabRevenue);
    for (int i = 0; i < ENTRIES; ++i) {
        // The last entry, i = 4, reads heading 160441 and description 160446.
        m_staHeading[i].SetWindowTextA(GameText(kTextHeading + static_cast<DWORD>(i)));
        char szText[1024];
        SafeStrCopy(szText, sizeof szText, GameText(kTextDescription + static_cast<DWORD>(i)));
        m_staDescription[i].SetWindowTextA(FormatText(szText, 0));
    }
}
