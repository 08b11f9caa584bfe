/*
 * Fills a pop-up list with the rows of its current mode and passes the player's choice to the
 * parent window. SetMode takes effect at the next WM_SHOWWINDOW, when RebuildRows reloads the
 * texts and fits the list to the dialog; Show paints the background first and then the controls.
 */
#include "ui/organisation/DlgDropDownList.h"

#include <vector>

#include "base/GameTextFormat.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/GuiMessages.h"
#include "shell/MyShellDlg.h"

namespace {

// The rows of each mode, as text ids; a mode not listed keeps the rows.
const std::vector<DWORD>* RowsOfMode(int nMode) {
    // Static, so the returned pointers stay valid after the call.
    static const std::vector<DWORD> kCorps{190000, 127223, 127224}, kOne{190000}, kTutor{161135},
        kTutorExtra{161145}, kReturnTypes{161291, 161292, 161293, 161294};
    switch (nMode) {
    case 0: return &kCorps;
    case 1: return &kOne;
    case 2: return &kTutor;
    case 3:
    case 4: return &kTutorExtra;
    case 5: return &kReturnTypes;
    default: return nullptr;
    }
}

}  // namespace

void CDlgDropDownList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstItems);
}

void CDlgDropDownList::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstItems.PreSetParam(1, nullptr, nullptr, 0, 0, nullptr);
}

BOOL CDlgDropDownList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_lstItems, TRUE);
    m_lstItems.SetParentCob(this);
    return TRUE;
}

// An unlisted mode, such as the initial -1, skips the refill and keeps the old rows, but the list
// is still resized to the dialog's width and height.
void CDlgDropDownList::RebuildRows() {
    const std::vector<DWORD>* pRows = RowsOfMode(m_nMode);
    if (pRows && m_lstItems.GetSafeHwnd()) {
        m_lstItems.ResetContent();
        for (DWORD idText : *pRows) m_lstItems.AddString(GameText(idText));
    }
    RECT rc{};
    GetWindowRect(&rc);
    const POINT pos = m_lstItems.GetPos();
    m_lstItems.MoveWindow(pos.x, pos.y, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    m_lstItems.SetShowSize(0, 0);
}

LRESULT CDlgDropDownList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero wParam means the window is being shown; hiding it leaves the rows alone.
    if (message == WM_SHOWWINDOW && wParam) {
        BringWindowToTop();
        RebuildRows();
    } else if (message == GUI_MSG_LIST_CHOSEN) {
        // Posted, not sent, so the parent handles the choice after this handler has returned. Both
        // parameters pass through unchanged.
        if (CJxBaseWindow* pOwner = GetParentWnd()) pOwner->PostMessageA(GUI_MSG_LIST_CHOSEN, wParam, lParam);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgDropDownList::Show() {
    if (!IsWindowVisible()) return FALSE;
    IGameDataSet* pData = GameDataSetQuery();
    // Without a data set or the picture, the background is left out and the list is still drawn.
    // It has to be painted before the base call, or it would cover the list.
    if (platform::data::IDataAni* pBack = pData ? pData->GetDataAni(g_szControlAni, "DialogNorMsg", 1, 30000) : nullptr) {
        RECT rc{};
        GetWindowRect(&rc);
        pBack->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 0, 0);
    }
    return CKvDialog::Show();
}
