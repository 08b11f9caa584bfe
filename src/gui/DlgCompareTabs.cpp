/*
 * Mirrors the process manager's account list in a strip of checkable tabs, where tab i stands for
 * account i. Clicks and lost selections both end in SelectTab, which checks one tab, remembers its
 * index and role id and posts the command. UpdateTabs looks for the remembered id in the list
 * again whenever the strip is shown. Show then draws the background, the controls and the name of
 * the checked account.
 */
#include "gui/DlgCompareTabs.h"

#include <cstring>

#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/ui/Messages.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kCmdCompareTab = 866;
// The position in this table is the tab index, so its order must agree with the handlers in
// MessageMap: 3282 comes first because OnTab0 selects tab 0.
constexpr int kTabIds[CDlgCompareTabs::TAB_COUNT] = {3282, 3277, 3278, 3279, 3280, 3281};
constexpr int kNameCharWidth = 14;

}  // namespace

CDlgCompareTabs::CDlgCompareTabs(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgCompareTabs::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < TAB_COUNT; ++i) DDX_Control(pDX, kTabIds[i], m_chkTab[i]);
}

void CDlgCompareTabs::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_MAIN, &CDlgCompareTabs::OnTab0);
    PushMsgMap(WM_COMMAND, IDC_TAB_1, &CDlgCompareTabs::OnTab1);
    PushMsgMap(WM_COMMAND, IDC_TAB_2, &CDlgCompareTabs::OnTab2);
    PushMsgMap(WM_COMMAND, IDC_TAB_3, &CDlgCompareTabs::OnTab3);
    PushMsgMap(WM_COMMAND, IDC_TAB_4, &CDlgCompareTabs::OnTab4);
    PushMsgMap(WM_COMMAND, IDC_TAB_5, &CDlgCompareTabs::OnTab5);
}

BOOL CDlgCompareTabs::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < TAB_COUNT; ++i) {
        // These pointers stay null until the dialog is initialised, which is why the other methods
        // test them before use.
        m_pTab[i] = &m_chkTab[i];
        AddCtrl(m_pTab[i]);
    }
    return TRUE;
}

LRESULT CDlgCompareTabs::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) UpdateTabs();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCompareTabs::UpdateTabs() {
    if (!IsWindowVisible()) return;
    CMProcessManager* pMgr = CMProcessManager::Instance();
    const int nCount = pMgr->GetAccountCount();
    bool bFound = false;
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (!m_pTab[i]) continue;
        const bool bShown = i < nCount;
        m_pTab[i]->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
        const MP_CLIENT_ENTRY* pEntry = bShown ? pMgr->GetAccount(i) : nullptr;
        // The match goes by role id and not by index, so the selection counts as present wherever
        // its account now stands among the first six.
        if (pEntry && pEntry->idRole == m_idSelClient) bFound = true;
    }
    if (!bFound) SelectTab(-1);
}

void CDlgCompareTabs::SelectTab(int nTab) {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    if (nTab == -1) {
        const DWORD idOwn = g_objHero.GetID();
        // Resolves -1 to the tab whose account has the hero's own id. If none of the first six has
        // it, the method returns with the checks, the stored selection and the main window
        // untouched.
        for (int i = 0; i < pMgr->GetAccountCount() && i < TAB_COUNT; ++i) {
            const MP_CLIENT_ENTRY* pEntry = pMgr->GetAccount(i);
            if (pEntry && pEntry->idRole == idOwn) {
                nTab = i;
                break;
            }
        }
        if (nTab == -1) return;
    }
    if (nTab < 0 || nTab >= TAB_COUNT) return;
    for (int i = 0; i < TAB_COUNT; ++i)
        if (m_pTab[i]) m_pTab[i]->SetChecked(i == nTab ? 1 : 0);
    if (const MP_CLIENT_ENTRY* pEntry = pMgr->GetAccount(nTab)) m_idSelClient = pEntry->idRole;
    m_nSelTab = nTab;
    PostCmd(kCmdCompareTab, static_cast<DWORD>(nTab));
}

int CDlgCompareTabs::NameLeft(int nDlgX, int nTabLeft, const char* pszName) {
    const int nLength = pszName ? static_cast<int>(std::strlen(pszName)) : 0;
    // Rounds the length up to whole pairs of bytes. A 3-byte name gives (3 + 1) / 2 = 2 pairs, so
    // with a dialog at 100 and a tab at 10 the label starts at 110 - 28 = 82; a null name gives
    // 110.
    return nDlgX + nTabLeft - kNameCharWidth * ((nLength + 1) / 2);
}

BOOL CDlgCompareTabs::Show() {
    CMProcessManager* pMgr = CMProcessManager::Instance();
    if (!IsWindowVisible() || pMgr->GetAccountCount() <= 1) return FALSE;
    // The strip's place on the screen: inside another window its own
    // position is its place in that window.
    RECT rcStrip{0, 0, 0, 0};
    GetWindowRect(&rcStrip);
    const POINT pos{rcStrip.left, rcStrip.top};
    if (IGameDataSet* pData = GameDataSetQuery()) {
        if (platform::data::IDataAni* pAni = pData->GetDataAni(g_szControlAni, "ContrastBG", 1, 30000))
            pAni->Show(0, pos.x, pos.y, 255, 0);
    }
    const BOOL bShown = CKvDialog::Show();
    for (int i = 0; i < TAB_COUNT && i < pMgr->GetAccountCount(); ++i) {
        // Skips to the first tab that is both visible and checked; the loop ends there, so at most
        // one name is shown.
        if (!m_pTab[i] || !m_pTab[i]->IsWindowVisible() || !m_pTab[i]->GetCheckValue()) continue;
        const MP_CLIENT_ENTRY* pEntry = pMgr->GetAccount(i);
        if (!pEntry) break;
        const POINT tab = m_pTab[i]->GetPos();
        ShowNormalMsgBox(pEntry->szName, NameLeft(pos.x, tab.x, pEntry->szName), pos.y + tab.y, 12, -1, 0);
        break;
    }
    return bShown;
}
