// The engine-drawn icon slot of the framework dialogs: a child button window
// that shows one thing of a given kind. So far: the draw call.
#pragma once

#include "platform/core/Types.h"
#include "platform/mfc/Wnd.h"

class CMyImageButton : public CWnd {
public:
    void Show(int nDlgX, int nDlgY) { (void)nDlgX, (void)nDlgY, ++m_nShowCount; }
    int GetShowCount() const { return m_nShowCount; }

private:
    int m_nShowCount = 0;
};
