// The syndicate job dialog (dialog 515), a member of the main panel. So far:
// the page a command asks for, with its data.
#pragma once

#include <utility>
#include <vector>

#include "gui/KvDialog.h"

class CDlgSynJobInfo : public CKvDialog {
public:
    enum { IDD = 515 };
    CDlgSynJobInfo() : CKvDialog(IDD) {}
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
    void ShowCheckIn() { ++m_nCheckIns; }
    int m_nCheckIns = 0;

    // Pages 0 to 8.
    void ShowPage(int nPage, int nData);
    int GetPage() const { return m_nPage; }
    const std::vector<std::pair<int, int>>& GetShownPages() const { return m_vecShown; }
    void ClearShownPages() { m_vecShown.clear(); }

private:
    int m_nPage = 0;
    std::vector<std::pair<int, int>> m_vecShown;
};

CDlgSynJobInfo& GetDlgSynJobInfo();
