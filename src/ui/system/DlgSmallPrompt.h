// The throw prompt (dialog 1229) and its throw check: whether a screen point
// is a cell the hero's throw skill can reach while its target stands where a
// throw may land, and the throw request for it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgSmallPrompt : public CKvDialog {
public:
    enum { IDD = 1229, IDC_THROW = 5293, MAGIC_THROW = 7048 };
    explicit CDlgSmallPrompt(CJxBaseWindow* pParent = nullptr);
    // Hiding the prompt ends the throw mode.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CKvButton& ThrowButton() { return m_btnThrow; }
    // The throw button: the throw mode (44) of the main window.
    void OnThrow();

    // The check; unless quiet it tells its refusals in chat and sends the
    // throw. TRUE when the point is a valid throw target.
    BOOL TryThrowAt(int nX, int nY, BOOL bQuiet = FALSE);
    // The quiet check the cursor uses.
    BOOL AcceptsThrowAt(int nX, int nY) { return TryThrowAt(nX, nY, TRUE); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    CKvButton m_btnThrow;
};

CDlgSmallPrompt& GetDlgSmallPrompt();
