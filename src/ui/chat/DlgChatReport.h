// The chat report window (dialog 683): one chat line of another player is
// picked from six a page and reported with a reason; in the administrator
// mode the same window punishes instead. The reasons come from the game
// texts and drop down from the reason button.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvStatic.h"
#include "ui/chat/DlgNameDropList.h"

class CDlgChatReport : public CKvDialog {
public:
    enum { IDD = 683, ROWS = 6, MAX_REASONS = 10, LINE_BYTES = 255 };
    enum { MODE_ADMIN = 1 };
    enum {
        IDC_TITLE = 1861, IDC_NAME = 3246, IDC_LEVEL = 1879, IDC_POWER = 1880, IDC_LINES_LABEL = 3248,
        IDC_REASON_LABEL = 3249, IDC_REASON = 1094, IDC_REASON_BUTTON = 1462, IDC_PREV = 1477, IDC_NEXT = 1478,
        IDC_SUBMIT = 2302, IDC_CANCEL = 2303, IDC_CLOSE = 1180, IDC_HELP = 1113
    };
    CDlgChatReport() : CKvDialog(IDD) {}
    // Set while a report waits for the server's answer.
    BOOL m_bReportPending = FALSE;

    void SetMode(int nMode) {
        m_nPrevMode = m_nMode;
        m_nMode = nMode;
    }
    int GetMode() const { return m_nMode; }
    void SetName(const char* pszName) { m_strName = pszName ? pszName : ""; }
    const std::string& GetName() const { return m_strName; }
    // The reported player's level, shown when not 0.
    void SetLevel(int nLevel) { m_nLevel = nLevel; }
    // The reported player's lines; without any, Open takes the player's
    // lines of the chat record since the report time.
    void SetLines(const std::vector<std::string>& vecLine) { m_vecLine = vecLine; }
    const std::vector<std::string>& GetLines() const { return m_vecLine; }
    // Shown with the first line count lines.
    void Open(int nLineCount);
    // The report's lines again (the count changed).
    void RefreshCount() { ShowLines(); }
    void ShowLines();
    // Ends the report that waited for the server; always TRUE: the window
    // may close.
    BOOL IsFinished() { return TRUE; }
    // TRUE when the report went out.
    BOOL Submit();
    // The reasons of the mode, ending at the first missing text.
    static std::vector<std::string> ReasonTexts(int nMode);
    // Orders two lines by the text in their last 【】: marked lines first,
    // the greater text first; a strict order.
    static bool LineGoesFirst(const std::string& a, const std::string& b);

    int GetFirstLine() const { return m_nFirstLine; }
    int GetReasonIndex() const { return m_nReason; }
    const std::vector<int>& GetSelectedLines() const { return m_vecSelected; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CDlgReportDropList m_dlgReportDropList;
    // The labels of the name, the level and the battle power.
    CKvStatic m_staLabel[3];
    CKvStatic m_staTitle, m_staName, m_staLevel, m_staPower, m_staLinesLabel, m_staReasonLabel, m_staLine[ROWS];
    CKvCheck m_chkLine[ROWS];
    CKvEdit m_edtReason;
    CKvButton m_btnReason, m_btnPrev, m_btnNext, m_btnSubmit, m_btnCancel, m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ApplyModeLabels();
    void FillReasons();
    void OnReasonButton();
    void OnReasonChosen(int nRow);
    void OnCheck(int nRow);
    void OnPrev();
    void OnNext();
    void OnSubmitButton();
    void UpdatePageButtons();

    int m_nMode = 0;
    int m_nPrevMode = -1;
    BOOL m_bLabelsBuilt = FALSE;
    std::vector<std::string> m_vecLine;
    int m_nLineCount = 0;
    int m_nFirstLine = 0;
    std::vector<int> m_vecSelected;
    int m_nReason = -1;
    int m_nRowChars = 0;
    int m_nLevel = 0;
    std::string m_strName;
};

CDlgChatReport& GetDlgChatReport();
