// The answer the login screen was sent back with (a lost connection, a
// refused login): a box over the login movie holding the text, shown until
// the player clicks it or starts the next login. The message box that shows
// the answer is no window the player sees here, so the login screen shows it
// as well.
#pragma once

#include <string>

#include "platform/mfc/Wnd.h"

class CLoginAnswerBox : public CWnd {
public:
    enum { WIDTH = 440, PAD = 16, LINE_HEIGHT = 18, CHARS_A_LINE = 34, MAX_LINES = 6 };

    // Over the parent's client area, centred across it in its lowest fifth,
    // on top of its other children; the text replaces one still shown.
    void ShowAnswer(HWND hParent, const std::string& strText);
    void Hide();
    BOOL IsShown() const;
    const std::string& GetText() const { return m_strText; }

protected:
    void OnPaint() override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

private:
    std::string m_strText;
};
