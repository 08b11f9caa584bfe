// The creature placing prompt (dialog 446): the hero puts one creature into
// its slot for an operation the server runs. In mode 0 the server checks the
// creature and the prompt lists the results; OK confirms. In mode 1 the
// creature is converted for magic stones; OK asks for the conversion.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/SimpleRole.h"

class CDlgBestionObjectTip : public CKvDialog {
public:
    enum {
        IDD = 446,
        IDC_TITLE = 2229,
        IDC_SLOT = 2277,
        IDC_SUBTITLE = 2278,
        IDC_LINE1 = 2279,
        IDC_LINE2 = 2281,
        IDC_LINE3 = 2280,
        IDC_RESULT = 2282,
        IDC_NOTICE = 2284,
        IDC_OK = 1114,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113,
        DROP_TARGET = 110
    };
    // Where the creature came from: called out, or the creature package.
    enum { SOURCE_CALLED = 0, SOURCE_PACKAGE = 1 };
    static constexpr DWORD LINE_COLOUR = 0xC69608, FAIL_COLOUR = 0xFF0000;

    CDlgBestionObjectTip() : CKvDialog(IDD) {}

    void Open();
    void SetMode(int nMode);
    int GetMode() const { return m_nMode; }
    void SetBestion(DWORD idItem, int nSource);
    // The server's check results arrived (command 1226 with 1).
    void ShowChecks();
    void ResetView() { Reset(FALSE); }
    void SetTutorial(BOOL bTutorial) { m_bTutorial = bTutorial; }
    DWORD GetBestion() const { return m_idBestion; }
    int GetSource() const { return m_nSource; }
    DWORD GetCost() const { return m_nCost; }
    const std::vector<std::string>& GetFailLines() const { return m_vecFailLine; }

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void Reset(BOOL bKeepMode);
    void ResetAndHide();
    void OnClickSlot();
    void OnBtnOk();
    // A check line: its text followed by the result's, red when it failed.
    void SetCheckLine(CKvStatic& line, const char* pszText, DWORD dwResult);
    void Fail(CKvStatic& line);

    CKvStatic m_staTitle, m_staSubtitle, m_staLine1, m_staLine2, m_staLine3, m_staResult, m_staNotice;
    CKvImage m_imgSlot;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;
    BYTE m_nMode = 0;
    int m_nSource = SOURCE_CALLED;
    DWORD m_idBestion = 0;
    DWORD m_nCost = 0;
    BOOL m_bChecked = FALSE;
    BOOL m_bAllPassed = TRUE;
    std::vector<std::string> m_vecFailLine;
    BOOL m_bTutorial = FALSE;
    CSimpleRole m_objPreview;
};

CDlgBestionObjectTip& GetDlgBestionObjectTip();
