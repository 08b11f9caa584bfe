// Buttons and check boxes. A click (left press and release over the control)
// toggles the check state, plays the layout's sound and sends the dialog
// WM_COMMAND with the control id (code 0); a right click sends code 5.
#pragma once

#include <string>

#include "platform/gui/JxCtrl.h"

class CJxButton : public CJxCtrl {
public:
    // A caption as a button shows it: a single '&' marks the next character
    // and is not drawn, "&&" draws one '&' (a GBK trail byte is never '&').
    static std::string ShownCaption(const std::string& strCaption);

    CJxButton();
    void SetChecked(int nChecked) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonDblClk(UINT nFlags, POINT pt) override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnRButtonDown(UINT nFlags, POINT pt) override;
    void OnRButtonUp(UINT nFlags, POINT pt) override;
    BOOL EnableWindow(BOOL bEnable) override;

protected:
    void ShowWindowText() override;

    BYTE m_bRPressed = 0;
};

class CJxCheck : public CJxButton {
public:
    CJxCheck();
    void SetCheck(int nChecked) { SetChecked(nChecked); }

protected:
    void ShowPlainBlock() override;
    void ShowWindowText() override;
};
