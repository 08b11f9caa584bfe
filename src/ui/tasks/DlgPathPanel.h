// The route panel, dialog 477: a floating menu of the current map's
// destinations with sub-menus that open on hover; a click walks the hero to
// the destination. Its walk target is also where the place links of other
// windows point command 332 with data 0.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/data/RoleDataRecords.h"

class CDlgPathPanel : public CKvDialog {
public:
    enum {
        IDD = 477,
        IDC_ANCHOR = 2400,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        IDC_TITLE = 2229,
        WM_DESTINATION_CLICKED = 1125,
        ROW_HEIGHT = 30,
        SUB_WIDTH = 170,
        SUB_TITLE_HEIGHT = 17,
        SUB_LIFE_MS = 5001,
    };
    // A destination and where it lies on the panel (dialog pixels).
    struct MenuItem {
        RECT rc;
        platform::data::CDestinationInfo info;
    };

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

    // The centre (screen) of the first or last destination, or of the anchor
    // when there is none: where the tutorial points.
    POINT GetFirstItemCenter();
    POINT GetLastItemCenter();

    const std::vector<MenuItem>& GetMainList() const { return m_vecMain; }
    const std::vector<MenuItem>& GetSubList() const { return m_vecSub; }
    int GetSubKey() const { return m_nSubKey; }
    BOOL IsPlaceholder() const { return m_bPlaceholder; }
    const std::string& GetTip() const { return m_strTip; }

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void BuildMainList();
    void OpenSubMenu(const MenuItem& item);
    void CloseSubMenu();
    void UpdateRegion();
    // Draws a list's rows and acts on the cursor; TRUE when it hovers a row.
    BOOL ProcessList(std::vector<MenuItem>& vecList, POINT ptCursor, BOOL bMain);
    void DrawTip(int x, int y);
    void OnDestinationClicked();
    POINT ItemCenter(const MenuItem* pItem);

    int m_nWalkX = 0;
    int m_nWalkY = 0;
    std::string m_strWalkName;

    std::vector<MenuItem> m_vecMain;
    std::vector<MenuItem> m_vecSub;
    BOOL m_bPressed = FALSE;
    OBJID m_idMap = 0;
    int m_nSubKey = -1;
    DWORD m_dwSubTime = 0;
    std::string m_strTip;
    POINT m_ptTip{0, 0};
    BOOL m_bHovered = FALSE;
    RECT m_rcMain{0, 0, 0, 0};
    BOOL m_bPlaceholder = FALSE;

    CKvButton m_btnAnchor;
    CKvButton m_btnClose;
    CKvButton m_btnHelp;
    CKvStatic m_staTitle;
};

CDlgPathPanel& GetDlgPathPanel();
