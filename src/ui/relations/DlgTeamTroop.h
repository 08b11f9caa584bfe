// The team calls (dialog 728): five rows of preset calls of the game texts,
// paged by five. A click on a row says the call on the team channel, queues
// it as the hero's greeting and tells the server which call was chosen; a
// long call is cut to the row with "......" and shown whole while the cursor
// rests on it. The hero's sex picks one of two lists and backgrounds.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgTeamTroop : public CKvDialog {
public:
    enum { IDD = 728, ROWS = 5, MAX_CALLS = 10, TEXT_CALLS_A = 260200, TEXT_CALLS_B = 260300 };
    enum {
        IDC_ROW1 = 3246, IDC_ROW5 = 3255, IDC_TEXT1 = 3256, IDC_UP = 1477, IDC_DOWN = 1478, IDC_CANCEL = 1258,
        IDC_CLOSE = 1180, IDC_HELP = 1113
    };
    // A second call within this many ms of the last one is refused.
    enum { CALL_GAP_MS = 30000 };
    // Double-byte characters a line of the tip of a cut call.
    enum { TIP_LINE_CHARS = 20 };

    CDlgTeamTroop() : CKvDialog(IDD) {}

    // From the first call on (the text is not used).
    void Open(const char* pszText = nullptr);
    void OnPageUp();
    void OnPageDown();
    // The row's call is said, queued and reported; FALSE when refused.
    BOOL Choose(int nRow);

    // The row's text cut to the width with "......" when wider; *pbCut tells.
    static std::string FitText(const std::string& strText, int nWidth, bool* pbCut);

    const std::vector<std::string>& GetCalls() const { return m_vecCalls; }
    int GetFirst() const { return m_nFirst; }
    int GetChosen() const { return m_nChosen; }
    const std::string& GetBackground() const { return m_strBack; }
    bool IsRowCut(int nRow) const { return nRow >= 0 && nRow < ROWS && m_bCut[nRow]; }

    BOOL Show() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvButton m_btnRow[ROWS];
    CKvStatic m_staRow[ROWS];
    CKvButton m_btnUp, m_btnDown, m_btnCancel, m_btnClose, m_btnHelp;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void LoadCalls();
    void FillRows();
    int CallCount() const { return static_cast<int>(m_vecCalls.size()); }

    std::vector<std::string> m_vecCallsA, m_vecCallsB, m_vecCalls;
    int m_nFirst = 0;
    int m_nChosen = -1;
    int m_nRowWidth = 0;
    bool m_bCut[ROWS] = {};
    DWORD m_dwLastSend = 0;
    bool m_bSent = false;
    std::string m_strBack;
};

CDlgTeamTroop& GetDlgTeamTroop();
