// The deity selection (the sort-110 magic). So far: opening it.
#pragma once

#include "platform/core/Types.h"

class CDlgNumenSelect {
public:
    void Open() { m_bOpen = TRUE; }
    BOOL IsOpen() const { return m_bOpen; }
    void Close() { m_bOpen = FALSE; }
    // Drawn again each frame while it is open.
    void Show() { ++m_nShows; }
    int m_nShows = 0;

private:
    BOOL m_bOpen = FALSE;
};

CDlgNumenSelect& GetDlgNumenSelect();
