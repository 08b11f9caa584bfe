#include "platform/gui/JxScrollButton.h"

#include "platform/gui/JxList.h"

void CJxScrollButton::PreSetParam(CJxList* pList, int nDirection) {
    m_pList = pList;
    m_nDirection = nDirection;
}

void CJxScrollButton::OnLButtonUp(UINT nFlags, POINT pt) {
    const bool click = m_bPressed && m_bEnabled && m_bVisible && HitTest(pt);
    CJxButton::OnLButtonUp(nFlags, pt);
    if (click && m_pList) m_pList->ScrollBy(m_nDirection == 0 ? -1 : 1);
}
