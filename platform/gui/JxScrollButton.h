// A button that scrolls its list one row up (0) or down (1) when clicked.
#pragma once

#include "platform/gui/JxButton.h"

class CJxList;

class CJxScrollButton : public CJxButton {
public:
    CJxScrollButton() = default;
    void PreSetParam(CJxList* pList, int nDirection);
    CJxList* GetList() const { return m_pList; }
    void OnLButtonUp(UINT nFlags, POINT pt) override;

protected:
    CJxList* m_pList = nullptr;
    int m_nDirection = 0;
};
