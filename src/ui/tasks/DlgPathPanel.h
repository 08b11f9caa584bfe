// The route panel, dialog 477: a menu of the current map's destinations.
#pragma once

#include <string>

#include "gui/KvDialog.h"

class CDlgPathPanel : public CKvDialog {
public:
    enum { IDD = 477 };
    CDlgPathPanel() : CKvDialog(IDD) {}

    // The walk target that command 332 with 0 walks to: set by a click on a
    // destination and by the place links of other windows.
    void SetWalkTarget(int nCellX, int nCellY, const char* pszName) {
        m_nWalkX = nCellX;
        m_nWalkY = nCellY;
        m_strWalkName = pszName ? pszName : "";
    }
    int GetWalkX() const { return m_nWalkX; }
    int GetWalkY() const { return m_nWalkY; }
    const char* GetWalkName() const { return m_strWalkName.c_str(); }

private:
    int m_nWalkX = 0;
    int m_nWalkY = 0;
    std::string m_strWalkName;
};

CDlgPathPanel& GetDlgPathPanel();
