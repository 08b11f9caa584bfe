// The click catcher (dialog 799): a blank window laid over a part of its
// owner; a left click on it reaches the owner as window message 2024 with
// the same parameters.
#pragma once

#include "gui/KvDialog.h"

class CDlgBlankPopup : public CKvDialog {
public:
    enum { IDD = 799 };
    enum : UINT { MSG_CLICK = 2024 };
    explicit CDlgBlankPopup(CJxBaseWindow* pParent = nullptr);
    // The window that hears the clicks; null: nobody.
    void SetTarget(CJxBaseWindow* pTarget) { m_pTarget = pTarget; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CJxBaseWindow* m_pTarget = nullptr;
    BOOL m_bPressed = FALSE;
};
