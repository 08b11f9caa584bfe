// The two display objects the map state drives: the first is opened on the
// family map and closed elsewhere; the second carries a flag the map state
// reads. So far: their open state and the flag.
#pragma once

#include "platform/core/Types.h"

class CMapStateShow {
public:
    void Open() { m_bOpen = TRUE; }
    void Close() { m_bOpen = FALSE; }
    BOOL IsOpen() const { return m_bOpen; }
    BOOL IsFlagSet() const { return m_bFlag; }
    void SetFlag(BOOL bFlag) { m_bFlag = bFlag; }

private:
    BOOL m_bOpen = FALSE;
    BOOL m_bFlag = FALSE;
};

// 0 the first display object, 1 the second; any other index gives the first.
CMapStateShow& GetMapStateShow(int nIndex);
