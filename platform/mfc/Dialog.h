// Dialogs of the window framework, built from "res/<id>.dlg": the dialog
// window at the template's place, a plain child window per control, control
// binding (DDX_Control), OnInitDialog, and a modal loop for DoModal.
#pragma once

#include <memory>
#include <vector>

#include "platform/gui/JxDialog.h"
#include "platform/mfc/Wnd.h"

// Binds `rControl` to the dialog's control `nIDC` once; later calls keep it.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: the window and its controls, then DoDataExchange and
    // OnInitDialog. FALSE when the template is missing or OnInitDialog ended
    // the dialog.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Runs the dialog's own message loop until EndDialog; the result given
    // there, -1 when the dialog could not be made. A WM_QUIT met in the loop
    // ends it and is posted again for the outer loop.
    virtual intptr_t DoModal();
    void EndDialog(int nResult);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    UINT GetTemplateId() const { return m_nIDTemplate; }
    BOOL IsModalRunning() const { return m_bInModal; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The framework's painting: the dialog face with its plain controls.
    void OnPaint() override;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    std::vector<std::unique_ptr<CWnd>> m_vecPlainCtrl;
    BOOL m_bInModal = FALSE;
    BOOL m_bEnded = FALSE;
    int m_nResult = 0;
};
