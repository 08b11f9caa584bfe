// The main panel's timed notice (dialog 1517). So far: the notices it was given.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gui/KvDialog.h"

class CDlgTimedNotice : public CKvDialog {
public:
    enum { IDD = 1517 };
    CDlgTimedNotice() : CKvDialog(IDD) {}
    // The notice of a value of the client data's notice table with its lines.
    void ShowLines(int nValue, const std::vector<std::string>& vecLine) {
        m_nLinesValue = nValue;
        m_vecLine = vecLine;
    }
    int m_nLinesValue = 0;
    std::vector<std::string> m_vecLine;

    void OnNotice(int nFirst, int nSecond) { m_vecNotice.emplace_back(nFirst, nSecond); }
    const std::vector<std::pair<int, int>>& GetNotices() const { return m_vecNotice; }
    void ClearNotices() { m_vecNotice.clear(); }

private:
    std::vector<std::pair<int, int>> m_vecNotice;
};

CDlgTimedNotice& GetDlgTimedNotice();
