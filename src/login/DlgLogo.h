// The logo splash of the start-up. So far: it loads the data sets, in order,
// and ends.
#pragma once

#include <cstdint>

class CWnd;

class CDlgLogo {
public:
    enum { IDD = 273 };
    explicit CDlgLogo(CWnd* pParent = nullptr) : m_pParent(pParent) {}

    // Loads the game data set, the role data, the extended role data, the
    // game set-up and the client data; IDOK.
    intptr_t DoModal();

private:
    CWnd* m_pParent;
};
