/*
 * Lists the members of the luck-area record page by page and lets the player ask for one to be
 * deleted. Refresh rebuilds the whole page from the manager and is the single place that sets the
 * rows, the last page and the page text, so whatever changes m_nPage must call it afterwards.
 * Deleting only opens a confirm box; the rows change when a list event leads to the next Refresh.
 */
#include "ui/character/DlgNameDelList.h"

#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/LuckTerraMgr.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kTextDeleteName = 300314;
constexpr int kCmdDeleteLuckName = 902;

}  // namespace

const int CDlgNameDelList::kNameIds[CDlgNameDelList::ROWS] = {1476, 1477, 1478, 1392, 1393,
                                                              1394, 1395, 1479, 1480, 1481};
// The ids are not consecutive, so they are listed; entry i here and in kNameIds belong to the same
// row.
const int CDlgNameDelList::kDeleteIds[CDlgNameDelList::ROWS] = {3374, 1613, 1614, 1615, 1616,
                                                                3379, 3380, 3381, 3382, 3383};

CDlgNameDelList::CDlgNameDelList(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {
    RegisterEvent(EVENT_LIST_CHANGED);
    RegisterEvent(EVENT_RECORD_ANSWER);
}

void CDlgNameDelList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kNameIds[i], m_staName[i]);
        DDX_Control(pDX, kDeleteIds[i], m_btnDelete[i]);
    }
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgNameDelList::MessageMap() {
    CKvDialog::MessageMap();
    // All ten buttons share one handler that is not told the row, so OnBtnDelete finds it by the
    // button under the mouse.
    for (int nId : kDeleteIds) PushMsgMap(WM_COMMAND, static_cast<UINT>(nId), [this] { OnBtnDelete(); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] {
        if (m_nPage <= 0) return;
        --m_nPage;
        Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] {
        if (m_nPage >= m_nLastPage) return;
        ++m_nPage;
        Refresh();
    });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgNameDelList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < ROWS; ++i) {
        AddCtrl(&m_staName[i], FALSE);
        AddCtrl(&m_btnDelete[i]);
    }
    AddCtrl(&m_staPage, FALSE);
    for (CKvButton* pBtn : {&m_btnPrev, &m_btnNext, &m_btnClose}) AddCtrl(pBtn);
    Refresh();
    return TRUE;
}

LRESULT CDlgNameDelList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) {
        m_nPage = 0;
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgNameDelList::OnEvent(int nEvent) {
    const BOOL bResult = CKvDialog::OnEvent(nEvent);
    if (nEvent == EVENT_LIST_CHANGED) {
        // A shorter list could leave the old page past its end, and Refresh does not limit m_nPage
        // itself.
        m_nPage = 0;
        Refresh();
    } else if (nEvent == EVENT_RECORD_ANSWER) {
        const CLuckTerraMgr* pMgr = GetLuckTerraMgr();
        // Without an own record there is nothing to list, so the dialog closes.
        if (!pMgr || !pMgr->GetOwn()) ShowWindow(SW_HIDE);
    }
    return bResult;
}

void CDlgNameDelList::Refresh() {
    // Every row is emptied first, because the filling loop skips rows without a member; their id
    // stays 0 and their button hidden.
    for (int i = 0; i < ROWS; ++i) {
        m_staName[i].SetWindowTextA("");
        m_btnDelete[i].ShowWindow(SW_HIDE);
        m_idRow[i] = 0;
    }
    const CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    const int nCount = pMgr ? pMgr->GetMemberAmount() : 0;
    for (int i = 0; i < ROWS; ++i) {
        const LuckTerraMember* pEntry = pMgr ? pMgr->GetMemberByIndex(m_nPage * ROWS + i) : nullptr;
        if (!pEntry) continue;
        m_staName[i].SetWindowTextA(pEntry->strName.c_str());
        m_idRow[i] = pEntry->id;
        if (pEntry->strName != g_objHero.GetName()) m_btnDelete[i].ShowWindow(SW_SHOW);
    }
    // The last page counts from 0: 20 members give 2 - 1 = 1, 21 give 2, and an empty list gives
    // 0. The text adds one to both numbers, so 21 members on the first page read "1/3".
    m_nLastPage = nCount == 0 ? 0 : nCount / ROWS - (nCount % ROWS == 0 ? 1 : 0);
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nPage + 1, m_nLastPage + 1);
    m_staPage.SetWindowTextA(szPage);
}

void CDlgNameDelList::OnBtnDelete() {
    const CLuckTerraMgr* pMgr = GetLuckTerraMgr();
    if (!pMgr) return;
    for (int i = 0; i < ROWS; ++i) {
        if (!m_btnDelete[i].m_bMouseOver) continue;
        const LuckTerraMember* pEntry = pMgr->GetMemberByIndex(m_nPage * ROWS + i);
        if (!pEntry) continue;
        char szText[128] = "";
        FormatGameText(szText, sizeof szText, GameText(kTextDeleteName), {pEntry->strName.c_str()});
        // The member's id travels with the box, so the answer does not depend on the page shown by
        // then.
        ShowConfirmBox(kCmdDeleteLuckName, szText, static_cast<int>(pEntry->id));
    }
}
