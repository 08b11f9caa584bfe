// The animated number over a role (a statue's number): its owner, two values
// and the screen point where the owner's drawing wants it.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CFDword {
public:
    void SetOwner(OBJID idOwner) { m_idOwner = idOwner; }
    OBJID GetOwner() const { return m_idOwner; }
    void SetValues(DWORD dwValue, DWORD dwValue2) {
        m_dwValue = dwValue;
        m_dwValue2 = dwValue2;
    }
    DWORD GetValue() const { return m_dwValue; }
    // The point, centre of the number's bottom edge.
    void SetPos(int x, int y) {
        m_nX = x;
        m_nY = y;
    }
    // Restarts the number's rise.
    void Refresh(DWORD dwNow) { m_dwStart = dwNow; }
    // Queues the digits into the frame's info-view list.
    void Show();

private:
    OBJID m_idOwner = 0;
    DWORD m_dwValue = 0;
    DWORD m_dwValue2 = 0;
    DWORD m_dwStart = 0;
    int m_nX = 0;
    int m_nY = 0;
};
