// The narrow strip of six tabs, one per running client of the user (the main
// client and up to five children): shown while more than one client runs, it
// marks the client being looked at, shows its name and tells the main window
// when another tab is picked (command 866).
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgCompareTabs : public CKvDialog {
public:
    enum { IDD = 788, TAB_COUNT = 6 };
    enum {
        IDC_TAB_MAIN = 3282,
        IDC_TAB_1 = 3277,
        IDC_TAB_2 = 3278,
        IDC_TAB_3 = 3279,
        IDC_TAB_4 = 3280,
        IDC_TAB_5 = 3281,
    };

    explicit CDlgCompareTabs(CJxBaseWindow* pParent = nullptr);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL Show() override;
    // Only while visible: the tabs of listed clients show; a vanished
    // selection falls back to this client's own tab.
    void UpdateTabs();
    // -1: the tab of this client. Checks that tab alone and posts 866 with the index.
    void SelectTab(int nTab);
    DWORD GetSelClientId() const { return m_idSelClient; }
    int GetSelTab() const { return m_nSelTab; }
    CKvCheck& GetTab(int nTab) { return m_chkTab[nTab]; }
    // Left edge of a name label that ends at the tab's left: 14 pixels per
    // started double byte.
    static int NameLeft(int nDlgX, int nTabLeft, const char* pszName);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnTab0() { SelectTab(0); }
    void OnTab1() { SelectTab(1); }
    void OnTab2() { SelectTab(2); }
    void OnTab3() { SelectTab(3); }
    void OnTab4() { SelectTab(4); }
    void OnTab5() { SelectTab(5); }

    CKvCheck m_chkTab[TAB_COUNT];
    CKvCheck* m_pTab[TAB_COUNT] = {};
    DWORD m_idSelClient = 0;
    int m_nSelTab = 0;
};
