/*
 * Builds a dialog window and its child controls from a template, then sends WM_INITDIALOG, whose
 * default handler runs the data exchange that binds control members to those children. OK and
 * Cancel clicks arrive in OnCommand and end in EndDialog, which only records the result and raises
 * a flag. DoModal's loop watches that flag and destroys the window, while a modeless dialog is
 * hidden.
 */
#include "platform/mfc/Dialog.h"

#include "platform/core/Log.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/MessageBox.h"

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // A control that already has a window returns here, so DoDataExchange may run at every
    // UpdateData without subclassing twice.
    if (!pDX || !pDX->m_pWnd || rControl.GetSafeHwnd()) return;
    rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pWnd);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    if (GetSafeHwnd()) DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (GetSafeHwnd()) return FALSE;
    m_nIDTemplate = nIDTemplate;
    if (pParentWnd) m_pParentWnd = pParentWnd;
    platform::gui::DialogTemplate tpl;
    if (!platform::gui::LoadDialogTemplate(static_cast<int>(nIDTemplate), tpl)) {
        platform::Logf("dialog template %u missing", nIDTemplate);
        return FALSE;
    }
    platform::mfc::InstallPaintComposer();
    if (!CreateEx(0, "#32770", "", 0, tpl.rect, m_pParentWnd, nIDTemplate)) return FALSE;
    m_vecPlainCtrl.clear();
    for (const platform::gui::CtrlTemplate& ctrl : tpl.vecCtrl) {
        auto plain = std::make_unique<CWnd>();
        plain->CreateEx(0, platform::gui::CtrlKindName(ctrl.nKind), ctrl.strCaption.c_str(), 0, ctrl.rect, this,
                        static_cast<UINT>(ctrl.nId));
        plain->ShowWindow(SW_SHOW);
        m_vecPlainCtrl.push_back(std::move(plain));
    }
    m_bEnded = FALSE;
    // Sent after the controls exist, because OnInitDialog reaches DDX_Control, which looks them up
    // by id.
    SendMessage(WM_INITDIALOG, 0, 0);
    // A modal dialog ended during initialisation still counts as created: DoModal then skips its
    // loop, destroys the window and returns the result given to EndDialog.
    if (m_bEnded && !m_bInModal) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

intptr_t CDialog::DoModal() {
    m_bInModal = TRUE;
    m_bEnded = FALSE;
    // Stays the answer if the loop stops without EndDialog, as on WM_QUIT.
    m_nResult = -1;
    if (!Create(m_nIDTemplate, m_pParentWnd)) {
        m_bInModal = FALSE;
        return -1;
    }
    if (!m_bEnded) ShowWindow(SW_SHOW);
    while (!m_bEnded) {
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got < 0) break;
        if (PreTranslateMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    m_bInModal = FALSE;
    DestroyWindow();
    return m_nResult;
}

void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = TRUE;
    // A modeless window is kept, hidden, until DestroyWindow or the destructor.
    if (!m_bInModal && GetSafeHwnd()) ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
void CDialog::DoDataExchange(CDataExchange*) {}
void CDialog::OnPaint() { platform::mfc::PaintDefault(GetSafeHwnd()); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
    // Only clicks (notification code 0): an edit's change notice is no OK.
    if ((wParam >> 16) != 0) return FALSE;
    switch (wParam & 0xFFFF) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
    }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}
