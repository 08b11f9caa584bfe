// The text and picture static of the framework dialogs: its own window stays
// hidden and the owner draws it every frame. So far: the draw call.
#pragma once

#include "platform/core/Types.h"
#include "platform/mfc/Wnd.h"

class CMyRichStatic : public CWnd {
public:
    void Show(int nDlgX, int nDlgY) { (void)nDlgX, (void)nDlgY, ++m_nShowCount; }
    int GetShowCount() const { return m_nShowCount; }

private:
    int m_nShowCount = 0;
};
